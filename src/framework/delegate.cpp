/*
 * Turns runtime type information into readable text for delegate descriptions, falling back to the
 * raw type name when demangling fails.
 */
#include "framework/delegate.hpp"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

namespace Kelvra::Core::detail {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && name != nullptr) ? name : type.name();
    // The demangler allocates with malloc, so the text is copied first; freeing null is harmless.
    std::free(name);
    return result;
}

std::string DescribeTarget(const std::type_info& type, const void* target) {
    char address[32];
    std::snprintf(address, sizeof address, "%p", target);
    return DemangledName(type) + "@" + address;
}

}  // namespace Kelvra::Core::detail

/*
 * Keeps the dispatcher template's logging and random-number calls out of its header, so code that
 * includes the template does not pull in the host headers used here.
 */
#include "framework/priority_event_dispatcher.hpp"

#include "host/log.hpp"
#include "host/random.hpp"

namespace Kelvra::Events::detail {

void LogDuplicateListener(const std::string& key, const std::string& handler) {
    host::Log::Warning("PriorityEventDispatcher::AddListener : (" + key + ", " + handler + ") already added");
}

void LogDiagnostic(const std::string& line) { host::Log::Info(line); }

int RandomPriority(int minInclusive, int maxExclusive) { return host::Random::Range(minInclusive, maxExclusive); }

}  // namespace Kelvra::Events::detail

#pragma once
// Reading a whole file named from outside (a command-line option, a setting) without trusting
// what the name leads to.

#include <cstddef>
#include <string>

#include "host/result.hpp"

namespace host {

// The regular file at `path`, read whole, or why it will not be read. Only a regular file
// is read: a directory, a device (/dev/zero, /dev/urandom), a FIFO or a socket is refused without
// reading a byte, and opening never waits for a FIFO's writer. A file longer than `maxBytes` is
// refused by its size before reading and, should it grow while being read, as soon as it passes
// the limit; so memory stays within `maxBytes` whatever the path names. A read error (as
// /proc/self/mem gives) is an error, never a short text. The reason is a phrase to follow
// "cannot read FILE: ", such as "it is not a regular file".
Result<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace host

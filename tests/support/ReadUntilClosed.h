#pragma once

#include <unistd.h>

#include <string>

namespace zebTest {

// What a descriptor brings until its writers have all gone (a pipe) or its end (a file), then
// closes it.
inline std::string readUntilClosed(int in)
{
    std::string read;
    char buffer[4096];
    for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) > 0;)
        read.append(buffer, std::size_t(n));
    ::close(in);
    return read;
}

} // namespace zebTest

/*
 * Turns a run-time type name into readable C++ through the ABI library's demangler; null gives an
 * empty string.
 */
#include "Platform/Demangle.h"

#include <cstdlib>
#include <cxxabi.h>

namespace zebPlatform {

std::string demangle(const char* mangledName)
{
    if (mangledName == nullptr)
        return std::string();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    if (status != 0 || readable == nullptr)
        return std::string(mangledName);
    std::string result(readable);
    // The demangler allocates its result with malloc, hence free.
    std::free(readable);
    return result;
}

} // namespace zebPlatform

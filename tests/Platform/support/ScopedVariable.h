/*
 * Overrides one environment variable on construction and puts back its earlier value or absence on
 * destruction, so nested objects must end in reverse order.
 */
#pragma once

#include <cstdlib>
#include <string>

namespace platformTest {

// Sets an environment variable (unsets it for null) for the object's lifetime.
struct ScopedVariable
{
    ScopedVariable(const char* name, const char* value)
        : name(name)
    {
        // Copied because a later setenv may invalidate getenv's pointer; hadOld tells an empty old
        // value from an unset variable.
        if (const char* old = std::getenv(name))
            saved = old, hadOld = true;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (hadOld)
            ::setenv(name, saved.c_str(), 1);
        else
            ::unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    // Not copied, so the caller's string must outlive the object.
    const char* name;
    std::string saved;
    bool hadOld = false;
};

} // namespace platformTest

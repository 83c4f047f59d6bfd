#pragma once

#include <string>
#include <vector>

namespace uiTest {

// The callbacks a listener adaptor made, by name and in order. Vetoable callbacks answer
// `vetoes`; modifiable ones change nothing.
struct sCallbackLog
{
    void add(const char* name) { names.push_back(name); }
    bool ask(const char* name)
    {
        add(name);
        return false;
    }
    bool veto(const char* name)
    {
        add(name);
        return vetoes;
    }

    std::vector<std::string> names;
    bool vetoes = false;
};

} // namespace uiTest

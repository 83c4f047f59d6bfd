#pragma once

// This test program started again as a child for one test of its own (its filter), with a
// variable added to its environment that tells that test it runs as the child.

#include <string>
#include <vector>

extern char** environ;

namespace platformTest {

// The arguments and the environment, as posix_spawn takes them; they live as long as this.
class cThisProgramAgain
{
public:
    cThisProgramAgain(const std::string& filter, const std::string& variable)
        : mWords{"/proc/self/exe", "--gtest_filter=" + filter}
        , mVariables{variable}
    {
        for (char** v = environ; *v != nullptr; ++v)
            mVariables.emplace_back(*v);
        for (std::string& w : mWords)
            mArgv.push_back(w.data());
        mArgv.push_back(nullptr);
        for (std::string& v : mVariables)
            mEnvp.push_back(v.data());
        mEnvp.push_back(nullptr);
    }
    cThisProgramAgain(const cThisProgramAgain&) = delete;
    cThisProgramAgain& operator=(const cThisProgramAgain&) = delete;

    const char* path() const { return mArgv[0]; }
    char* const* argv() const { return mArgv.data(); }
    char* const* envp() const { return mEnvp.data(); }

private:
    std::vector<std::string> mWords;
    std::vector<std::string> mVariables;
    std::vector<char*> mArgv;
    std::vector<char*> mEnvp;
};

} // namespace platformTest

#pragma once

// The installation as a user makes it: `cmake --install` of the build tree into a new prefix,
// and the installed programs run in a home and user folders of their own.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace installTest {

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A new private folder, removed with everything in it when the object goes.
class cScratchFolder
{
public:
    explicit cScratchFolder(const std::string& stem = "zeb-install")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr)
            mPath = pattern;
    }
    ~cScratchFolder()
    {
        std::error_code error;
        if (!mPath.empty())
            std::filesystem::remove_all(mPath, error);
    }
    cScratchFolder(const cScratchFolder&) = delete;
    cScratchFolder& operator=(const cScratchFolder&) = delete;
    const std::string& root() const { return mPath; }

private:
    std::string mPath;
};

struct sOutcome
{
    int exitCode = -1;  // -1: it could not start, was killed, or did not end in time
    std::string out;
    std::string err;
};

// A started program: no shell, the environment given whole, its outputs into files of the
// scratch folder. It is killed when it has not ended when the object goes.
class cProgram
{
public:
    cProgram(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
             const std::string& scratch)
        : mOut(scratch + "/out-" + std::to_string(sCount) + ".txt"), mErr(scratch + "/err-" + std::to_string(sCount) + ".txt")
    {
        ++sCount;
        std::vector<std::string> entries;
        for (const auto& [name, value] : environment)
            entries.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& entry : entries)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, mOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, mErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            mPid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~cProgram()
    {
        if (mPid != 0) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }
    cProgram(const cProgram&) = delete;
    cProgram& operator=(const cProgram&) = delete;

    bool started() const { return mPid != 0; }
    bool running()
    {
        int status = 0;
        if (mPid == 0 || waitpid(mPid, &status, WNOHANG) != mPid)
            return mPid != 0;
        mPid = 0;
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    // Waits at most the time given for the program to end; its outcome (exit code -1 when it
    // is still running, and it is then killed).
    sOutcome wait(std::chrono::seconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (mPid != 0) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
            mPid = 0;
            mExitCode = -1;
        }
        return sOutcome{mExitCode, readFile(mOut), readFile(mErr)};
    }

private:
    static inline int sCount = 0;
    std::string mOut;
    std::string mErr;
    pid_t mPid = 0;
    int mExitCode = -1;
};

inline sOutcome run(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                    const std::string& scratch, std::chrono::seconds limit = std::chrono::seconds(120))
{
    cProgram program(arguments, environment, scratch);
    return program.wait(limit);
}

// The environment of a user who has just logged in: a new home and user folders in the scratch
// folder, a plain PATH, no display unless one is given.
inline std::map<std::string, std::string> freshUser(const std::string& home, const std::string& display = "")
{
    std::map<std::string, std::string> environment = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + "/.config"},
        {"XDG_DATA_HOME", home + "/.local/share"},
        {"XDG_CACHE_HOME", home + "/.cache"},
        {"XDG_RUNTIME_DIR", home + "/.run"},
        {"PATH", "/usr/bin:/bin"},
        {"LANG", "C.UTF-8"},
        {"GSETTINGS_BACKEND", "memory"},
        {"NO_AT_BRIDGE", "1"},
    };
    if (!display.empty())
        environment["DISPLAY"] = display;
    std::filesystem::create_directories(home + "/.run");
    std::filesystem::permissions(home + "/.run", std::filesystem::perms::owner_all);
    return environment;
}

// The build tree installed into "<scratch>/<name>" with `cmake --install`.
class cInstallation
{
public:
    explicit cInstallation(const std::string& name)
    {
        if (mScratch.root().empty())
            return;
        mPrefix = mScratch.root() + "/" + name;
        std::map<std::string, std::string> environment = {{"PATH", "/usr/bin:/bin"}, {"HOME", mScratch.root()}};
        mOutcome = run({ZEB_CMAKE_COMMAND, "--install", ZEB_BUILD_DIR, "--prefix", mPrefix}, environment, mScratch.root());
    }
    bool installed() const { return mOutcome.exitCode == 0; }
    // What `cmake --install` said.
    std::string log() const { return mOutcome.out + mOutcome.err; }
    const std::string& prefix() const { return mPrefix; }
    std::string path(const std::string& relative) const { return mPrefix + "/" + relative; }
    // A folder beside the prefix for the tests' own files.
    const std::string& scratch() const { return mScratch.root(); }

private:
    cScratchFolder mScratch;
    std::string mPrefix;
    sOutcome mOutcome;
};

} // namespace installTest

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/ChildProcess.h"

namespace zebPlatform {

// Runs a system tool with administrator rights: waits for it, or starts it with its standard
// output captured (the tool reports through it; the launcher's own refusal shows in the exit
// code).
class AdministratorLauncher
{
public:
    // Exit statuses of the launcher itself.
    static constexpr int CANCELLED = 126; // the user declined
    static constexpr int FAILED = 127;    // the tool could not be started

    virtual ~AdministratorLauncher() = default;
    // The tool's exit status (0 success), or CANCELLED or FAILED. No shell is involved: the
    // arguments reach the tool as they are.
    virtual int run(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // The tool started with its standard output captured, and its input piped when `streams`
    // holds ChildProcess::PIPE_INPUT; null when the launcher cannot be started. Its exit code is
    // the tool's, or CANCELLED or FAILED.
    virtual std::unique_ptr<ChildProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                                int streams) = 0;

    // The launcher in use: pkexec's, or the one a test installed.
    static AdministratorLauncher& getShared();
    // Installs a launcher (not owned); null restores pkexec's.
    static void setShared(AdministratorLauncher* launcher);
};

// Starts "pkexec <program> <arguments>" with posix_spawn.
class PkexecLauncher : public AdministratorLauncher
{
public:
    int run(const std::string& program, const std::vector<std::string>& arguments) override;
    std::unique_ptr<ChildProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                        int streams) override;
};

// Records what it was asked to run and answers a fixed status (tests); a start gives a child
// that has ended with that status and the output given, or none when `startable` is false.
class RecordingAdministratorLauncher : public AdministratorLauncher
{
public:
    struct Request
    {
        std::string program;
        std::vector<std::string> arguments;
    };
    int run(const std::string& program, const std::vector<std::string>& arguments) override;
    std::unique_ptr<ChildProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                        int streams) override;

    std::vector<Request> requests;
    int answer = 0;
    std::string output;
    bool startable = true;
};

} // namespace zebPlatform

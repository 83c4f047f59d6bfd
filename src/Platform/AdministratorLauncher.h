#pragma once

#include <string>
#include <vector>

namespace zebPlatform {

// Runs a system tool with administrator rights and waits for it.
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
};

// Records what it was asked to run and answers a fixed status (tests).
class RecordingAdministratorLauncher : public AdministratorLauncher
{
public:
    struct Request
    {
        std::string program;
        std::vector<std::string> arguments;
    };
    int run(const std::string& program, const std::vector<std::string>& arguments) override;

    std::vector<Request> requests;
    int answer = 0;
};

} // namespace zebPlatform

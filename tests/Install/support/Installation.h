#pragma once

// The installation as a user makes it: `cmake --install` of the build tree into a new prefix,
// and the installed programs run in a home and user folders of their own.

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/ProgramWindows.h"
#include "XML/support/Tools.h"

namespace installTest {

// The scratch folders and file reads of the tests of the command-line peers.
using xmlTest::readFile;
using cScratchFolder = xmlTest::ScratchFolder;

struct sOutcome
{
    int exitCode = -1;  // -1: it could not start or did not end in time; 128 + the signal that ended it
    std::string out;
    std::string err;
};

// A started program (see cStartedProgram) with its outputs into files of the scratch folder,
// killed when it has not ended when the object goes.
class cProgram
{
public:
    cProgram(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
             const std::string& scratch)
        : mOut(scratch + "/out-" + std::to_string(sCount) + ".txt"),
          mErr(scratch + "/err-" + std::to_string(sCount) + ".txt"),
          mProgram(arguments, programWindows::entriesOf(environment), mOut, mErr)
    {
        ++sCount;
    }
    ~cProgram() { mProgram.end(SIGKILL); }
    cProgram(const cProgram&) = delete;
    cProgram& operator=(const cProgram&) = delete;

    bool started() const { return mProgram.started(); }
    // Waits at most the time given for the program to end; its outcome (exit code -1 when it
    // is still running, and it is then killed).
    sOutcome wait(std::chrono::seconds limit)
    {
        const int exitCode = mProgram.waitForExit(limit);
        mProgram.end(SIGKILL);
        return sOutcome{exitCode, readFile(mOut), readFile(mErr)};
    }

private:
    static inline int sCount = 0;
    std::string mOut;
    std::string mErr;
    programWindows::cStartedProgram mProgram;
};

inline sOutcome run(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                    const std::string& scratch, std::chrono::seconds limit = std::chrono::seconds(120))
{
    cProgram program(arguments, environment, scratch);
    return program.wait(limit);
}

using programWindows::freshUser;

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

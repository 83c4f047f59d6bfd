// Starting programs and tools: exit codes read as statuses, the folder a program runs in,
// launches that fail, tools started with administrator rights (through the recording
// launcher: no authentication agent here) and their printed statuses, and the output of
// tools.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "IO/Processes/cNativeProcessStarter.h"
#include "IO/Processes/cProcessInfo.h"
#include "IO/Processes/cProcessStarter.h"
#include "IO/support/IOTestSupport.h"
#include "Platform/AdministratorLauncher.h"

using zebCore::cExitStatus;
using zebCore::cString;
using zebIO::cNativeProcessStarter;
using zebIO::cProcessInfo;
using zebIO::cProcessStarter;
using zebIO::cUNCPath;
using zebTypes::tPointer;

namespace processLaunchingTest {

// Makes the list and its strings with new and deletes neither. Callers pass the result to
// setArguments or wrap it in a tPointer.
zebCore::cArrayList<cString*>* argumentList(const std::vector<std::string>& words)
{
    auto* list = new zebCore::cArrayList<cString*>(0);
    for (const std::string& word : words)
        list->add(new cString(word));
    return list;
}

// Describes a launch without starting anything. Callers put the result in a tPointer or in a list
// of infos.
cProcessInfo* info(const std::string& program, const std::vector<std::string>& arguments, bool administrator = false)
{
    auto* made = new cProcessInfo();
    made->setExecutablePath(new cUNCPath(cString(program)));
    made->setArguments(argumentList(arguments));
    made->setRunAsAdministrator(administrator);
    return made;
}

// Gives a status as text, so that a null status can be compared like the others and a failed check
// prints a readable name.
std::string name(const cExitStatus* status)
{
    return status == nullptr ? "(unknown)" : status->toString().toStdString();
}

// Gives each test a folder of its own through the base fixture, and adds scripts that can be run
// and the removal of a test's launcher.
class ProcessLaunchingTest : public ioTest::FolderFixture
{
protected:
    void TearDown() override
    {
        // A test's recording launcher is a local variable and is already destroyed when this runs.
        // Leaving its address registered would let a later test call into a dead object.
        zebPlatform::AdministratorLauncher::setShared(nullptr);
        ioTest::FolderFixture::TearDown();
    }
    // A shell script in the test's folder.
    std::string script(const std::string& name, const std::string& body)
    {
        // The first line tells the system which shell runs the file, and the execute permission
        // set below lets it be started as a program.
        const std::string path = write(name, "#!/bin/sh\n" + body + "\n").string();
        ::chmod(path.c_str(), 0755);
        return path;
    }
};

TEST_F(ProcessLaunchingTest, ExitCodesAndSignalsBecomeStatuses)
{
    struct Case
    {
        const char* command;
        const cExitStatus* status;
    };
    // Codes 0 to 3 have their own meanings, and the other codes tried here count as errors. In the
    // last row $$ is the shell's own process id, so the shell is killed by a signal and leaves no
    // exit code at all.
    const Case cases[] = {
        {"exit 0", cExitStatus::ZEB_EXIT_SUCCESS},
        {"exit 1", cExitStatus::ZEB_EXIT_ERROR},
        {"exit 2", cExitStatus::ZEB_EXIT_CANCEL},
        {"exit 3", cExitStatus::ZEB_EXIT_CANCEL_SUCCESS},
        {"exit 4", cExitStatus::ZEB_EXIT_ERROR},
        {"exit 127", cExitStatus::ZEB_EXIT_ERROR},
        {"kill -9 $$", cExitStatus::ZEB_EXIT_ERROR},
    };
    for (const Case& c : cases) {
        tPointer<cProcessStarter> starter(new cProcessStarter());
        starter->setProcessInfo(tPointer<cProcessInfo>(info("/bin/sh", {"-c", c.command})));
        // This makes run return only after the program has ended, so its status can be read
        // straight afterwards.
        starter->getWaitForExit()->set(true);
        starter->run();
        EXPECT_EQ(name(starter->getProcessInfo()->getExitStatus()), name(c.status)) << c.command;
        // The statuses are shared constants, so comparing the pointers is enough.
        EXPECT_EQ(starter->getExitStatus(), c.status) << c.command;
    }
}

TEST_F(ProcessLaunchingTest, AProgramRunsInItsOwnFolderUnlessAnotherIsGiven)
{
    // The script writes its current folder to the file named by its first argument. That path
    // comes from the test's folder, so the output lands in the same place wherever the script
    // runs.
    const std::string program = script("bin/where", "pwd > \"$1\"");
    const std::string out = path("out.txt");
    tPointer<cProcessInfo> own(info(program, {out}));
    cNativeProcessStarter::startProcess(own.get());
    ASSERT_NE(own->getProcessHandle(), nullptr);
    EXPECT_EQ(own->getExitStatus(), nullptr); // not known before the wait
    cNativeProcessStarter::waitForProcess(own.get());
    EXPECT_EQ(own->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(ioTest::readFile(out), (folder / "bin").string() + "\n");

    tPointer<cProcessInfo> elsewhere(info(program, {out}));
    // The trailing slash makes the path a folder rather than a file inside one.
    elsewhere->setWorkingDirectory(new cUNCPath(cString(folder.string() + "/")));
    cNativeProcessStarter::startProcess(elsewhere.get());
    // Without this wait the file might still hold the first run's output, because the script has
    // yet to overwrite it.
    cNativeProcessStarter::waitForProcess(elsewhere.get());
    EXPECT_EQ(ioTest::readFile(out), folder.string() + "\n");
}

TEST_F(ProcessLaunchingTest, ALaunchThatFailsIsAnErrorAndIsNotWaitedFor)
{
    // The first program does not exist, and the second is a text file that was never made
    // executable.
    for (const std::string& program : {path("missing"), write("plain.txt", "not a program").string()}) {
        tPointer<cProcessStarter> starter(new cProcessStarter());
        starter->setProcessInfo(tPointer<cProcessInfo>(info(program, {})));
        starter->getWaitForExit()->set(true);
        starter->run();
        EXPECT_EQ(starter->getProcessInfo()->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR) << program;
        EXPECT_EQ(starter->getProcessInfo()->getProcessHandle(), nullptr) << program;
        // There is no process to wait for, so waitFor returns the error recorded at the launch
        // instead of blocking.
        EXPECT_EQ(starter->waitFor(), cExitStatus::ZEB_EXIT_ERROR) << program;
    }
    // Without an info or a program nothing happens.
    tPointer<cProcessInfo> empty(new cProcessInfo());
    // With no program set, the status stays null, which means unknown and not failed.
    cNativeProcessStarter::startProcess(empty.get());
    EXPECT_EQ(empty->getExitStatus(), nullptr);
    cNativeProcessStarter::startProcess(nullptr);
    tPointer<cProcessStarter> bare(new cProcessStarter());
    EXPECT_EQ(bare->waitFor(), nullptr);
}

TEST_F(ProcessLaunchingTest, APrivilegedToolReportsByPrintingItsStatus)
{
    // The recording launcher keeps each request and answers with the output and code set on it, so
    // the tool named below need not exist.
    zebPlatform::RecordingAdministratorLauncher launcher;
    zebPlatform::AdministratorLauncher::setShared(&launcher);
    struct Case
    {
        const char* output;
        int code;
        bool startable;
        const cExitStatus* status;
    };
    // The status is read from the printed number, so "2" means cancelled although the code is 0.
    // Leading blanks are skipped, and text that is no number is an error. The CANCELLED and FAILED
    // codes give a status even when nothing was printed.
    const Case cases[] = {
        {"2\n", 0, true, cExitStatus::ZEB_EXIT_CANCEL},
        {"0\n", 0, true, cExitStatus::ZEB_EXIT_SUCCESS},
        {"  1", 0, true, cExitStatus::ZEB_EXIT_ERROR},
        {"3\n", 0, true, cExitStatus::ZEB_EXIT_CANCEL_SUCCESS},
        {"127\n", 0, true, cExitStatus::ZEB_EXIT_ERROR},
        {"done\n", 0, true, cExitStatus::ZEB_EXIT_ERROR},
        {"", 0, true, nullptr}, // nothing printed: unknown
        {"", zebPlatform::AdministratorLauncher::CANCELLED, true, cExitStatus::ZEB_EXIT_CANCEL},
        {"", zebPlatform::AdministratorLauncher::FAILED, true, cExitStatus::ZEB_EXIT_ERROR},
        {"", 0, false, cExitStatus::ZEB_EXIT_ERROR}, // the launcher could not be started
    };
    for (const Case& c : cases) {
        // One launcher serves all rows and its requests pile up, so requests[0] after the loop
        // belongs to the first row.
        launcher.output = c.output;
        launcher.answer = c.code;
        launcher.startable = c.startable;
        tPointer<cProcessStarter> starter(new cProcessStarter());
        starter->setProcessInfo(tPointer<cProcessInfo>(info("/usr/libexec/tool", {"-a", "b c"}, true)));
        starter->getWaitForExit()->set(true);
        starter->run();
        EXPECT_EQ(name(starter->getProcessInfo()->getExitStatus()), name(c.status)) << '"' << c.output << "\" " << c.code;
    }
    ASSERT_FALSE(launcher.requests.empty());
    EXPECT_EQ(launcher.requests[0].program, "/usr/libexec/tool");
    // "b c" must arrive as one argument and not be split at the blank.
    EXPECT_EQ(launcher.requests[0].arguments, (std::vector<std::string>{"-a", "b c"}));
}

TEST_F(ProcessLaunchingTest, ASecondWaitAnswersTheSameAtOnce)
{
    tPointer<cProcessStarter> starter(new cProcessStarter());
    starter->setProcessInfo(tPointer<cProcessInfo>(info("/bin/sh", {"-c", "exit 0"})));
    starter->run(); // no wait asked for
    // The first call collects the exit status. The system hands that out only once for a child
    // process, so the second call has to answer from the stored status.
    EXPECT_EQ(starter->waitFor(), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(starter->waitFor(), cExitStatus::ZEB_EXIT_SUCCESS);
    // A null setting is refused, and false reports that.
    EXPECT_FALSE(starter->setWaitForExit(nullptr));
}

TEST_F(ProcessLaunchingTest, SeveralProcessesAreStartedAndWaitedForInTurn)
{
    // A null list and an empty one are both accepted and do nothing.
    cNativeProcessStarter::startProcesses(nullptr);
    cNativeProcessStarter::waitForProcesses(nullptr);
    tPointer<zebCore::cArrayList<cProcessInfo*>> none(new zebCore::cArrayList<cProcessInfo*>(0));
    cNativeProcessStarter::startProcesses(none.get());
    cNativeProcessStarter::waitForProcesses(none.get());
    tPointer<zebCore::cArrayList<cProcessInfo*>> infos(new zebCore::cArrayList<cProcessInfo*>(0));
    // This process ends after the one started next, which shows that statuses follow the position
    // in the list and not the order of finishing. The missing program at the end gets its own
    // error and does not disturb the others.
    infos->add(info("/bin/sh", {"-c", "sleep 0.1; exit 2"}));
    infos->add(info("/bin/sh", {"-c", "exit 1"}));
    infos->add(info(path("missing"), {}));
    cNativeProcessStarter::startProcesses(infos.get());
    cNativeProcessStarter::waitForProcesses(infos.get());
    EXPECT_EQ(infos->get(0)->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL);
    EXPECT_EQ(infos->get(1)->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
    EXPECT_EQ(infos->get(2)->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR);
}

TEST_F(ProcessLaunchingTest, AToolsOutputAndItsErrors)
{
    cString* error = nullptr;
    tPointer<cString> output(cNativeProcessStarter::runTool(
        cUNCPath(cString("/bin/sh")), tPointer<zebCore::cArrayList<cString*>>(argumentList({"-c", "echo oops >&2"})),
        &error));
    ASSERT_TRUE(output);
    // A tool that prints nothing gives an empty string. A null result is kept for a tool that
    // could not be started, as checked further down.
    EXPECT_EQ(output->toStdString(), "");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->toStdString(), "oops\n");
    output = cNativeProcessStarter::runTool(
        cUNCPath(cString("/bin/sh")), tPointer<zebCore::cArrayList<cString*>>(argumentList({"-c", "printf 'a b'"})),
        &error);
    EXPECT_EQ(output->toStdString(), "a b");
    // The pointer still held the first call's error text, so the second call must have reset it to
    // null.
    EXPECT_EQ(error, nullptr);
    // The argument list and the place for the error text may both be null.
    EXPECT_EQ(cNativeProcessStarter::runTool(cUNCPath(cString(path("missing"))), nullptr, nullptr), nullptr);

    zebPlatform::RecordingAdministratorLauncher launcher;
    launcher.output = "7\n";
    zebPlatform::AdministratorLauncher::setShared(&launcher);
    // The real program prints nothing, so the "7" can only have come through the shared launcher.
    tPointer<cString> privileged(cNativeProcessStarter::runToolAsAdministrator(cUNCPath(cString("/bin/true")), nullptr));
    EXPECT_EQ(privileged->toStdString(), "7\n");
}

} // namespace processLaunchingTest

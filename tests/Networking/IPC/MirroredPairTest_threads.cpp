// The two programs' mirrored values over real endpoints: every name of the channel kept equal
// in both directions without echoes, in one process and between two processes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Core/Objects/cDataType.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"
#include "Networking/IPC/cNumberIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Networking/support/NetworkingTestSupport.h"

// POSIX leaves it to the program to declare this variable. The two-process test copies it into the
// environment of the child.
extern char** environ;

using zebCore::cBoolean;
using zebCore::cDataType;
using zebCore::cNumber;
using zebCore::cString;
using zebIO::cInterProcessCommunicationController;
using zebIO::cInterProcessCommunicationData;
using zebIO::cMessageInterProcessCommunicationHandler;
using zebTypes::tPointer;

namespace mirroredPairTest {

// A message handler that counts what it sends.
class cCountingHandler : public cMessageInterProcessCommunicationHandler
{
public:
    using cMessageInterProcessCommunicationHandler::cMessageInterProcessCommunicationHandler;
    // The count goes up before the message is passed on, so an attempt that the base handler fails
    // to deliver is counted as well. The result is the base handler's own.
    int send(cInterProcessCommunicationData* message) override
    {
        ++sent;
        return cMessageInterProcessCommunicationHandler::send(message);
    }
    // Atomic, so that a send on one thread and a read of the count on another do not race.
    std::atomic<int> sent{0};
};

// One program's side: a controller over a handler with every value object of the channel.
struct Side
{
    // The first name is this side's own, the second the one it talks to. Two sides form a pair
    // when their names are swapped.
    Side(const char* own, const char* peer)
        : handler(new cCountingHandler(cString(own), cString(peer)))
        , controller(new cInterProcessCommunicationController(handler.get()))
    {
        // Both programs register the same names and start from the same values, so a pair is equal
        // before the first change. The maps keep the values, which lets a test reach them by name.
        for (const char* name : {"running", "showProgress", "cancelInstallation", "canCancelInstallation",
                                 "lessonInstalledFlag"}) {
            booleans[name] = new cBoolean(false);
            add(new zebIO::cBooleanIPCObject(booleans[name].get()), name);
        }
        for (const char* name : {"commandLineString", "kestrinErrorMessage", "kestrinProgressString"}) {
            strings[name] = new cString("");
            add(new zebIO::cStringIPCObject(strings[name].get()), name);
        }
        for (const char* name : {"kestrinProgress", "kestrinMaxProgress", "installedLessonIndex"}) {
            numbers[name] = new cNumber<int>(0);
            add(new zebIO::cNumberIPCObject<int>(numbers[name].get(), cDataType::INT32_DATA_TYPE), name);
        }
        // Started last, when all eleven names above have their objects.
        controller->start();
    }
    void add(zebIO::cInterProcessCommunicationObject* object, const char* name)
    {
        const cString text(name);
        controller->addObject(object, &text);
    }

    // The handler has to stay declared before the controller. Members are initialised in the order
    // of declaration, and the controller's initialiser reads handler.get().
    tPointer<cCountingHandler> handler;
    tPointer<cInterProcessCommunicationController> controller;
    std::map<std::string, tPointer<cBoolean>> booleans;
    std::map<std::string, tPointer<cString>> strings;
    std::map<std::string, tPointer<cNumber<int>>> numbers;
};

class MirroredPairTest : public networkingTest::ChannelFixture
{
};

TEST_F(MirroredPairTest, EveryNameStaysEqualBothWaysWithoutEchoes)
{
    Side application("kestrinClient", "kestrinServer");
    Side installer("kestrinServer", "kestrinClient");
    int step = 0;
    // Each side leads once. The second round starts from the values the first one left equal on
    // both sides.
    for (Side* from : {&application, &installer}) {
        Side* to = from == &application ? &installer : &application;
        ++step;
        const int sentBefore = from->handler->sent;
        const int echoesBefore = to->handler->sent;
        // Toggling guarantees a real change in either round, false to true and then back. Setting
        // an equal value would send nothing and spoil the count below.
        for (auto& [name, value] : from->booleans)
            value->set(!value->get());
        // The step makes the text differ from the round before, and the characters outside ASCII
        // show that the text survives the channel.
        for (auto& [name, value] : from->strings)
            value->set(cString(name + " " + std::to_string(step) + " ü€"));
        // The length of the name keeps the three numbers apart, so mixed-up names would be
        // noticed: in step 1 kestrinProgress (15 letters) gets 15001 and kestrinMaxProgress (18)
        // gets 18001.
        for (auto& [name, value] : from->numbers)
            value->set(static_cast<int>(name.size()) * 1000 + step);
        const int changes = static_cast<int>(from->booleans.size() + from->strings.size() + from->numbers.size());
        // 5 booleans, 3 strings and 3 numbers make 11 sends. They are checked before the main loop
        // runs, so each set must have sent its message by the time it returns.
        EXPECT_EQ(from->handler->sent - sentBefore, changes);
        ASSERT_TRUE(networkingTest::runMainUntil([&] {
            for (auto& [name, value] : from->booleans)
                if (to->booleans[name]->get() != value->get())
                    return false;
            for (auto& [name, value] : from->strings)
                if (!to->strings[name]->equals(*value))
                    return false;
            for (auto& [name, value] : from->numbers)
                if (to->numbers[name]->get() != value->get())
                    return false;
            return true;
        })) << "step " << step;
        // The condition never holds, so this just runs the loop for 50 ms and gives a late echo
        // time to show up in the count.
        networkingTest::runMainUntil([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_EQ(to->handler->sent, echoesBefore) << "a received value went back";
    }
}

// The other program, when the two-process test starts this program as it: it mirrors "echo"
// into "reply" and ends when "quit" turns true.
TEST(MirroredChildProcess, PlaysTheOtherProgram)
{
    // The variable is set only for the spawned child. In an ordinary run of all tests this one is
    // skipped instead of waiting for a partner.
    const char* folder = std::getenv("ZEB_TEST_CHANNEL_FOLDER");
    if (folder == nullptr)
        GTEST_SKIP() << "started only by the two-process test";
    // Must come before the Side, whose constructor already starts its controller.
    zebPlatform::setLocalChannelFolder(folder);
    Side child("child", "parent");
    tPointer<cBoolean> quit(new cBoolean(false));
    child.add(new zebIO::cBooleanIPCObject(quit.get()), "quit");
    // Reported only after "quit" has its object. The parent waits for this value before it sends,
    // so nothing it sends can come too early.
    child.booleans["running"]->set(true);
    bool quitting = false;
    while (!quitting) {
        // The limit of 20 seconds ends the child with a failure if the parent goes silent, so it
        // does not stay behind for ever.
        ASSERT_TRUE(networkingTest::runMainUntil(
            [&] { return quit->get() || !child.strings["commandLineString"]->isEmpty(); },
            std::chrono::milliseconds(20000)));
        const cString& echo = *child.strings["commandLineString"];
        if (!echo.isEmpty()) {
            // echo refers to the live string, so the answer has to be built before the next line
            // resets it. Without that reset the wait above would return at once and the same
            // command would be answered again.
            child.strings["kestrinErrorMessage"]->set(cString("got ") + echo);
            child.strings["commandLineString"]->set(cString(""));
        }
        // Read after the command is handled, so a command that arrives together with "quit" is
        // still answered.
        quitting = quit->get();
    }
}

TEST_F(MirroredPairTest, TwoProcessesOverRealEndpoints)
{
    Side parent("parent", "child");
    tPointer<cBoolean> quit(new cBoolean(false));
    parent.add(new zebIO::cBooleanIPCObject(quit.get()), "quit");

    // The child is this same executable, and the filter limits it to the one test that plays the
    // other program.
    std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=MirroredChildProcess.*"};
    // A spawned process gets exactly the environment it is handed, so the parent's variables are
    // copied in behind the added one.
    std::vector<std::string> variables = {"ZEB_TEST_CHANNEL_FOLDER=" + folder.string()};
    for (char** v = environ; *v != nullptr; ++v)
        variables.emplace_back(*v);
    // posix_spawn expects arrays of char pointers ended by a null. The pointers lead into the
    // strings of words, which is therefore taken by reference; arguments and variables must stay
    // alive and unchanged until the spawn is done.
    auto pointers = [](std::vector<std::string>& words) {
        std::vector<char*> out;
        for (std::string& w : words)
            out.push_back(w.data());
        out.push_back(nullptr);
        return out;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(variables);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()), 0);

    // From here on failures are only expected, not asserted: returning early would skip the "quit"
    // and the waitpid below and leave the child running.
    EXPECT_TRUE(networkingTest::runMainUntil([&] { return parent.booleans["running"]->get(); },
                                             std::chrono::milliseconds(20000)));
    parent.strings["commandLineString"]->set(cString("hello"));
    EXPECT_TRUE(networkingTest::runMainUntil(
        [&] { return parent.strings["kestrinErrorMessage"]->toStdString() == "got hello"; },
        std::chrono::milliseconds(20000)));
    quit->set(true);
    int status = -1;
    // Waits for the child to end and collects it. A failed check in the child gives a nonzero exit
    // status, so its failures count here as well.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace mirroredPairTest

/*
 * Drives whole program runs with recording subclasses installed as the application and native
 * application singletons, and checks call order, exit code and printed text. Both recorders append
 * to one process-wide log, and the answers of initialize, run and exit come from globals that a
 * test sets beforehand. The RunSequence fixture clears that log and puts the answers back around
 * each of its tests. The remaining tests check exit status values, command line splitting and
 * directory answers directly, without a program run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Application/cApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Text/cString.h"
#include "Platform/Process.h"

namespace zebTest {

// Shared by both recording classes, so the order between application and native calls can be
// compared in one vector.
std::vector<std::string> gCalls;
// Returned by run(); a null here is what a test gets if it sets no answer.
const zebCore::cExitStatus* gRunStatus = nullptr;
const zebCore::cExitStatus* gExitStatus = nullptr;
bool gInitializeAnswer = true;

class cTestApplication : public zebCore::cApplication
{
public:
    ZEB_DECLARE_CLASS(cTestApplication)
    cTestApplication() { gCalls.push_back("app created"); }
    ~cTestApplication() override { gCalls.push_back("app destroyed"); }
    bool initialize() override
    {
        gCalls.push_back("initialize");
        return gInitializeAnswer;
    }
    const zebCore::cExitStatus* run() override
    {
        gCalls.push_back("run");
        return gRunStatus;
    }
    const zebCore::cExitStatus* exit() override
    {
        gCalls.push_back("exit");
        return gExitStatus;
    }
};

// Registered before its base below: the derived class must still win.
class cDerivedTestApplication : public cTestApplication
{
public:
    // Adds no log entries of its own: creating one still writes a single "app created" through the
    // base constructor.
    ZEB_DECLARE_CLASS(cDerivedTestApplication)
};

class cTestNativeApplication : public zebCore::cDefaultNativeApplication
{
public:
    ZEB_DECLARE_CLASS(cTestNativeApplication)
    ~cTestNativeApplication() override { gCalls.push_back("native destroyed"); }
    const zebCore::cExitStatus* exit() override
    {
        // Written before the base version runs, so this entry precedes whatever is logged during
        // that call. The base's status is passed back unchanged.
        gCalls.push_back("event loop");
        return zebCore::cDefaultNativeApplication::exit();
    }
    void terminate() override { gCalls.push_back("after run"); }
};

} // namespace zebTest

// The arguments name the singleton's base, the class to register and that class's direct
// superclass.
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, zebTest::cDerivedTestApplication, zebTest::cTestApplication)
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, zebTest::cTestApplication, zebCore::cApplication)
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cNativeApplication, zebTest::cTestNativeApplication,
                           zebCore::cDefaultNativeApplication)

using namespace zebCore;
using zebTest::gCalls;

namespace {

// Copies the list into a plain vector, so a test can compare and print it as one value.
std::vector<std::string> strings(cArrayList<cString*>* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->size(); ++i)
        out.push_back(list->get(i)->toStdString());
    return out;
}

// The test application's calls and answers are the program's: each test of the run starts
// with no call written down, and leaves the answers as it found them.
class RunSequence : public ::testing::Test
{
protected:
    void SetUp() override { gCalls.clear(); }
    void TearDown() override
    {
        gCalls.clear();
        zebTest::gRunStatus = mRunStatus;
        zebTest::gExitStatus = mExitStatus;
        zebTest::gInitializeAnswer = mInitializeAnswer;
    }

private:
    // These three initializers run when the fixture is constructed, which happens anew for each
    // test and before its body, so they hold the answers from before the test changed them.
    const cExitStatus* mRunStatus = zebTest::gRunStatus;
    const cExitStatus* mExitStatus = zebTest::gExitStatus;
    bool mInitializeAnswer = zebTest::gInitializeAnswer;
};

} // namespace

TEST_F(RunSequence, MostDerivedRegisteredClassIsTheSingleton)
{
    EXPECT_EQ(cTypedSingletonFactory<cApplication>::getSingletonClass(), zebTest::cDerivedTestApplication::ZEB_CLASS);
    EXPECT_EQ(cTypedSingletonFactory<cNativeApplication>::getSingletonClass(),
              zebTest::cTestNativeApplication::ZEB_CLASS);
    cApplication* a = cApplication::getInstance();
    EXPECT_EQ(a, cApplication::getInstance());
    EXPECT_NE(dynamic_cast<zebTest::cDerivedTestApplication*>(a), nullptr);
    // Deleting and then recycling the pool makes sure the object is gone before the log is read.
    // Two getInstance calls must have led to one creation only.
    cTypedSingletonFactory<cApplication>::deleteInstance();
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"app created", "app destroyed"}));
}

TEST_F(RunSequence, StatusDecidesWhetherTheLoopRunsAndWhatIsPrinted)
{
    struct sCase
    {
        const char* what;
        const cExitStatus* run;
        const cExitStatus* exit;
        bool initialize;
        int code;
        std::vector<std::string> calls;
    };
    // The application is destroyed before the native application in both sequences. The shorter
    // one lacks "event loop" and "exit", because a run status other than success ends the program
    // without asking for an exit status.
    const std::vector<std::string> full = {"app created", "initialize", "run", "event loop", "exit",
                                           "after run", "app destroyed", "native destroyed"};
    const std::vector<std::string> noLoop = {"app created", "initialize", "run", "after run", "app destroyed",
                                             "native destroyed"};
    // The exit code comes from the last status obtained: run success followed by exit error gives
    // 1, while a cancelled run gives 2 at once. Rows that skip the loop can therefore leave the
    // exit status null.
    const sCase cases[] = {
        {"success", cExitStatus::ZEB_EXIT_SUCCESS, cExitStatus::ZEB_EXIT_SUCCESS, true, 0, full},
        {"error after the loop", cExitStatus::ZEB_EXIT_SUCCESS, cExitStatus::ZEB_EXIT_ERROR, true, 1, full},
        {"cancel success exits with 0", cExitStatus::ZEB_EXIT_SUCCESS, cExitStatus::ZEB_EXIT_CANCEL_SUCCESS, true, 0,
         full},
        {"cancelled run skips the loop", cExitStatus::ZEB_EXIT_CANCEL, nullptr, true, 2, noLoop},
        {"failed run skips the loop", cExitStatus::ZEB_EXIT_ERROR, nullptr, true, 1, noLoop},
        {"failed initialize goes on", cExitStatus::ZEB_EXIT_SUCCESS, cExitStatus::ZEB_EXIT_SUCCESS, false, 0, full},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each row has to drop the calls of the row before
        // it.
        gCalls.clear();
        zebTest::gRunStatus = c.run;
        zebTest::gExitStatus = c.exit;
        zebTest::gInitializeAnswer = c.initialize;
        // Writable arrays are needed because argv holds non-const char pointers, to which string
        // literals do not convert.
        char program[] = "/opt/pelorin/bin/pelorin";
        char option[] = "-locale";
        char value[] = "de";
        char* argv[] = {program, option, value};
        // Capturing spans only the call to start, which keeps other test output out of the
        // compared text.
        testing::internal::CaptureStdout();
        const int code = start(3, argv);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, c.code);
        // The code is printed as bare decimal digits with no line end, for example "2" for a
        // cancelled run.
        EXPECT_EQ(printed, std::to_string(c.code));
        EXPECT_EQ(gCalls, c.calls);
    }
}

TEST_F(RunSequence, ArgumentsReachTheApplication)
{
    // Cancelling keeps this run short: the event loop is skipped.
    zebTest::gRunStatus = cExitStatus::ZEB_EXIT_CANCEL;
    auto* arguments = new cArrayList<cString*>();
    arguments->add(new cString("pelorin"));
    arguments->add(new cString("-verbose"));
    // Keeps the list alive for the checks after runApplication; balanced by the release near the
    // end.
    arguments->retain();
    cNativeApplication::runApplication(arguments);
    EXPECT_EQ(strings(arguments), (std::vector<std::string>{"pelorin", "-verbose"}));
    cNativeApplication* native = cNativeApplication::getInstance();
    native->setArguments(arguments);
    // The static getter must return the very list given to the native application, not an equal
    // copy.
    EXPECT_EQ(cApplication::getArguments(), arguments);
    cTypedSingletonFactory<cNativeApplication>::deleteInstance();
    arguments->release();
    cMemoryManager::getInstance()->recyclePool();
}

TEST(ExitStatus, ValuesAndFromValue)
{
    EXPECT_EQ(cExitStatus::ZEB_EXIT_SUCCESS->getValue(), 0);
    EXPECT_EQ(cExitStatus::ZEB_EXIT_ERROR->getValue(), 1);
    EXPECT_EQ(cExitStatus::ZEB_EXIT_CANCEL->getValue(), 2);
    EXPECT_EQ(cExitStatus::ZEB_EXIT_CANCEL_SUCCESS->getValue(), 0);
    EXPECT_EQ(cExitStatus::fromValue(2), cExitStatus::ZEB_EXIT_CANCEL);
    EXPECT_EQ(cExitStatus::fromValue(1), cExitStatus::ZEB_EXIT_ERROR);
    // A value with no constant, such as 3, falls back to success.
    EXPECT_EQ(cExitStatus::fromValue(3), cExitStatus::ZEB_EXIT_SUCCESS);
    // Two constants share the value 0; the lookup yields plain success, so the cancelling one
    // cannot be recovered from its number.
    EXPECT_EQ(cExitStatus::fromValue(0), cExitStatus::ZEB_EXIT_SUCCESS);
    EXPECT_EQ(cExitStatus::getValues()->getCount(), 4);
    EXPECT_EQ(cExitStatus::ZEB_EXIT_CANCEL_SUCCESS->getName()->toStdString(), "exit cancel success");
}

TEST(DefaultNativeApplication, SplitCommandLine)
{
    struct sCase
    {
        const char* text;
        std::vector<std::string> arguments;
    };
    // Runs of spaces separate without making empty arguments, but an empty quoted pair does make
    // one. Quoted and bare pieces that touch are joined, and an unclosed quote runs to the end. In
    // it's "a"'b' the first apostrophe opens a run holding s "a", the second closes it, b follows
    // bare and the last opens an empty run, giving its "a"b.
    const sCase cases[] = {
        {"a  \"b c\" 'd'", {"a", "b c", "d"}},
        {"   ", {}},
        {"", {}},
        {"\"x", {"x"}},
        {"\" lead\"", {" lead"}},
        {"-url x-pln://a/b", {"-url", "x-pln://a/b"}},
        {"it's \"a\"'b'", {"its \"a\"b"}}, // only the opening mark closes its run
        {"-name \"Heart \"'\"'\"Left\"'\"'\"\"", {"-name", "Heart \"Left\""}},
        {"-name \"\" x", {"-name", "", "x"}},
    };
    cDefaultNativeApplication native;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strings(native.splitCommandLine(cString(c.text))), c.arguments);
    }
}

TEST(DefaultNativeApplication, Directories)
{
    cDefaultNativeApplication native;
    const std::string app = native.getApplicationDirectory().toStdString();
    ASSERT_FALSE(app.empty());
    EXPECT_EQ(app.back(), '/');

    // The current directory belongs to the whole process, so it is remembered here and put back at
    // the end for later tests.
    const std::string saved = zebPlatform::getCurrentDirectory();
    ASSERT_TRUE(zebPlatform::setCurrentDirectory("/"));
    EXPECT_EQ(native.getWorkingDirectory().toStdString(), app); // started from the desktop
    // The single dot stays in /usr, and lib/.. goes down and back up, which leaves /usr; the
    // answer adds the closing slash.
    ASSERT_TRUE(zebPlatform::setCurrentDirectory("/usr/./lib/.."));
    EXPECT_EQ(native.getWorkingDirectory().toStdString(), "/usr/");
    // Restores the directory through the method under test, so the last check covers the setter as
    // well.
    native.setWorkingDirectory(cString(saved.c_str()));
    EXPECT_EQ(zebPlatform::getCurrentDirectory(), saved);
}

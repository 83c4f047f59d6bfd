// The close of the window that ends the program (the main window's) while modal sessions keep
// it from input: the sessions end first, the innermost first, each as the close of its own
// window ends it, then the main window closes. A window whose close does not end the program
// beeps and stays, and so does the main window when a dialog keeps its own close.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "Platform/support/KitStageSupport.h"

using namespace zebPlatform;

namespace kitModalCloseTest {

// Notes each close asked of its window; a dialog's close answers its session with its code,
// unless it keeps the dialog.
class cCloseLog : public KitWindowDelegate
{
public:
    cCloseLog(std::vector<std::string>* log, std::string name, bool endsProgram, long code, bool keeps = false)
        : mLog(log)
        , mName(std::move(name))
        , mEndsProgram(endsProgram)
        , mCode(code)
        , mKeeps(keeps)
    {
    }
    bool windowShouldClose(KitWindow&) override
    {
        mLog->push_back(mName + " closed");
        if (mKeeps)
            return false;
        if (mCode != 0)
            KitApplication::shared().stopModalWithCode(mCode);
        return true;
    }
    bool windowCloseEndsModalSessions(KitWindow&) override { return mEndsProgram; }

private:
    std::vector<std::string>* mLog;
    std::string mName;
    bool mEndsProgram;
    long mCode;
    bool mKeeps;
};

struct sWindow
{
    std::unique_ptr<cCloseLog> delegate;
    std::shared_ptr<KitWindow> window;
};

sWindow make(std::vector<std::string>* log, const std::string& name, bool endsProgram, long code, bool keeps = false)
{
    sWindow made;
    made.delegate = std::make_unique<cCloseLog>(log, name, endsProgram, code, keeps);
    made.window = KitWindow::create({100, 100, 300, 200}, KitWindowStyle::TITLED | KitWindowStyle::CLOSABLE);
    made.window->setDelegate(made.delegate.get());
    made.window->orderFront();
    return made;
}

} // namespace kitModalCloseTest

using namespace kitModalCloseTest;

TEST(KitModalCloseTest, TheMainWindowsCloseEndsTheSessionsInnermostFirstThenCloses)
{
    const struct
    {
        const char* name;
        bool mainEndsProgram;
        bool innerKeeps;
        std::vector<std::string> closes;
        long innerCode, outerCode;
        int beeps;
    } cases[] = {
        {"the main window's", true, false, {"inner closed", "outer closed", "main closed"}, 3, 4, 0},
        {"another window's", false, false, {}, KitModalResponse::STOP, KitModalResponse::STOP, 1},
        {"the main window's, a dialog keeping its own", true, true, {"inner closed"}, KitModalResponse::STOP,
         KitModalResponse::STOP, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kitTest::cKitStage stage;
        std::vector<std::string> log;
        sWindow main = make(&log, "main", c.mainEndsProgram, 0);
        sWindow outer = make(&log, "outer", false, 4);
        sWindow inner = make(&log, "inner", false, 3, c.innerKeeps);
        long innerCode = 0;
        RunLoop::main().post([&] {
            RunLoop::main().post([&] {
                stage.presenter->clear();
                KitInput::windowCloseAsked(*main.window);
                EXPECT_EQ(log, c.closes);
                EXPECT_EQ(stage.presenter->count("beep"), c.beeps);
                // What the close left waiting ends as a stop.
                while (KitApplication::shared().modalDepth() > 0)
                    KitApplication::shared().stopModal();
            });
            innerCode = KitApplication::shared().runModalForWindow(*inner.window);
        });
        const long outerCode = KitApplication::shared().runModalForWindow(*outer.window);
        EXPECT_EQ(innerCode, c.innerCode);
        EXPECT_EQ(outerCode, c.outerCode);
    }
}

// At a program's end nothing may be asked any more: a session begun while the sessions end at
// once ends as its dialog's close ends it (its close's code), or aborted when its dialog keeps
// its close, without waiting; once the setting is off again a session waits for its answer.
TEST(KitModalCloseTest, ASessionBegunWhileSessionsEndAtOnceEndsAsItsClose)
{
    const struct
    {
        const char* name;
        bool keeps;
        long code;
        std::vector<std::string> closes;
    } cases[] = {
        {"a dialog that closes", false, 5, {"dialog closed"}},
        {"a dialog that keeps its close", true, KitModalResponse::ABORT, {"dialog closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kitTest::cKitStage stage;
        std::vector<std::string> log;
        sWindow dialog = make(&log, "dialog", false, 5, c.keeps);
        KitApplication::shared().setModalSessionsEndAtOnce(true);
        // A session that waits after all is ended from the loop, as a failure, not waited for.
        auto waiting = std::make_shared<bool>(true);
        RunLoop::main().post([waiting] {
            if (!*waiting)
                return;
            ADD_FAILURE() << "the session waited for its answer";
            KitApplication::shared().stopModalWithCode(-1);
        });
        const long code = KitApplication::shared().runModalForWindow(*dialog.window);
        *waiting = false;
        KitApplication::shared().setModalSessionsEndAtOnce(false);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(log, c.closes);
        EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
        // Off again: the next one waits until it is answered.
        bool answered = false;
        RunLoop::main().post([&] {
            answered = true;
            KitApplication::shared().stopModalWithCode(7);
        });
        EXPECT_EQ(KitApplication::shared().runModalForWindow(*dialog.window), 7);
        EXPECT_TRUE(answered);
    }
}

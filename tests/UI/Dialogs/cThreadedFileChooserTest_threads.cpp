// The threaded file chooser: a worker's dialog runs on the main thread inside its modal run
// (where a second worker's waiting post is answered too) and the worker reads the answer, the
// files and the filter afterwards; on the main thread the dialog runs at once; events of other
// sources are ignored.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "Platform/RunLoop.h"
#include "Platform/Thread.h"
#include "UI/Dialogs/cFileChooserType.h"
#include "UI/Dialogs/cThreadedFileChooser.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/support/ApplicationTestSupport.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using namespace std::chrono_literals;
using zebCore::cString;
using zebTypes::tPointer;

// The application singleton of this folder's thread-test program.
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, appTest::cTestApplication, zebUI::cApplication)

namespace {

class cThreadedFileChooserTest : public dialogTest::DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        ASSERT_NE(appTest::application(), nullptr);
    }
    void TearDown() override
    {
        DialogFixture::TearDown();
        appTest::releaseSingletons();
    }

    // Runs the work on a thread of its own while the main loop runs, until it has ended.
    void onWorker(const std::function<void()>& work)
    {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            work();
            done = true;
            zebPlatform::RunLoop::main().wakeUp();
        });
        EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, 20s));
        worker.join();
    }

    // What another worker's waiting post saw, posted while a dialog runs.
    struct sPost
    {
        int depth = 0;
        bool mainThread = false;
        std::thread thread;
        void join()
        {
            if (thread.joinable())
                thread.join();
        }
    };
    // For the dialog's run: posts from another worker and waits, inside the modal run, until
    // the post has been answered.
    static std::function<void()> postFromAnotherWorker(sPost& post)
    {
        return [&post] {
            std::atomic<bool> posted{false};
            post.thread = std::thread([&] {
                zebPlatform::RunLoop::main().postAndWait([&] {
                    post.depth = zebPlatform::KitApplication::shared().modalDepth();
                    post.mainThread = zebPlatform::isMainThread();
                });
                posted = true;
                zebPlatform::RunLoop::main().wakeUp();
            });
            zebPlatform::RunLoop::main().runUntil([&] { return posted.load(); }, 20s, zebPlatform::RunLoopMode::MODAL);
        };
    }
};

// An event of another source.
class cForeignEvent : public zebCore::cThreadBoundaryCallEvent
{
public:
    using cThreadBoundaryCallEvent::cThreadBoundaryCallEvent;
    zebCore::cThreadBoundaryCallEvent* clone() const override { return nullptr; }
};

} // namespace

TEST_F(cThreadedFileChooserTest, AWorkersSaveDialogRunsModallyOnTheMainThread)
{
    tPointer<cThreadedFileChooser> chooser(new cThreadedFileChooser());
    chooser->getFilters()->add(new cExtensionFileFilter(cString("zlp"), cString("Lessons")));
    chooser->getFilters()->add(new cExtensionFileFilter(cString("txt"), cString("Text")));
    // While the dialog runs, a second worker's waiting post is answered inside its modal run.
    sPost post;
    spy->pushPanel({path("heart")}, 0, postFromAnotherWorker(post));
    const cUserOptionType* answer = nullptr;
    std::string file;
    cExtensionFileFilter* filter = nullptr;
    const zebIO::cUNCPath initial{cString(path("old.zlp"))};
    onWorker([&] {
        answer = chooser->showSaveDialog(owner.get(), &initial);
        file = chooser->getSelectedFiles()->get(0)->getPath().toString().toStdString();
        filter = chooser->getSelectedFilter();
    });
    post.join();
    EXPECT_EQ(answer, cUserOptionType::OK.get());
    EXPECT_EQ(file, path("heart.zlp"));
    EXPECT_EQ(filter, chooser->getFilters()->get(0));
    EXPECT_EQ(post.depth, 1);
    EXPECT_TRUE(post.mainThread);
    ASSERT_EQ(spy->seen.size(), 1u);
    EXPECT_TRUE(spy->seen[0].sheet);
    EXPECT_EQ(spy->seen[0].name, "old.zlp");
    EXPECT_FALSE(appTest::application()->hasThreadBoundaryCallListeners());

    // Cancelled from a worker: "cancel", and the files of the accepted dialog stay.
    spy->push(zebPlatform::KitPanelResponse::CANCEL);
    onWorker([&] { answer = chooser->showOpenDialog(nullptr); });
    EXPECT_EQ(answer, cUserOptionType::CANCEL.get());
    EXPECT_EQ(chooser->getSelectedFiles()->size(), 1);
    EXPECT_EQ(chooser->getSelectedFilter(), nullptr);
}

TEST_F(cThreadedFileChooserTest, EveryDialogFromAWorkerAnswersAnotherWorkersPostInsideItsModalRun)
{
    struct sCase
    {
        const cFileChooserType* type;
        bool sheet;
        const char* panel;
        const char* chosen;
    };
    const sCase cases[] = {
        {cFileChooserType::OPEN.get(), true, "open sheet", "a.zlp"},
        {cFileChooserType::OPEN.get(), false, "open modal", "a.zlp"},
        {cFileChooserType::SAVE_AS.get(), true, "save sheet", "b.zlp"},
        {cFileChooserType::SAVE_AS.get(), false, "save modal", "b.zlp"},
        {cFileChooserType::DIRECTORY.get(), true, "open sheet", "c/"},
        {cFileChooserType::DIRECTORY.get(), false, "open modal", "c/"},
    };
    tPointer<cThreadedFileChooser> chooser(new cThreadedFileChooser());
    chooser->getFilters()->add(new cExtensionFileFilter(cString("zlp"), cString("Lessons")));
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.panel + std::string(" ") + c.chosen);
        spy->clear();
        sPost post;
        std::string name = c.chosen;
        if (name.back() == '/')
            name.pop_back();
        spy->pushPanel({path(name)}, -1, postFromAnotherWorker(post));
        const cUserOptionType* answer = nullptr;
        std::string file;
        onWorker([&] {
            answer = chooser->showDialog(c.type, c.sheet ? owner.get() : nullptr);
            if (chooser->getSelectedFiles()->size() == 1)
                file = chooser->getSelectedFiles()->get(0)->getPath().toString().toStdString();
        });
        post.join();
        EXPECT_EQ(answer, cUserOptionType::OK.get());
        EXPECT_EQ(file, path(c.chosen));
        EXPECT_EQ(post.depth, 1);
        EXPECT_TRUE(post.mainThread);
        EXPECT_EQ(spy->panels(), (std::vector<std::string>{c.panel}));
    }
    EXPECT_FALSE(appTest::application()->hasThreadBoundaryCallListeners());
}

TEST_F(cThreadedFileChooserTest, OnTheMainThreadTheDialogRunsAtOnce)
{
    tPointer<cThreadedFileChooser> chooser(new cThreadedFileChooser());
    spy->pushPanel({path("lessons")});
    const cString name("ignored");
    EXPECT_EQ(chooser->showDirectoryDialog(&name, owner.get()), cUserOptionType::OK.get());
    EXPECT_EQ(chooser->getSelectedFiles()->get(0)->getPath().toString().toStdString(), path("lessons") + "/");
    EXPECT_EQ(spy->panels(), (std::vector<std::string>{"open sheet"}));
    EXPECT_TRUE(spy->seen[0].folders);
}

TEST_F(cThreadedFileChooserTest, EventsOfOtherSourcesChangeNothing)
{
    tPointer<cThreadedFileChooser> chooser(new cThreadedFileChooser());
    tPointer<cThreadedFileChooser> other(new cThreadedFileChooser());
    tPointer<cThreadedFileChooser::cThreadedFileChooserThreadBoundaryCallEvent> event(
        new cThreadedFileChooser::cThreadedFileChooserThreadBoundaryCallEvent(
            static_cast<cFileChooser*>(other.get()), cFileChooserType::OPEN.get(), nullptr, nullptr, nullptr));
    chooser->threadBoundaryCallOccurred(event.get());
    tPointer<cForeignEvent> foreign(new cForeignEvent(static_cast<cFileChooser*>(chooser.get())));
    chooser->threadBoundaryCallOccurred(foreign.get());
    EXPECT_TRUE(spy->panels().empty());
    EXPECT_EQ(event->clone(), nullptr);
}

// On screen, under an Xvfb server of its own with the GTK presenter: a lesson archive made by
// zip, chosen through the install item's file chooser, is installed by this build's installer
// program with the progress frame on screen, reaches the lesson list, and its start page opens in
// the lessons tab's pane in WebKitGTK. An installer that cannot reach this side of the channel
// reports nothing while it runs: the lesson reaches the list all the same, from the manifest the
// installer wrote, made there for the first time.

#include <gtest/gtest.h>

// Built with the GTK presenter only (its headers come with it).
#if __has_include(<gtk/gtk.h>)

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Pelorin/Lessons/cKestrin.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonManipulator.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "UI/Dialogs/cModalFrame.h"
#include "UI/HTML/cHTMLPane.h"
#include "support/RunProgram.h"
#include "support/SocketSafeFolder.h"

using zebCore::cString;
using zebTypes::tPointer;

namespace kestrinOnScreen {

namespace fs = std::filesystem;

class KestrinOnScreen : public gtkTest::cOnScreenSuite
{
protected:
    void SetUp() override
    {
        cOnScreenSuite::SetUp();
        if (HasFatalFailure())
            return;
        // The file chooser makes the chosen archive's folder the working folder: it is this
        // test's, and goes with it.
        workingFolder = fs::current_path();
        program = fs::absolute("app/Kestrin/kestrin");
        if (!fs::exists(program))
            GTEST_SKIP() << "no installer program at " << program;
        folder = zebTest::makeTemporaryFolder("zeb-kestrin-screen-");
        ASSERT_FALSE(folder.empty());
        fs::create_directories(folder / "run" / "pelorin");
        ::chmod((folder / "run").c_str(), 0700);
        ::chmod((folder / "run" / "pelorin").c_str(), 0700);
        for (const char* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
            if (const char* value = std::getenv(name))
                saved[name] = value;
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
        zebPlatform::setLocalChannelFolder((folder / "run" / "pelorin").string());
        settings = std::make_unique<pelorinTest::cSettingsScope>();
        settings->setFeature(Pelorin::cFeatureType::LESSON_MANAGEMENT, true);
        const zebIO::cUNCPath installer{zebCore::cStringBase(program.string())};
        Pelorin::cLessonManipulator::setInstallerPath(&installer);
        answers = std::make_shared<zebPlatform::KitScriptedAnswers>();
        // The document readers the program registers as it starts, the installer's manifest's
        // among them: without them the manifest reads as no lessons.
        Pelorin::cInitializer::registerDeserializerHandlers();
    }
    void TearDown() override
    {
        zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
        Pelorin::cLessonManipulator::setInstallerPath(nullptr);
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::setLocalChannelFolder("");
        for (const char* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
            if (saved.count(name) != 0)
                ::setenv(name, saved[name].c_str(), 1);
            else
                ::unsetenv(name);
        }
        settings.reset();
        std::error_code ignored;
        fs::current_path(workingFolder, ignored);
        fs::remove_all(folder, ignored);
    }
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds time = std::chrono::seconds(30))
    {
        return zebPlatform::RunLoop::main().runUntil(done, time);
    }
    // The installers started from now on look for this side of the channel in folders of their
    // own, where it is not: they report nothing while they run.
    void keepTheChannelFromTheInstaller()
    {
        for (const char* place : {"elsewhere", "tmp"}) {
            fs::create_directories(folder / place);
            ::chmod((folder / place).c_str(), 0700);
        }
        ::setenv("XDG_RUNTIME_DIR", (folder / "elsewhere").c_str(), 1);
        ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    }
    // Makes a lesson archive with zip and chooses it through the install item's file chooser:
    // whether the installation started.
    bool chooseArchive(Pelorin::cLessonManager& manager)
    {
        fs::create_directories(folder / "src");
        std::ofstream(folder / "src" / "manifest.xml")
            << "<PelorinLessonDescriptor><name>Heart</name><url>index.html</url><identifier>org.example.heart"
               "</identifier><version>1.0</version></PelorinLessonDescriptor>";
        std::ofstream(folder / "src" / "index.html") << "<html><body><h1>The Heart</h1></body></html>";
        const fs::path archive = folder / "Heart.zlp";
        if (zebTest::runProgram({"zip", "-q", "-r", archive.string(), "."}, {.folder = (folder / "src").string()}) != 0) {
            ADD_FAILURE() << "zip made no archive";
            return false;
        }
        // The file chooser answers with the archive; everything else is the screen's.
        answers->pushPanel({archive.string()});
        zebPlatform::KitApplication::shared().setAnswerProvider(answers);
        const bool started = manager.openLessonArchive();
        zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
        EXPECT_TRUE(started) << "the installation did not start";
        return started;
    }
    // Waits until the installer's lesson is in the manager's list; the lesson's start page.
    fs::path waitForLesson(Pelorin::cLessonManager& manager, const zebIO::cUNCPath& manifest)
    {
        const fs::path page = fs::path(manifest.toFileSystemPath()).parent_path() / "org" / "example" / "heart" / "index.html";
        auto installed = [&] {
            for (int i = 0; manager.getLessonDescriptors() != nullptr && i < manager.getLessonDescriptors()->size(); ++i)
                if (zebLessons::cLessonDescriptor* lesson = manager.getLessonDescriptors()->get(i))
                    if (lesson->getIdentifier() != nullptr && lesson->getIdentifier()->toStdString() == "org.example.heart")
                        return true;
            return false;
        };
        // Which side failed, should it: the installer (no page on disk) or the list (a page no one read).
        EXPECT_TRUE(pump(installed, std::chrono::seconds(60)))
            << "the lesson did not reach the list; its page is " << (fs::exists(page) ? "" : "not ") << "on disk";
        EXPECT_TRUE(fs::exists(page));
        return page;
    }

    fs::path workingFolder;
    fs::path program;
    fs::path folder;
    std::map<std::string, std::string> saved;
    std::unique_ptr<pelorinTest::cSettingsScope> settings;
    std::shared_ptr<zebPlatform::KitScriptedAnswers> answers;
};

} // namespace kestrinOnScreen

using namespace kestrinOnScreen;

TEST_F(KestrinOnScreen, AnArchiveChosenForInstallIsInstalledByTheInstallerAndOpens)
{
    tPointer<zebIO::cUNCPath> manifest(Pelorin::cLessonManager::getDefaultManifestPath());
    ASSERT_TRUE(manifest);
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(*manifest));
    ASSERT_TRUE(chooseArchive(*manager));
    const fs::path page = waitForLesson(*manager, *manifest);
    if (HasFailure())
        return;

    // Its page in the lessons tab's pane.
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
    ASSERT_TRUE(engine);
    zebPlatform::WebEngine::setCurrent(engine);
    Pelorin::cLessonView::setReachability([](const cString&) { return false; });
    {
        tPointer<zebIO::cURI> start(new zebIO::cURI(zebIO::cUNCPath(zebCore::cStringBase(page.string()))));
        tPointer<Pelorin::cLessonView> view(new Pelorin::cLessonView(start.get(), start.get()));
        tPointer<zebUI::cFrame> frame(new zebUI::cFrame(cString("Pelorin")));
        windowTest::setBounds(frame.get(), 60, 60, 480, 360);
        windowTest::setBounds(view.get(), 0, 0, 480, 360);
        frame->getComponents()->add(view.get());
        frame->getDisplayable()->set(true);
        frame->getVisible()->set(true);
        EXPECT_TRUE(pump([&] {
            return view->getHTMLPane()->getPageSource().toStdString().find("The Heart") != std::string::npos;
        })) << "the lesson's page was not shown";
        frame->getDisplayable()->set(false);
    }
    Pelorin::cLessonView::setReachability(nullptr);
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

TEST_F(KestrinOnScreen, AnArchiveInstalledByAnInstallerThatCannotReachTheChannelReachesTheList)
{
    keepTheChannelFromTheInstaller();
    tPointer<zebIO::cUNCPath> manifest(Pelorin::cLessonManager::getDefaultManifestPath());
    ASSERT_TRUE(manifest);
    ASSERT_FALSE(fs::exists(manifest->toFileSystemPath())) << "the lessons folder is not new";
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(*manifest));
    ASSERT_TRUE(chooseArchive(*manager));
    // Nothing of the installer's comes over the channel: its readiness would come first.
    struct cHeard : zebCore::cPropertyChangeListener
    {
        void propertyChange(zebCore::cPropertyChangeEvent*) override { heard = true; }
        bool heard = false;
    } running;
    ASSERT_NE(manager->getInstallClient(), nullptr);
    tPointer<zebCore::cBoolean> ready(manager->getInstallClient()->getRunningObject()->getValue());
    ready->addPropertyChangeListener(&running);
    waitForLesson(*manager, *manifest);
    ready->removePropertyChangeListener(&running);
    EXPECT_FALSE(running.heard) << "the installer reached the channel";
    EXPECT_EQ(manager->getLessonDescriptors()->size(), 1);
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

#endif

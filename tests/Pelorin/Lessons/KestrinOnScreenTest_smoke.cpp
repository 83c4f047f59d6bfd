// On screen, under an Xvfb server of its own with the GTK presenter: a lesson archive made by
// zip, chosen through the install item's file chooser, is installed by this build's installer
// program with the progress frame on screen, reaches the lesson list, and its start page opens in
// the lessons tab's pane in WebKitGTK.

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
#include "Pelorin/Lessons/cKestrin.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonManipulator.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/LocalChannel.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "UI/Dialogs/cModalFrame.h"
#include "UI/HTML/cHTMLPane.h"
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
        program = fs::absolute("app/Kestrin/kestrin");
        if (!fs::exists(program))
            GTEST_SKIP() << "no installer program at " << program;
        std::string pattern = (zebTest::socketSafeTemporaryFolder() / "zeb-kestrin-screen-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::create_directories(folder / "run" / "pelorin");
        ::chmod((folder / "run").c_str(), 0700);
        ::chmod((folder / "run" / "pelorin").c_str(), 0700);
        for (const char* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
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
    }
    void TearDown() override
    {
        zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
        Pelorin::cLessonManipulator::setInstallerPath(nullptr);
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::setLocalChannelFolder("");
        for (const char* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            if (saved.count(name) != 0)
                ::setenv(name, saved[name].c_str(), 1);
            else
                ::unsetenv(name);
        }
        settings.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds time = std::chrono::seconds(30))
    {
        return zebPlatform::RunLoop::main().runUntil(done, time);
    }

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
    // The archive, made by zip.
    fs::create_directories(folder / "src");
    std::ofstream(folder / "src" / "manifest.xml")
        << "<PelorinLessonDescriptor><name>Heart</name><url>index.html</url><identifier>org.example.heart"
           "</identifier><version>1.0</version></PelorinLessonDescriptor>";
    std::ofstream(folder / "src" / "index.html") << "<html><body><h1>The Heart</h1></body></html>";
    const fs::path archive = folder / "Heart.zlp";
    ASSERT_EQ(std::system(("cd '" + (folder / "src").string() + "' && zip -q -r '" + archive.string() + "' .").c_str()), 0);

    tPointer<zebIO::cUNCPath> manifest(Pelorin::cLessonManager::getDefaultManifestPath());
    ASSERT_TRUE(manifest);
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(*manifest));
    // The file chooser answers with the archive; everything else is the screen's.
    answers->pushPanel({archive.string()});
    zebPlatform::KitApplication::shared().setAnswerProvider(answers);
    ASSERT_TRUE(manager->openLessonArchive());
    zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
    auto installed = [&] {
        for (int i = 0; manager->getLessonDescriptors() != nullptr && i < manager->getLessonDescriptors()->size(); ++i)
            if (zebLessons::cLessonDescriptor* lesson = manager->getLessonDescriptors()->get(i))
                if (lesson->getIdentifier() != nullptr && lesson->getIdentifier()->toStdString() == "org.example.heart")
                    return true;
        return false;
    };
    const fs::path page = fs::path(manifest->toFileSystemPath()).parent_path() / "org" / "example" / "heart" / "index.html";
    // Which side failed, should it: the installer (no page on disk) or the list (a page no one read).
    ASSERT_TRUE(pump(installed, std::chrono::seconds(60)))
        << "the lesson did not reach the list; its page is " << (fs::exists(page) ? "" : "not ") << "on disk";
    ASSERT_TRUE(fs::exists(page));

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

#endif

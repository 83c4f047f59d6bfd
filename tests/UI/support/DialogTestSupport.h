#pragma once

// Shared helpers of the dialog tests: the window fixture with an owner window on screen, a
// private folder that the dialogs may make the working directory (the test's own comes back
// at the end), and scripted answers that note what each panel was set up with when it asked;
// and the window fixture with an application whose main window (a frame 600 x 400) is on
// screen, with a way to act inside a modal run. That fixture chooses the test application as
// the application singleton for the length of each test (the program's other tests may run
// without one); one source of each test program that uses it defines the class:
//     ZEB_DEFINE_CLASS(appTest::cTestApplication,
//                      (&zebCore::cTypedSingletonFactory<zebCore::cApplication>::newInstance<appTest::cTestApplication>),
//                      zebUI::cApplication)

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Core/Application/cNativeApplication.h"
#include "Platform/Kit/KitSavePanel.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Process.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/ApplicationTestSupport.h"
#include "UI/support/WindowTestSupport.h"

namespace dialogTest {

// What a panel was set up with when it asked to be shown.
struct sPanel
{
    bool open = false;
    bool sheet = false;
    std::vector<std::string> allowed;
    bool allowsOther = true;
    bool multiple = false;
    bool files = true;
    bool folders = false;
    bool createFolders = false;
    bool hiddenExtension = false;
    bool delegate = false;
    bool accessory = false;
    std::vector<std::string> filters;
    std::string directory;
    std::string name;
    // The owner window's sheet is this panel.
    bool attached = false;
    bool modalDialogDisplayed = false;
    bool collectionAllowed = true;
};

class cPanelSpy : public zebPlatform::KitScriptedAnswers
{
public:
    void runOpenPanel(zebPlatform::KitOpenPanel& panel, zebPlatform::KitWindow* window,
                      std::function<void(const zebPlatform::KitPanelAnswer&)> done) override
    {
        note(panel, window);
        seen.back().multiple = panel.allowsMultipleSelection();
        seen.back().files = panel.canChooseFiles();
        seen.back().folders = panel.canChooseDirectories();
        KitScriptedAnswers::runOpenPanel(panel, window, std::move(done));
    }
    void runSavePanel(zebPlatform::KitSavePanel& panel, zebPlatform::KitWindow* window,
                      std::function<void(const zebPlatform::KitPanelAnswer&)> done) override
    {
        note(panel, window);
        KitScriptedAnswers::runSavePanel(panel, window, std::move(done));
    }

    std::vector<sPanel> seen;
    // Called with each panel once it is noted, before it is answered.
    std::function<void(zebPlatform::KitSavePanel& panel)> onRun;

private:
    void note(zebPlatform::KitSavePanel& panel, zebPlatform::KitWindow* window)
    {
        sPanel p;
        p.open = panel.isOpenPanel();
        p.sheet = window != nullptr;
        p.allowed = panel.allowedFileTypes();
        p.allowsOther = panel.allowsOtherFileTypes();
        p.createFolders = panel.canCreateDirectories();
        p.hiddenExtension = panel.canSelectHiddenExtension();
        p.delegate = panel.panelDelegate() != nullptr;
        p.accessory = panel.accessoryView() != nullptr;
        for (const auto& filter : panel.fileFilters())
            p.filters.push_back(filter.name);
        p.directory = panel.directory();
        p.name = panel.nameFieldStringValue();
        p.attached = window != nullptr && window->attachedSheet() == &panel;
        p.modalDialogDisplayed = zebPlatform::KitApplication::shared().modalDialogDisplayed();
        p.collectionAllowed = zebUI::cMacApplication::sharedApplication()->isEventCollectionAllowed();
        seen.push_back(p);
        if (onRun)
            onRun(panel);
    }
};

// The window fixture with the spy as answer provider, an owner window shown at (100, 100,
// 400, 300) and a private folder.
class DialogFixture : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        spy = std::make_shared<cPanelSpy>();
        answers = spy;
        zebPlatform::KitApplication::shared().setAnswerProvider(spy);
        workingDirectory = zebPlatform::getCurrentDirectory();
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "zeb-dialogs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        owner = new windowTest::cPlainWindow();
        windowTest::setBounds(owner.get(), 100, 100, 400, 300);
        owner->getDisplayable()->set(true);
    }
    void TearDown() override
    {
        owner->getDisplayable()->set(false);
        owner = nullptr;
        zebPlatform::setCurrentDirectory(workingDirectory);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        WindowFixture::TearDown();
    }

    // A path in the private folder.
    std::string path(const std::string& name) const { return (folder / name).string(); }
    zebPlatform::KitWindow* ownerWindow() const { return windowTest::peerOf(owner.get())->getNSWindow(); }

    std::shared_ptr<cPanelSpy> spy;
    std::string workingDirectory;
    std::filesystem::path folder;
    zebTypes::tPointer<windowTest::cPlainWindow> owner;
};

// The window fixture with the application and its main window on screen.
class MainWindowFixture : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        using tApplications = zebCore::cTypedSingletonFactory<zebCore::cApplication>;
        previousApplicationClass = tApplications::getSingletonClass();
        tApplications::setSingletonClass(appTest::cTestApplication::ZEB_CLASS);
        application = appTest::application();
        ASSERT_NE(application, nullptr);
        mainWindow = new zebUI::cFrame(zebCore::cString("Main"));
        windowTest::setBounds(mainWindow.get(), 20, 20, 600, 400);
        mainWindow->getDisplayable()->set(true);
        application->setMainWindow(mainWindow.get());
    }
    void TearDown() override
    {
        if (application != nullptr)
            application->setMainWindow(nullptr);
        if (mainWindow)
            mainWindow->getDisplayable()->set(false);
        mainWindow = nullptr;
        appTest::releaseSingletons();
        zebCore::cTypedSingletonFactory<zebCore::cApplication>::restoreSingletonClass(previousApplicationClass);
        WindowFixture::TearDown();
    }

    // The kit window of a window's peer, or null.
    static zebUI::cMacWindow* kitWindowOf(zebUI::cWindow* window)
    {
        zebUI::cNativeWindow* peer = windowTest::peerOf(window);
        return peer != nullptr ? peer->getNSWindow() : nullptr;
    }

    // Queues a call to the main loop: run by a modal loop that waits meanwhile.
    static void during(std::function<void()> call) { zebPlatform::RunLoop::main().post(std::move(call)); }

    appTest::cTestApplication* application = nullptr;
    zebTypes::tPointer<zebUI::cFrame> mainWindow;
    const zebCore::cClass* previousApplicationClass = nullptr;
};

} // namespace dialogTest

#pragma once

// Shared helpers of the dialog tests: the headless kit of the window tests with an application
// whose main window (a frame 600 x 400) is on screen, and a way to act inside a modal run.
// One source of each test program that uses it registers the application singleton:
//     ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, appTest::cTestApplication, zebUI::cApplication)

#include <functional>
#include <string>

#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/ApplicationTestSupport.h"
#include "UI/support/WindowTestSupport.h"

namespace dialogTest {

using zebTypes::tPointer;

class DialogFixture : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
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
    tPointer<zebUI::cFrame> mainWindow;
};

} // namespace dialogTest

#pragma once

// Shared helpers of Pelorin's tests: the headless kit of the window tests (null presenter,
// scripted answers, a hand-moved clock) with Pelorin's application object as the application
// singleton, made afresh for each test from the arguments it gives, and the console's lines
// caught instead of written.

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"
#include "Platform/System.h"
#include "Pelorin/Shell/cAboutWindow.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/WindowTestSupport.h"

namespace pelorinTest {

// A new list of the texts.
inline zebCore::cArrayList<zebCore::cString*>* strings(const std::vector<const char*>& texts)
{
    auto* list = new zebCore::cArrayList<zebCore::cString*>();
    for (const char* text : texts)
        list->add(new zebCore::cString(text));
    return list;
}

// The process-wide feature flags and options with their defaults (changed as the test says)
// while the scope lives, as the application's run makes them.
struct cSettingsScope
{
    cSettingsScope()
    {
        Pelorin::cFeatures::setInstance(features);
        Pelorin::cOptions::setInstance(options);
    }
    ~cSettingsScope()
    {
        Pelorin::cOptions::setInstance(nullptr);
        Pelorin::cFeatures::setInstance(nullptr);
    }
    cSettingsScope(const cSettingsScope&) = delete;
    cSettingsScope& operator=(const cSettingsScope&) = delete;

    void setFeature(const Pelorin::cFeatureType* type, bool on) { features->getFeature(type)->set(on); }

    zebTypes::tPointer<Pelorin::cFeatures> features{Pelorin::cFeatures::createDefaults()};
    zebTypes::tPointer<Pelorin::cOptions> options{Pelorin::cOptions::createDefaults()};
};

class ApplicationFixture : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        zebPlatform::setConsoleLineSink([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override
    {
        reset();
        zebPlatform::setConsoleLineSink(nullptr);
        WindowFixture::TearDown();
    }

    // Gives the application and what its run set up process-wide back, so that the next start
    // makes them afresh.
    void reset()
    {
        if (application != nullptr && application->getMainWindow() != nullptr)
            application->setMainWindow(nullptr);
        if (mainWindow) {
            mainWindow->getVisible()->set(false);
            mainWindow->getDisplayable()->set(false);
            mainWindow = nullptr;
        }
        zebCore::cTypedSingletonFactory<zebCore::cApplication>::deleteInstance();
        zebCore::cTypedSingletonFactory<zebCore::cNativeApplication>::deleteInstance();
        application = nullptr;
        zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
        zebCore::cErrorProducer::setDispatchHandledErrors(false);
        // A quit request of the run stopped the main loop ahead of its next run: take it now.
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
        console.clear();
    }

    // The application and its native side, the native side holding the launch arguments
    // (the program path first).
    Pelorin::cPelorin* start(std::initializer_list<const char*> arguments = {})
    {
        return start(std::vector<const char*>(arguments));
    }
    Pelorin::cPelorin* start(const std::vector<const char*>& arguments)
    {
        application = Pelorin::cPelorin::getInstance();
        zebCore::cNativeApplication* native = zebCore::cNativeApplication::getInstance();
        zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> list(strings({"pelorin"}));
        for (const char* argument : arguments)
            list->add(new zebCore::cString(argument));
        native->setArguments(list);
        return application;
    }
    // start, then the run method.
    const zebCore::cExitStatus* run(std::initializer_list<const char*> arguments = {})
    {
        return run(std::vector<const char*>(arguments));
    }
    // The quit request that ends the run once the event loop starts stops the main loop ahead of
    // its next run: that run is taken here, so that the test can run the loop itself.
    const zebCore::cExitStatus* run(const std::vector<const char*>& arguments)
    {
        start(arguments);
        const zebCore::cExitStatus* status = application->run();
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
        return status;
    }

    // A main window on screen (600 x 400): owner of questions and alerts.
    zebUI::cFrame* showMainWindow()
    {
        mainWindow = new zebUI::cFrame(zebCore::cString("Main"));
        windowTest::setBounds(mainWindow, 20, 20, 600, 400);
        mainWindow->getDisplayable()->set(true);
        mainWindow->getVisible()->set(true);
        application->setMainWindow(mainWindow);
        return mainWindow;
    }

    Pelorin::cPelorin* application = nullptr;
    zebTypes::tPointer<zebUI::cFrame> mainWindow;
    std::vector<std::string> console;
};

// The application started, and the about window the test makes, hidden and let go of at the
// end.
class AboutWindowFixture : public ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
    }
    void TearDown() override
    {
        if (about) {
            about->hide();
            about->getDisplayable()->set(false);
        }
        about = nullptr;
        ApplicationFixture::TearDown();
    }

    zebTypes::tPointer<Pelorin::cAboutWindow> about;
};

} // namespace pelorinTest

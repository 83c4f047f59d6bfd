#pragma once

// Shared helpers of Pelorin's tests: the headless kit of the window tests (null presenter,
// scripted answers, a hand-moved clock) with Pelorin's application object as the application
// singleton, made afresh for each test from the arguments it gives, and the console's lines
// caught instead of written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Text/cNativeLocalization.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "Platform/System.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Shell/cAboutWindow.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cEULADialog.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cWhatsNewDialog.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/WindowTestSupport.h"
#include "Utilities/Preferences/cPreferences.h"
#include "support/SocketSafeFolder.h"

namespace pelorinTest {

// A new list of the texts.
inline zebCore::cArrayList<zebCore::cString*>* strings(const std::vector<const char*>& texts)
{
    auto* list = new zebCore::cArrayList<zebCore::cString*>();
    for (const char* text : texts)
        list->add(new zebCore::cString(text));
    return list;
}

// A new database manager with object databases named by those name ids, in order (0: a
// database without a name).
inline Pelorin::cDatabaseManager* databaseManager(std::initializer_list<int> nameIds)
{
    auto* manager = new Pelorin::cDatabaseManager();
    zebTypes::tPointer<zebCore::cArrayList<zebSomadex::cAnatomicalObjectDatabase*>> list(
        new zebCore::cArrayList<zebSomadex::cAnatomicalObjectDatabase*>(0));
    for (int id : nameIds) {
        zebTypes::tPointer<zebSomadex::cAnatomicalObjectDatabase> database(new zebSomadex::cAnatomicalObjectDatabase());
        if (id != 0)
            database->setNameId(zebTypes::tPointer<zebCore::cNumber<int>>(new zebCore::cNumber<int>(id)));
        list->add(database);
    }
    manager->setObjectDatabases(list);
    return manager;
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

// Until it stops (at its end at the latest, so that a failed step leaves no watch behind),
// `then` is called once with each modal window that comes up, from the main loop (so inside the
// modal run that waits for it).
class cModalWindowWatch
{
public:
    explicit cModalWindowWatch(std::function<void(zebPlatform::KitWindow&)> then)
        : mWatching(std::make_shared<bool>(true))
    {
        auto last = std::make_shared<zebPlatform::KitWindow*>(nullptr);
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [watching = mWatching, last, poll, then = std::move(then)] {
            if (!*watching) {
                *poll = nullptr;
                return;
            }
            zebPlatform::KitWindow* window = zebPlatform::KitApplication::shared().modalWindow();
            if (window != nullptr && window != *last) {
                *last = window;
                then(*window);
            }
            zebPlatform::RunLoop::main().post(*poll);
        };
        zebPlatform::RunLoop::main().post(*poll);
    }
    ~cModalWindowWatch() { stop(); }
    cModalWindowWatch(const cModalWindowWatch&) = delete;
    cModalWindowWatch& operator=(const cModalWindowWatch&) = delete;

    void stop() const { *mWatching = false; }

private:
    std::shared_ptr<bool> mWatching;
};

// The user's folders of one test: a fresh home with its own configuration, data and cache
// folders (so preferences, lessons and datasets of the machine are never read or written), and
// the shared preference stores forgotten before and after.
class cUserFoldersScope
{
public:
    cUserFoldersScope()
    {
        mHome = zebTest::makeTemporaryFolder("pelorin-home-");
        for (const char* name : VARIABLES)
            if (const char* value = std::getenv(name))
                mSaved.emplace_back(name, value);
        ::setenv("HOME", mHome.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (mHome + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (mHome + "/data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (mHome + "/cache").c_str(), 1);
        // The programs' endpoints of this test among themselves, never the user's.
        std::filesystem::create_directories(mHome + "/channels");
        ::chmod((mHome + "/channels").c_str(), 0700);
        zebPlatform::setLocalChannelFolder(mHome + "/channels");
        // Mesa keeps the first cache folder it was given for the whole process.
        ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        zebUtilities::cPreferences::forgetPreferences();
    }
    ~cUserFoldersScope()
    {
        zebPlatform::setLocalChannelFolder("");
        zebUtilities::cPreferences::forgetPreferences();
        for (const char* name : VARIABLES)
            ::unsetenv(name);
        for (const auto& [name, value] : mSaved)
            ::setenv(name.c_str(), value.c_str(), 1);
        std::error_code ignored;
        if (!mHome.empty())
            std::filesystem::remove_all(mHome, ignored);
    }
    cUserFoldersScope(const cUserFoldersScope&) = delete;
    cUserFoldersScope& operator=(const cUserFoldersScope&) = delete;

    const std::string& home() const { return mHome; }
    // The program's folder of preferences (its company and name under the configuration folder).
    std::string preferencesFolder() const { return mHome + "/config/Halvane/Pelorin/"; }

private:
    static constexpr const char* VARIABLES[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    std::string mHome;
    std::vector<std::pair<std::string, std::string>> mSaved;
};

class ApplicationFixture : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        folders = std::make_unique<cUserFoldersScope>();
        zebPlatform::setConsoleLineSink([this](const std::string& line) { console.push_back(line); });
        Pelorin::cInitializer::setGLProbePollInterval(5);
        // No test reaches another computer: the lessons' web index counts as unreachable.
        Pelorin::cLessonView::setReachability([](const zebCore::cString&) { return false; });
    }
    void TearDown() override
    {
        reset();
        Pelorin::cLessonView::setReachability(nullptr);
        zebPlatform::setConsoleLineSink(nullptr);
        folders.reset();
        WindowFixture::TearDown();
    }

    // The bundle's agreement and what's-new page count as confirmed already (with the file
    // name start-up gives the preferences), so that a run shows neither; call after start.
    static void confirmDocuments()
    {
        zebUtilities::cPreferences::setDefaultFileName(zebCore::cString(Pelorin::cInitializer::PREFERENCES_FILE_NAME));
        zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences();
        zebTypes::tPointer<Pelorin::cEULADialog> agreement(new Pelorin::cEULADialog());
        zebTypes::tPointer<Pelorin::cWhatsNewDialog> whatsNew(new Pelorin::cWhatsNewDialog());
        for (Pelorin::cHashedContentDialog* dialog : {static_cast<Pelorin::cHashedContentDialog*>(agreement.get()),
                                                      static_cast<Pelorin::cHashedContentDialog*>(whatsNew.get())})
            preferences->setObject(dialog->getHashKey(),
                                   Pelorin::cHashedContentDialog::getContentHash(*dialog->getContentPath()));
    }

    // Runs the main loop until start-up has ended on it (with a result either way).
    void awaitStartUp()
    {
        Pelorin::cInitializer* initializer = application != nullptr ? application->getInitializer() : nullptr;
        if (initializer == nullptr || initializer->getThread() == nullptr)
            return;
        ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return initializer->isCompleted(); },
                                                          std::chrono::seconds(120)));
    }

    // Gives the application and what its run set up process-wide back, so that the next start
    // makes them afresh.
    void reset()
    {
        // Start-up ends before the application goes.
        awaitStartUp();
        if (application != nullptr && application->getMainWindow() != nullptr) {
            zebUI::cWindow* window = application->getMainWindow();
            window->getVisible()->set(false);
            window->getDisplayable()->set(false);
            application->setMainWindow(nullptr);
        }
        if (mainWindow) {
            mainWindow->getVisible()->set(false);
            mainWindow->getDisplayable()->set(false);
            mainWindow = nullptr;
        }
        // The start's objects hold the application in places (the lesson view asks it its
        // questions): they are let go of here, so that a later start meets none of them.
        if (application != nullptr) {
            application->releaseStartUpObjects();
            application->stopListeningForInstances();
        }
        zebCore::cTypedSingletonFactory<zebCore::cApplication>::deleteInstance();
        zebCore::cTypedSingletonFactory<zebCore::cNativeApplication>::deleteInstance();
        application = nullptr;
        // What the start's objects registered in the process-wide store goes with them: the
        // next start's managers must not reach the last start's areas.
        zebCore::cObservablePropertyStore::getInstance()->clear();
        zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
        zebCore::cErrorProducer::setDispatchHandledErrors(false);
        // A "-locale" option chose the texts' language for the process.
        zebCore::cNativeLocalization::forgetLocale();
        // A quit request of the run stopped the main loop ahead of its next run: take it now.
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
        console.clear();
    }

    // Hands the arguments to the program listening under the name, as a later start does, from
    // another thread: the running program answers from its main thread, which runs the loop
    // meanwhile. Whether it took them.
    static bool handOver(const char* endpoint, zebCore::cList<zebCore::cString*>* arguments)
    {
        std::atomic<int> taken{-1};
        const zebCore::cString name(endpoint);
        std::thread later([&] { taken = zebUI::cApplication::forwardToInstance(name, arguments); });
        const bool answered =
            zebPlatform::RunLoop::main().runUntil([&] { return taken.load() >= 0; }, std::chrono::seconds(20));
        later.join();
        EXPECT_TRUE(answered) << "the hand-over to " << endpoint << " was not answered";
        return taken.load() == 1;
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
    // Start-up then runs to its end on the main loop (the initializer thread's completion
    // handled); a quit request it made stops the main loop ahead of its next run: that run is
    // taken here, so that the test can run the loop itself.
    const zebCore::cExitStatus* run(const std::vector<const char*>& arguments)
    {
        start(arguments);
        if (documentsConfirmed)
            confirmDocuments();
        const zebCore::cExitStatus* status = application->run();
        if (status == zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get() && awaitsStartUp)
            awaitStartUp();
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
    std::unique_ptr<cUserFoldersScope> folders;
    // Whether run confirms the agreement and the what's-new page first, and whether it runs the
    // main loop until start-up has ended.
    bool documentsConfirmed = true;
    bool awaitsStartUp = true;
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

// Pelorin's application object: its names and construction, the run method over the launch
// options (features, options, error routing, update feed), the link of a command line,
// questions, the manager accessors and application events.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Core/Application/cErrorType.h"
#include "Core/Objects/cClass.h"
#include "Platform/Bundle.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Web/ModelWebEngine.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Shell/cInfo.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Windows/cFrame.h"
#include "Utilities/Errors/cDebugConsoleErrorListener.h"
#include "support/SocketSafeFolder.h"

using namespace Pelorin;
using pelorinTest::strings;
using zebTypes::tPointer;
namespace KitAlertResponse = zebPlatform::KitAlertResponse;

namespace pelorinAppTest {

class PelorinTest : public pelorinTest::ApplicationFixture
{
protected:
    // A later start, with the link and without one, that the running program does not take:
    // each says so (`said`, when given, for both) on its error output and in one alert, ends
    // with an error status and becomes no second program. `after` checks what else each case
    // leaves.
    void expectEachLaterStartRefused(const char* link, const std::function<void()>& after = {},
                                     const std::string& said = {})
    {
        const struct
        {
            std::vector<const char*> arguments;
            std::string message;
        } cases[] = {
            {{"-url", link},
             said.empty() ? cPelorin::getUntakenLinkMessage(zebIO::cURI(zebCore::cString(link))).toStdString() : said},
            {{}, said.empty() ? cPelorin::getUntakenStartMessage().toStdString() : said},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            zebPlatform::KitScriptedAnswers::Answer ok;
            // Without a main window the alert's end waits for one more input: give it one.
            ok.during = [] { zebPlatform::RunLoop::main().post([] {}); };
            answers->push(ok);
            const std::size_t before = answers->shown().size();
            ::testing::internal::CaptureStderr();
            const zebCore::cExitStatus* status = run(c.arguments);
            const std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
            EXPECT_EQ(said, "pelorin: " + c.message + "\n");
            ASSERT_EQ(answers->shown().size(), before + 1) << "no alert said so";
            EXPECT_EQ(answers->shown().back().messageText, "Pelorin");
            EXPECT_EQ(answers->shown().back().informativeText, c.message);
            EXPECT_EQ(application->getAboutWindow(), nullptr);
            EXPECT_EQ(application->getMainWindow(), nullptr);
            EXPECT_FALSE(application->isListeningForInstances());
            if (after)
                after();
            reset();
        }
    }

    // The events waiting for the main window, each as its type and arguments.
    std::vector<std::string> pendingEvents() const
    {
        std::vector<std::string> described;
        zebCore::cArrayList<const zebUI::cApplicationEvent*>* events = application->getPendingApplicationEvents();
        for (int i = 0; events != nullptr && i < events->size(); ++i) {
            std::string line = events->get(i)->getType()->getName()->toStdString();
            if (zebCore::cList<zebCore::cString*>* arguments = events->get(i)->getArguments())
                for (int a = 0; a < arguments->size(); ++a)
                    line += " " + arguments->get(a)->toStdString();
            described.push_back(line);
        }
        return described;
    }
};

std::string text(const zebCore::cObjectBase* object)
{
    return object != nullptr ? object->toString().toStdString() : "null";
}

// A running program as a later start meets it: it keeps the blocks handed to it and answers
// each taken.
class cRecordingInstance
{
public:
    cRecordingInstance()
        : mServer(zebPlatform::LocalChannelServer::listen(
              Pelorin::cPelorin::INSTANCE_ENDPOINT, [this](std::vector<unsigned char>&& block, bool) -> std::int32_t {
                  std::lock_guard<std::mutex> lock(mHeld);
                  mReceived.push_back(std::string(block.begin(), block.end()));
                  return zebUI::applicationInstances::TAKEN;
              }))
    {
    }
    bool listening() const { return mServer != nullptr; }
    void stop() { mServer.reset(); }
    // The blocks handed so far, which are forgotten.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(mHeld);
        return std::exchange(mReceived, {});
    }

private:
    std::mutex mHeld;
    std::vector<std::string> mReceived;
    std::unique_ptr<zebPlatform::LocalChannelServer> mServer;
};

} // namespace pelorinAppTest

using pelorinAppTest::cRecordingInstance;
using pelorinAppTest::PelorinTest;
using pelorinAppTest::text;

TEST_F(PelorinTest, TheApplicationIsTheSingletonNamedAfterTheProduct)
{
    start();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(cPelorin::getInstance(), application);
    EXPECT_EQ(zebCore::cApplication::getInstance()->getClass(), cPelorin::ZEB_CLASS);
    EXPECT_EQ(application->getApplicationName().toStdString(), "Pelorin");
    EXPECT_EQ(application->getCompanyName().toStdString(), "Halvane");
    EXPECT_FALSE(application->initialize());
    // The classes only made by name from data files are in the program.
    for (const char* name : {"zebImaging::cSlicedVolume", "zebImaging::cSlicedPNGVolume",
                             "zebCrypto::cPartialEncryptionKey", "zebImaging::cColor6BitVolume",
                             "zebImaging::cMBVVolume", "zebImaging::cMultiPlaneVolume"}) {
        const zebCore::cClass* record = zebCore::cClass::getClassForName(name);
        EXPECT_TRUE(record != nullptr && record->isRegistered()) << name;
    }
}

TEST_F(PelorinTest, TheRunBuildsFlagsOptionsAndErrorRoutingAndStartsTheInitializerThread)
{
    EXPECT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    ASSERT_NE(application->getFeatures(), nullptr);
    EXPECT_EQ(cFeatures::getInstance(), application->getFeatures());
    EXPECT_EQ(cOptions::getInstance(), application->getOptions());
    EXPECT_FALSE(application->getFeatures()->getFeature(cFeatureType::DEBUG_OPTIONS)->get());
    // The update check follows the flag's own object.
    EXPECT_EQ(application->getForceUpdateCheck(),
              application->getFeatures()->getFeature(cFeatureType::FORCE_UPDATE_CHECK));
    EXPECT_EQ(application->getUpdateURL(), nullptr);

    zebUtilities::cErrorFilter* filter = application->getErrorFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(zebCore::cErrorProducer::getDefaultErrorListener(), filter);
    EXPECT_NE(dynamic_cast<zebUtilities::cDebugConsoleErrorListener*>(filter->getObserver()), nullptr);
    ASSERT_NE(application->getErrorAlertListener(), nullptr);
    EXPECT_EQ(text(application->getErrorAlertListener()->getOptionsTemplate()->getTitle()), "Pelorin");

    // The initializer runs on its own thread, the start-up thread, and the run ends with the main
    // window shown; nothing went wrong, so the console says nothing (but of texts the bundle
    // lacks).
    ASSERT_NE(application->getInitializer(), nullptr);
    EXPECT_NE(application->getInitializer()->getThread(), nullptr);
    EXPECT_FALSE(application->getQuitRequested()->get());
    ASSERT_NE(application->getMainWindow(), nullptr);
    EXPECT_TRUE(application->getMainWindow()->getVisible()->get());
    std::vector<std::string> said;
    for (const std::string& line : console)
        if (line.rfind("Localization needed", 0) != 0)
            said.push_back(line);
    EXPECT_EQ(said, std::vector<std::string>{});
}

TEST_F(PelorinTest, LaunchOptionsTakeEffectBeforeAnythingIsBuilt)
{
    struct sCase
    {
        std::vector<const char*> arguments;
        bool debug;
        bool verbose;
        const char* domain; // null: the default
        const char* feed;   // null: none
    };
    const sCase cases[] = {
        {{"-debug"}, true, false, nullptr, nullptr},
        // Only the key's presence counts.
        {{"-debug", "-verbose"}, true, true, nullptr, nullptr},
        {{"-debug", "yes"}, true, false, nullptr, nullptr},
        {{"-domain", "https://share.example.org/base/"}, false, false, "https://share.example.org/base/", nullptr},
        // A key without value assigns the empty address.
        {{"-domain"}, false, false, "", nullptr},
        {{"-updateURL", "https://updates.example.org/feed.xml"}, false, false, nullptr,
         "https://updates.example.org/feed.xml"},
        // A link is no launch option, and unknown locales change nothing.
        {{"-url", "x-pln://heart", "-locale", "xx_YY", "-console", "-wait-for-debugger"}, false, false, nullptr,
         nullptr},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        ASSERT_EQ(run(c.arguments), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
        EXPECT_EQ(cFeatures::getInstance()->getFeature(cFeatureType::DEBUG_OPTIONS)->get(), c.debug);
        EXPECT_EQ(zebCore::cErrorProducer::getDispatchHandledErrors(), c.verbose);
        const zebIO::cURI* domain = cOptions::getInstance()->getURIOption(cOptionType::WEB_SERVICES_DOMAIN);
        ASSERT_NE(domain, nullptr);
        if (c.domain != nullptr)
            EXPECT_EQ(text(domain), c.domain);
        else
            EXPECT_EQ(text(domain), text(tPointer<zebIO::cURI>(cInfo::getWebSite())));
        EXPECT_EQ(text(application->getUpdateURL()), c.feed != nullptr ? c.feed : "null");
        reset();
    }
}

TEST_F(PelorinTest, AnAddressGivenOnTheCommandLineReplacesTheDomainInPlace)
{
    start({"-domain", "https://share.example.org/"});
    tPointer<cFeatures> features(cFeatures::createDefaults());
    cFeatures::setInstance(features);
    tPointer<cOptions> options(cOptions::createDefaults());
    cOptions::setInstance(options);
    // Whoever fetched the value object before sees the new address.
    tPointer<zebIO::cURI> held(options->getURIOption(cOptionType::WEB_SERVICES_DOMAIN));
    application->zebUtilities::cUtilityApplication::parseArguments(zebCore::cApplication::getArguments());
    EXPECT_FALSE(application->parseArguments(zebCore::cApplication::getArguments(), true));
    EXPECT_EQ(text(held), "https://share.example.org/");
    EXPECT_EQ(options->getURIOption(cOptionType::WEB_SERVICES_DOMAIN), held.get());
    cOptions::setInstance(nullptr);
    cFeatures::setInstance(nullptr);
}

TEST_F(PelorinTest, TheLinkIsEverythingAfterTheFirstUrlElementJoinedWithoutSeparator)
{
    struct sCase
    {
        std::vector<const char*> list;
        const char* link; // null: none
    };
    const sCase cases[] = {
        {{"pelorin", "-url", "x-pln://", "heart"}, "x-pln://heart"},
        {{"-debug", "-url", "a", "b"}, "ab"},
        {{"-url"}, ""},
        {{"-url", "a", "-url", "b"}, "a-urlb"},
        {{"pelorin", "-URL", "a"}, nullptr},
        {{"pelorin", "-url ", "a"}, nullptr},
        {{}, nullptr},
    };
    for (const sCase& c : cases) {
        tPointer<zebCore::cArrayList<zebCore::cString*>> list(strings(c.list));
        tPointer<zebIO::cURI> link(cPelorin::linkFromArguments(list));
        EXPECT_EQ(text(link), c.link != nullptr ? c.link : "null");
    }
    EXPECT_EQ(cPelorin::linkFromArguments(nullptr), nullptr);
    start();
    tPointer<zebCore::cArrayList<zebCore::cString*>> with(strings({"-url", "x-pln://lung"}));
    tPointer<zebCore::cArrayList<zebCore::cString*>> without(strings({"x-pln://lung"}));
    EXPECT_TRUE(application->parseArguments(with, false));
    EXPECT_FALSE(application->parseArguments(without, false));
}

TEST_F(PelorinTest, QuestionsAreTitledShownOverTheMainWindowAndAnsweredByThePane)
{
    start();
    // Without a message: "no", and no pane.
    tPointer<zebUI::cQuestionOptions> empty(new zebUI::cQuestionOptions());
    application->setSplashAfterQuestion(2);
    EXPECT_EQ(application->ask(empty), zebUI::cUserOptionType::NO.get());
    EXPECT_EQ(application->ask(nullptr), zebUI::cUserOptionType::NO.get());
    EXPECT_TRUE(answers->shown().empty());
    EXPECT_EQ(application->getSplashAfterQuestion(), 2);

    showMainWindow();
    struct sCase
    {
        const char* title; // null: none
        const zebUI::cOptionType* type;
        long response;
        const char* shownTitle;
        const zebUI::cUserOptionType* answer;
    };
    const sCase cases[] = {
        {nullptr, zebUI::cOptionType::YES_NO_OPTION, KitAlertResponse::FIRST_BUTTON, "Pelorin",
         zebUI::cUserOptionType::YES},
        {"", zebUI::cOptionType::YES_NO_OPTION, KitAlertResponse::SECOND_BUTTON, "Pelorin",
         zebUI::cUserOptionType::NO},
        {"Replace the lesson?", zebUI::cOptionType::OK_CANCEL_OPTION, KitAlertResponse::FIRST_BUTTON,
         "Replace the lesson?", zebUI::cUserOptionType::OK},
    };
    for (const sCase& c : cases) {
        answers->clear();
        answers->push(c.response);
        tPointer<zebUI::cQuestionOptions> question(
            new zebUI::cQuestionOptions(zebCore::cString("The text"), zebCore::cString(), c.type));
        question->setTitle(c.title != nullptr ? new zebCore::cString(c.title) : nullptr);
        application->setSplashAfterQuestion(1);
        EXPECT_EQ(application->ask(question), c.answer);
        EXPECT_EQ(application->getSplashAfterQuestion(), 0);
        ASSERT_EQ(answers->shown().size(), 1u);
        EXPECT_EQ(answers->shown()[0].messageText, c.shownTitle);
        EXPECT_EQ(answers->shown()[0].informativeText, "The text");
        // The question itself is left as it was.
        EXPECT_EQ(question->getTitle() != nullptr ? question->getTitle()->toStdString() : "null",
                  c.title != nullptr ? c.title : "null");
    }
    // The yes/no form of the framework's question interface goes the same way.
    answers->clear();
    answers->push(KitAlertResponse::FIRST_BUTTON);
    EXPECT_TRUE(static_cast<zebCore::cQuestion*>(application)->ask(zebCore::cString("Go on?"), true));
}

TEST_F(PelorinTest, ManagerSettersPublishTheirChangesButTheAnatomicalInfoManager)
{
    start();
    windowTest::cChangeLog log;
    application->addPropertyChangeListener(&log);
    tPointer<cDatasetManager> datasets(new cDatasetManager());
    tPointer<cAnatomicalInfoManager> info(new cAnatomicalInfoManager());
    EXPECT_TRUE(application->setDatasetManager(datasets));
    EXPECT_TRUE(application->setDatasetManager(datasets));
    EXPECT_TRUE(application->setAnatomicalInfoManager(info));
    EXPECT_TRUE(application->setPropertyValue(cPelorin::UNDO_MANAGER_PROPERTY, new cUndoManager()));
    // A value of another class clears the manager, as a change.
    EXPECT_TRUE(application->setPropertyValue(cPelorin::UNDO_MANAGER_PROPERTY, new cLessonManager()));
    EXPECT_TRUE(application->setPropertyValue(cPelorin::ANATOMICAL_INFO_MANAGER_PROPERTY, nullptr));
    EXPECT_EQ(log.seen, (std::vector<std::string>{"dataset manager from none", "undo manager from none",
                                                  "undo manager"}));
    application->removePropertyChangeListener(&log);

    EXPECT_EQ(application->getDatasetManager(), datasets.get());
    EXPECT_EQ(application->getUndoManager(), nullptr);
    EXPECT_EQ(application->getAnatomicalInfoManager(), nullptr);
    EXPECT_EQ(application->getPropertyValue(cPelorin::DATASET_MANAGER_PROPERTY), datasets.get());
    // Any other property is the base's: nothing.
    EXPECT_EQ(application->getPropertyValue(zebUI::cApplication::MAIN_WINDOW_PROPERTY), nullptr);
    EXPECT_FALSE(application->setPropertyValue(zebUI::cApplication::MAIN_WINDOW_PROPERTY, datasets));

    struct sManagerCase
    {
        const zebCore::cProperty* property;
        zebCore::cObject* manager;
        std::function<zebCore::cObject*()> get;
    };
    tPointer<cToolManager> tools(new cToolManager());
    pelorinTest::cSettingsScope settings;
    tPointer<cUIManager> ui(new cUIManager(tPointer<zebUI::cFrame>(new zebUI::cFrame(zebCore::cString("Main")))));
    tPointer<cPlaneManager> planes(new cPlaneManager());
    tPointer<cModelManager> models(new cModelManager(zebIO::cURI(zebCore::cStringBase("file:///nowhere/models.xml"))));
    const sManagerCase managers[] = {
        {cPelorin::TOOL_MANAGER_PROPERTY, tools, [&] { return application->getToolManager(); }},
        {cPelorin::UI_MANAGER_PROPERTY, ui, [&] { return application->getUIManager(); }},
        {cPelorin::PLANE_MANAGER_PROPERTY, planes, [&] { return application->getPlaneManager(); }},
        {cPelorin::MODEL_MANAGER_PROPERTY, models, [&] { return application->getModelManager(); }},
    };
    for (const auto& m : managers) {
        EXPECT_TRUE(application->setPropertyValue(m.property, m.manager));
        EXPECT_EQ(m.get(), m.manager) << m.property->getName().toStdString();
        EXPECT_EQ(application->getPropertyValue(m.property), m.manager);
    }
}

// Events before the main window wait for it, each in the order they came, kept without the
// application as their source (which they would keep alive); a plain later start leaves them.
TEST_F(PelorinTest, EventsBeforeTheMainWindowWaitAndTheMainWindowFlagsNeedOne)
{
    start();
    application->setMainWindowDisplayable(true);
    application->setMainWindowVisible(true);
    tPointer<zebUI::cApplicationEvent> first(new zebUI::cApplicationEvent(
        application, zebUI::cApplicationEventType::INSTANCE_OPENED, strings({"-url", "x-pln://heart"})));
    tPointer<zebUI::cApplicationEvent> second(new zebUI::cApplicationEvent(
        application, zebUI::cApplicationEventType::REGISTERED_FILE_OPENED, zebCore::cString("/tmp/Heart.zlp")));
    tPointer<zebUI::cApplicationEvent> plain(new zebUI::cApplicationEvent(
        application, zebUI::cApplicationEventType::INSTANCE_OPENED, strings({"pelorin"})));
    const std::vector<std::string> waiting{"instance opened -url x-pln://heart", "registered file opened /tmp/Heart.zlp"};
    application->applicationEventOccurred(first);
    application->applicationEventOccurred(second);
    application->applicationEventOccurred(plain);
    EXPECT_EQ(pendingEvents(), waiting);
    ASSERT_NE(application->getPendingApplicationEvent(), nullptr);
    EXPECT_EQ(application->getPendingApplicationEvent()->getType(), zebUI::cApplicationEventType::REGISTERED_FILE_OPENED.get());
    EXPECT_EQ(application->getPendingApplicationEvent()->getSource(), nullptr);

    tPointer<zebUI::cFrame> window(new zebUI::cFrame(zebCore::cString("Main")));
    windowTest::setBounds(window, 20, 20, 600, 400);
    application->setMainWindow(window);
    application->setMainWindowDisplayable(true);
    application->setMainWindowVisible(true);
    EXPECT_TRUE(window->getDisplayable()->get());
    EXPECT_TRUE(window->getVisible()->get());
    // A later event is handled, not kept; "-debug" among its arguments is no launch option.
    tPointer<cFeatures> features(cFeatures::createDefaults());
    cFeatures::setInstance(features);
    tPointer<zebUI::cApplicationEvent> later(new zebUI::cApplicationEvent(
        application, zebUI::cApplicationEventType::INSTANCE_OPENED, strings({"-debug", "-url", "x-pln://lung"})));
    application->applicationEventOccurred(later);
    EXPECT_EQ(pendingEvents(), waiting);
    EXPECT_FALSE(features->getFeature(cFeatureType::DEBUG_OPTIONS)->get());
    // Taken once the main window stands: none waits any more.
    application->takeHandedEvents();
    EXPECT_EQ(application->getPendingApplicationEvent(), nullptr);
    EXPECT_EQ(pendingEvents(), std::vector<std::string>{});
    application->setMainWindowVisible(false);
    application->setMainWindowDisplayable(false);
    cFeatures::setInstance(nullptr);
}

// What later starts hand over before the main window waits once for each link or file, in the
// place it first came: a start's link the same once its parts are joined, a file by its name as
// given (the same text of the other kind asks for another thing), the start's own link asked
// for anyway. At most 64 wait; those beyond are dropped, and how many is said on the error
// output once, when the main window takes the others.
TEST_F(PelorinTest, WhatIsHandedBeforeTheMainWindowWaitsOnceEachAndSixtyFourAtMost)
{
    using tType = const zebUI::cApplicationEventType*;
    const tType LINK = zebUI::cApplicationEventType::INSTANCE_OPENED.get();
    const tType FILE = zebUI::cApplicationEventType::REGISTERED_FILE_OPENED.get();
    struct sHanded
    {
        tType type;
        std::vector<const char*> arguments;
    };
    // Distinct links x-pln://part0 onwards, and how they wait.
    std::vector<std::string> parts;
    for (int i = 0; i < 70; ++i)
        parts.push_back("x-pln://part" + std::to_string(i));
    std::vector<sHanded> flood;
    std::vector<std::string> flooded;
    for (int i = 0; i < 70; ++i) {
        flood.push_back({LINK, {"-url", parts[size_t(i)].c_str()}});
        if (i < cPelorin::MOST_HANDED_EVENTS_WAITING)
            flooded.push_back("instance opened -url " + parts[size_t(i)]);
    }
    // One that waits, handed again, is no more; one dropped, handed again, is dropped again.
    flood.push_back({LINK, {"-url", parts[0].c_str()}});
    flood.push_back({LINK, {"-url", parts[69].c_str()}});
    const struct
    {
        const char* name;
        std::vector<const char*> launch;
        std::vector<sHanded> handed;
        std::vector<std::string> waiting;
        std::string said;
    } cases[] = {
        {"a link and a file handed again",
         {},
         {{LINK, {"-url", "x-pln://heart"}},
          {FILE, {"/tmp/Heart.zlp"}},
          {LINK, {"-url", "x-pln://", "heart"}},
          {FILE, {"/tmp/Heart.zlp"}},
          {LINK, {"-url", "x-pln://lung"}},
          {LINK, {"-debug", "-url", "x-pln://heart"}},
          {LINK, {"pelorin"}},
          {LINK, {"-url", "x-pln://lung"}}},
         {"instance opened -url x-pln://heart", "registered file opened /tmp/Heart.zlp", "instance opened -url x-pln://lung"},
         ""},
        {"the same text of the other kind, and in other letters",
         {},
         {{LINK, {"-url", "/tmp/Heart.zlp"}}, {FILE, {"/tmp/Heart.zlp"}}, {FILE, {"/tmp/heart.zlp"}}},
         {"instance opened -url /tmp/Heart.zlp", "registered file opened /tmp/Heart.zlp",
          "registered file opened /tmp/heart.zlp"},
         ""},
        {"the start's own link",
         {"-url", "x-pln://brain"},
         {{LINK, {"-url", "x-pln://brain"}}, {LINK, {"-url", "x-pln://lung"}}},
         {"instance opened -url x-pln://lung"},
         ""},
        {"more than 64 distinct links", {}, flood, flooded,
         "pelorin: 7 more links handed over before the main window came were dropped: at most 64 wait for it\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.launch);
        for (const sHanded& h : c.handed) {
            tPointer<zebUI::cApplicationEvent> event(new zebUI::cApplicationEvent(application, h.type, strings(h.arguments)));
            application->applicationEventOccurred(event);
        }
        EXPECT_EQ(pendingEvents(), c.waiting);
        showMainWindow();
        ::testing::internal::CaptureStderr();
        application->takeHandedEvents();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(pendingEvents(), std::vector<std::string>{});
        // Said once: a later take says nothing more.
        ::testing::internal::CaptureStderr();
        application->takeHandedEvents();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        reset();
    }
}

TEST_F(PelorinTest, ALaterStartHandsItselfToTheRunningProgramWithOrWithoutALinkAndEnds)
{
    // The running program takes the links of later starts as new launch arguments, and comes
    // to the front for each later start, with a link or without.
    start();
    ASSERT_TRUE(application->listenForInstances(zebCore::cString(cPelorin::INSTANCE_ENDPOINT)));
    const auto activations = [&] {
        const std::vector<std::string>& calls = presenter->calls();
        return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("activated", 0) == 0; });
    };
    tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(strings({"pelorin", "-url", "x-pln://", "heart"}));
    ASSERT_TRUE(handOver(cPelorin::INSTANCE_ENDPOINT, arguments));
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return application->getPendingApplicationEvent() != nullptr; },
                                                      std::chrono::seconds(20)));
    EXPECT_EQ(activations(), 1);
    const zebUI::cApplicationEvent* event = application->getPendingApplicationEvent();
    EXPECT_EQ(event->getType(), zebUI::cApplicationEventType::INSTANCE_OPENED.get());
    tPointer<zebIO::cURI> link(cPelorin::linkFromArguments(event->getArguments()));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->toString().toStdString(), "x-pln://heart");
    // A plain start brings the program forward and leaves the link waiting for the main window.
    tPointer<zebCore::cArrayList<zebCore::cString*>> plain(strings({"pelorin"}));
    ASSERT_TRUE(handOver(cPelorin::INSTANCE_ENDPOINT, plain));
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return activations() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(application->getPendingApplicationEvent(), event);
    reset();

    // A start while another program listens hands itself over, with its link or without, and
    // ends with success before it shows anything; with none running it starts as usual.
    cRecordingInstance running;
    ASSERT_TRUE(running.listening());
    const struct
    {
        std::vector<const char*> arguments;
        std::string handed;
    } cases[] = {
        {{"-url", "x-pln://liver"}, std::string("pelorin\0-url\0x-pln://liver\0", 27)},
        {{}, std::string("pelorin\0", 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handed);
        EXPECT_EQ(run(c.arguments), zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS.get());
        EXPECT_EQ(application->getAboutWindow(), nullptr);
        EXPECT_EQ(application->getMainWindow(), nullptr);
        EXPECT_FALSE(application->isListeningForInstances());
        EXPECT_EQ(running.take(), std::vector<std::string>{c.handed});
        reset();
    }
    running.stop();
    EXPECT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_NE(application->getMainWindow(), nullptr);
    EXPECT_TRUE(application->isListeningForInstances());
}

// A link that the lesson view would refuse (script that would run in the page shown), and a
// lesson archive that is not there (as a path or a file address, or a folder of an archive's
// name), are refused by a later start on its command line, in its words and in an alert, with an
// error status: they are never handed to the running program, which could only refuse them. An
// archive that is there is handed over.
TEST_F(PelorinTest, ALaterStartRefusesALinkThatWouldRunScriptOrAnArchiveThatIsNotThere)
{
    cRecordingInstance running;
    ASSERT_TRUE(running.listening());
    const std::string folder = folders->home() + "/archives";
    std::filesystem::create_directories(folder + "/folder.zlp");
    std::ofstream(folder + "/heart.zlp") << "PK";
    const auto uri = [](const std::string& link) { return zebIO::cURI(zebCore::cString(link.c_str())); };
    const auto notOpened = [&](const std::string& link) {
        return "The link \"" + uri(link).toString().toStdString() + "\" is not opened: ";
    };
    const auto notFound = [&](const std::string& link) {
        return "The lesson file could not be found.\n" + uri(link).toString().toStdString();
    };
    const auto aFolder = [&](const std::string& link) {
        return "This is a folder, not a lesson file.\n" + uri(link).toString().toStdString();
    };
    const struct
    {
        std::string link;
        std::string said; // the whole of it, or where it starts (the refusal's reason follows)
        bool whole;
    } cases[] = {
        {"javascript:alert(1)", notOpened("javascript:alert(1)"), false},
        {"data:text/html,<script>alert(1)</script>", notOpened("data:text/html,<script>alert(1)</script>"), false},
        {folder + "/none.zlp", notFound(folder + "/none.zlp"), true},
        {"file://" + folder + "/none.ZLP", notFound("file://" + folder + "/none.ZLP"), true},
        {folder + "/folder.zlp", aFolder(folder + "/folder.zlp"), true},
        {"file://" + folder + "/folder.zlp", aFolder("file://" + folder + "/folder.zlp"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        zebPlatform::KitScriptedAnswers::Answer ok;
        // Without a main window the alert's end waits for one more input: give it one.
        ok.during = [] { zebPlatform::RunLoop::main().post([] {}); };
        answers->push(ok);
        const std::size_t before = answers->shown().size();
        ::testing::internal::CaptureStderr();
        const zebCore::cExitStatus* status = run({"-url", c.link.c_str()});
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
        if (c.whole)
            EXPECT_EQ(said, "pelorin: " + c.said + "\n");
        else
            EXPECT_EQ(said.rfind("pelorin: " + c.said, 0), 0u) << said;
        EXPECT_EQ(said.back(), '\n');
        ASSERT_EQ(answers->shown().size(), before + 1) << "no alert said so";
        EXPECT_EQ(answers->shown().back().informativeText + "\n", said.substr(std::string("pelorin: ").size()));
        EXPECT_EQ(application->getAboutWindow(), nullptr);
        EXPECT_EQ(application->getMainWindow(), nullptr);
        reset();
    }
    EXPECT_EQ(running.take(), std::vector<std::string>{});
    const std::string present = folder + "/heart.zlp";
    EXPECT_EQ(cLessonView::getMissingArchiveReport(uri(present)).toStdString(), "");
    EXPECT_EQ(run({"-url", present.c_str()}), zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS.get());
    EXPECT_EQ(running.take().size(), 1u) << "the archive that is there was not handed over";
}

// A running program whose channel does not take a later start (its places held by peers that
// keep them) ends it, with a link or without: it says so on its error output and in an alert,
// with an error status, and becomes no second program (no splash, no main window, the name left
// to the running one). The probe still finds the running program.
TEST_F(PelorinTest, ALaterStartThatTheRunningProgramDoesNotTakeSaysSoAndEnds)
{
    std::mutex held;
    std::size_t received = 0;
    std::unique_ptr<zebPlatform::LocalChannelServer> running = zebPlatform::LocalChannelServer::listen(
        cPelorin::INSTANCE_ENDPOINT, [&](std::vector<unsigned char>&&, bool) -> std::int32_t {
            std::lock_guard<std::mutex> lock(held);
            ++received;
            return 0;
        });
    ASSERT_NE(running, nullptr);
    std::vector<std::unique_ptr<zebPlatform::LocalChannelConnection>> crowd;
    const unsigned char block[] = {0};
    for (std::size_t i = 0; i < zebPlatform::LocalChannelServer::MAXIMUM_CONNECTIONS; ++i) {
        crowd.push_back(zebPlatform::LocalChannelConnection::connect(cPelorin::INSTANCE_ENDPOINT));
        ASSERT_TRUE(crowd.back() && crowd.back()->call(block, sizeof block)) << i;
    }
    const zebCore::cString endpoint(cPelorin::INSTANCE_ENDPOINT);
    ASSERT_TRUE(zebUI::cApplication::isInstanceRunning(endpoint));

    const char* const link = "x-zlp://lessons.example/heart.zlp";
    const std::string linkMessage = cPelorin::getUntakenLinkMessage(zebIO::cURI(zebCore::cString(link))).toStdString();
    EXPECT_NE(linkMessage.find(link), std::string::npos) << linkMessage;
    expectEachLaterStartRefused(link, [&] { EXPECT_TRUE(zebUI::cApplication::isInstanceRunning(endpoint)); });
    std::lock_guard<std::mutex> lock(held);
    EXPECT_EQ(received, zebPlatform::LocalChannelServer::MAXIMUM_CONNECTIONS) << "the link was taken";
}

// A running program that is stopped (a debugger, a frozen desktop) takes a later start's
// connection and never answers: the later start waits no longer than the wait for the running
// program, then says so on its error output and in an alert and ends with an error status,
// becoming no second program.
TEST_F(PelorinTest, ALaterStartThatTheRunningProgramDoesNotAnswerSaysSoAndEnds)
{
    std::mutex held;
    std::condition_variable released;
    bool over = false;
    std::vector<zebPlatform::LocalChannelReply> unanswered;
    std::unique_ptr<zebPlatform::LocalChannelServer> stopped = zebPlatform::LocalChannelServer::listen(
        cPelorin::INSTANCE_ENDPOINT,
        [&](std::vector<unsigned char>&&, bool,
            const zebPlatform::LocalChannelReply& reply) -> std::optional<std::int32_t> {
            std::lock_guard<std::mutex> lock(held);
            unanswered.push_back(reply);
            return std::nullopt;
        });
    ASSERT_NE(stopped, nullptr);
    // A later start that waits on regardless is let go after half a minute, told that it was
    // taken: the test then fails on what it shows.
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(held);
        released.wait_for(lock, std::chrono::seconds(30), [&] { return over; });
        for (const zebPlatform::LocalChannelReply& reply : unanswered)
            reply.send(zebUI::applicationInstances::TAKEN);
        unanswered.clear();
    });
    zebUI::cApplication::setInstanceWait(std::chrono::milliseconds(300));
    const char* const link = "x-zlp://lessons.example/heart.zlp";
    expectEachLaterStartRefused(link);
    zebUI::cApplication::setInstanceWait(std::chrono::milliseconds(0));
    {
        std::lock_guard<std::mutex> lock(held);
        over = true;
    }
    released.notify_all();
    guard.join();
}

// Another start has taken the name and does not listen yet (it was stopped just then), or
// another process of the user holds the name's lock: a later start waits for it no longer than
// the wait for the running program and ends, saying which process holds the name, instead of
// becoming a second program; once the name is free again a start is the running one.
TEST_F(PelorinTest, ALaterStartThatFindsTheNameBeingTakenNeverBecomesASecondProgram)
{
    const std::string lockPath = zebPlatform::getLocalChannelFolder() + cPelorin::INSTANCE_ENDPOINT + ".lock";
    const int taking = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(taking, 0) << lockPath;
    ASSERT_EQ(::flock(taking, LOCK_EX | LOCK_NB), 0);
    std::string name;
    std::getline(std::ifstream("/proc/self/comm"), name);
    const std::string held = cPelorin::getHeldNameMessage(::getpid(), name).toStdString();
    EXPECT_NE(held.find(std::to_string(::getpid()) + " (" + name + ")"), std::string::npos) << held;
    zebUI::cApplication::setInstanceWait(std::chrono::milliseconds(300));
    expectEachLaterStartRefused("x-zlp://lessons.example/heart.zlp", {}, held);
    zebUI::cApplication::setInstanceWait(std::chrono::milliseconds(0));
    ::unlink(lockPath.c_str());
    ::close(taking);
    EXPECT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_TRUE(application->isListeningForInstances());
}

// A name whose lock cannot be had (something else stands at its name): the start runs on as
// the program, as without a folder for the channel, and says why on its error output and in an
// alert shown before the splash, naming the place and what stands there, and that once it is
// removed a start goes to the program already running, as usual; that is left as it is.
TEST_F(PelorinTest, AStartWhoseNameCannotBeTakenSaysWhyAndRunsOn)
{
    const std::string lockPath = zebPlatform::getLocalChannelFolder() + cPelorin::INSTANCE_ENDPOINT + ".lock";
    const struct
    {
        const char* what;
        std::function<void()> put;
        std::string said;
    } cases[] = {
        {"a folder", [&] { ASSERT_EQ(::mkdir(lockPath.c_str(), 0700), 0); }, " is a folder owned by "},
        {"a link", [&] { ASSERT_EQ(::symlink((lockPath + "-elsewhere").c_str(), lockPath.c_str()), 0); },
         " is a link owned by "},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(lockPath.c_str(), 0600), 0); }, " is a "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.put();
        zebPlatform::KitScriptedAnswers::Answer ok;
        bool splashMeanwhile = true;
        // Without a main window the alert's end waits for one more input: give it one.
        ok.during = [&] {
            splashMeanwhile = application->getAboutWindow() != nullptr;
            zebPlatform::RunLoop::main().post([] {});
        };
        answers->push(ok);
        const std::size_t before = answers->shown().size();
        ::testing::internal::CaptureStderr();
        const zebCore::cExitStatus* status = run();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
        EXPECT_NE(application->getMainWindow(), nullptr);
        EXPECT_FALSE(application->isListeningForInstances());
        const std::string why = "the channel between the programs cannot take the name \"" +
                                std::string(cPelorin::INSTANCE_ENDPOINT) + "\": " + lockPath + c.said;
        // The message with the reason's beginning (what stands there is the reason's to name).
        const std::string message = cPelorin::getUntakenNameMessage(why).toStdString();
        const std::string opening = message.substr(0, message.find(why) + why.size());
        ASSERT_GT(answers->shown().size(), before) << "no alert said so";
        const std::string alerted = answers->shown()[before].informativeText;
        EXPECT_EQ(alerted.rfind(opening, 0), 0u) << alerted;
        EXPECT_NE(alerted.find("Once that is removed, a start of Pelorin goes to the one already running, as usual."), std::string::npos) << alerted;
        EXPECT_NE(said.find("pelorin: " + alerted + "\n"), std::string::npos) << "the error output says otherwise: " << said;
        EXPECT_FALSE(splashMeanwhile) << "the splash came before the alert was answered";
        struct stat left{};
        EXPECT_EQ(::lstat(lockPath.c_str(), &left), 0) << "it was taken away";
        EXPECT_NE(::access((lockPath + "-elsewhere").c_str(), F_OK), 0) << "the link was followed";
        reset();
        std::error_code ignored;
        std::filesystem::remove(lockPath, ignored);
    }
}

// A program that begins to quit takes no more starts: it gives its name back at once, so that
// a later start becomes the running program, and one that reaches it meanwhile is told so,
// bringing nothing to the front.
TEST_F(PelorinTest, AProgramThatBeginsToQuitTakesNoMoreStartsAndGivesItsNameBack)
{
    start();
    const zebCore::cString endpoint(cPelorin::INSTANCE_ENDPOINT);
    ASSERT_TRUE(application->listenForInstances(endpoint));
    application->getQuitRequested()->set(true);
    // The quit's stop of the main loop is taken, so that the loop runs below.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
    EXPECT_FALSE(application->isListeningForInstances());
    {
        auto later = zebPlatform::LocalChannelServer::listen(cPelorin::INSTANCE_ENDPOINT,
                                                             [](std::vector<unsigned char>&&, bool) { return 0; });
        EXPECT_NE(later, nullptr) << "the name was not given back";
    }
    // Listening while it quits: a start is answered that it quits.
    ASSERT_TRUE(application->listenForInstances(endpoint));
    const int activations = presenter->count("activated");
    tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(strings({"pelorin", "-url", "x-pln://heart"}));
    EXPECT_FALSE(handOver(cPelorin::INSTANCE_ENDPOINT, arguments));
    EXPECT_EQ(presenter->count("activated"), activations) << "it came to the front while it quits";
    EXPECT_EQ(application->getPendingApplicationEvent(), nullptr);
}

// A later start whose running program answers that it quits becomes the running program once
// the name is given back.
TEST_F(PelorinTest, ALaterStartReachingAProgramThatQuitsBecomesTheRunningProgram)
{
    std::unique_ptr<zebPlatform::LocalChannelServer> quitting;
    quitting = zebPlatform::LocalChannelServer::listen(
        cPelorin::INSTANCE_ENDPOINT, [&](std::vector<unsigned char>&&, bool) -> std::int32_t {
            // Its name goes back as it ends; the answer still goes out on this connection.
            quitting.reset();
            return zebUI::applicationInstances::QUITTING;
        });
    ASSERT_NE(quitting, nullptr);
    EXPECT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_NE(application->getMainWindow(), nullptr);
    EXPECT_TRUE(application->isListeningForInstances());
}

// A later start hands its startup notification from the desktop over with its arguments; the
// running program comes to the front with it, so that the presenter completes it.
TEST_F(PelorinTest, ALaterStartsStartupNotificationGoesToTheRunningProgram)
{
    cRecordingInstance running;
    ASSERT_TRUE(running.listening());
    presenter->setStartupNotification("desk-7_TIME1234");
    EXPECT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS.get());
    presenter->setStartupNotification("");
    EXPECT_EQ(running.take(), std::vector<std::string>{std::string("pelorin\0desk-7_TIME1234", 23)});
    reset();
    running.stop();

    start();
    ASSERT_TRUE(application->listenForInstances(zebCore::cString(cPelorin::INSTANCE_ENDPOINT)));
    std::atomic<bool> answered{false};
    std::optional<std::int32_t> answer;
    std::thread later([&] {
        const std::string block("pelorin\0desk-8_TIME99", 21);
        if (auto connection = zebPlatform::LocalChannelConnection::connect(cPelorin::INSTANCE_ENDPOINT))
            answer = connection->call(reinterpret_cast<const unsigned char*>(block.data()), block.size());
        answered = true;
    });
    const bool done = zebPlatform::RunLoop::main().runUntil([&] { return answered.load(); }, std::chrono::seconds(20));
    later.join();
    ASSERT_TRUE(done) << "the hand-over was not answered";
    EXPECT_EQ(answer, std::optional<std::int32_t>(zebUI::applicationInstances::TAKEN));
    EXPECT_EQ(presenter->count("activated"), 1);
    const std::vector<std::string>& calls = presenter->calls();
    const std::string notified = " desk-8_TIME99";
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.rfind("activated ", 0) == 0 && call.size() > notified.size() &&
               call.compare(call.size() - notified.size(), notified.size(), notified) == 0;
    })) << "the running program came to the front without the start's notification";
}

// What the program says of a link it refuses or that the running program did not take is the
// bundle's text, the link in its place.
TEST_F(PelorinTest, TheWordsOnALinkNotOpenedComeFromTheBundleWithTheLinkInThem)
{
    const zebIO::cURI link(zebCore::cString("javascript:alert(1)"));
    const std::string shown = link.toString().toStdString();
    // The program's own bundle has words for both.
    EXPECT_EQ(cLessonView::getRefusal(link).toStdString(),
              "The link \"" + shown + "\" is not opened: only x-pln, x-zlp, http and https links and lesson "
              "archives (.zlp) are opened.");
    EXPECT_EQ(cPelorin::getUntakenLinkMessage(link).toStdString(),
              "Pelorin is already running, but it did not take the link \"" + shown +
                  "\". Try again in a moment, or quit Pelorin and open the link again.");
    // Another bundle's words.
    const std::string folder = zebTest::makeTemporaryFolder("zeb-link-texts-");
    ASSERT_FALSE(folder.empty());
    ::mkdir((folder + "/English.lproj").c_str(), 0700);
    std::ofstream(folder + "/English.lproj/Localizable.strings")
        << "\"9304\" = \"Nicht geöffnet: <>\";\n\"2105\" = \"<> wurde nicht übernommen.\";\n";
    zebPlatform::clearStringsTableCache();
    zebPlatform::Bundle::setMainBundlePath(folder);
    EXPECT_EQ(cLessonView::getRefusal(link).toStdString(), "Nicht geöffnet: " + shown);
    EXPECT_EQ(cPelorin::getUntakenLinkMessage(link).toStdString(), shown + " wurde nicht übernommen.");
    zebPlatform::Bundle::setMainBundlePath("");
    zebPlatform::clearStringsTableCache();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The running program refuses such a link handed over by another process as its lesson view
// refuses it: nothing is loaded, and the links after it are followed.
TEST_F(PelorinTest, TheRunningProgramRefusesAHandedLinkThatWouldRunScript)
{
    auto engine = std::make_shared<zebPlatform::ModelWebEngine>();
    zebPlatform::WebEngine::setCurrent(engine);
    ASSERT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    ASSERT_TRUE(application->isListeningForInstances());
    const zebCore::cString endpoint(cPelorin::INSTANCE_ENDPOINT);
    for (const char* link : {"javascript:alert(1)", "x-pln://host/after.html"}) {
        tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(strings({"pelorin", "-url", link}));
        ASSERT_TRUE(handOver(cPelorin::INSTANCE_ENDPOINT, arguments)) << link;
    }
    const auto requested = [&](const std::string& part) {
        for (const zebPlatform::ModelWebView* view : engine->views())
            for (const std::string& request : view->requests())
                if (request.find(part) != std::string::npos)
                    return true;
        return false;
    };
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return requested("GET http://host/after.html"); },
                                                      std::chrono::seconds(20)));
    EXPECT_FALSE(requested("javascript:"));
    bool refused = false;
    for (const std::string& line : console)
        refused = refused || line.find("\"javascript:alert(1)\" is not opened") != std::string::npos;
    EXPECT_TRUE(refused) << "the console did not say so";
    reset();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

TEST_F(PelorinTest, TheRestoreDefaultStateItemFollowsTheCurrentDatasetsDefaultState)
{
    start();
    tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    ASSERT_TRUE(store);
    // No menu offers the command: an item of the test's own stands under it.
    tPointer<zebUI::cActionEventProducer> item(new zebUI::cActionEventProducer(new zebCore::cBoolean(true)));
    item->setActionCommand(new zebCore::cString("Restore Default State"));
    store->addActionEventProducer(item);
    tPointer<cPelorinDataset> first(new cPelorinDataset());
    tPointer<cPelorinDataset> second(new cPelorinDataset());
    // The state-applied boolean is the default-state boolean itself.
    EXPECT_EQ(first->getStateApplied(), first->getHasDefaultState());
    first->getHasDefaultState()->set(true);

    tPointer<cDatasetManager> datasets(new cDatasetManager());
    application->setDatasetManager(datasets);
    datasets->addDataset(first);
    datasets->addDataset(second);
    if (datasets->getDatasets() == nullptr)
        datasets->selectInitialDataset();
    datasets->setCurrentDataset(first);
    ASSERT_EQ(datasets->getCurrentDataset(), first.get());
    EXPECT_TRUE(item->getEnabled()->get());
    datasets->setCurrentDataset(second);
    ASSERT_EQ(datasets->getCurrentDataset(), second.get());
    EXPECT_FALSE(item->getEnabled()->get());
    second->getHasDefaultState()->set(true);
    EXPECT_TRUE(item->getEnabled()->get());
    // The dataset no longer current is no longer followed.
    first->getHasDefaultState()->set(false);
    EXPECT_TRUE(item->getEnabled()->get());
    EXPECT_EQ(item->getEnabled()->getOperationCount(), 1);

    store->removeActionEventProducer(item);
    zebCore::cObservablePropertyStore::getInstance()->remove(cObservedObjectType::CURRENT_DATASET);
    application->setDatasetManager(nullptr);
}

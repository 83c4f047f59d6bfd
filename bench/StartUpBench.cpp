// Pelorin's start-up, headless on the null presenter, with the agreement and the what's-new page
// confirmed already (as at every start after the first):
// - the whole start by progress step: from the run method's call to the splash's show, to each
//   step's text on the progress (its number in order, then the text), to the main window shown;
//   counters give each in milliseconds after the run method's call;
// - its peer: the same five anatomy documents parsed into DOM trees by Xerces-C alone, the
//   floor under the database step;
// - a template switch of the main window's five areas (one switch per iteration through the
//   five fixed templates), against the peer: five plain panels taken out of a window and laid
//   out again in another arrangement.

#include <benchmark/benchmark.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Objects/tPointer.h"
#include "Math/Rectangles/cRectangle.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Areas/cViewTemplateType.h"
#include "Pelorin/Shell/cEULADialog.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/Shell/cWhatsNewDialog.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "UI/Component/cPanel.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Windows/cFrame.h"
#include "Utilities/Preferences/cPreferences.h"

namespace startUpBenchFile {

namespace {

using zebTypes::tPointer;
using tClock = std::chrono::steady_clock;

// A private home and the headless kit for the whole run.
struct sEnvironment
{
    sEnvironment()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelorin-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            home = pattern;
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        zebPlatform::KitApplication::shared().setPresenter(std::make_shared<zebPlatform::NullPresenter>());
        zebPlatform::KitApplication::shared().setAnswerProvider(std::make_shared<zebPlatform::KitScriptedAnswers>());
        zebPlatform::KitScreen screen;
        screen.frame = {0, 0, 1600, 1000};
        screen.visibleFrame = {0, 40, 1600, 960};
        zebPlatform::KitScreen::setScreens({screen});
    }
    ~sEnvironment()
    {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    std::string home;
};

sEnvironment& environment()
{
    static sEnvironment instance;
    return instance;
}

// The moments of one start, in milliseconds after the run method was called.
struct sStartTimes
{
    std::map<std::string, double> at;
};

// Notes when the progress's texts change and when the splash first shows.
class cStartWatch : public zebCore::cPropertyChangeListener
{
public:
    cStartWatch(Pelorin::cPelorin* application, tClock::time_point began)
        : mApplication(application)
        , mBegan(began)
    {
        mProgress = application->getInitializer()->getProgress();
        mProgress->addPropertyChangeListener(this);
        mSplash = application->getAboutWindow()->getVisible();
        mSplash->addPropertyChangeListener(this);
    }
    ~cStartWatch() override
    {
        mProgress->removePropertyChangeListener(this);
        mSplash->removePropertyChangeListener(this);
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        const double ms = std::chrono::duration<double, std::milli>(tClock::now() - mBegan).count();
        std::lock_guard<std::mutex> lock(mutex);
        if (event->getSource() == mSplash.get()) {
            if (mSplash->get() && times.at.count("splash") == 0)
                times.at["splash"] = ms;
        } else if (event->getProperty() == zebCore::cProgress::STATUS_STRING_PROPERTY) {
            times.at[std::to_string(++mSteps) + " " + mProgress->getStatusString()->toStdString()] = ms;
        }
    }

    std::mutex mutex;
    sStartTimes times;

private:
    Pelorin::cPelorin* mApplication;
    tClock::time_point mBegan;
    zebCore::cProgress* mProgress = nullptr;
    tPointer<zebCore::cBoolean> mSplash;
    int mSteps = 0;
};

// What the switch posted to the main loop (layout and drawing of the window) is done.
void settleLoop()
{
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
}

void confirmDocuments()
{
    zebUtilities::cPreferences::setDefaultFileName(zebCore::cString(Pelorin::cInitializer::PREFERENCES_FILE_NAME));
    zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences();
    tPointer<Pelorin::cEULADialog> agreement(new Pelorin::cEULADialog());
    tPointer<Pelorin::cWhatsNewDialog> whatsNew(new Pelorin::cWhatsNewDialog());
    for (Pelorin::cHashedContentDialog* dialog : {static_cast<Pelorin::cHashedContentDialog*>(agreement.get()),
                                                  static_cast<Pelorin::cHashedContentDialog*>(whatsNew.get())})
        preferences->setObject(dialog->getHashKey(), Pelorin::cHashedContentDialog::getContentHash(*dialog->getContentPath()));
}

using tApplications = zebCore::cTypedSingletonFactory<zebCore::cApplication>;

// Pelorin as the program's application while the scope lives (the benchmark program has others).
class cApplicationScope
{
public:
    cApplicationScope()
        : mPrevious(tApplications::getSingletonClass())
    {
        tApplications::deleteInstance();
        tApplications::restoreSingletonClass(Pelorin::cPelorin::ZEB_CLASS);
    }
    ~cApplicationScope()
    {
        tApplications::deleteInstance();
        tApplications::restoreSingletonClass(mPrevious);
    }
    cApplicationScope(const cApplicationScope&) = delete;
    cApplicationScope& operator=(const cApplicationScope&) = delete;

private:
    const zebCore::cClass* mPrevious;
};

// One start from the run method to the main window shown; the application is let go of after.
sStartTimes startOnce()
{
    cApplicationScope scope;
    Pelorin::cPelorin* application = Pelorin::cPelorin::getInstance();
    tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>());
    arguments->add(new zebCore::cString("pelorin"));
    zebCore::cNativeApplication::getInstance()->setArguments(arguments);
    confirmDocuments();
    const tClock::time_point began = tClock::now();
    application->run();
    sStartTimes times;
    {
        cStartWatch watch(application, began);
        Pelorin::cInitializer* initializer = application->getInitializer();
        zebPlatform::RunLoop::main().runUntil([&] { return initializer->isCompleted(); }, std::chrono::seconds(60));
        std::lock_guard<std::mutex> lock(watch.mutex);
        times = watch.times;
    }
    times.at["main window"] = std::chrono::duration<double, std::milli>(tClock::now() - began).count();
    // Let go of this start before the next one.
    if (zebUI::cWindow* window = application->getMainWindow()) {
        window->getVisible()->set(false);
        window->getDisplayable()->set(false);
        application->setMainWindow(nullptr);
    }
    application->releaseStartUpObjects();
    zebCore::cTypedSingletonFactory<zebCore::cApplication>::deleteInstance();
    zebCore::cTypedSingletonFactory<zebCore::cNativeApplication>::deleteInstance();
    zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    const auto* keys = Pelorin::cObservedObjectType::getValues();
    for (int i = 0; i < keys->getCount(); ++i)
        store->remove(keys->get(i));
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
    zebCore::cMemoryManager::getInstance()->recyclePool();
    return times;
}

void BM_StartUpByStep(benchmark::State& state)
{
    environment();
    std::map<std::string, double> sums;
    int starts = 0;
    for (auto _ : state) {
        const tClock::time_point began = tClock::now();
        const sStartTimes times = startOnce();
        const double whole = std::chrono::duration<double>(tClock::now() - began).count();
        state.SetIterationTime(whole);
        for (const auto& [name, ms] : times.at)
            sums[name] += ms;
        ++starts;
    }
    for (const auto& [name, ms] : sums)
        state.counters[name + " ms"] = ms / starts;
}
BENCHMARK(BM_StartUpByStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The peer of the database step: Xerces-C's DOM parser over the same files.
void BM_PeerParseAnatomyDocuments(benchmark::State& state)
{
    const std::string bundle = zebPlatform::Bundle::getMainBundle()->getPath();
    xercesc::XMLPlatformUtils::Initialize();
    {
        xercesc::XercesDOMParser parser;
        parser.setDoNamespaces(true);
        for (auto _ : state) {
            for (const char* name : {"SomadexStructures.xml", "SomadexRegions.xml", "SomadexSystems.xml",
                                     "SomadexTissues.xml", "English.lproj/SomadexTerms.xml"}) {
                XMLCh* path = xercesc::XMLString::transcode((bundle + "/" + name).c_str());
                xercesc::LocalFileInputSource source(path);
                parser.parse(source);
                benchmark::DoNotOptimize(parser.getDocument());
                xercesc::XMLString::release(&path);
                parser.resetDocumentPool();
            }
        }
    }
    xercesc::XMLPlatformUtils::Terminate();
}
BENCHMARK(BM_PeerParseAnatomyDocuments)->Unit(benchmark::kMillisecond);

// The UI manager's five areas in a shown window of 1200 x 800.
void BM_TemplateSwitchFiveAreas(benchmark::State& state)
{
    environment();
    cApplicationScope scope;
    Pelorin::cPelorin* application = Pelorin::cPelorin::getInstance();
    tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>());
    arguments->add(new zebCore::cString("pelorin"));
    zebCore::cNativeApplication::getInstance()->setArguments(arguments);
    tPointer<Pelorin::cFeatures> features(Pelorin::cFeatures::createDefaults());
    Pelorin::cFeatures::setInstance(features);
    tPointer<Pelorin::cOptions> options(Pelorin::cOptions::createDefaults());
    Pelorin::cOptions::setInstance(options);
    {
        tPointer<zebUI::cFrame> window(new zebUI::cFrame(zebCore::cString("Bench")));
        window->getBounds()->setBounds(0, 40, 1200, 800);
        tPointer<Pelorin::cUIManager> manager(new Pelorin::cUIManager(window));
        window->getDisplayable()->set(true);
        window->getVisible()->set(true);
        const std::vector<const Pelorin::cViewTemplateType*> kinds = {
            Pelorin::cViewTemplateType::CLASSIC_VIEW.get(), Pelorin::cViewTemplateType::ATLAS_VIEW.get(),
            Pelorin::cViewTemplateType::CROSS_SECTION_VIEW.get(), Pelorin::cViewTemplateType::THREE_D_VIEW.get(),
            Pelorin::cViewTemplateType::FULL_VIEW.get()};
        std::size_t next = 0;
        for (auto _ : state) {
            manager->setViewTemplate(kinds[next++ % kinds.size()]);
            settleLoop();
            zebCore::cMemoryManager::getInstance()->recyclePool();
        }
        window->getVisible()->set(false);
        window->getDisplayable()->set(false);
    }
    Pelorin::cOptions::setInstance(nullptr);
    Pelorin::cFeatures::setInstance(nullptr);
    zebCore::cTypedSingletonFactory<zebCore::cApplication>::deleteInstance();
    zebCore::cTypedSingletonFactory<zebCore::cNativeApplication>::deleteInstance();
    (void)application;
}
BENCHMARK(BM_TemplateSwitchFiveAreas)->Unit(benchmark::kMicrosecond);

// The peer: five plain panels out of a shown window and back in another arrangement.
void BM_PeerFivePanelsRelayout(benchmark::State& state)
{
    environment();
    tPointer<zebUI::cFrame> window(new zebUI::cFrame(zebCore::cString("Peer")));
    window->getBounds()->setBounds(0, 40, 1200, 800);
    window->getDisplayable()->set(true);
    window->getVisible()->set(true);
    std::vector<tPointer<zebUI::cPanel>> panels;
    for (int i = 0; i < 5; ++i)
        panels.emplace_back(new zebUI::cPanel());
    int round = 0;
    for (auto _ : state) {
        window->getComponents()->clear();
        for (int i = 0; i < 5; ++i) {
            const int slot = (i + round) % 5;
            panels[i]->setConstraint(new zebMath::cRectangle<int>(slot * 240, 0, 240, 800));
            window->getComponents()->add(panels[i].get());
        }
        ++round;
        settleLoop();
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    window->getComponents()->clear();
    window->getVisible()->set(false);
    window->getDisplayable()->set(false);
}
BENCHMARK(BM_PeerFivePanelsRelayout)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace startUpBenchFile

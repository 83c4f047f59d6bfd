// Start-up on the initializer thread: weighted progress in its order with its texts, the wait for
// the splash's OpenGL probe and what follows when it never answers, the anatomy databases (each
// missing file's error, the multilingual terms), the options bound to the preferences and a first
// start told from a later one, the old favourites carried over whenever the preferences have none,
// the disk-image refusal as an error, the main window, the developer menu with "-debug", the
// what's-new page at the end, and a failed start-up ending the program with an error.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Graphics/Rendering/cGLGraphicsCapabilitiesView.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/cAnatomicalInfoManager.h"
#include "Pelorin/Identification/cIdentifiableObjectStateModelActionListener.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/States/cState.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Imaging/Images/cImage.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"

using namespace Pelorin;
using zebCore::cExitStatus;
using zebCore::cString;
using zebTypes::tPointer;
using namespace std::chrono_literals;

namespace initializerTest {

std::string readPreferences(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Notes the values of the progress and its status texts, on whatever thread they change.
class cProgressLog : public zebCore::cPropertyChangeListener
{
public:
    explicit cProgressLog(zebCore::cProgress* progress)
        : mProgress(progress)
    {
        progress->getCurrentValue()->addPropertyChangeListener(this);
        progress->addPropertyChangeListener(this);
    }
    ~cProgressLog() override
    {
        mProgress->getCurrentValue()->removePropertyChangeListener(this);
        mProgress->removePropertyChangeListener(this);
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (event->getSource() == mProgress->getCurrentValue())
            values.push_back(mProgress->getCurrentValue()->get());
        else if (event->getProperty() == zebCore::cProgress::STATUS_STRING_PROPERTY)
            statuses.push_back(mProgress->getStatusString()->toStdString() + " at " +
                               std::to_string(mProgress->getCurrentValue()->get()));
    }

    std::mutex mutex;
    std::vector<int> values;
    std::vector<std::string> statuses;

private:
    zebCore::cProgress* mProgress;
};

class InitializerTest : public pelorinTest::ApplicationFixture
{
protected:
    void TearDown() override
    {
        zebPlatform::Bundle::setMainBundlePath("");
        cInitializer::setGLProbeLimit(0);
        cInitializer::setDiskImageFolder(cString());
        ApplicationFixture::TearDown();
    }
    // Until the watch stops, Return goes to every modal window that comes up (once to each).
    static pelorinTest::cModalWindowWatch pressReturnInModalWindows()
    {
        return pelorinTest::cModalWindowWatch(
            [](zebPlatform::KitWindow& window) { zebPlatform::KitInput::keyDown(window, "\r"); });
    }
    // A copy of the build's bundle without its datasets and pictures, missing the files named.
    std::string bundleWithout(const std::vector<std::string>& missing)
    {
        namespace fs = std::filesystem;
        const fs::path real = zebPlatform::Bundle::getMainBundle()->getPath();
        const fs::path copy = folders->home() + "/bundle";
        fs::create_directories(copy);
        for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
            const std::string name = entry.path().filename().string();
            if (name == "data" || entry.path().extension() == ".png")
                continue;
            fs::copy(entry.path(), copy / name, fs::copy_options::recursive);
        }
        for (const std::string& name : missing)
            fs::remove(copy / name);
        return copy.string();
    }
    // The start-up's failure alert answered; a main loop pass after it for the quit request.
    void expectFailure(int message)
    {
        // Without a main window the alert's end waits for one more input: give it one.
        zebPlatform::KitScriptedAnswers::Answer answer;
        answer.during = [] { zebPlatform::RunLoop::main().post([] {}); };
        answers->push(answer);
        ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
        EXPECT_TRUE(application->getQuitRequested()->get());
        EXPECT_EQ(application->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR.get());
        EXPECT_EQ(application->getMainWindow(), nullptr);
        ASSERT_EQ(answers->shown().size(), 1u);
        EXPECT_EQ(answers->shown()[0].informativeText, localizedText(message).toStdString());
        EXPECT_EQ(answers->shown()[0].messageText, "Pelorin");
    }
};

} // namespace initializerTest

using initializerTest::InitializerTest;
using initializerTest::readPreferences;

TEST_F(InitializerTest, ProgressRunsInWeightedStepsWithTheirTexts)
{
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    // At the end the splash is hidden and lets go of the progress.
    EXPECT_FALSE(application->getAboutWindow()->getVisible()->get());
    EXPECT_EQ(application->getAboutWindow()->getProgress(), nullptr);
    // The probe's record is kept in the options.
    EXPECT_NE(cOptions::getInstance()->getGLCapabilitiesOption(cOptionType::GL_GRAPHICS_CAPABILITIES), nullptr);
    EXPECT_EQ(cOptions::getInstance()->getGLCapabilitiesOption(cOptionType::GL_CORE_GRAPHICS_CAPABILITIES), nullptr);

    // The steps once more on a thread of their own, watched from their first value on, once the
    // first start's window and managers are gone.
    zebUI::cWindow* first = application->getMainWindow();
    first->getVisible()->set(false);
    first->getDisplayable()->set(false);
    application->setMainWindow(nullptr);
    application->releaseStartUpObjects();
    zebCore::cMemoryManager::getInstance()->recyclePool();
    // A stop of the main loop that this asked for is taken now.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
    tPointer<cInitializer> initializer(new cInitializer());
    zebCore::cProgress* progress = initializer->getProgress();
    initializerTest::cProgressLog log(progress);
    std::atomic<bool> done{false};
    const zebCore::cExitStatus* status = nullptr;
    std::thread steps([&] {
        zebCore::cMemoryManager::getInstance();
        status = initializer->initialize();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        done = true;
    });
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, 120s));
    steps.join();
    EXPECT_EQ(status, cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(log.values, (std::vector<int>{5, 12, 19, 26, 33, 35, 40, 60, 90}));
    auto text = [](int id, int at) { return localizedText(id).toStdString() + " at " + std::to_string(at); };
    EXPECT_EQ(log.statuses, (std::vector<std::string>{text(391, 0), text(385, 5), text(386, 35), text(387, 40),
                                                       text(389, 60), text(390, 90)}));
    EXPECT_EQ(progress->getMaxValue()->get(), 90);
    EXPECT_FALSE(progress->getIndeterminate()->get());
    EXPECT_FALSE(progress->getCancelable()->get());
}

TEST_F(InitializerTest, TheManagersAndTheMainWindowAreInPlaceWhenTheWindowShows)
{
    ASSERT_EQ(run({"-debug"}), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_FALSE(application->getQuitRequested()->get());
    EXPECT_NE(application->getDatabaseManager(), nullptr);
    ASSERT_NE(application->getDatabaseManager()->getStructureDatabase(), nullptr);
    EXPECT_EQ(application->getDatabaseManager()->getObjectDatabases()->size(), 3);
    EXPECT_NE(application->getAnatomicalInfoManager(), nullptr);
    EXPECT_NE(application->getUndoManager(), nullptr);
    EXPECT_NE(application->getLessonManager(), nullptr);
    ASSERT_NE(application->getDatasetManager(), nullptr);
    // The demo body is the current dataset.
    ASSERT_NE(application->getDatasetManager()->getCurrentDataset(), nullptr);
    EXPECT_NE(application->getDatasetManager()->getCurrentDataset()->getDataset(), nullptr);
    EXPECT_NE(application->getApplicationActionListener(), nullptr);
    EXPECT_NE(application->getMenuInitializer(), nullptr);
    EXPECT_NE(application->getToolbarInitializer(), nullptr);
    EXPECT_NE(application->getStateModelActionListener(), nullptr);
    EXPECT_NE(application->getPronunciation(), nullptr);
    // The state actions act on the current dataset's structures.
    EXPECT_EQ(application->getStateModelActionListener()->getStateModel(),
              application->getDatasetManager()->getCurrentDataset()->getIdentifiableObjectStateModel());
    EXPECT_NE(application->getFavoritesManager(), nullptr);
    EXPECT_NE(application->getSharedStateManager(), nullptr);
    EXPECT_NE(application->getToolManager(), nullptr);
    EXPECT_NE(application->getPlaneManager(), nullptr);
    EXPECT_NE(application->getPreferenceUpdater(), nullptr);
    EXPECT_NE(application->getDevelopment(), nullptr);
    ASSERT_NE(application->getUIManager(), nullptr);
    zebUI::cWindow* window = application->getMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(application->getUIManager()->getWindow(), window);
    EXPECT_EQ(window->getTitle()->toStdString(), "Pelorin");
    EXPECT_EQ(window->getMenuBar(), application->getMenuInitializer()->getMenuBar());
    EXPECT_EQ(window->getToolbar(), application->getToolbarInitializer()->getToolbar());
    const zebMath::cInset<int>* inset = window->getInset();
    EXPECT_EQ((std::vector<int>{inset->x, inset->y, inset->z, inset->w}), (std::vector<int>{6, 6, 6, 6}));
    EXPECT_TRUE(window->getMaximized()->get());
    EXPECT_TRUE(window->getDisplayable()->get());
    EXPECT_TRUE(window->getVisible()->get());
    // Closing the main window asks the program to quit.
    EXPECT_EQ(window->getClosed(), application->getQuitRequested());
    EXPECT_EQ(window->getFullscreenEnabled(), cOptions::getInstance()->getBooleanOption(cOptionType::FULLSCREEN_ENABLED));
    // The window shows its areas: its picture is no plain background.
    auto* frame = dynamic_cast<zebUI::cFrame*>(window);
    ASSERT_NE(frame, nullptr);
    tPointer<zebImaging::cImage<unsigned char>> picture(frame->captureImage(0));
    ASSERT_NE(picture, nullptr);
    const int width = picture->getSampleModel()->getWidth();
    const int height = picture->getSampleModel()->getHeight();
    EXPECT_GE(width, 600);
    std::set<std::uint32_t> colours;
    const unsigned char* bytes = picture->getBytes();
    const int stride = picture->getSampleModel()->getRowStride();
    const int pixel = picture->getSampleModel()->getPixelStride();
    ASSERT_GE(pixel, 3);
    for (int y = 0; y < height; y += 5)
        for (int x = 0; x < width; x += 5) {
            const unsigned char* p = bytes + y * stride + x * pixel;
            colours.insert(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16);
        }
    EXPECT_GT(colours.size(), 8u);
    // The window's close request (its close button) ends the program.
    auto* peer = dynamic_cast<zebUI::cNativeWindow*>(window->getNativeComponent());
    ASSERT_NE(peer, nullptr);
    ASSERT_NE(peer->getNSWindow(), nullptr);
    zebPlatform::KitInput::windowCloseAsked(*peer->getNSWindow());
    EXPECT_TRUE(application->getQuitRequested()->get());
    application->getQuitRequested()->set(false);
    // Changes made during start-up cannot be undone.
    EXPECT_FALSE(application->getUndoManager()->getCanUndo()->get());
    reset();
    // Without "-debug" there is no developer menu.
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(application->getDevelopment(), nullptr);
}

TEST_F(InitializerTest, AFirstStartIsToldFromALaterOneAndTheOptionsPersist)
{
    // As a user starts it: the agreement and the what's-new page accepted with Return.
    documentsConfirmed = false;
    const pelorinTest::cModalWindowWatch answering = pressReturnInModalWindows();
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    answering.stop();
    EXPECT_TRUE(application->getInitializer()->isFirstRun());
    const std::string file = folders->preferencesFolder() + "PreferencesV5.xml";
    const std::string text = readPreferences(file);
    for (const char* name : {"first time user", "cross section numbering always visible", "identification text size",
                             "lesson view switching enabled", "EULAHash"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_FALSE(cOptions::getInstance()->getBooleanOption(cOptionType::FIRST_TIME_USER)->get());
    const bool gl = cOptions::getInstance()->getBooleanOption(cOptionType::GL_GRAPHICS_SUPPORTED)->get();
    EXPECT_EQ(text.find("advanced graphics enabled") != std::string::npos, gl);
    // A change of a bound option is written at once.
    cOptions::getInstance()->getBooleanOption(cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED)->set(true);
    reset();
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_FALSE(application->getInitializer()->isFirstRun());
    EXPECT_TRUE(cOptions::getInstance()->getBooleanOption(cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED)->get());
}

TEST_F(InitializerTest, TheOldFavouritesComeOverWheneverThePreferencesHaveNone)
{
    const std::string folder = folders->preferencesFolder();
    std::filesystem::create_directories(folder);
    {
        // An older preferences file with three favourites, one entry without an object.
        tPointer<zebUtilities::cPreferences> old(
            new zebUtilities::cPreferences(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(folder + "Preferences.xml")))));
        tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> list(new zebCore::cArrayList<zebIO::cNamedObject*>(0));
        for (const char* name : {"Heart", "Liver", "Spleen"}) {
            tPointer<cState> state(new cState());
            state->setName(new cString(name));
            list->add(new zebIO::cNamedObject(state, zebCore::cStringBase("")));
        }
        list->add(new zebIO::cNamedObject(nullptr, zebCore::cStringBase("")));
        old->setObject(cString("favorites"), list);
    }
    zebUtilities::cPreferences::forgetPreferences();
    struct sCase
    {
        const char* name;
        bool before;
    };
    // A preferences file that has entries already but no favourites (an earlier start ended
    // before they were carried over) takes them all the same.
    start();
    zebUtilities::cPreferences::setDefaultFileName(cString(cInitializer::PREFERENCES_FILE_NAME));
    zebUtilities::cPreferences::getApplicationPreferences()->setObject(cString("ogl info date"), new cString("today"));
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_FALSE(application->getInitializer()->isFirstRun());
    auto favourites = [] {
        auto* list = zebUtilities::cPreferences::getApplicationPreferences()->getObject<zebCore::cList<zebIO::cNamedObject*>>(
            cString("favorites"));
        std::vector<std::string> names;
        for (int i = 0; list != nullptr && i < list->size(); ++i) {
            auto* state = dynamic_cast<cState*>(list->get(i)->getObject());
            names.push_back(state != nullptr && state->getName() != nullptr ? state->getName()->toStdString() : "?");
        }
        return names;
    };
    EXPECT_EQ(favourites(), (std::vector<std::string>{"Heart", "Liver", "Spleen"}));
    // Once there, the preferences' own favourites are kept.
    auto* mine = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    tPointer<cState> brain(new cState());
    brain->setName(new cString("Brain"));
    mine->add(new zebIO::cNamedObject(brain, zebCore::cStringBase("")));
    zebUtilities::cPreferences::getApplicationPreferences()->setObject(cString("favorites"), mine);
    reset();
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(favourites(), std::vector<std::string>{"Brain"});
}

TEST_F(InitializerTest, EachMissingAnatomyFileStopsStartUpWithItsError)
{
    struct sCase
    {
        const char* missing;
        int message;
    };
    const sCase cases[] = {
        {"SomadexStructures.xml", 324},
        {"SomadexSystems.xml", 326},
        {"SomadexRegions.xml", 326},
        {"English.lproj/SomadexTerms.xml", 325},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.missing);
        std::vector<std::string> missing = {c.missing};
        // The terms are looked for in the language's folder, then at the top.
        if (std::string(c.missing).find("Terms") != std::string::npos)
            missing.push_back("SomadexTerms.xml");
        const std::string bundle = bundleWithout(missing);
        zebPlatform::Bundle::setMainBundlePath(bundle);
        answers->clear();
        expectFailure(c.message);
        EXPECT_EQ(application->getDatabaseManager(), nullptr);
        reset();
        zebPlatform::Bundle::setMainBundlePath("");
        std::filesystem::remove_all(bundle);
    }
}

TEST_F(InitializerTest, ARequiredTermInfoSetThatCannotBeReadStopsStartUp)
{
    const std::string bundle = bundleWithout({});
    {
        std::ofstream settings(bundle + "/Deployment.xml", std::ios::trunc);
        settings << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SerializedObjects>\n"
                    "  <String namespace=\"Core\" property=\"RequiredAnatomicalTermInfoSet\" value=\"Absent.xml\"/>\n"
                    "</SerializedObjects>\n";
    }
    zebPlatform::Bundle::setMainBundlePath(bundle);
    zebUtilities::cPreferences::setPreferences(cAnatomicalInfoManager::getSharedSettingsLocationType(), nullptr);
    expectFailure(326);
    // The databases were in place before the term information was asked for.
    EXPECT_NE(application->getDatabaseManager(), nullptr);
    EXPECT_EQ(application->getAnatomicalInfoManager(), nullptr);
    zebUtilities::cPreferences::setPreferences(cAnatomicalInfoManager::getSharedSettingsLocationType(), nullptr);
}

TEST_F(InitializerTest, TermsInAnotherLanguageFallBackOnEnglish)
{
    struct sCase
    {
        const char* locale;
        bool multilingual;
    };
    const sCase cases[] = {{"en", false}, {"es", true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_EQ(run({"-locale", c.locale}), cExitStatus::ZEB_EXIT_SUCCESS.get());
        zebSomadex::cAnatomicalTermDatabase* terms = application->getDatabaseManager()->getTermDatabase();
        ASSERT_NE(terms, nullptr);
        EXPECT_EQ(dynamic_cast<zebSomadex::cMultilingualAnatomicalTermDatabase*>(terms) != nullptr, c.multilingual);
        EXPECT_NE(application->getDatabaseManager()->getStructureDatabase()->getAnatomicalTermDatabase(), nullptr);
        reset();
    }
}

TEST_F(InitializerTest, WithoutAnAnswerFromTheProbeOpenGLCountsAsUnsupported)
{
    start();
    pelorinTest::cSettingsScope settings;
    // A splash whose probe never answers: the wait ends at its limit.
    tPointer<cAboutWindow> splash(new cAboutWindow());
    ASSERT_NE(dynamic_cast<zebGraphics::cGLGraphicsCapabilitiesView*>(splash->getComponents()->get(0)), nullptr);
    splash->getComponents()->removeAt(0);
    cInitializer::setGLProbeLimit(100);
    const auto began = std::chrono::steady_clock::now();
    std::thread waiter([&] {
        zebCore::cMemoryManager::getInstance();
        cInitializer::waitForGLContext(splash);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    });
    waiter.join();
    const auto waited = std::chrono::steady_clock::now() - began;
    EXPECT_GE(waited, 100ms);
    EXPECT_LT(waited, 10s);
    EXPECT_FALSE(settings.options->getBooleanOption(cOptionType::GL_GRAPHICS_SUPPORTED)->get());
    EXPECT_FALSE(settings.options->getBooleanOption(cOptionType::STEREO_SUPPORTED)->get());
    EXPECT_EQ(settings.options->getGLCapabilitiesOption(cOptionType::GL_GRAPHICS_CAPABILITIES), nullptr);

    // Then without the two-dimensional fallback start-up stops after its first step.
    settings.setFeature(cFeatureType::DISABLE_2D_FALLBACK, true);
    tPointer<cInitializer> initializer(new cInitializer());
    const zebCore::cExitStatus* status = nullptr;
    std::thread worker([&] {
        zebCore::cMemoryManager::getInstance();
        status = initializer->initialize();
        zebCore::cMemoryManager::getInstance()->recyclePool();
    });
    worker.join();
    EXPECT_EQ(status, cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(initializer->getProgress()->getStatusString()->toStdString(), localizedText(391).toStdString());
    EXPECT_EQ(application->getDatabaseManager(), nullptr);
    EXPECT_EQ(application->getMainWindow(), nullptr);
}

TEST_F(InitializerTest, ADiskImageMarkerRefusesTheStartWithAnError)
{
    const std::string folder = folders->home() + "/program";
    std::filesystem::create_directories(folder);
    cInitializer::setDiskImageFolder(cString(folder));
    std::ofstream(folder + "/.net.halvane.Pelorin-Pro.diskimage") << "";
    zebPlatform::KitScriptedAnswers::Answer answer;
    // Without a main window the alert's end waits for one more input.
    answer.during = [] { zebPlatform::RunLoop::main().post([] {}); };
    answers->push(answer);
    EXPECT_EQ(run(), cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(application->getInitializer()->getThread(), nullptr);
    ASSERT_EQ(answers->shown().size(), 1u);
    EXPECT_EQ(answers->shown()[0].messageText, localizedText(423).toStdString());
    EXPECT_EQ(answers->shown()[0].informativeText, localizedText(424).toStdString());
}

TEST_F(InitializerTest, TheWhatsNewPageEndsAFirstStartUntilConfirmed)
{
    // The agreement confirmed, the what's-new page not.
    start();
    confirmDocuments();
    zebUtilities::cPreferences::getApplicationPreferences()->setObject(cString("WhatsNewHash"), nullptr);
    documentsConfirmed = false;
    const pelorinTest::cModalWindowWatch answering = pressReturnInModalWindows();
    ASSERT_EQ(run(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    answering.stop();
    EXPECT_NE(application->getMainWindow(), nullptr);
    EXPECT_NE(zebUtilities::cPreferences::getApplicationPreferences()->getObject<cString>(cString("WhatsNewHash")),
              nullptr);
}

TEST_F(InitializerTest, OtherBoundaryEventsAreIgnored)
{
    start();
    tPointer<cInitializer> initializer(new cInitializer());
    application->addThreadBoundaryCallListener(initializer);
    class cOther : public zebCore::cThreadBoundaryCallEvent
    {
    public:
        using cThreadBoundaryCallEvent::cThreadBoundaryCallEvent;
        cThreadBoundaryCallEvent* clone() const override { return new cOther(getSource()); }
    };
    tPointer<cOther> other(new cOther(application));
    initializer->threadBoundaryCallOccurred(other);
    EXPECT_FALSE(initializer->isCompleted());
    EXPECT_TRUE(application->hasThreadBoundaryCallListeners());
    application->removeThreadBoundaryCallListener(initializer);
}

// On screen: the main window as the program assembles it (menu bar, toolbar, tools and the UI
// manager's areas) over the tiny demo body. A state captured from it, the view changed
// (template, axial slice, a structure highlighted), the state applied: the window shows again
// what it showed. A structure highlighted, Ctrl+Z takes it back through the menu's Undo. The
// same steps in Pelorin's own main window, as start-up builds it over the installed demo body.

#ifdef ZEB_HAVE_GTK

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Gtk/support/MainLoopWait.h"
#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/States/cState.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/States/cIdentifiableObjectStateModelUndoableProducer.h"
#include "Somadex/support/DemoBodySupport.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/WindowTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace statesSmoke {

constexpr int W = 620;
constexpr int H = 440;

bool waitFor(const std::function<bool()>& done)
{
    return gtkTest::waitOnMainLoop(done);
}

// The window's pixels on screen, 0xRRGGBB each; empty when the screen cannot be read.
// The part of the window that every layout fills: below the toolbar, inside the borders.
constexpr int SHOT_W = W - 40;
constexpr int SHOT_H = H - 140;

std::vector<unsigned long> screenOf(Display* display, int x, int y, int width, int height)
{
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    if (shot == nullptr)
        return pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(XGetPixel(shot, column, row) & 0xFFFFFF);
    XDestroyImage(shot);
    return pixels;
}

int differing(const std::vector<unsigned long>& a, const std::vector<unsigned long>& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int dr = std::abs(int((a[i] >> 16) & 0xff) - int((b[i] >> 16) & 0xff));
        const int dg = std::abs(int((a[i] >> 8) & 0xff) - int((b[i] >> 8) & 0xff));
        const int db = std::abs(int(a[i] & 0xff) - int(b[i] & 0xff));
        count += dr > 2 || dg > 2 || db > 2 ? 1 : 0;
    }
    return count;
}

// A rectangle of the screen.
struct sShot
{
    int x = 0, y = 0, width = 0, height = 0;
    int area() const { return width * height; }
};

template <class Suite>
class cStateSteps : public Suite
{
protected:
    // The rectangle of the screen once the cross sections have cut the slices asked of them
    // (their threads take a while on a loaded machine, and meanwhile the screen stays as it
    // was), the windows have taken what was asked of them (GTK's queued work run, a frame
    // painted after it) and it stays the same for 200 ms (looked at every 100 ms); when it does
    // not, the last picture and a failure of the test.
    std::vector<unsigned long> settledScreen(cUIManager* manager, const sShot& shot)
    {
        std::vector<unsigned long> last;
        const auto cut = [&] {
            for (cCrossSectionArea* area : {manager->getAxialCrossSectionArea(), manager->getCoronalCrossSectionArea(),
                                            manager->getSagittalCrossSectionArea()}) {
                zebImaging::cThreadedVolumeDatasetBrowser* browser =
                    area != nullptr ? area->getController()->getVolumeDatasetBrowser() : nullptr;
                if (browser != nullptr &&
                    (browser->isCutting() || browser->getColorImage()->getDataBuffer()->getUpdateFlag()->get()))
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(gtkTest::awaited("the cross sections' slices cut", cut));
        EXPECT_TRUE(this->waitForSettledWindows());
        if (!gtkTest::waitForSteady<std::vector<unsigned long>>(
                [&](std::vector<unsigned long>& now) {
                    now = screenOf(this->display, shot.x, shot.y, shot.width, shot.height);
                    return !now.empty();
                },
                [](const std::vector<unsigned long>& a, const std::vector<unsigned long>& b) { return differing(a, b) == 0; },
                std::chrono::milliseconds(200), std::chrono::milliseconds(100), last))
            ADD_FAILURE() << "the screen's " << shot.width << "x" << shot.height << " at " << shot.x << "," << shot.y
                          << " did not settle";
        return last;
    }

    // A state captured, another template, slice and highlight (the window looks different),
    // the state applied: the window looks as it did.
    void appliedStateShowsTheViewAgain(cUIManager* manager, cPelorinDataset* dataset, const sShot& shot)
    {
        zebUtilities::cBoundedRangeModel<int>* axial =
            manager->getAxialCrossSectionArea()->getController()->getVolumeDatasetBrowser()->getRange();
        ASSERT_TRUE(waitFor([&] { return axial->getMaximum()->get() > 10; }));
        axial->getValue()->set(axial->getMaximum()->get() / 2);
        const std::vector<unsigned long> before = settledScreen(manager, shot);
        ASSERT_FALSE(before.empty()) << "the screen at " << shot.x << ", " << shot.y << " cannot be read";
        tPointer<cState> state(new cState());
        state->capture();

        manager->setViewTemplate(cViewTemplateType::ATLAS_VIEW.get());
        axial->getValue()->set(2);
        dataset->getIdentifiableObjectStateModel()->setAllSelected(true);
        const auto now = [&] { return screenOf(this->display, shot.x, shot.y, shot.width, shot.height); };
        EXPECT_TRUE(gtkTest::awaited("the window changed by another template, slice and highlight",
                                     gtkTest::lookingEvery(std::chrono::milliseconds(100),
                                                           [&] { return differing(before, now()) > shot.area() / 20; })));

        EXPECT_GT(state->apply(), 0);
        EXPECT_TRUE(gtkTest::awaited(
            [&] { return "the window restored as captured (" + std::to_string(differing(before, now())) + " pixels differ)"; },
            gtkTest::lookingEvery(std::chrono::milliseconds(100),
                                  [&] {
                                      const int apart = differing(before, now());
                                      return apart >= 0 && apart < shot.area() / 200;
                                  })));
    }

    // A structure highlighted is an undo step; Ctrl+Z in the window takes it back.
    void ctrlZUndoesAHighlight(cPelorinDataset* dataset, cUndoManager* undo)
    {
        auto* model = dataset->getIdentifiableObjectStateModel();
        const int id = dataset->getAnatomicalStructureIdentifiableObjectDatabase()
                           ->getAnatomicalStructureIdentifiableObjects()
                           ->get(0)
                           ->getId()
                           ->get();
        ASSERT_FALSE(model->isSelected(id));
        model->setObjectSelected(id, true, false);
        ASSERT_TRUE(model->isSelected(id));
        ASSERT_TRUE(waitFor([&] { return undo->getCanUndo()->get(); }));
        gtkTest::chord(this->display, {XK_Control_L, XK_z});
        EXPECT_TRUE(waitFor([&] { return !model->isSelected(id); })) << "Ctrl+Z left the highlight";
        EXPECT_TRUE(model->isAdded(id));
    }
};

class StatesSmoke : public cStateSteps<pelorinOnScreen::cScreenPlaces>
{
protected:
    // A screen the window fits on with the window manager's frame around it.
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("800x600x24"); }
    void SetUp() override
    {
        cStateSteps::SetUp();
        if (HasFatalFailure())
            return;
        application = cPelorin::getInstance();
        ASSERT_NE(application, nullptr);
        store = zebCore::cObservablePropertyStore::getInstance();
        datasets = new cDatasetManager();
        application->setDatasetManager(datasets);
        store->addSource(cObservedObjectType::CURRENT_DATASET, datasets, cDatasetManager::CURRENT_DATASET_PROPERTY);
        application->setToolManager(new cToolManager());
        planes = new cPlaneManager();
        application->setPlaneManager(planes);
        undo = new cUndoManager();
        undo->resumeRecording();
        application->setUndoManager(undo);

        zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cColorTableXMLDeserializerHandler());
        labels = dynamic_cast<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase*>(
            demoBodyTest::readFirst(demoBodyTest::LABELS));
        ASSERT_TRUE(labels);
        dataset = crossSectionTest::demoDataset();
        dataset->getDataset()->setDatasetReference(
            new zebImaging::cDatasetReference(zebCore::cStringBase("net.halvane.plm"), zebCore::cVersion("2.0")));
        dataset->setColorTable(dynamic_cast<zebSomadex::cColorTable*>(
            demoBodyTest::readFirst("data/net.halvane.plm.synthetic/ColorTable.xml")));
        dataset->setAnatomicalStructureIdentifiableObjectDatabase(labels);
        dataset->getIdentifiableObjectStateModel()->setAllAdded(true);
        // Changes of the structures are undo steps.
        recorder = new zebSomadex::cIdentifiableObjectStateModelUndoableProducer<int>();
        recorder->setStateModel(dataset->getIdentifiableObjectStateModel());
        recorder->addUndoableEventListener(undo);

        menus = new cMenuInitializer();
        toolbar = new cToolbarInitializer();
        frame = new zebUI::cFrame(zebCore::cString("Pelorin"));
        windowTest::setBounds(frame, 10, 10, W, H);
        frame->setMenuBar(menus->getMenuBar());
        frame->setToolbar(toolbar->getToolbar());
        application->setMainWindow(frame);
        manager = new cUIManager(frame);
        application->setUIManager(manager);
        crossSectionTest::makeCurrentDataset(datasets, dataset);
        frame->getDisplayable()->set(true);
        frame->getVisible()->set(true);
        kit = windowTest::peerOf(frame)->getNSWindow();
        ASSERT_NE(kit, nullptr);
        kit->makeKeyAndOrderFront();
        ASSERT_TRUE(waitFor([&] { return zebPlatform::KitApplication::shared().keyWindow() == kit; }));
        // Where the window manager has placed it, the kit hearing of it.
        ASSERT_TRUE(onScreen->placed(*kit, ox, oy));
    }
    void TearDown() override
    {
        if (recorder)
            recorder->setStateModel(nullptr);
        if (frame) {
            frame->getVisible()->set(false);
            frame->getDisplayable()->set(false);
        }
        if (application != nullptr) {
            zebCore::cObservablePropertyStore::getInstance()->remove(Pelorin::cObservedObjectType::CURRENT_DATASET);
            application->setMainWindow(nullptr);
            application->setUIManager(nullptr);
            application->setToolManager(nullptr);
            application->setPlaneManager(nullptr);
            application->setUndoManager(nullptr);
            application->setDatasetManager(nullptr);
            store->remove(cObservedObjectType::CURRENT_DATASET);
        }
        manager = nullptr;
        frame = nullptr;
        toolbar = nullptr;
        menus = nullptr;
        recorder = nullptr;
        undo = nullptr;
        planes = nullptr;
        dataset = nullptr;
        datasets = nullptr;
        labels = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        cStateSteps::TearDown();
    }
    // The part of the window that every layout fills: below the toolbar, inside the borders.
    sShot shot() const { return {ox + 20, oy + 100, SHOT_W, SHOT_H}; }

    pelorinTest::cSettingsScope settings;
    cPelorin* application = nullptr;
    zebCore::cObservablePropertyStore* store = nullptr;
    tPointer<cDatasetManager> datasets;
    tPointer<cPlaneManager> planes;
    tPointer<cUndoManager> undo;
    tPointer<zebSomadex::cIdentifiableObjectStateModelUndoableProducer<int>> recorder;
    tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> labels;
    tPointer<cPelorinDataset> dataset;
    tPointer<cMenuInitializer> menus;
    tPointer<cToolbarInitializer> toolbar;
    tPointer<zebUI::cFrame> frame;
    tPointer<cUIManager> manager;
    zebUI::cMacWindow* kit = nullptr;
    int ox = 0, oy = 0;
};

TEST_F(StatesSmoke, AnAppliedStateShowsTheCapturedViewAgain)
{
    appliedStateShowsTheViewAgain(manager, dataset, shot());
}

TEST_F(StatesSmoke, CtrlZUndoesAHighlight)
{
    ctrlZUndoesAHighlight(dataset, undo);
}

// The same in Pelorin's own main window, over the installed demo body.
class PelorinStatesSmoke : public cStateSteps<pelorinOnScreen::cPelorinWindowSuite>
{
protected:
    void SetUp() override
    {
        cStateSteps::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(application->getUIManager(), nullptr);
        ASSERT_NE(application->getUndoManager(), nullptr);
        ASSERT_NE(application->getDatasetManager(), nullptr);
        dataset = application->getDatasetManager()->getCurrentDataset();
        ASSERT_NE(dataset, nullptr);
        zebUI::cWindow* main = application->getMainWindow();
        ASSERT_NE(main, nullptr);
        zebUI::cMacWindow* kit = windowTest::peerOf(main)->getNSWindow();
        ASSERT_NE(kit, nullptr);
        kit->makeKeyAndOrderFront();
        ASSERT_TRUE(waitFor([&] { return zebPlatform::KitApplication::shared().keyWindow() == kit; }));
        int ox = 0, oy = 0;
        ASSERT_TRUE(onScreen->placed(*kit, ox, oy));
        // Below the menu bar and the toolbar, inside the borders, on the screen.
        const zebPlatform::KitSize size = kit->contentView()->frame().size;
        window = {std::max(ox, 0) + 20, std::max(oy, 0) + 100,
                  std::min(int(size.width), DisplayWidth(display, 0) - std::max(ox, 0)) - 40,
                  std::min(int(size.height), DisplayHeight(display, 0) - std::max(oy, 0)) - 140};
        ASSERT_GT(window.width, 100);
        ASSERT_GT(window.height, 100);
    }

    cPelorinDataset* dataset = nullptr;
    sShot window;
};

TEST_F(PelorinStatesSmoke, AnAppliedStateShowsTheCapturedViewAgain)
{
    appliedStateShowsTheViewAgain(application->getUIManager(), dataset, window);
}

TEST_F(PelorinStatesSmoke, CtrlZUndoesAHighlight)
{
    ctrlZUndoesAHighlight(dataset, application->getUndoManager());
}

} // namespace statesSmoke

#endif

// On screen: the main window as the program assembles it (menu bar, toolbar, tools and the UI
// manager's areas) over the tiny demo body, driven by XTest: pointing at a structure in the
// axial cross section names it and a first plain click there changes no structure, typing the
// beginning of that name into the index's search field narrows the index to it, and its row's
// "Add & Highlight" button highlights it in the cross section's highlight image. The same steps
// in Pelorin's own main window, as start-up builds it over the installed demo body.

#ifdef ZEB_HAVE_GTK

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitTextField.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "Somadex/support/DemoBodySupport.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/UiTestSupport.h"
#include "UI/support/WindowTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace mainWindowIdentificationSmoke {

// The first object of a file of the tiny body, read with the anatomy readers registered.
zebCore::cObject* readTiny(const std::string& file)
{
    zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cAnatomicalTermDatabaseXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cColorTableXMLDeserializerHandler());
    return demoBodyTest::readFirst(file);
}

// Pointing at a structure in the axial cross section names it, the leading letters of its
// name typed into the index's search field narrow the index to it, and its row's "Add &
// Highlight" button highlights it in the cross section's highlight image.
template <class Suite>
class cStructureSteps : public Suite
{
protected:
    void pointFindAndHighlight(cUIManager* manager, cPelorinDataset* dataset)
    {
        using gtkTest::awaited;
        zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* labels =
            dataset->getAnatomicalStructureIdentifiableObjectDatabase();
        ASSERT_NE(labels, nullptr);
        cCrossSectionArea* axial = manager->getAxialCrossSectionArea();
        ASSERT_NE(axial, nullptr);
        cIdentifiableObjectHighlightController* highlight = axial->getController()->getHighlightController();
        // How many pixels of the structure the slice's label image holds (none while it is cut).
        const auto pixelsInSlice = [&](int structure) {
            const zebImaging::cImage<short>* ids = highlight->getIdentifiableObjectImage();
            if (ids == nullptr || ids->getDataBuffer() == nullptr || ids->getDataBuffer()->getUpdateFlag()->get())
                return 0;
            const short* data = ids->getDataBuffer()->getData();
            int count = 0;
            for (int i = 0; i < ids->getDataBuffer()->getCount(); ++i)
                count += data[i] > 0 && (structure == 0 || data[i] == structure) ? 1 : 0;
            return count;
        };
        // The first slice has been cut: a label image with structures in it.
        ASSERT_TRUE(awaited("a slice with structures", [&] { return pixelsInSlice(0) > 0; }));

        // What the view takes of the pointer, as it takes it.
        zebUI::cComponent* viewComponent = axial->getView();
        std::vector<uiTest::sSeen> taken;
        uiTest::cRecorder recorder(&taken, "axial");
        recorder.listenTo(viewComponent);
        struct sUnlisten
        {
            zebUI::cComponent* view;
            uiTest::cRecorder* recorder;
            ~sUnlisten()
            {
                view->removeMouseEventListener(recorder);
                view->removeMouseMotionEventListener(recorder);
            }
        } unlisten{viewComponent, &recorder};
        const auto takenSince = [&](std::size_t from, const std::string& type) {
            for (std::size_t i = from; i < taken.size(); ++i)
                if (taken[i].type == type)
                    return true;
            return false;
        };

        // Pointing: a walk over the view until the pointer is over a structure; its name shows.
        // Each step moves on once the view has taken the pointer where it was moved to, and the
        // structure is read from there (not from whatever view the pointer was over before).
        zebCore::cNumber<int>* current = dataset->getCurrentIdentifiableObjectEventProducer();
        const zebPlatform::KitView* view = viewComponent->getNativeComponent()->getNativeView().get();
        // The places are read once the window stands as the screen shows it.
        ASSERT_TRUE(this->waitForSettledWindows());
        int id = 0;
        for (int step = 0; step < 64 && id <= 0; ++step) {
            const double w = view->bounds().size.width;
            const double h = view->bounds().size.height;
            // The place in the view (y up), and as its events count it (y down).
            const double px = w * (0.3 + 0.05 * (step % 8)), py = h * (0.3 + 0.05 * (step / 8));
            const zebPlatform::KitPoint place{px, h - py};
            int sx = 0, sy = 0;
            ASSERT_TRUE(this->onScreenAt(view, px, py, sx, sy));
            const std::size_t from = taken.size();
            XTestFakeMotionEvent(this->display, -1, sx, sy, 0);
            XFlush(this->display);
            const auto takenHere = [&] {
                for (std::size_t i = from; i < taken.size(); ++i)
                    if (taken[i].type == "moved" && std::abs(taken[i].x - place.x) <= 1 &&
                        std::abs(taken[i].y - place.y) <= 1)
                        return true;
                return false;
            };
            ASSERT_TRUE(awaited(
                [&] {
                    return "the cross section to take the pointer at " + std::to_string(place.x) + "," +
                           std::to_string(place.y) + " (its last event: " +
                           (taken.empty() ? std::string("none")
                                          : taken.back().type + " at " + std::to_string(taken.back().x) + "," +
                                                std::to_string(taken.back().y)) +
                           ")";
                },
                takenHere));
            id = current->get();
        }
        ASSERT_GT(id, 0) << "the pointer met no structure";
        ASSERT_GT(pixelsInSlice(id), 0) << "structure " << id << " named while the pointer is over the axial slice is not in it";
        // A first plain click there identifies only: no tool is chosen at start.
        const std::size_t beforeClick = taken.size();
        XTestFakeButtonEvent(this->display, 1, True, 0);
        XTestFakeButtonEvent(this->display, 1, False, 0);
        XFlush(this->display);
        ASSERT_TRUE(awaited("the cross section to take the click", [&] { return takenSince(beforeClick, "clicked"); }));
        EXPECT_TRUE(dataset->getIdentifiableObjectStateModel()->isAdded(id)) << "the first click removed the structure";
        EXPECT_EQ(current->get(), id);
        const zebSomadex::cAnatomicalStructureIdentifiableObject* pointed = labels->getIdentifiableObject(id);
        ASSERT_NE(pointed, nullptr);
        ASSERT_NE(pointed->getAnatomicalStructure(), nullptr);
        zebUI::cTextRegion* identification = axial->getController()->getIdentificationRegion();
        ASSERT_NE(identification, nullptr);
        const std::string name = pointed->getAnatomicalStructure()->getAnatomicalTerm() != nullptr
                                     ? pointed->getAnatomicalStructure()->getAnatomicalTerm()->getName()->toStdString()
                                     : std::string();
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(awaited([&] { return "the name " + name + " shown (shown: \"" + identification->getText()->toStdString() + "\")"; },
                            [&] { return identification->getText()->toStdString().find(name) != std::string::npos; }));

        // The index, in front: the leading letters of the name narrow it to the structure's rows.
        cIndexView* index = manager->getControlArea()->getIndexView();
        ASSERT_NE(index, nullptr);
        if (zebUI::cTabbedPane* tabs = manager->getControlArea()->getTabbedPane())
            tabs->setSelectedComponent(index);
        ASSERT_TRUE(awaited("the index's search field shown", [&] { return index->getSearchField(0)->getEffectiveVisible()->get(); }));
        std::string prefix;
        for (char c : name) {
            if (!std::isalpha(static_cast<unsigned char>(c)) || prefix.size() >= 5)
                break;
            prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        ASSERT_FALSE(prefix.empty());
        int x = 0, y = 0;
        this->centreOf(index->getSearchField(0), x, y);
        gtkTest::clickAt(this->display, x, y);
        // The user types once the field shows it is being edited (the window manager may hold
        // the click a moment, the keys not).
        ASSERT_TRUE(awaited("the search field being edited", [&] {
            auto* field = dynamic_cast<zebPlatform::KitTextField*>(
                index->getSearchField(0)->getNativeComponent()->getNativeView().get());
            return field != nullptr && field->currentEditor() != nullptr;
        }));
        this->type(prefix);
        cAnatomicalStructureIdentifiableObjectDatabaseView* structures = index->getStructureDatabaseView();
        const auto rowOf = [&]() {
            zebCore::cList<zebCore::cObject*>* rows = structures->getFilteredList();
            for (int i = 0; i < rows->size(); ++i)
                if (const auto* entry = dynamic_cast<const zebSomadex::cAnatomicalStructureIdentifiableObject*>(rows->get(i)))
                    if (entry->getAnatomicalStructure() == pointed->getAnatomicalStructure() &&
                        entry->getSide() == pointed->getSide())
                        return i;
            return -1;
        };
        EXPECT_TRUE(awaited([&] { return "\"" + prefix + "\" in the search field (it holds \"" + index->getSearchField(0)->getText()->toStdString() + "\")"; },
                            [&] { return index->getSearchField(0)->getText()->toStdString() == prefix; }));
        EXPECT_TRUE(awaited("the index narrowed to the structure's rows", [&] {
            return rowOf() >= 0 && structures->getFilteredList()->size() < labels->getAnatomicalStructureIdentifiableObjects()->size();
        }));
        const int row = rowOf();
        ASSERT_GE(row, 0) << "\"" << prefix << "\" left " << structures->getFilteredList()->size() << " rows";

        // Its row, then its button: the structure is highlighted in the cross section.
        auto* table = dynamic_cast<zebUI::cNativeListPane*>(structures->getListPane()->getNativeComponent())->getTableView();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(awaited("the table's rows the filtered list's", [&] { return table->numberOfRows() == structures->getFilteredList()->size(); }));
        table->scrollRowToVisible(row);
        const zebPlatform::KitRect r = table->rectOfRow(row);
        int rx = 0, ry = 0;
        this->onScreenAt(table, 20, r.minY() + r.size.height / 2, rx, ry);
        gtkTest::clickAt(this->display, rx, ry);
        EXPECT_TRUE(awaited("the row chosen", [&] { return structures->getSelectedIdentifiableObject() != nullptr; }));
        this->centreOf(structures->getButton(2), x, y);
        EXPECT_TRUE(awaited("\"Add & Highlight\" enabled", [&] { return structures->getButton(2)->getEnabled()->get(); }));
        gtkTest::clickAt(this->display, x, y);
        EXPECT_TRUE(awaited("the structure highlighted", [&] { return dataset->getIdentifiableObjectStateModel()->isSelected(id); }));
        // Some pixel of the structure in the slice is painted.
        const auto painted = [&] {
            const zebImaging::cImage<short>* ids = highlight->getIdentifiableObjectImage();
            const zebImaging::cImage<unsigned char>* image = highlight->getHighlightImage();
            if (ids == nullptr || image == nullptr || image->getDataBuffer()->getUpdateFlag()->get())
                return false;
            const int width = ids->getDimensions()->x;
            for (int yy = 0; yy < ids->getDimensions()->y; ++yy)
                for (int xx = 0; xx < width; ++xx)
                    if (ids->getDataBuffer()->getData()[yy * width + xx] == id &&
                        image->getBytes()[yy * image->getRowStride() + xx * 4 + 3] > 0)
                        return true;
            return false;
        };
        EXPECT_TRUE(awaited(
            [&] {
                return "a pixel of structure " + std::to_string(id) + " painted in the highlight image (" +
                       std::to_string(pixelsInSlice(id)) + " of it in the slice, " +
                       std::to_string(highlight->getUpdateCount()) + " repaints)";
            },
            painted));
    }
};

class MainWindowIdentificationSmoke : public cStructureSteps<pelorinOnScreen::cScreenPlaces>
{
protected:
    // A screen the window fits on: the window manager keeps a window inside the screen.
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("1280x1024x24"); }
    void SetUp() override
    {
        cStructureSteps::SetUp();
        if (HasFatalFailure())
            return;
        application = cPelorin::getInstance();
        ASSERT_NE(application, nullptr);
        store = zebCore::cObservablePropertyStore::getInstance();
        datasets = new cDatasetManager();
        application->setDatasetManager(datasets);
        store->addSource(cObservedObjectType::CURRENT_DATASET, datasets, cDatasetManager::CURRENT_DATASET_PROPERTY);
        application->setToolManager(new cToolManager());

        // The tiny body: its volumes, named structures, labels and colours.
        zebSomadex::cAnatomicalStructureDatabase* structures = demoBodyTest::sharedStructures();
        ASSERT_NE(structures, nullptr);
        structures->setAnatomicalTermDatabase(
            dynamic_cast<zebSomadex::cAnatomicalTermDatabase*>(readTiny("English.lproj/SomadexTerms.xml")));
        ASSERT_NE(structures->getAnatomicalTermDatabase(), nullptr);
        labels = dynamic_cast<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase*>(readTiny(demoBodyTest::LABELS));
        ASSERT_TRUE(labels);
        dataset = crossSectionTest::demoDataset();
        dataset->setColorTable(
            dynamic_cast<zebSomadex::cColorTable*>(readTiny("data/net.halvane.plm.synthetic/ColorTable.xml")));
        ASSERT_NE(dataset->getColorTable(), nullptr);
        dataset->setAnatomicalStructureIdentifiableObjectDatabase(labels);
        dataset->getIdentifiableObjectStateModel()->setAllAdded(true);

        menus = new cMenuInitializer();
        toolbar = new cToolbarInitializer();
        frame = new zebUI::cFrame(zebCore::cString("Pelorin"));
        // As wide as the cross sections need for their tool panels' buttons at one width: the
        // views have the room the pointer's walk covers.
        windowTest::setBounds(frame, 10, 10, 1180, 440);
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
        ASSERT_TRUE(gtkTest::awaited("the window key", [&] { return zebPlatform::KitApplication::shared().keyWindow() == kit; }));
        ASSERT_TRUE(onScreen->placed(*kit, ox, oy));
    }
    void TearDown() override
    {
        if (frame) {
            frame->getVisible()->set(false);
            frame->getDisplayable()->set(false);
        }
        if (application != nullptr) {
            zebCore::cObservablePropertyStore::getInstance()->remove(Pelorin::cObservedObjectType::CURRENT_DATASET);
            application->setMainWindow(nullptr);
            application->setUIManager(nullptr);
            application->setToolManager(nullptr);
            application->setDatasetManager(nullptr);
            store->remove(cObservedObjectType::CURRENT_DATASET);
        }
        manager = nullptr;
        frame = nullptr;
        toolbar = nullptr;
        menus = nullptr;
        dataset = nullptr;
        datasets = nullptr;
        labels = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        cStructureSteps::TearDown();
    }
    pelorinTest::cSettingsScope settings;
    anatomyTest::cPoolTest pool;
    cPelorin* application = nullptr;
    zebCore::cObservablePropertyStore* store = nullptr;
    tPointer<cDatasetManager> datasets;
    tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> labels;
    tPointer<cPelorinDataset> dataset;
    tPointer<cMenuInitializer> menus;
    tPointer<cToolbarInitializer> toolbar;
    tPointer<zebUI::cFrame> frame;
    tPointer<cUIManager> manager;
    zebUI::cMacWindow* kit = nullptr;
    int ox = 0, oy = 0;
};


TEST_F(MainWindowIdentificationSmoke, PointingNamesAStructureTheIndexFindsItAndItsButtonHighlightsIt)
{
    pointFindAndHighlight(manager, dataset);
}

// The same in Pelorin's own main window, over the installed demo body.
class PelorinIdentificationSmoke : public cStructureSteps<pelorinOnScreen::cPelorinWindowSuite>
{
};

TEST_F(PelorinIdentificationSmoke, PointingNamesAStructureTheIndexFindsItAndItsButtonHighlightsIt)
{
    ASSERT_NE(application->getMainWindow(), nullptr);
    ASSERT_NE(application->getUIManager(), nullptr);
    ASSERT_NE(application->getDatasetManager(), nullptr);
    cPelorinDataset* dataset = application->getDatasetManager()->getCurrentDataset();
    ASSERT_NE(dataset, nullptr);
    pointFindAndHighlight(application->getUIManager(), dataset);
}

} // namespace mainWindowIdentificationSmoke

#endif

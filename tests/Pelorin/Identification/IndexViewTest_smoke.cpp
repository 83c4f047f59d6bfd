// On screen: the index view in a window shown by the GTK presenter on an Xvfb server of its own,
// over a small named body, driven by XTest as a user would: letters typed into the search field
// narrow the structure index, a click selects a row, and its "Add & Highlight" button shows and
// highlights the structure in the dataset's state model.

#ifdef ZEB_HAVE_GTK

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "Gtk/support/MainLoopWait.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTableView.h"
#include "Somadex/support/AnatomyTestSupport.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/support/WindowTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace indexViewSmokeTest {

// Synthetic key presses and clicks go to the X server over a separate connection, come back
// through the presenter as ordinary input, and their effect is then read from the view's own lists
// and from the dataset. Two small helpers send keystrokes and wait for a condition; the single
// test builds the data, shows the window, drives it and takes it down. Because input is handled
// asynchronously, a step that depends on an earlier event first waits for that event's visible
// result. The data must be current and the window painted before any screen position is worked
// out.
void type(Display* display, const char* text)
{
    for (const char* c = text; *c != 0; ++c) {
        // A single letter or digit is its own keysym name, but a space or punctuation mark is not.
        // No Shift is sent either, so an upper-case letter would arrive as lower case.
        const KeySym key = XStringToKeysym(std::string(1, *c).c_str());
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, 0);
    }
    // Xlib buffers requests on this connection; unflushed keys could stay here while the test
    // waits for their effect.
    XFlush(display);
}

// A plain check straight after sending an event could run before the event has been handled, so
// expected effects are polled through here.
bool waitFor(const std::function<bool()>& done)
{
    return gtkTest::waitOnMainLoop(done);
}


TEST(IndexViewSmoke, TypingNarrowsTheIndexAndItsButtonHighlightsTheChosenStructure)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    anatomyTest::cPoolTest pool;
    {
        // The inner block makes the settings scope and the tPointers below end before the pool,
        // and the pool ends before the screen.
        pelorinTest::cSettingsScope settings;
        cPelorin* application = cPelorin::getInstance();
        ASSERT_NE(application, nullptr);
        zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
        tPointer<cDatasetManager> datasets(new cDatasetManager());
        store->addSource(cObservedObjectType::CURRENT_DATASET, datasets, cDatasetManager::CURRENT_DATASET_PROPERTY);

        // The anatomy tests' body, named: 2 is the lung (labels 10 and 11).
        anatomyTest::sBody body = anatomyTest::makeBody();
        auto* names = new zebCore::cArrayList<zebSomadex::cAnatomicalTerm*>(0);
        const char* const words[] = {"Trunk", "Lung", "Heart", "Ribs", "Column", "Atlas", "Axis", "Eye"};
        // The structure id picks both the name and the term id: 2 gives words[1], "Lung", as term
        // 1002. The loop bound has to match the number of words.
        for (int id = 1; id <= 8; ++id)
            names->add(new zebSomadex::cAnatomicalTerm(1000 + id, zebCore::cString(words[id - 1]), zebCore::cString()));
        auto* terms = new zebSomadex::cAnatomicalTermDatabase();
        terms->setAnatomicalTerms(names);
        body.structures->setAnatomicalTermDatabase(terms);
        tPointer<cPelorinDataset> dataset(new cPelorinDataset());
        dataset->setAnatomicalStructureIdentifiableObjectDatabase(body.labels);
        crossSectionTest::makeCurrentDataset(datasets, dataset);

        tPointer<zebUI::cFrame> frame(new zebUI::cFrame(zebCore::cString("Structures")));
        windowTest::setBounds(frame.get(), 60, 60, 360, 402);
        tPointer<cIndexView> index(new cIndexView());
        windowTest::setBounds(index.get(), 0, 0, 360, 380);
        frame->getComponents()->add(index.get());
        frame->getDisplayable()->set(true);
        frame->getVisible()->set(true);
        const zebPlatform::KitWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
        ASSERT_NE(kit, nullptr);
        int ox = 0, oy = 0;
        // The content origin is asked for only after a first paint. Every click below adds ox and
        // oy, so the window must not move from here on.
        ASSERT_TRUE(waitFor([&] { return screen.presenter->paintCount() > 0 && screen.presenter->contentOrigin(*kit, ox, oy); }));
        // Window coordinates count y upwards and the screen counts it downwards, hence the
        // subtraction from this height: with a height of 380, a point at y 350 lies 30 below the
        // content's top.
        const double height = kit->contentView()->bounds().size.height;
        // The centre of a component's view on the screen.
        auto centreOf = [&](zebPlatform::KitView* view, int& x, int& y) {
            const zebPlatform::KitRect r = view->bounds();
            const zebPlatform::KitPoint w = view->convertPointToView({r.size.width / 2, r.size.height / 2}, nullptr);
            x = ox + static_cast<int>(w.x);
            y = oy + static_cast<int>(height - w.y);
        };
        Display* display = XOpenDisplay(screen.server.display().c_str());
        ASSERT_NE(display, nullptr);

        cAnatomicalStructureIdentifiableObjectDatabaseView* structures = index->getStructureDatabaseView();
        // The unfiltered count is the baseline that shows the later two rows come from the typing.
        ASSERT_EQ(structures->getFilteredList()->size(), 10);
        int x = 0, y = 0;
        centreOf(index->getSearchField(0)->getNativeComponent()->getNativeView().get(), x, y);
        gtkTest::clickAt(display, x, y);
        // The user types once the field shows it is being edited (the window manager may hold
        // the click a moment, the keys not).
        ASSERT_TRUE(waitFor([&] {
            auto* field = dynamic_cast<zebPlatform::KitTextField*>(
                index->getSearchField(0)->getNativeComponent()->getNativeView().get());
            return field != nullptr && field->currentEditor() != nullptr;
        }));
        type(display, "lun");
        // Of the eight names only "Lung" contains "lun" ("Column" has "lum"), and its labels 10
        // and 11 make the two rows.
        EXPECT_TRUE(waitFor([&] { return structures->getFilteredList()->size() == 2; }))
            << structures->getFilteredList()->size() << " rows for \"" << index->getSearchField(0)->getText()->toStdString()
            << "\"";

        // A click on the first row selects it; its button shows and highlights the structure.
        auto* table = dynamic_cast<zebUI::cNativeListPane*>(structures->getListPane()->getNativeComponent())->getTableView();
        ASSERT_NE(table, nullptr);
        // The filtered list and the native table are counted separately; the row's rectangle is
        // read only once the table has caught up.
        ASSERT_TRUE(waitFor([&] { return table->numberOfRows() == 2; }));
        const zebPlatform::KitRect row = table->rectOfRow(0);
        // The target is 20 units from the table's left edge, halfway down the first row. centreOf
        // would aim at the middle of the whole table, which may lie below both rows.
        const zebPlatform::KitPoint w = table->convertPointToView({20, row.minY() + row.size.height / 2}, nullptr);
        gtkTest::clickAt(display, ox + static_cast<int>(w.x), oy + static_cast<int>(height - w.y));
        EXPECT_TRUE(waitFor([&] { return structures->getListPane()->getSelectedList()->size() == 1; }));
        // A click on a button that is still disabled would have no effect, so the test waits for
        // it to be enabled.
        EXPECT_TRUE(waitFor([&] { return structures->getButton(2)->getEnabled()->get(); }));
        centreOf(structures->getButton(2)->getNativeComponent()->getNativeView().get(), x, y);
        gtkTest::clickAt(display, x, y);
        zebSomadex::cIdentifiableObjectStateModel<int>* states = dataset->getIdentifiableObjectStateModel();
        // Either label will do, since the test does not fix which of the two is in the first row.
        EXPECT_TRUE(waitFor([&] { return states->isSelected(10) || states->isSelected(11); }))
            << "the lung is highlighted";
        // This means something only after the wait above, when the click has already had its
        // effect.
        EXPECT_FALSE(states->isAdded(16)) << "the eye stays as it was";

        XCloseDisplay(display);
        frame->getVisible()->set(false);
        frame->getDisplayable()->set(false);
        frame->getComponents()->clear();
        // The store's entry is removed before the test lets go of the dataset manager registered
        // as its source.
        store->remove(cObservedObjectType::CURRENT_DATASET);
        datasets = nullptr;
        zebCore::cTypedSingletonFactory<zebCore::cApplication>::deleteInstance();
        zebCore::cTypedSingletonFactory<zebCore::cNativeApplication>::deleteInstance();
    }
}

} // namespace indexViewSmokeTest

#endif

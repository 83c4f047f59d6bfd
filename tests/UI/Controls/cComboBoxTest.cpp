// Combo boxes: the model, its adaptor and its peer on a kit pop-up button, chosen by the
// menu and by typing.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cComboBoxListener.h"
#include "UI/Controls/cMacComboBoxActionTarget.h"
#include "UI/Controls/cNativeComboBox.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cComboBox;
using Items = std::vector<std::string>;
using tList = zebCore::cSelectionList<zebCore::cObject*>;

namespace {

// Formats a string in capitals.
class cShouting : public zebCore::cStringFormatter
{
public:
    // Reports the base formatter's class, as this test formatter has none of its own.
    const zebCore::cClass* getClass() const override { return zebCore::cStringFormatter::getClass(); }
    cString format(const zebCore::cObject* object) const override
    {
        // A null object gives an empty string instead of being dereferenced; otherwise "a" becomes
        // "A", which makes a change of formatter visible in the item titles.
        return object != nullptr ? object->toString().toUpperCase() : cString();
    }
};

class cComboLog : public zebUI::cComboBoxListener
{
public:
    // The two callbacks are controlled by separate switches on the adaptor, so an entry appears
    // only if its switch is on.
    void stringFormatterChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("formatter"); }
    void listAdded(zebCore::cListEvent<zebCore::cObject*>*) override { calls.push_back("added"); }
    std::vector<std::string> calls;
};

class ComboBoxTest : public UiFixture
{
protected:
    // The combo box is added to the root but not shown. Each test calls show() itself, and so
    // decides whether the list is filled before or after the view exists.
    void SetUp() override
    {
        UiFixture::SetUp();
        combo = new cComboBox();
        setBounds(combo.get(), 10, 10, 100, 22);
        add(root.get(), combo.get());
    }
    // Lets go of the combo box before the base fixture tears down the tree it was added to.
    void TearDown() override
    {
        combo = nullptr;
        UiFixture::TearDown();
    }
    // Asks the combo box each time instead of keeping the pointer, so it gives the current list
    // after setSelectionList().
    tList* list() const { return combo->getSelectionList(); }
    void addNames(const std::vector<const char*>& names)
    {
        for (const char* name : names)
            list()->add(new cString(name));
    }
    // Usable only while the view exists, that is after show(). The result is null if the view is
    // not a pop-up button.
    zebPlatform::KitPopUpButton* button() const
    {
        return dynamic_cast<zebPlatform::KitPopUpButton*>(combo->getNativeComponent()->getNativeView().get());
    }
    // Reads the titles from the kit button and not from the model, so comparing them checks that
    // the peer passed the list on.
    Items items() const
    {
        Items out;
        for (int i = 0; i < button()->numberOfItems(); ++i)
            out.push_back(button()->itemTitleAtIndex(i));
        return out;
    }
    // The chooser stands in for the user and has to be installed before the click, because the
    // click opens the menu that asks it. The point (20, 11) is halfway down a box of 100 by 22.
    void choose(int index)
    {
        presenter->setMenuChooser([index](zebPlatform::KitMenu& menu) { return menu.itemAtIndex(index); });
        zebPlatform::KitInput::click(*window, at(combo.get(), 20, 11));
    }

    tPointer<cComboBox> combo;
};

} // namespace

TEST_F(ComboBoxTest, ANewComboBoxHasAnEmptyListAndTheObjectsOwnTexts)
{
    EXPECT_EQ(list()->getSize()->get(), 0);
    EXPECT_NE(dynamic_cast<zebCore::cObjectToStringFormatter*>(combo->getStringFormatter()), nullptr);
    // A null list is refused, whereas a null formatter is accepted and replaced. The reflective
    // setter below keeps the same difference for a value of the wrong type: false for the list,
    // true and a default formatter for the formatter.
    EXPECT_FALSE(combo->setSelectionList(nullptr));
    // A null formatter stands for a new one of the objects' own texts.
    EXPECT_TRUE(combo->setStringFormatter(nullptr));
    EXPECT_NE(dynamic_cast<zebCore::cObjectToStringFormatter*>(combo->getStringFormatter()), nullptr);
    EXPECT_EQ(combo->getPropertyValue(cComboBox::SELECTION_LIST_PROPERTY), list());
    EXPECT_FALSE(combo->setPropertyValue(cComboBox::SELECTION_LIST_PROPERTY, new cString("x")));
    EXPECT_TRUE(combo->setPropertyValue(cComboBox::STRING_FORMATTER_PROPERTY, new cString("x")));
    EXPECT_NE(dynamic_cast<zebCore::cObjectToStringFormatter*>(combo->getStringFormatter()), nullptr);
    show();
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->numberOfItems(), 0);
    EXPECT_FALSE(button()->pullsDown());
    EXPECT_NE(dynamic_cast<zebUI::cMacComboBoxActionTarget*>(button()->target().get()), nullptr);
}

TEST_F(ComboBoxTest, TheFrameLeavesTheBezelRoomAndTheSizesAre22High)
{
    // Added before show(), so the sizes taken when the view is made already include these names.
    addNames({"Axial", "Coronal", "Sagittal"});
    show();
    const zebPlatform::KitRect frame = button()->frame();
    // The qualified call bypasses any override in the combo box's peer and gives the plain frame,
    // from which the bezel's share is measured: 4 off y, 3 more in width and 6 more in height, so
    // 100 by 22 grows to 103 by 28.
    const zebPlatform::KitRect model = combo->getNativeComponent()->cNativeComponent::modelBoundsToFrame();
    EXPECT_EQ(frame, zebPlatform::KitRect(model.minX(), model.minY() - 4, model.size.width + 3, model.size.height + 6));
    const int cell = static_cast<int>(button()->cell()->cellSize().width);
    // The width follows the widest name, "Sagittal", and not the selected one, so the button need
    // not grow when another item is chosen.
    EXPECT_EQ(cell, static_cast<int>(
                        zebPlatform::KitMetrics::popUpButtonCellSize("Sagittal", zebPlatform::KitMetrics::controlFont()).width));
    EXPECT_EQ(combo->getBounds()->getPreferredSize()->x, cell);
    EXPECT_EQ(combo->getBounds()->getPreferredSize()->y, 22);
    const auto* peer = combo->getNativeComponent();
    // INT_MAX leaves the width without an upper limit, while minimum and maximum both fix the
    // height at 22.
    EXPECT_EQ((std::vector<int>{peer->getNativeMinimumSize()->x, peer->getNativeMinimumSize()->y,
                                peer->getNativeMaximumSize()->x, peer->getNativeMaximumSize()->y}),
              (std::vector<int>{cell, 22, INT_MAX, 22}));
    EXPECT_EQ(items(), (Items{"Axial", "Coronal", "Sagittal"}));
    EXPECT_EQ(button()->indexOfSelectedItem(), list()->getSelectedIndex()->get());
}

TEST_F(ComboBoxTest, TheItemsFollowTheListAndTheFormatter)
{
    show();
    // Filled after show() this time, so the titles can only come from the list's events.
    addNames({"a", "b", "c"});
    EXPECT_EQ(items(), (Items{"a", "b", "c"}));
    list()->add(new cString("d"));
    // Removing through the underlying list goes around the selection list, and the button must
    // follow all the same.
    zebCore::cArrayList<zebCore::cObject*>* underlying = dynamic_cast<zebCore::cArrayList<zebCore::cObject*>*>(
        list()->getUnderlyingList());
    ASSERT_NE(underlying, nullptr);
    // The higher index goes first so the lower one stays valid: a, b, c, d becomes a, b, d and
    // then a, d.
    underlying->removeAt(2);
    underlying->removeAt(1);
    EXPECT_EQ(items(), (Items{"a", "d"}));
    list()->set(1, new cString("e"));
    EXPECT_EQ(items(), (Items{"a", "e"}));
    combo->setStringFormatter(new cShouting());
    EXPECT_EQ(items(), (Items{"A", "E"}));
    // The selected index follows; -1 and indices past the items leave the button alone.
    list()->getSelectedIndex()->set(1);
    EXPECT_EQ(button()->indexOfSelectedItem(), 1);
    // Moves only the button, so that button and model differ. When the model then goes to -1, the
    // button staying at 0 shows that -1 is ignored and not taken as a selection.
    button()->selectItemAtIndex(0);
    list()->getSelectedIndex()->set(-1);
    EXPECT_EQ(button()->indexOfSelectedItem(), 0);
    // Objects whose text changed are titled again on request; the selection stays.
    combo->refreshItems();
    EXPECT_EQ(items(), (Items{"A", "E"}));
    // The model's index is still -1 here, so the selection was kept from the button itself and not
    // read again from the list.
    EXPECT_EQ(button()->indexOfSelectedItem(), 0);
}

TEST_F(ComboBoxTest, AnotherListIsShownAtOnceAndAListFilledWithoutAViewWhenItIsMade)
{
    addNames({"a", "b"});
    show();
    window->makeKeyWindow();
    // Held by the test because it is used after being handed over, both to add items and to read
    // the selected index.
    tPointer<tList> next(new tList());
    next->add(new cString("x"));
    combo->setSelectionList(next.get());
    // The old items would offer "a" for the new list's "x".
    EXPECT_EQ(items(), (Items{"x"}));
    EXPECT_EQ(button()->indexOfSelectedItem(), 0);
    // The peer must have moved its listening to the new list, or this item would not appear.
    next->add(new cString("y"));
    EXPECT_EQ(items(), (Items{"x", "y"}));
    choose(1);
    // The choice made in the menu is written to the new list's index, not to that of the list it
    // replaced.
    EXPECT_EQ(next->getSelectedIndex()->get(), 1);
    // A list emptied and filled while no view exists shows when the view is made.
    root->getDisplayable()->set(false);
    // With the root not displayable there is no view to receive these changes, so the titles below
    // must be read from the list when the view is made again.
    next->clear();
    next->add(new cString("p"));
    next->add(new cString("q"));
    root->getDisplayable()->set(true);
    EXPECT_EQ(items(), (Items{"p", "q"}));
}

TEST_F(ComboBoxTest, AChoiceByTheMenuOrByTypingSetsTheSelectedIndex)
{
    addNames({"Axial", "Coronal", "Sagittal", "Oblique"});
    show();
    window->makeKeyWindow();
    choose(2);
    EXPECT_EQ(list()->getSelectedIndex()->get(), 2);
    EXPECT_EQ(button()->titleOfSelectedItem(), "Sagittal");
    // Typing: the button has the focus after the press.
    zebPlatform::KitInput::keyDown(*window, "o");
    // "o" selects the item that begins with it, "Oblique" at index 3, regardless of case.
    EXPECT_EQ(list()->getSelectedIndex()->get(), 3);
    // U+F700 is the code AppKit uses for the up arrow key, so the selection moves from 3 back to
    // 2.
    zebPlatform::KitInput::keyDown(*window, "\uF700");
    EXPECT_EQ(list()->getSelectedIndex()->get(), 2);
}

TEST_F(ComboBoxTest, ARefusedChoiceSpringsBack)
{
    addNames({"Axial", "Coronal", "Sagittal"});
    show();
    window->makeKeyWindow();
    // Set before the vetoing listener is added, as this change has to go through to give the
    // choice a known value to return to.
    list()->getSelectedIndex()->set(0);
    std::vector<changeRecord::sRecord> seen;
    changeRecord::cRecorder veto(&seen);
    veto.mVeto = true;
    list()->getSelectedIndex()->addVetoableChangeListener(&veto);
    // The button has already taken the choice when the model refuses it, so the peer must set the
    // button back from the model; otherwise it would show "Coronal" while the index is 0.
    choose(1);
    EXPECT_EQ(list()->getSelectedIndex()->get(), 0);
    EXPECT_EQ(button()->indexOfSelectedItem(), 0);
    // The listener is a local variable and the list outlives it, so it must be removed before the
    // test ends.
    list()->getSelectedIndex()->removeVetoableChangeListener(&veto);
}

TEST_F(ComboBoxTest, TheAdaptorFollowsTheCurrentListAndTheFormatterBit)
{
    tPointer<cComboLog> adaptor(new cComboLog());
    // Switched on before the combo box is set, so the adaptor has to apply the switch when it
    // attaches to the list.
    adaptor->setListensToAdded(true);
    adaptor->setComboBox(combo.get());
    EXPECT_EQ(adaptor->getSelectionList(), list());
    list()->add(new cString("a"));
    combo->setStringFormatter(new cShouting());
    // The formatter was replaced too, but its switch is still off, so only the added item is
    // logged.
    EXPECT_EQ(adaptor->calls, (std::vector<std::string>{"added"}));
    adaptor->setStringFormatterListenerEnabled(true);
    combo->setStringFormatter(nullptr);
    // Keeps the first list alive after it is replaced, so an item can still be added to it to show
    // that the adaptor no longer listens there.
    tPointer<tList> old(list());
    combo->setSelectionList(new tList());
    EXPECT_EQ(adaptor->getSelectionList(), list());
    old->add(new cString("stale"));
    EXPECT_EQ(adaptor->calls, (std::vector<std::string>{"added", "formatter"}));
    // Detaching from the combo box also drops the list the adaptor had found through it.
    adaptor->setComboBox(nullptr);
    EXPECT_EQ(adaptor->getSelectionList(), nullptr);
}

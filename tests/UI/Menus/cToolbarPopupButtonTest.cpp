// Toolbar popup buttons: the model, its adaptor and the kit pop-up button of its peer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/Presenter.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Menus/cNativeToolbar.h"
#include "UI/Menus/cNativeToolbarPopupButton.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarPopupButton.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/MenuTestSupport.h"

using namespace zebUI;
using namespace menuTest;
using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// Logs the adaptor's callbacks with the indices they name.
class cPopupLog : public cToolbarPopupButtonListener, public uiTest::sCallbackLog
{
public:
    void selectedIndexChanged(zebCore::cPropertyChangeEvent*) override { add("selected"); }
    // The index is written with the name, so the log shows which choice was reported and not just
    // that one was.
    void buttonEnabledChanged(const int& index, zebCore::cPropertyChangeEvent*) override
    {
        names.push_back("enabled " + std::to_string(index));
    }
    void buttonTextChanged(const int& index, zebCore::cPropertyChangeEvent*) override
    {
        names.push_back("text " + std::to_string(index));
    }
    void buttonsChanged() override { add("buttons"); }
};

// Fixture for popup buttons. One listener hears every choice made here, so a test can tell from
// its log which choice fired and how often.
class ToolbarPopupButtonTest : public MenuFixture
{
protected:
    // A popup button with choices of those texts, each heard by `heard`.
    cToolbarPopupButton* popupWith(std::initializer_list<const char*> texts)
    {
        auto* popup = new cToolbarPopupButton();
        for (const char* text : texts)
            popup->getButtons()->add(choice(text));
        return popup;
    }
    cToolbarButton* choice(const char* text)
    {
        tPointer<cToolbarButton> button(new cToolbarButton(cString(text)));
        // The listener is added before the choice joins a list, so whatever makes it fire later is
        // heard.
        button->addActionEventListener(heard.get());
        return button.get();
    }
    // Shows it in a toolbar and answers its peer.
    cNativeToolbarPopupButton* show(cToolbarPopupButton* popup,
                                    const cToolbarDisplayMode* mode = cToolbarDisplayMode::TEXT_AND_SMALL_ICON.get())
    {
        // The toolbar is kept in the fixture, so it lives on after this call while the test uses
        // the peer. Another show replaces it.
        toolbar = new cToolbar();
        toolbar->setDisplayMode(mode);
        toolbar->getItems()->add(popup);
        toolbar->getDisplayable()->set(true);
        // Null if the peer is of another type.
        return dynamic_cast<cNativeToolbarPopupButton*>(popup->getNativeToolbarItem());
    }
    // Writes each menu item as its title, its tag, then " on" if ticked and " off" if disabled.
    // The tag is the choice's index in the model, or -1 for a face or no-selection title, so
    // "Bones 1 on" is choice 1, ticked.
    static std::vector<std::string> items(const cNativeToolbarPopupButton* peer)
    {
        std::vector<std::string> out;
        for (const auto& item : peer->getPopUpButton()->menu()->items())
            out.push_back(item->separator ? "-"
                                          : item->title + " " + std::to_string(item->tag) +
                                                (item->state == zebPlatform::KitMenuItemState::ON ? " on" : "") +
                                                (item->enabled ? "" : " off"));
        return out;
    }
    // A fresh fixture is made for each test, so the log starts empty.
    tPointer<cHeard> heard{new cHeard()};
    tPointer<cToolbar> toolbar;
};

} // namespace

// Checks what a popup button starts with, and which setters refuse a value or tell the listeners.
TEST_F(ToolbarPopupButtonTest, ANewPopupButtonAndItsSetters)
{
    tPointer<cToolbarPopupButton> popup(new cToolbarPopupButton());
    EXPECT_EQ(popup->getButtonType(), cToolbarPopupButtonType::POP_UP.get());
    EXPECT_EQ(popup->getButtons()->size(), 0);
    // -1 stands for no choice throughout the model.
    EXPECT_EQ(popup->getSelectedIndex()->get(), -1);
    EXPECT_EQ(popup->getNoSelectionTitle(), nullptr);
    EXPECT_TRUE(popup->getTitle()->isEmpty());
    // The peer is there from the start, before any toolbar shows the button.
    EXPECT_NE(popup->getNativeToolbarItem(), nullptr);
    tPointer<cPropertyNames> names(new cPropertyNames());
    popup->addPropertyChangeListener(names.get());
    // Setting the number object it already has is accepted but is no change, so nothing is told.
    EXPECT_TRUE(popup->setSelectedIndex(popup->getSelectedIndex()));
    // The index and the list must exist, so null is refused for both. The no-selection title may
    // be null, which means there is none.
    EXPECT_FALSE(popup->setSelectedIndex(nullptr));
    EXPECT_FALSE(popup->setButtons(nullptr));
    EXPECT_TRUE(popup->setNoSelectionTitle(new cString("---")));
    // Covers all four setters above, including the new title, which is accepted without an
    // announcement.
    EXPECT_TRUE(names->names.empty());
    EXPECT_TRUE(popup->setButtonType(cToolbarPopupButtonType::PULL_DOWN.get()));
    EXPECT_EQ(names->names, (std::vector<std::string>{"button type"}));
    EXPECT_EQ(cToolbarPopupButtonType::getValues()->getCount(), 2);
    EXPECT_EQ(cToolbarPopupButtonType::getValues()->get(0), cToolbarPopupButtonType::POP_UP.get());
}

// The adaptor must move its listeners whenever the index number, a choice's flag or the list is
// replaced, and let go of the old ones.
TEST_F(ToolbarPopupButtonTest, TheAdaptorFollowsTheIndexNumberAndEveryChoiceByIndex)
{
    tPointer<cToolbarPopupButton> popup(popupWith({"a", "b"}));
    tPointer<cPopupLog> log(new cPopupLog());
    // The gate is opened before the popup button is attached, and it must hold for it all the
    // same.
    log->setSelectedIndexListenerEnabled(true);
    log->setToolbarPopupButton(popup.get());
    ASSERT_NE(log->getButtonListeners(), nullptr);
    // One listener for each choice, which is how a callback knows its index.
    EXPECT_EQ(log->getButtonListeners()->size(), 2);
    popup->getSelectedIndex()->set(1);
    tPointer<zebCore::cNumber<int>> shared(new zebCore::cNumber<int>(0));
    // Keeps the first number alive after it is replaced, so that a change of it can be tried
    // below.
    tPointer<zebCore::cNumber<int>> old(popup->getSelectedIndex());
    popup->setSelectedIndex(shared.get());
    old->set(0);
    shared->set(1);
    // Three reports from four changes: the first number set to 1, the new number put in, and the
    // new number set to 1. Setting the old number in between must not be heard.
    EXPECT_EQ(log->names, (std::vector<std::string>{"selected", "selected", "selected"}));
    // Bits 1 and 2 gate the choices' callbacks.
    log->names.clear();
    // Made while the gate for enabled changes is still closed, so it leaves no entry.
    popup->getButtons()->get(1)->getEnabled()->set(false);
    log->setButtonEnabledListenerEnabled(true);
    log->setButtonTextListenerEnabled(true);
    // The flag was already false, but a new object is put in its place, and that counts as a
    // change of choice 1.
    popup->getButtons()->get(1)->setEnabled(new cBoolean(false));
    // Here the text is changed in place, so replaced objects and changed values are both covered.
    popup->getButtons()->get(0)->getText()->set(cString("A"));
    EXPECT_EQ(log->names, (std::vector<std::string>{"enabled 1", "text 0"}));
    // A choice appended is followed at its own index.
    log->names.clear();
    // Appending is reported as a change of the list, and the new choice is then followed as number
    // 2 without attaching the adaptor again.
    popup->getButtons()->add(choice("c"));
    popup->getButtons()->get(2)->getText()->set(cString("C"));
    EXPECT_EQ(log->names, (std::vector<std::string>{"buttons", "text 2"}));
    // With bit 0 clear, no change of the index is told; set again, it follows the current number.
    log->names.clear();
    // Closing and opening the gate must not report anything by itself. Only the last set, made
    // after it is open again, gives an entry.
    log->setSelectedIndexListenerEnabled(false);
    shared->set(0);
    log->setSelectedIndexListenerEnabled(true);
    shared->set(2);
    EXPECT_EQ(log->names, (std::vector<std::string>{"selected"}));
    // The popup button's end leaves the adaptor without button listeners.
    cToolbarPopupButton* raw = popup.get();
    // Drops the test's hold on the popup button. The pool is recycled next, so that the object is
    // gone when the adaptor is asked.
    popup = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    (void)raw;
    // The adaptor was not told to detach, but it no longer points to the popup button or keeps
    // listeners for its choices.
    EXPECT_EQ(log->getToolbarPopupButton(), nullptr);
    EXPECT_EQ(log->getButtonListeners(), nullptr);
}

// The menu can hold more items than the model has choices, so the peer shifts indices by what
// stands in front of them.
TEST_F(ToolbarPopupButtonTest, IndicesMapBetweenTheModelAndTheMenu)
{
    tPointer<cToolbarPopupButton> popup(popupWith({}));
    // The mapping depends on the type and the title, so the peer is used here without a toolbar or
    // a kit button.
    auto* peer = dynamic_cast<cNativeToolbarPopupButton*>(popup->getNativeToolbarItem());
    ASSERT_NE(peer, nullptr);
    struct sCase
    {
        const cToolbarPopupButtonType* type;
        bool title;
        // Pairs of model and menu indices. A plain pop-up shifts nothing. A plain pull-down has
        // its face first, so 3 becomes 4. A title and its separator shift by two, so 3 becomes 5,
        // and in a pull-down the title is the face, which adds nothing more.
        std::vector<int> model, native;
    } cases[] = {
        {cToolbarPopupButtonType::POP_UP.get(), false, {-1, 0, 3}, {-1, 0, 3}},
        {cToolbarPopupButtonType::PULL_DOWN.get(), false, {-1, 0, 3}, {0, 1, 4}},
        {cToolbarPopupButtonType::POP_UP.get(), true, {-1, 0, 3}, {0, 2, 5}},
        {cToolbarPopupButtonType::PULL_DOWN.get(), true, {-1, 0, 3}, {0, 2, 5}},
    };
    for (const sCase& c : cases) {
        // Type and title are both set for each row, because the same popup button goes through the
        // whole table.
        popup->setButtonType(c.type);
        popup->setNoSelectionTitle(c.title ? new cString("---") : nullptr);
        for (std::size_t i = 0; i < c.model.size(); ++i) {
            EXPECT_EQ(peer->toNativeIndex(c.model[i]), c.native[i]);
            // Mapping back has to give the model index again, -1 included.
            EXPECT_EQ(peer->toModelIndex(c.native[i]), c.model[i]);
        }
    }
    popup->setNoSelectionTitle(new cString("---"));
    // Menu index 1 is the separator after the title. It belongs to no choice and so maps to -1.
    EXPECT_EQ(peer->toModelIndex(1), -1);
}

// Follows a plain pop-up from both sides: the user's choice changes the model and fires, while the
// model's change only moves the selection.
TEST_F(ToolbarPopupButtonTest, APopUpListsItsChoicesAndAChoiceSelectsAndFires)
{
    tPointer<cToolbarPopupButton> popup(popupWith({"Skin", "Bones", "Organs"}));
    // Set before the button is shown, so the menu must be built with its tick on Bones.
    popup->getSelectedIndex()->set(1);
    cNativeToolbarPopupButton* peer = show(popup.get());
    ASSERT_TRUE(peer->getPopUpButton());
    EXPECT_EQ(items(peer), (std::vector<std::string>{"Skin 0", "Bones 1 on", "Organs 2"}));
    EXPECT_EQ(peer->getPopUpButton()->indexOfSelectedItem(), 1);
    // Without a face or title, menu and model indices are the same.
    EXPECT_EQ(peer->getNativeIndex()->get(), 1);
    EXPECT_FALSE(peer->getPopUpButton()->pullsDown());
    // The first item of a pop-up is a real choice, so it is not hidden as a pull-down's face is.
    EXPECT_FALSE(peer->getPopUpButton()->itemAtIndex(0)->hidden);
    // Sized to fit its widest item.
    const auto& view = peer->getPopUpButton();
    // The model's sizes are whole numbers, so the frame's width is cut to an int before it is
    // compared.
    EXPECT_EQ(popup->getMinimumSize()->x, int(view->frame().size.width));
    EXPECT_EQ(popup->getMaximumSize()->y, int(zebPlatform::KitToolbarPopUpButton::HEIGHT));
    // The user chooses: the shared index follows and the choice fires, once.
    peer->getPopUpButton()->chooseItemAtIndex(2);
    EXPECT_EQ(popup->getSelectedIndex()->get(), 2);
    // The choice fires by way of the listener on its own button, so the log names Organs and not
    // the popup button.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Organs"}));
    // Choosing the item that is already selected is no change, and the count below stays at 1.
    peer->getPopUpButton()->chooseItemAtIndex(2);
    EXPECT_EQ(heard->heard.size(), 1u);
    // The model chooses: the item is selected, nothing fires.
    popup->getSelectedIndex()->set(0);
    // The selection follows at once. The log still has its one entry, so a change made by the
    // program is not taken for the user's.
    EXPECT_EQ(peer->getPopUpButton()->indexOfSelectedItem(), 0);
    EXPECT_EQ(heard->heard.size(), 1u);
    // Disabled and renamed choices show so.
    popup->getButtons()->get(1)->getEnabled()->set(false);
    popup->getButtons()->get(2)->getText()->set(cString("Vessels"));
    // Both changes show in the menu without showing the toolbar again, and the tick stays on Skin.
    EXPECT_EQ(items(peer), (std::vector<std::string>{"Skin 0 on", "Bones 1 off", "Vessels 2"}));
    // Bones is disabled, so choosing it leaves the index at 0.
    peer->getPopUpButton()->chooseItemAtIndex(1);
    EXPECT_EQ(popup->getSelectedIndex()->get(), 0);
}

// With a title, "no choice" becomes an item the user can pick, and the choices begin at menu index
// 2.
TEST_F(ToolbarPopupButtonTest, ANoSelectionTitleStandsForNoChoice)
{
    tPointer<cToolbarPopupButton> popup(popupWith({"One", "Two"}));
    popup->setNoSelectionTitle(new cString("---"));
    cNativeToolbarPopupButton* peer = show(popup.get());
    // The model starts at -1, so the tick is on the title. The separator stands between it and the
    // choices.
    EXPECT_EQ(items(peer), (std::vector<std::string>{"--- -1 on", "-", "One 0", "Two 1"}));
    EXPECT_EQ(peer->getNativeIndex()->get(), 0);
    // Menu index 2 is two places behind the title and separator, so it is model index 0, "One".
    peer->getPopUpButton()->chooseItemAtIndex(2);
    EXPECT_EQ(popup->getSelectedIndex()->get(), 0);
    peer->getPopUpButton()->chooseItemAtIndex(0);
    EXPECT_EQ(popup->getSelectedIndex()->get(), -1);
    // Going back to the title set the index to -1 but fired nothing, as no choice belongs to it.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"One"}));
    // After another number object, the old one no longer reaches the peer.
    tPointer<zebCore::cNumber<int>> old(popup->getSelectedIndex());
    // A new number holding 1 is menu index 3, and the peer has to move there on the exchange
    // alone.
    popup->setSelectedIndex(new zebCore::cNumber<int>(1));
    EXPECT_EQ(peer->getPopUpButton()->indexOfSelectedItem(), 3);
    old->set(0);
    // The peer no longer listens to the old number. If it did, the 0 just set would have moved the
    // selection to 2.
    EXPECT_EQ(peer->getPopUpButton()->indexOfSelectedItem(), 3);
}

// A pop-up's tick is on the current choice, as the user or the model moves it: "---", a
// separator and the choices, as the information sets' chooser shows them.
TEST_F(ToolbarPopupButtonTest, APopUpsTickFollowsTheChoiceMadeByTheUserOrTheModel)
{
    tPointer<cToolbarPopupButton> popup(popupWith({"Overview", "English", "Latin"}));
    popup->setNoSelectionTitle(new cString("---"));
    popup->getSelectedIndex()->set(0);
    cNativeToolbarPopupButton* peer = show(popup.get());
    // A change and the menu expected after it. The steps run in order on the same button, each
    // starting from the state the last one left.
    struct Step
    {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> items;
    };
    // The user's steps use menu indices and the model's use choice indices: English is item 3 but
    // choice 1. In every expected list one item alone is ticked, so the old tick must go when the
    // new one comes.
    const Step steps[] = {
        {"as built", [] {}, {"--- -1", "-", "Overview 0 on", "English 1", "Latin 2"}},
        {"the user chooses English", [&] { peer->getPopUpButton()->chooseItemAtIndex(3); },
         {"--- -1", "-", "Overview 0", "English 1 on", "Latin 2"}},
        {"the model chooses Latin", [&] { popup->getSelectedIndex()->set(2); },
         {"--- -1", "-", "Overview 0", "English 1", "Latin 2 on"}},
        {"the user chooses ---", [&] { peer->getPopUpButton()->chooseItemAtIndex(0); },
         {"--- -1 on", "-", "Overview 0", "English 1", "Latin 2"}},
        {"another number holding Overview", [&] { popup->setSelectedIndex(new zebCore::cNumber<int>(0)); },
         {"--- -1", "-", "Overview 0 on", "English 1", "Latin 2"}},
    };
    for (const Step& step : steps) {
        // Names the step in a failure, since the same check serves all of them.
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(items(peer), step.items);
    }
}

// A pull-down puts a face in front of its choices. The tick moves among the choices below it, and
// the button's size comes from the face and the display mode.
TEST_F(ToolbarPopupButtonTest, APullDownMovesItsMarkAndSizesItsFace)
{
    for (const cToolbarDisplayMode* mode :
         {cToolbarDisplayMode::TEXT_AND_SMALL_ICON.get(), cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get()}) {
        tPointer<cToolbarPopupButton> popup(popupWith({"Male", "Female"}));
        popup->setButtonType(cToolbarPopupButtonType::PULL_DOWN.get());
        popup->getSelectedIndex()->set(0);
        cNativeToolbarPopupButton* peer = show(popup.get(), mode);
        // The face has no title here, so its line is an empty string, a space and the tag -1. The
        // choices follow from menu index 1.
        EXPECT_EQ(items(peer), (std::vector<std::string>{" -1", "Male 0 on", "Female 1"}));
        EXPECT_EQ(peer->getNativeIndex()->get(), 1);
        EXPECT_TRUE(peer->getPopUpButton()->pullsDown());
        // Without pictures only the margin of 16 is left as the width.
        EXPECT_EQ(popup->getMinimumSize()->x, 16);
        // The height depends on the display mode: 23 with large icons, 28 with small ones.
        EXPECT_EQ(popup->getMinimumSize()->y, mode == cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get() ? 23 : 28);
        popup->getSelectedIndex()->set(1);
        EXPECT_EQ(items(peer), (std::vector<std::string>{" -1", "Male 0", "Female 1 on"}));
        // The model moved the tick, so nothing has fired.
        EXPECT_TRUE(heard->heard.empty());
        // The face is never offered in the menu, so the user can't choose it: the menu on
        // screen leaves it out, and choosing it as the user would does nothing.
        zebPlatform::KitToolbarPopUpButton* button = peer->getPopUpButton().get();
        // The face stays in the item list at index 0, which the index mapping counts on, but is
        // hidden from the menu.
        EXPECT_TRUE(button->itemAtIndex(0)->hidden);
        EXPECT_FALSE(button->itemAtIndex(1)->hidden);
        button->chooseItemAtIndex(0);
        EXPECT_TRUE(heard->heard.empty());
        // The index was 1 before the face was chosen. Had the face counted as a choice it would
        // now be -1.
        EXPECT_EQ(popup->getSelectedIndex()->get(), 1);
    }
    // Without choices it is built all the same.
    tPointer<cToolbarPopupButton> empty(popupWith({}));
    empty->setButtonType(cToolbarPopupButtonType::PULL_DOWN.get());
    // With an empty list the face alone is built, and its width is the bare margin again.
    cNativeToolbarPopupButton* peer = show(empty.get());
    EXPECT_EQ(items(peer), (std::vector<std::string>{" -1"}));
    EXPECT_EQ(empty->getMinimumSize()->x, 16);
}

// The button is already on screen when its list changes, so the menu and the listeners behind it
// must follow the new choices.
TEST_F(ToolbarPopupButtonTest, ChoicesEmptiedAndAppendedAgainAreWhatTheMenuShowsAndFires)
{
    tPointer<cToolbarPopupButton> popup(popupWith({"Front", "Back"}));
    popup->setButtonType(cToolbarPopupButtonType::PULL_DOWN.get());
    cNativeToolbarPopupButton* peer = show(popup.get());
    // The application rebuilds its list of views.
    popup->getButtons()->clear();
    // The tags begin again at 0 with the first choice added after the clear, as the next check
    // shows.
    popup->getButtons()->add(choice("Left"));
    popup->getButtons()->add(choice("Right"));
    popup->getButtons()->add(choice("Top"));
    EXPECT_EQ(items(peer), (std::vector<std::string>{" -1", "Left 0", "Right 1", "Top 2"}));
    // Behind the face, menu index 3 is choice 2. That Top fires shows that the item leads to the
    // new choice and not to one of the cleared ones.
    peer->getPopUpButton()->chooseItemAtIndex(3);
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Top"}));
    EXPECT_EQ(popup->getSelectedIndex()->get(), 2);
    // A renamed new choice shows its name; a whole new list too.
    popup->getButtons()->get(1)->getText()->set(cString("Right side"));
    // Menu item 2 is choice 1, which is why its line ends in 1.
    EXPECT_EQ(items(peer).at(2), "Right side 1");
    // The list is filled before it is handed over, so setButtons alone has to build the menu from
    // it.
    tPointer<cToolbarPopupButton::tButtonList> other(new cToolbarPopupButton::tButtonList());
    other->add(choice("Inside"));
    popup->setButtons(other.get());
    EXPECT_EQ(items(peer), (std::vector<std::string>{" -1", "Inside 0"}));
    // Puts the button back to no choice, so that choosing Inside is sure to be a change and to
    // fire.
    popup->getSelectedIndex()->set(-1);
    peer->getPopUpButton()->chooseItemAtIndex(1);
    EXPECT_EQ(heard->heard.back(), "Inside");
}

// The items show each choice's full picture, while the face shows the small picture of the current
// one.
TEST_F(ToolbarPopupButtonTest, APullDownShowsTheCurrentChoicesSmallPictureOnItsFace)
{
    // The four widths all differ, so a width alone tells which picture an item has.
    cPictureBundle bundle({{"male", 32}, {"maleSmall", 24}, {"female", 30}, {"femaleSmall", 20}});
    tPointer<cToolbarPopupButton> popup(popupWith({"Male", "Female"}));
    // Gives each choice its picture by name before the button is shown.
    for (int i = 0; i < 2; ++i) {
        const char* name = i == 0 ? "male" : "female";
        popup->getButtons()->get(i)->setImageSet(
            new cImageButtonImageSet(zebCore::cStringBase(name), zebCore::cStringBase(""), zebCore::cStringBase(""),
                                     zebCore::cStringBase("")),
            true);
    }
    popup->setButtonType(cToolbarPopupButtonType::PULL_DOWN.get());
    popup->getSelectedIndex()->set(0);
    cNativeToolbarPopupButton* peer = show(popup.get());
    // Answers 0 if there is no item or no picture, so that a missing one fails the comparison
    // instead of being dereferenced.
    auto imageWidth = [&](int index) {
        const auto item = peer->getPopUpButton()->itemAtIndex(index);
        return item && item->image ? int(item->image->size().width) : 0;
    };
    // The face, then each choice with its picture.
    EXPECT_EQ(imageWidth(0), 24);
    // The choices have the pictures of 32 and 30, while the face above took the small one of 24
    // for the same choice, Male.
    EXPECT_EQ(imageWidth(1), 32);
    EXPECT_EQ(imageWidth(2), 30);
    // As wide as the first choice's picture and a margin.
    EXPECT_EQ(popup->getMinimumSize()->x, 32 + 16);
    // Menu index 2 is Female, and the face must change to her small picture, 20 wide.
    peer->getPopUpButton()->chooseItemAtIndex(2);
    EXPECT_EQ(imageWidth(0), 20);
    popup->getSelectedIndex()->set(0);
    // The face follows the model's change as it did the user's.
    EXPECT_EQ(imageWidth(0), 24);
}

// Tries every way of choosing on buttons that have no choices, both those made empty and those
// emptied while shown.
TEST_F(ToolbarPopupButtonTest, WithoutChoicesNeitherAChoiceNorAClickFiresAnything)
{
    const auto* popUp = cToolbarPopupButtonType::POP_UP.get();
    const auto* pullDown = cToolbarPopupButtonType::PULL_DOWN.get();
    struct sCase
    {
        const cToolbarPopupButtonType* type;
        bool title;
        // Shown with a chosen choice first, then emptied.
        bool emptied;
        // What the menu holds once there are no choices: nothing, the bare face, or the title and
        // its separator.
        std::vector<std::string> items;
        // The model's index at the end: -1 where there was no choice from the start, 0 where one
        // was chosen and then cleared away.
        int selectedAfter;
    } cases[] = {
        {popUp, false, false, {}, -1},
        {pullDown, false, false, {" -1"}, -1},
        {popUp, true, false, {"--- -1 on", "-"}, -1},
        {pullDown, true, false, {"--- -1", "-"}, -1},
        // Emptying the choices leaves the model's index as it was; a pull-down's face (its first
        // item, titled or not) is not in its menu, so nothing chosen there changes it either.
        {popUp, false, true, {}, 0},
        {pullDown, false, true, {" -1"}, 0},
        {pullDown, true, true, {"--- -1", "-"}, 0},
    };
    // A click shows the menu; here every item of it is chosen in turn.
    int shown = 0;
    auto presenter = std::make_shared<zebPlatform::NullPresenter>();
    zebPlatform::KitApplication::shared().setPresenter(presenter);
    // Stands in for the user: it counts the menus shown, performs every item in them and then
    // answers null, which means that nothing was chosen.
    presenter->setMenuChooser([&](zebPlatform::KitMenu& menu) {
        ++shown;
        for (int i = 0; i < menu.numberOfItems(); ++i)
            menu.performActionForItemAtIndex(i);
        return std::shared_ptr<zebPlatform::KitMenuItem>();
    });
    for (const sCase& c : cases) {
        // The trace names the type and the state of the row, such as " titled emptied", because
        // all rows share the checks below.
        SCOPED_TRACE(std::string(c.type->getName()->toStdString()) + (c.title ? " titled" : "") +
                     (c.emptied ? " emptied" : ""));
        // Both arms name the list type, since a bare braced list cannot stand in a conditional
        // expression.
        tPointer<cToolbarPopupButton> popup(popupWith(c.emptied ? std::initializer_list<const char*>{"Gone"}
                                                                : std::initializer_list<const char*>{}));
        popup->setButtonType(c.type);
        popup->setNoSelectionTitle(c.title ? new cString("---") : nullptr);
        if (c.emptied)
            popup->getSelectedIndex()->set(0);
        // Shown while "Gone" is still there and chosen, so the emptied rows clear a menu that has
        // already been built.
        cNativeToolbarPopupButton* peer = show(popup.get());
        // No assertion returns while the presenter is set.
        if (peer == nullptr || !peer->getPopUpButton()) {
            // Records the failure and goes on to the next row, so the presenter is still removed
            // after the loop.
            ADD_FAILURE() << "no pop-up button";
            continue;
        }
        if (c.emptied)
            popup->getButtons()->clear();
        EXPECT_EQ(items(peer), c.items);
        // The menus here have two items at most, so -1, 2 and 3 lie outside them and 0 and 1 cover
        // the title, face and separator.
        for (int index : {-1, 0, 1, 2, 3})
            peer->getPopUpButton()->chooseItemAtIndex(index);
        // Taken just before the click, so the difference of one belongs to the click and not to an
        // earlier row.
        const int before = shown;
        zebPlatform::KitEvent click;
        click.type = zebPlatform::KitEventType::LEFT_MOUSE_DOWN;
        peer->getPopUpButton()->mouseDown(click);
        // The click opens the menu even if there is nothing in it. Without this check, an unopened
        // menu would pass the ones below.
        EXPECT_EQ(shown, before + 1);
        EXPECT_TRUE(heard->heard.empty());
        EXPECT_EQ(popup->getSelectedIndex()->get(), c.selectedAfter);
        // Rows made without choices must look just as they did before. The titled pop-up, for one,
        // keeps the tick on its title.
        if (!c.emptied) {
            EXPECT_EQ(items(peer), c.items) << "a choice of no choice changed the menu";
        }
    }
    // The chooser refers to a local variable of this test, so the shared application must not keep
    // the presenter after it ends.
    zebPlatform::KitApplication::shared().setPresenter(nullptr);
}

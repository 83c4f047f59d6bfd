// The toolbar model, its entries and their native peers on the kit toolbar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Core/Events/cObservablePropertyStore.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitToolbar.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Menus/cNativeToolbar.h"
#include "UI/Menus/cNativeToolbarButton.h"
#include "UI/Menus/cNativeToolbarItem.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarListener.h"
#include "UI/Menus/cToolbarObservedObject.h"
#include "UI/Menus/cToolbarSpacer.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/MenuTestSupport.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using namespace menuTest;
using zebCore::cBoolean;
using zebCore::cString;
using zebPlatform::KitToolbar;
using zebPlatform::KitToolbarItem;
using zebTypes::tPointer;

namespace {

// These tests mostly show a toolbar without any window. The helpers stand in for the window's part
// by laying the band out at a fixed width, and turn kit items and enumerations into plain strings
// that can be compared as lists.
class ToolbarTest : public MenuFixture
{
protected:
    // Shows the toolbar and answers its kit toolbar, laid out 400 points wide.
    static KitToolbar& show(cToolbar* toolbar)
    {
        // The kit toolbar exists only while the toolbar is displayed, so it can be fetched only
        // after this line. The reference handed back must not be used once the toolbar is hidden
        // again.
        toolbar->getDisplayable()->set(true);
        KitToolbar& kit = *toolbar->getNativeToolbar()->getNativeToolbar();
        kit.layout(400);
        return kit;
    }
    // Copies the strings, so the list can still be compared after the kit toolbar it came from is
    // gone.
    static std::vector<std::string> identifiers(const KitToolbar& kit)
    {
        std::vector<std::string> out;
        for (const auto& item : kit.items())
            out.push_back(item->itemIdentifier());
        return out;
    }
    // Walks the values by index, so a comparison with the result checks the order of an
    // enumeration as well as its names.
    template <class E>
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (int i = 0; i < E::getValues()->getCount(); ++i)
            out.push_back(E::getValues()->get(i)->getName()->toStdString());
        return out;
    }
};

} // namespace

TEST_F(ToolbarTest, ANewToolbarAndItsEnumerations)
{
    tPointer<cToolbar> toolbar(new cToolbar());
    EXPECT_EQ(toolbar->getDisplayMode(), cToolbarDisplayMode::TEXT_AND_SMALL_ICON.get());
    EXPECT_EQ(toolbar->getLocation(), cToolbarLocation::TOOLBAR_TOP.get());
    EXPECT_FALSE(toolbar->getDisplayable()->get());
    EXPECT_EQ(toolbar->getItems()->size(), 0);
    EXPECT_NE(toolbar->getNativeToolbar(), nullptr);
    EXPECT_EQ(names<cToolbarDisplayMode>(),
              (std::vector<std::string>{"text only", "text and small icon", "text and large icon"}));
    EXPECT_EQ(names<cToolbarSpacerType>(), (std::vector<std::string>{"fixed", "flexible", "separator"}));
    EXPECT_EQ(names<cToolbarLocation>(), (std::vector<std::string>{"top", "bottom"}));
    EXPECT_EQ(names<cToolbarObservedObject>(), (std::vector<std::string>{"toolbar display mode"}));
}

TEST_F(ToolbarTest, SettersRefuseNullAndPublishTheDisplayMode)
{
    tPointer<cToolbar> toolbar(new cToolbar());
    tPointer<cPropertyNames> heard(new cPropertyNames());
    toolbar->addPropertyChangeListener(heard.get());
    // Setting the mode it already has succeeds but is no change, so no event follows; null is
    // refused outright. The empty list below covers both calls.
    EXPECT_TRUE(toolbar->setDisplayMode(toolbar->getDisplayMode()));
    EXPECT_FALSE(toolbar->setDisplayMode(nullptr));
    EXPECT_TRUE(heard->names.empty());
    EXPECT_TRUE(toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get()));
    EXPECT_EQ(heard->names, (std::vector<std::string>{"display mode"}));
    EXPECT_EQ(toolbar->getConstPropertyValue(cToolbar::DISPLAY_MODE_PROPERTY),
              cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
    // A change of mode goes two ways: to the toolbar's own listeners and into the shared store,
    // under the key for the toolbar display mode. The store is a single instance, so the value is
    // not tied to this toolbar.
    EXPECT_EQ(zebCore::cObservablePropertyStore::getInstance()->getAnyValue(
                  cToolbarObservedObject::TOOLBAR_DISPLAY_MODE.get()),
              cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
    tPointer<cToolbar::tItemList> other(new cToolbar::tItemList());
    EXPECT_TRUE(toolbar->setItems(other.get()));
    EXPECT_FALSE(toolbar->setItems(nullptr));
    EXPECT_EQ(toolbar->getItems(), other.get());
    // Still the one event from the display mode: exchanging the item list is not announced to
    // property listeners.
    EXPECT_EQ(heard->names.size(), 1u);
    zebCore::cBoolean* displayable = toolbar->getDisplayable();
    // Setting by property name checks the type. A string is no boolean, so the call answers false
    // and the old object stays in place, which the pointer comparison below proves.
    EXPECT_FALSE(toolbar->setPropertyValue(cToolbar::DISPLAYABLE_PROPERTY, new cString("x")));
    EXPECT_EQ(toolbar->getDisplayable(), displayable);
    // A location is an enumeration value too, but not a display mode, so being some enumeration is
    // not enough.
    EXPECT_FALSE(toolbar->setConstPropertyValue(cToolbar::DISPLAY_MODE_PROPERTY, cToolbarLocation::TOOLBAR_TOP.get()));
}

TEST_F(ToolbarTest, ItemsAndButtonsShareOrCopyTheirTexts)
{
    tPointer<cToolbarItem> item(new cToolbarItem());
    EXPECT_TRUE(item->getEnabled()->get());
    EXPECT_TRUE(item->getTitle()->isEmpty());
    EXPECT_EQ(item->getToolTip(), nullptr);
    // -1 stands for a limit that has not been set; a real size takes its place when the toolbar is
    // shown.
    EXPECT_EQ(item->getMinimumSize()->x, -1);
    EXPECT_EQ(item->getMaximumSize()->y, -1);
    EXPECT_EQ(item->getBounds(), nullptr);
    tPointer<cString> shared(new cString("Rotate"));
    tPointer<cToolbarItem> sharing(new cToolbarItem(shared.get()));
    // Changes the characters inside the shared string, not the pointer. The item sees \"Turn\"
    // because it was given the string object itself and kept that very object.
    shared->set(cString("Turn"));
    EXPECT_EQ(sharing->getTitle()->toStdString(), "Turn");

    tPointer<cToolbarButton> plain(new cToolbarButton());
    EXPECT_NE(plain->getText(), plain->getTitle());
    EXPECT_TRUE(plain->getActionCommand()->isEmpty());
    EXPECT_TRUE(plain->isBordered());
    EXPECT_EQ(plain->getToggled(), nullptr);
    EXPECT_NE(plain->getNativeToolbarItem(), nullptr);
    // Built from one string object, the button uses it as both title and text but copies it for
    // the action command. The command therefore has the same characters, \"Turn\", in an object of
    // its own.
    tPointer<cToolbarButton> button(new cToolbarButton(shared.get()));
    EXPECT_EQ(button->getTitle(), shared.get());
    EXPECT_EQ(button->getText(), shared.get());
    EXPECT_NE(button->getActionCommand(), shared.get());
    EXPECT_EQ(button->getActionCommand()->toStdString(), "Turn");
    // A command of equal characters stays; one that is the text object follows it.
    EXPECT_TRUE(button->setText(new cString("Spin")));
    EXPECT_EQ(button->getActionCommand()->toStdString(), "Turn");
    EXPECT_EQ(button->getTitle(), shared.get());
    // From here the command is the text object itself, so the next setText moves both. What counts
    // is identity, not equal characters: with \"Spin\" above the command stayed \"Turn\", with
    // \"Roll\" it goes along.
    button->setActionCommand(button->getText());
    button->setText(new cString("Roll"));
    EXPECT_EQ(button->getActionCommand(), button->getText());
    EXPECT_FALSE(button->setText(nullptr));
    // The entry and its action are enabled together.
    tPointer<cBoolean> off(new cBoolean(false));
    EXPECT_TRUE(button->setEnabled(off.get()));
    EXPECT_FALSE(button->getEnabled()->get());
    // The button inherits an enabled state from the toolbar item and another from the action
    // producer; the qualified call reaches the second, which has to be switched off as well.
    EXPECT_FALSE(button->cActionEventProducer::getEnabled()->get());
    EXPECT_FALSE(button->setEnabled(nullptr));
    EXPECT_EQ(button->getEnabled(), off.get());
    tPointer<cToolbarSpacer> spacer(new cToolbarSpacer(cToolbarSpacerType::FLEXIBLE.get()));
    EXPECT_EQ(spacer->getType(), cToolbarSpacerType::FLEXIBLE.get());
    // A spacer needs its type to be built, so its class cannot make one on request and answers
    // null.
    EXPECT_EQ(cToolbarSpacer::ZEB_CLASS->createInstance(), nullptr);
}

TEST_F(ToolbarTest, EachShowingBuildsANewKitToolbarWithNewIdentifiers)
{
    tPointer<cToolbar> toolbar(new cToolbar());
    tPointer<cToolbarButton> rotate(new cToolbarButton(cString("Rotate")));
    tPointer<cToolbarSpacer> separator(new cToolbarSpacer(cToolbarSpacerType::SEPARATOR.get()));
    tPointer<cToolbarSpacer> flexible(new cToolbarSpacer(cToolbarSpacerType::FLEXIBLE.get()));
    // The casts bring the different entry classes to one base pointer type, which a braced list in
    // a loop needs.
    for (cToolbarItem* item : {static_cast<cToolbarItem*>(rotate.get()), static_cast<cToolbarItem*>(separator.get()),
                               static_cast<cToolbarItem*>(flexible.get())})
        toolbar->getItems()->add(item);
    KitToolbar& first = show(toolbar.get());
    // Taken as copies before the toolbar is hidden, because the kit toolbar behind the first
    // reference is then given up.
    const std::vector<std::string> before = identifiers(first);
    ASSERT_EQ(before.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix. Only the button gets a made-up identifier; the two spacers use the kit's fixed
    // ones.
    EXPECT_EQ(before[0].rfind("ZEB_", 0), 0u);
    EXPECT_EQ(before[1], KitToolbarItem::SEPARATOR_IDENTIFIER);
    EXPECT_EQ(before[2], KitToolbarItem::FLEXIBLE_SPACE_IDENTIFIER);
    EXPECT_EQ(first.identifier(), "ZEB_Toolbar");
    EXPECT_EQ(first.displayMode(), zebPlatform::KitToolbarDisplayMode::ICON_AND_LABEL);
    EXPECT_FALSE(first.allowsUserCustomization());
    toolbar->getDisplayable()->set(false);
    EXPECT_EQ(toolbar->getNativeToolbar()->getNativeToolbar(), nullptr);
    KitToolbar& second = show(toolbar.get());
    // The same button in the same toolbar gets another identifier on the second showing, so
    // identifiers must not be kept from one showing to the next.
    EXPECT_NE(identifiers(second)[0], before[0]);
    // The delegate finds items by identifier, and none for an unknown one.
    cMacToolbarDelegate* delegate = dynamic_cast<cMacToolbarDelegate*>(second.delegate());
    ASSERT_NE(delegate, nullptr);
    // The delegate has to hand back the very item that stands in the band, not an equal new one.
    EXPECT_EQ(delegate->itemForItemIdentifier(identifiers(second)[0], false), second.items()[0]);
    EXPECT_EQ(delegate->itemForItemIdentifier("ZEB_none", false), nullptr);
    EXPECT_EQ(delegate->allowedItemIdentifiers(), identifiers(second));
}

TEST_F(ToolbarTest, ButtonsTakeTheSizesOfTheDisplayModeUnlessTheirLimitsAreSet)
{
    // A minimum width of -1 leaves the size to the display mode; any other value is used as both
    // lower and upper limit.
    struct sCase
    {
        const cToolbarDisplayMode* mode;
        int minimumWidth;
        int width, height;
        int sizeMode;
    } cases[] = {
        {cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get(), -1, 38, 23, zebPlatform::KitToolbarSizeMode::REGULAR},
        {cToolbarDisplayMode::TEXT_AND_SMALL_ICON.get(), -1, 41, 22, zebPlatform::KitToolbarSizeMode::SMALL},
        // Text only still shows icons and labels, small.
        {cToolbarDisplayMode::TEXT_ONLY.get(), -1, 41, 22, zebPlatform::KitToolbarSizeMode::SMALL},
        {cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get(), 60, 60, 23, zebPlatform::KitToolbarSizeMode::REGULAR},
    };
    // Toolbar and button are made anew for each row, because showing writes sizes into the button
    // and a reused one would carry them into the next mode.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mode->getName()->toStdString());
        tPointer<cToolbar> toolbar(new cToolbar());
        toolbar->setDisplayMode(c.mode);
        tPointer<cToolbarButton> button(new cToolbarButton(cString("Go")));
        // Index 0 is the width; the height stays unset. In the last row the width is therefore 60,
        // while the height is still the 23 of the large mode.
        button->getMinimumSize()->setValue(0, c.minimumWidth);
        button->getMaximumSize()->setValue(0, c.minimumWidth);
        toolbar->getItems()->add(button.get());
        KitToolbar& kit = show(toolbar.get());
        EXPECT_EQ(kit.sizeMode(), c.sizeMode);
        // Showing puts the size it settled on back into the model: in the first row the -1 set
        // above has become 38.
        EXPECT_EQ(button->getMinimumSize()->x, c.width);
        EXPECT_EQ(button->getMaximumSize()->y, c.height);
        const auto& view = kit.items().at(0)->view();
        // Stops here if the item has no view, since the lines below look into it.
        ASSERT_TRUE(view);
        EXPECT_EQ(view->frame().size.width, c.width);
        EXPECT_EQ(view->frame().size.height, c.height);
        EXPECT_EQ(kit.items().at(0)->minSize().width, c.width);
        EXPECT_EQ(kit.items().at(0)->label(), "Go");
    }
}

// The flexible space stands between the fixed space and the last button, so whatever it takes
// shows in how far that button is pushed to the right.
TEST_F(ToolbarTest, TheBandLaysItsItemsOutLeftToRightWithTheFlexibleSpaceTakingTheRest)
{
    tPointer<cToolbar> toolbar(new cToolbar());
    toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
    tPointer<cToolbarButton> a(new cToolbarButton(cString("a"))), b(new cToolbarButton(cString("b")));
    tPointer<cToolbarSpacer> fixed(new cToolbarSpacer(cToolbarSpacerType::FIXED.get()));
    tPointer<cToolbarSpacer> flexible(new cToolbarSpacer(cToolbarSpacerType::FLEXIBLE.get()));
    for (cToolbarItem* item : {static_cast<cToolbarItem*>(a.get()), static_cast<cToolbarItem*>(fixed.get()),
                               static_cast<cToolbarItem*>(flexible.get()), static_cast<cToolbarItem*>(b.get())})
        toolbar->getItems()->add(item);
    KitToolbar& kit = show(toolbar.get());
    namespace M = zebPlatform::KitToolbarMetrics;
    const auto& items = kit.items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->frame().minX(), M::PADDING);
    EXPECT_EQ(items[0]->frame().size.width, 38);
    EXPECT_EQ(items[1]->frame().size.width, M::SPACE_WIDTH);
    // The last item ends at the band's padding: the flexible space took what was left.
    EXPECT_DOUBLE_EQ(items[3]->frame().maxX(), 400 - M::PADDING);
    EXPECT_GT(items[2]->frame().size.width, 0);
    // 23 is the height of a button in the large mode chosen above; in the small mode a button is
    // 22 high.
    EXPECT_EQ(kit.height(), 23 + M::LABEL_HEIGHT + 8);
    EXPECT_EQ(items[3]->view()->superview(), kit.view().get());
}

// Goes through both directions in turn: a click on the kit button must change the model and fire
// the action, then changes to the model must reach the kit button and its item.
TEST_F(ToolbarTest, AnOnOffButtonAndItsModelFollowEachOther)
{
    tPointer<cToolbar> toolbar(new cToolbar());
    tPointer<cToolbarButton> grid(new cToolbarButton(cString("Grid")));
    // Having a toggled value at all makes this an on/off button; a new button has none. It must be
    // there before the toolbar is shown for the kit button to get the matching type.
    grid->setToggled(new cBoolean(false));
    grid->setToolTip(new cString("Shows the grid"));
    tPointer<cHeard> heard(new cHeard());
    std::vector<bool> seen;
    heard->onAction = [&] { seen.push_back(grid->getToggled()->get()); };
    grid->addActionEventListener(heard.get());
    toolbar->getItems()->add(grid.get());
    KitToolbar& kit = show(toolbar.get());
    auto* peer = dynamic_cast<cNativeToolbarButton*>(grid->getNativeToolbarItem());
    ASSERT_NE(peer, nullptr);
    zebPlatform::KitButton& button = *peer->getButton();
    EXPECT_EQ(button.buttonCell()->buttonType(), zebPlatform::KitButtonType::PUSH_ON_PUSH_OFF);
    EXPECT_EQ(button.bezelStyle(), cNativeToolbarButton::TEXTURED_ROUNDED_BEZEL);
    EXPECT_EQ(button.toolTip(), "Shows the grid");
    // One click flips the kit button's state from 0 to 1, carries that into the toggled value and
    // fires the action with the command \"Grid\".
    button.performClick();
    EXPECT_EQ(button.state(), 1);
    EXPECT_TRUE(grid->getToggled()->get());
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Grid"}));
    // The value is changed inside the same object, not replaced, so the peer has to listen to the
    // boolean itself.
    grid->getToggled()->set(false);
    EXPECT_EQ(button.state(), 0);
    // Title, tool tip, text and enabled state follow the model.
    grid->setTitle(new cString("Lines"));
    // The title goes to the label under the item, whereas the text, changed further down, goes to
    // the face of the button. Each reaches its own place.
    EXPECT_EQ(kit.items()[0]->label(), "Lines");
    grid->setToolTip(nullptr);
    EXPECT_EQ(kit.items()[0]->toolTip(), "");
    // Taking the tool tip away empties the item's tip, while the kit button keeps the text it had.
    EXPECT_EQ(button.toolTip(), "Shows the grid");
    grid->getText()->set(cString("Net"));
    EXPECT_EQ(button.title(), "Net");
    grid->getEnabled()->set(false);
    EXPECT_FALSE(button.isEnabled());
    // A disabled button swallows the click, so the count stays at the one action from before.
    button.performClick();
    EXPECT_EQ(heard->heard.size(), 1u);
}

namespace {

// A toolbar in a shown frame of the headless kit.
class ToolbarWindowTest : public windowTest::WindowFixture
{
protected:
    void TearDown() override
    {
        // The test makes the frame itself, so there may be none if it stopped early. A shown frame
        // is hidden before it is released and before the base fixture clears up.
        if (frame)
            frame->getDisplayable()->set(false);
        frame = nullptr;
        WindowFixture::TearDown();
    }
    tPointer<cFrame> frame;
};

} // namespace

// Here a real window takes the toolbar, so no helper lays it out: the window itself must give the
// band its width, make room for its height and undo both when the toolbar leaves.
TEST_F(ToolbarWindowTest, AShownToolbarTakesItsWindowsBandAndLeavesItWhenHidden)
{
    frame = new cFrame(cString("Atlas"));
    windowTest::setBounds(frame.get(), 100, 50, 400, 300);
    tPointer<cToolbar> toolbar(new cToolbar());
    toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
    tPointer<cToolbarSpacer> space(new cToolbarSpacer(cToolbarSpacerType::FIXED.get()));
    tPointer<cToolbarButton> rotate(new cToolbarButton(cString("Rotate")));
    toolbar->getItems()->add(space.get());
    toolbar->getItems()->add(rotate.get());
    frame->setToolbar(toolbar.get());
    // Setting the toolbar also sets its link back to the window, even before the frame is shown.
    EXPECT_EQ(toolbar->getWindow(), frame.get());
    frame->getDisplayable()->set(true);
    // Fetched after showing, when the frame's peer has its kit window; the checks at the end use
    // the same window to see the band disappear.
    cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
    ASSERT_NE(kit, nullptr);
    ASSERT_TRUE(kit->toolbar());
    EXPECT_EQ(kit->toolbar(), toolbar->getNativeToolbar()->getNativeToolbar());
    EXPECT_EQ(kit->toolbarHeight(), kit->toolbar()->height());
    EXPECT_EQ(kit->toolbar()->view()->frame().size.width, kit->frame().size.width);
    // An item's place: x in the window, y below the main window's content.
    tPointer<zebMath::cRectangle<int>> bounds(rotate->getBounds());
    ASSERT_TRUE(bounds);
    namespace M = zebPlatform::KitToolbarMetrics;
    // The button comes after the fixed space, so its x is the band's padding, the width of the
    // space and 4 more. The frame's own x of 100 does not come in, since the place is relative to
    // the window.
    EXPECT_EQ(bounds->getLocation()->x, int(M::PADDING + M::SPACE_WIDTH + 4));
    EXPECT_EQ(bounds->getSize()->x, 38);
    EXPECT_EQ(bounds->getSize()->y, 23);
    // The toolbar is taken off while the frame is still shown, so the window must give back the
    // band's height at once and the toolbar must forget its window.
    frame->setToolbar(nullptr);
    EXPECT_FALSE(kit->toolbar());
    EXPECT_EQ(kit->toolbarHeight(), 0);
    EXPECT_EQ(toolbar->getWindow(), nullptr);
}

TEST_F(ToolbarTest, ToolbarImagesComeFromTheBundleWithSmallAndTemplateVariants)
{
    // "rotate" and "rotateSmallTemplate"; "zoomTemplate" alone.
    cPictureBundle bundle({{"rotate", 32}, {"rotateSmallTemplate", 16}, {"zoomTemplate", 24}});
    // Asking for the small \"rotate\" finds \"rotateSmallTemplate\", 16 wide, and the large
    // \"zoom\" finds \"zoomTemplate\", 24 wide. The small \"zoom\" finds nothing: a small lookup
    // does not fall back to the large picture.
    struct sCase
    {
        const char* name;
        bool small;
        int width; // 0: none
        bool drawnInColour;
    } cases[] = {{"rotate", false, 32, false},
                 {"rotate", true, 16, true},
                 {"zoom", false, 24, true},
                 {"zoom", true, 0, false},
                 {"pan", false, 0, false}};
    for (const sCase& c : cases) {
        const auto image = cNativeToolbarItem::getImageNamed(cString(c.name), c.small);
        // No picture counts as width 0, so a missing image fails with a plain number instead of a
        // null access.
        EXPECT_EQ(image ? int(image->size().width) : 0, c.width) << c.name << (c.small ? " small" : "");
        // A picture found under the Template name is drawn in the control's colour.
        if (image) {
            EXPECT_EQ(image->isTemplate(), c.drawnInColour);
        }
    }
}

// Puts a button with a picture next to one without in the same toolbar, so the picture's effects
// on border and title can be told from what every button gets.
TEST_F(ToolbarTest, AButtonWithAnImageSetShowsItsUpPicture)
{
    cPictureBundle bundle({{"male", 32}});
    tPointer<cToolbarButton> plain(new cToolbarButton(cString("Plain")));
    EXPECT_EQ(plain->getUpImageName(), nullptr);
    tPointer<cToolbarButton> male(new cToolbarButton(cString("Male")));
    tPointer<cImageButtonImageSet> set(new cImageButtonImageSet(zebCore::cStringBase("male"), zebCore::cStringBase(""),
                                                                zebCore::cStringBase(""), zebCore::cStringBase("")));
    tPointer<cPropertyNames> heard(new cPropertyNames());
    male->addPropertyChangeListener(heard.get());
    EXPECT_TRUE(male->setImageSet(set.get(), true));
    // The same set passed again with false is accepted but announces nothing, so the list below
    // holds a single event for the two calls.
    EXPECT_TRUE(male->setImageSet(set.get(), false));
    EXPECT_EQ(heard->names, (std::vector<std::string>{"image set"}));
    // An image set takes the border away in the model already, before any kit button is looked at;
    // the kit button has to agree later.
    EXPECT_FALSE(male->isBordered());
    ASSERT_NE(male->getUpImageName(), nullptr);
    EXPECT_EQ(male->getUpImageName()->toStdString(), "male");
    tPointer<cToolbar> toolbar(new cToolbar());
    toolbar->getItems()->add(plain.get());
    toolbar->getItems()->add(male.get());
    show(toolbar.get());
    const auto& withImage = dynamic_cast<cNativeToolbarButton*>(male->getNativeToolbarItem())->getButton();
    ASSERT_TRUE(withImage->image());
    EXPECT_EQ(withImage->image()->size().width, 32);
    EXPECT_FALSE(withImage->isBordered());
    // The picture takes the place of the text on the kit button, although the entry was made with
    // the text \"Male\".
    EXPECT_TRUE(withImage->title().empty());
    const auto& withText = dynamic_cast<cNativeToolbarButton*>(plain->getNativeToolbarItem())->getButton();
    // The button without an image set gets no picture and keeps its text, so the neighbour's
    // picture has not leaked into it.
    EXPECT_FALSE(withText->image());
    EXPECT_EQ(withText->title(), "Plain");
}

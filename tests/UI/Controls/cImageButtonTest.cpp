/*
 * Checks image buttons and image toggle buttons against the kit views that show them: where the
 * picture stands beside the title, which picture appears in which state, and how the frame depends
 * on the bezel. A view test places a button, sets it up, calls show and reads the kit view, so
 * that model changes made afterwards can be seen arriving there. Mouse input goes through the kit
 * at the button's centre. The last test turns to the listener, which logs the changes its enabled
 * bits let through.
 */
#include <gtest/gtest.h>

#include "Platform/Kit/KitPicture.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageButtonListener.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Controls/cNativeImageButton.h"
#include "UI/Controls/cNativeImageToggleButton.h"
#include "UI/Controls/support/ControlsTestSupport.h"
#include "UI/support/CallbackLog.h"

using namespace controlsTest;
using zebPlatform::KitButton;
using zebPlatform::KitPicture;
using zebUI::cImageButton;
using zebUI::cImageButtonImageSet;
using zebUI::cImageToggleButton;
using zebUI::cImageToggleButtonImageSet;

namespace {

using ImageButtonTest = ControlsFixture;

// The alignment names the side of the title, and the picture takes the opposite one. The checks
// build on each other: the centre alignment is expected to keep the IMAGE_LEFT that the right
// alignment has just set, so their order matters.
TEST_F(ImageButtonTest, ANewImageButtonDrawsItsBezelWithTheTitleLeftOfThePicture)
{
    cImageButton* button = place(new cImageButton("Play"), 10, 10, 80, 40);
    EXPECT_TRUE(button->getDrawBackground()->get());
    EXPECT_FALSE(button->getDrawDownArrow()->get());
    EXPECT_EQ(button->getImageSet(), nullptr);
    EXPECT_EQ(button->getTextAlignment(), zebUI::cHorizontalAlignmentType::LEFT.get());
    EXPECT_EQ(button->getSpacing()->get(), 0);
    EXPECT_EQ(button->getActionCommand()->toStdString(), "") << "the command does not follow this text";
    EXPECT_FALSE(button->setSpacing(nullptr));
    show();
    auto* view = viewOf<KitButton>(button);
    EXPECT_EQ(view->imagePosition(), zebPlatform::KitImagePosition::IMAGE_RIGHT);
    EXPECT_TRUE(view->isBordered());
    // The title is shadowed in white.
    EXPECT_TRUE(view->attributedTitle().hasShadow);
    // Widening the float -1.1f to double gives a number unequal to the double -1.1, so the
    // expected value has to go through the same conversion to compare equal.
    EXPECT_EQ(view->attributedTitle().shadowOffset.height, double(-1.1f));
    // Right puts the picture left; a centre alignment leaves the position as it was.
    button->setTextAlignment(zebUI::cHorizontalAlignmentType::RIGHT.get());
    EXPECT_EQ(view->imagePosition(), zebPlatform::KitImagePosition::IMAGE_LEFT);
    button->setTextAlignment(zebUI::cHorizontalAlignmentType::CENTER.get());
    EXPECT_EQ(view->imagePosition(), zebPlatform::KitImagePosition::IMAGE_LEFT);
    // A vertical alignment is accepted as well: with the title at the top, the picture goes below
    // it.
    button->setTextAlignment(zebUI::cVerticalAlignmentType::TOP.get());
    EXPECT_EQ(view->imagePosition(), zebPlatform::KitImagePosition::IMAGE_BELOW);
}

// The first name of the set gives the normal picture and the second the pressed one. A set naming
// only the up picture is then applied both to a button that already shows pictures and to a new
// one, because the results differ.
TEST_F(ImageButtonTest, PicturesComeFromTheNamesOfTheSet)
{
    cImageButton* button = place(new cImageButton("Play"), 10, 10, 80, 40);
    button->setImageSet(new cImageButtonImageSet("Speaker", "DisabledSpeaker", "", ""));
    show();
    auto* view = viewOf<KitButton>(button);
    EXPECT_EQ(view->image(), KitPicture::named("Speaker"));
    EXPECT_EQ(view->alternateImage(), KitPicture::named("DisabledSpeaker"));
    // Backs up the comparisons above, which would also pass if a name found no picture and both
    // sides were null.
    EXPECT_NE(view->image(), nullptr);
    // Sized to its cell, which holds the picture and the title.
    const zebPlatform::KitSize cell = view->cell()->cellSize();
    // The cell measures in fractions while the model's preferred size holds integers, so both
    // sides of the cell's size are cut to whole numbers before comparing.
    EXPECT_EQ(sizeOf(button->getBounds()->getPreferredSize()),
              std::make_pair(static_cast<int>(cell.width), static_cast<int>(cell.height)));
    // A set naming only the up picture leaves the pressed one empty once pictures are applied.
    auto* peer = dynamic_cast<zebUI::cNativeImageButton*>(button->getNativeComponent());
    tPointer<cImageButtonImageSet> upOnly(new cImageButtonImageSet());
    upOnly->addImageName(zebUI::cImageButtonImageSetType::UP_IMAGE.get(), "Speaker");
    button->setImageSet(upOnly.get());
    // Called on the peer directly, so that the view is checked after pictures have certainly been
    // applied from the new set.
    peer->updateImages(view);
    EXPECT_EQ(view->image(), KitPicture::named("Speaker"));
    EXPECT_EQ(view->alternateImage(), KitPicture::named("DisabledSpeaker")) << "a kind without a name keeps its picture";
    // This button has never had a pressed picture, so there is none to keep and the same set
    // leaves its down picture null.
    tPointer<cImageButton> fresh(new cImageButton());
    fresh->setImageSet(upOnly.get());
    auto* freshPeer = dynamic_cast<zebUI::cNativeImageButton*>(fresh->getNativeComponent());
    EXPECT_NE(freshPeer->getUpImage(), nullptr);
    EXPECT_EQ(freshPeer->getDownImage(), nullptr);
}

// The choice between the normal and the disabled picture is made when pictures are applied, not
// when the enabled state changes. The button is therefore disabled before show, after which both
// the normal and the pressed picture are the disabled one.
TEST_F(ImageButtonTest, ADisabledPictureShowsWhenTheButtonIsDisabledAsItsPicturesAreApplied)
{
    cImageButton* button = place(new cImageButton(), 10, 10, 40, 40);
    button->setImageSet(new cImageButtonImageSet("Speaker", "Speaker", "DisabledSpeaker", ""));
    button->getEnabled()->set(false);
    show();
    auto* view = viewOf<KitButton>(button);
    EXPECT_EQ(view->image(), KitPicture::named("DisabledSpeaker"));
    EXPECT_EQ(view->alternateImage(), KitPicture::named("DisabledSpeaker"));
    // Enabling sends the enabled state only; the picture stays until pictures are applied.
    button->getEnabled()->set(true);
    EXPECT_TRUE(view->isEnabled());
    EXPECT_EQ(view->image(), KitPicture::named("DisabledSpeaker"));
}

// With its bezel the view's frame is larger than the model's rectangle, by 12 in width and 11 in
// height, so a model width of 60 would give a frame 72 wide. Without the bezel the addition must
// vanish and the two sizes agree.
TEST_F(ImageButtonTest, WithoutItsBackgroundTheFrameIsTheModelRectangle)
{
    cImageButton* button = place(new cImageButton("Go"), 10, 10, 60, 30);
    show();
    auto* view = viewOf<KitButton>(button);
    EXPECT_EQ(view->frame().size.width, button->getBounds()->getSize()->x + 12);
    EXPECT_EQ(view->frame().size.height, button->getBounds()->getSize()->y + 11);
    button->getDrawBackground()->set(false);
    EXPECT_FALSE(view->isBordered());
    auto* peer = button->getNativeComponent();
    const zebPlatform::KitRect plain = peer->modelBoundsToFrame();
    // The frame is asked of the peer again after the change, because the conversion itself has to
    // drop the addition.
    EXPECT_EQ(plain.size.width, button->getBounds()->getSize()->x);
    // Re-fitted to the borderless cell.
    EXPECT_EQ(button->getBounds()->getPreferredSize()->x, static_cast<int>(view->cell()->cellSize().width));
    // Replacing the boolean object must reach the view just as writing into the former one did.
    button->setDrawBackground(new zebCore::cBoolean(true));
    EXPECT_TRUE(view->isBordered());
}

// Checks the titles first, then follows one toggle through a change from code, a click and a
// replaced state object. The state before each step is the result of the step before.
TEST_F(ImageButtonTest, AnImageToggleButtonIsTitledOneAndShowsItsState)
{
    tPointer<cImageToggleButton> unnamed(new cImageToggleButton());
    EXPECT_EQ(unnamed->getText()->toStdString(), "1") << "kept as the program has always titled it";
    tPointer<cImageToggleButton> play(new cImageToggleButton("Play"));
    EXPECT_EQ(play->getText()->toStdString(), "Play");
    EXPECT_EQ(play->getActionCommand()->toStdString(), "");

    cImageToggleButton* zoom = place(new cImageToggleButton(), 10, 10, 40, 40);
    // ZoomToggled is the checked picture, ZoomNormal the unchecked one and MoveToggled the pressed
    // one. While the button is unchecked, MoveToggled is therefore the alternate picture.
    zoom->setImageSet(new cImageToggleButtonImageSet("ZoomToggled", "ZoomNormal", "", "MoveToggled"));
    zoom->addActionEventListener(recorder.get());
    show();
    auto* view = viewOf<KitButton>(zoom);
    EXPECT_EQ(view->image(), KitPicture::named("ZoomNormal"));
    EXPECT_EQ(view->alternateImage(), KitPicture::named("MoveToggled"));
    // Set from code: state and pictures follow at once.
    zoom->getToggleState()->set(true);
    EXPECT_EQ(view->state(), zebPlatform::KitCellState::ON);
    EXPECT_EQ(view->image(), KitPicture::named("MoveToggled"));
    EXPECT_EQ(view->alternateImage(), KitPicture::named("ZoomToggled"));
    // While the state is on, the cell shows the alternate picture. So although image() is now
    // MoveToggled, what appears is ZoomToggled, the checked picture.
    EXPECT_EQ(view->buttonCell()->shownImage(), KitPicture::named("ZoomToggled"));
    // A click turns it off through the toggle target.
    KitInput::click(*window, centreOf(zoom));
    EXPECT_FALSE(zoom->getToggleState()->get());
    // The earlier set(true) from code sent no command; only the click did, which is why exactly
    // one has been recorded.
    EXPECT_EQ(recorder->commands.size(), 1u);
    // A replaced state boolean is followed.
    zoom->setToggleState(new zebCore::cBoolean(true));
    EXPECT_EQ(view->state(), zebPlatform::KitCellState::ON);
}

// With no pressed picture for the unchecked state, the press already shows the picture of the
// state that the release will bring. The press and the release are sent separately so that the
// shown picture can be read between them.
TEST_F(ImageButtonTest, WithoutAPressedUncheckedPictureAnUncheckedButtonShowsTheCheckedOneWhilePressed)
{
    cImageToggleButton* toggle = place(new cImageToggleButton(), 10, 10, 40, 40);
    tPointer<cImageToggleButtonImageSet> set(new cImageToggleButtonImageSet());
    set->addImageName(zebUI::cImageToggleButtonImageSetType::CHECKED_IMAGE.get(), "SkinToggled");
    set->addImageName(zebUI::cImageToggleButtonImageSetType::UNCHECKED_IMAGE.get(), "SkinNormal");
    toggle->setImageSet(set.get());
    show();
    auto* view = viewOf<KitButton>(toggle);
    KitInput::mouseDown(*window, centreOf(toggle));
    EXPECT_EQ(view->buttonCell()->shownImage(), KitPicture::named("SkinToggled"));
    KitInput::mouseUp(*window, centreOf(toggle));
    EXPECT_TRUE(toggle->getToggleState()->get());
    EXPECT_EQ(view->buttonCell()->shownImage(), KitPicture::named("SkinToggled"));
}

// Notes an image button's changes as short words. The question mark sets the one callback that is
// asked about a coming change apart from those told of a finished one.
class cImageButtonLog : public zebUI::cImageButtonListener
{
public:
    void drawBackgroundChanged(zebCore::cPropertyChangeEvent*) override { log.add("background"); }
    void imageSetChanged(zebCore::cPropertyChangeEvent*) override { log.add("set"); }
    void textAlignmentChanged(zebCore::cPropertyChangeEvent*) override { log.add("alignment"); }
    void spacingChanged(zebCore::cPropertyChangeEvent*) override { log.add("spacing"); }
    bool modifiableSpacingChange(zebCore::cModifiableChangeEvent*) override { return log.ask("spacing?"); }
    uiTest::sCallbackLog log;
};

// A listener made through its class object starts with no button and its background bit off. In
// the second part two bits are enabled before the button is set; the new image set then goes
// unlogged because its bit is off, and the modifiable spacing bit gives the request without a
// spacing entry.
TEST_F(ImageButtonTest, TheImageButtonListenerCanBeMadeByNameAndFollowsItsBits)
{
    tPointer<zebCore::cObject> made(zebUI::cImageButtonListener::ZEB_CLASS->createInstance());
    auto* byName = dynamic_cast<zebUI::cImageButtonListener*>(made.get());
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->getImageButton(), nullptr);
    EXPECT_FALSE(byName->isDrawBackgroundListenerEnabled());

    tPointer<cImageButton> button(new cImageButton());
    tPointer<cImageButtonLog> listener(new cImageButtonLog());
    listener->setDrawBackgroundListenerEnabled(true);
    listener->setSpacingModifiableListenerEnabled(true);
    listener->setImageButton(button.get());
    button->getDrawBackground()->set(false);
    button->setImageSet(new cImageButtonImageSet());
    button->getSpacing()->set(3);
    button->getDrawDownArrow()->set(true);
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"background", "spacing?"}));
    // A replaced boolean moves the subscription.
    zebCore::cBoolean* old = button->getDrawBackground();
    button->setDrawBackground(new zebCore::cBoolean(false));
    old->set(true);
    button->getDrawBackground()->set(true);
    // The three steps above add only two entries: one for the replacement and one for the change
    // of the new boolean.
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"background", "spacing?", "background", "background"}));
}

} // namespace

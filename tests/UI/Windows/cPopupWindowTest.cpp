// Popup windows: the model's fields and styles, the attached window its peer hangs from the
// parent at the point (the side chosen against the parent's edges, or by the constraint), the
// insets and size limits it gives, the 0.2 s fade-out on Escape, on the loss of key status
// and on hiding, one fade at a time, with the clock moved by hand, a close asked of the
// popup going to its parent, and what it holds drawn in the light look with any theme.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitView.h"
#include "UI/Controls/cSlider.h"
#include "UI/Layout/cOrientationType.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Windows/cMacAttachedWindow.h"
#include "UI/Windows/cNativePopupWindow.h"
#include "UI/Windows/cPopupWindow.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using namespace windowTest;
using zebTypes::tPointer;
namespace Side = cMacAttachedWindowSide;

namespace {

// Fixture of the popup tests: it keeps one displayable parent window for the whole test and
// reaches the native side through the static helpers below. A test moves time itself with
// advance(), so a fade stands still between two calls.
class cPopupWindowTest : public WindowFixture
{
protected:
    // The base fixture is set up first, since the parent needs what it provides before it can be
    // made displayable.
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The parent's frame is (100, 340, 400, 300) on the screen.
        parent = new cPlainWindow();
        // These bounds count down from the top, whereas the native frames count up from the
        // bottom. The parent's top edge is therefore at 340 + 300 = 640 on the screen, and a point
        // (x, y) in it lies at (100 + x, 640 - y). The frames expected in the tests follow from
        // this.
        setBounds(parent.get(), 100, 100, 400, 300);
        parent->getDisplayable()->set(true);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the parent gives up its native window and is released while the
        // base fixture is still in place.
        parent->getDisplayable()->set(false);
        parent = nullptr;
        WindowFixture::TearDown();
    }

    // A popup of the size at the point of the parent, made displayable (and visible unless
    // asked otherwise).
    tPointer<cPopupWindow> open(int x, int y, int width = 100, int height = 100, bool visible = true)
    {
        tPointer<cPopupWindow> popup(cPopupWindow::newDarkPopupWindow());
        setBounds(popup.get(), 0, 0, width, height);
        // The parent and the point are given before the popup is displayable and visible, because
        // the side is chosen from them when it is shown. Callers that still have a constraint, a
        // layout or children to set pass visible = false and show the popup themselves.
        popup->setParentWindow(parent.get());
        popup->setPoint(new zebMath::cPoint2<int>(x, y));
        popup->getDisplayable()->set(true);
        popup->getVisible()->set(visible);
        return popup;
    }
    void advance(std::chrono::nanoseconds by)
    {
        // Moving the clock is followed by settle(), so that the effects of the new time can be
        // checked on return. For the 0.2 s fade, advance(100ms) lands halfway and advance(250ms)
        // beyond the end.
        clock->advance(by);
        settle();
    }
    // Gives null when the native component is missing or of another type; attachedOf()
    // dereferences the result unchecked, so it is for popups that have their peer. Inside the
    // fixture this name hides windowTest::peerOf, which is why the parent's peer is asked for with
    // the qualified name.
    static cNativePopupWindow* peerOf(cPopupWindow* popup)
    {
        return dynamic_cast<cNativePopupWindow*>(popup->getNativeComponent());
    }
    static cMacAttachedWindow* attachedOf(cPopupWindow* popup) { return peerOf(popup)->getAttachedWindow(); }
    zebPlatform::KitWindow* parentWindow() const { return windowTest::peerOf(parent.get())->getNSWindow(); }
    // False both for a popup without an attached window and for one whose window hangs from no
    // parent or another one, so it can be asked at any stage of a fade.
    bool isChildOfParent(cPopupWindow* popup) const
    {
        zebPlatform::KitWindow* attached = attachedOf(popup);
        return attached != nullptr && attached->parentWindow() == parentWindow();
    }

    tPointer<cPlainWindow> parent;
};

} // namespace

TEST_F(cPopupWindowTest, TheModelHoldsItsFieldsWithoutEventsAndStylesItself)
{
    tPointer<cPopupWindow> popup(new cPopupWindow());
    EXPECT_FALSE(popup->getVisible()->get());
    EXPECT_EQ(popup->getParentWindow(), nullptr);
    EXPECT_EQ(popup->getPoint()->x, 0);
    EXPECT_EQ(popup->getBorderWidth()->get(), 1.0f);
    EXPECT_EQ(popup->getPopupBackgroundColor()->getValues()[3], 1.0f);
    EXPECT_NE(dynamic_cast<cNativePopupWindow*>(popup->getNativeComponent()), nullptr);
    // Each of the three setters refuses null and says so by returning false; the object held
    // before stays, so the getters used afterwards still have something to return.
    EXPECT_FALSE(popup->setPopupBackgroundColor(nullptr));
    EXPECT_FALSE(popup->setBorderColor(nullptr));
    EXPECT_FALSE(popup->setBorderWidth(nullptr));
    // Kept as a plain pointer to compare identities: the popup must hold this very object, not a
    // copy of its value.
    auto* width = new zebCore::cNumber<float>(3.0f);
    EXPECT_TRUE(popup->setBorderWidth(width));
    EXPECT_EQ(popup->getBorderWidth(), width);
    popup->applyDarkStyle();
    // The style writes into the objects held.
    EXPECT_EQ(popup->getBorderWidth(), width);
    // Read through the test's own pointer: 3 has become 2 without the object being replaced, so
    // whoever holds a style object sees the new style.
    EXPECT_EQ(width->get(), 2.0f);
    const float* fill = popup->getPopupBackgroundColor()->getValues();
    EXPECT_FLOAT_EQ(fill[0], 50.0f / 255.0f);
    EXPECT_FLOAT_EQ(fill[3], 0.9f);
    tPointer<cPopupWindow> light(cPopupWindow::newLightPopupWindow());
    EXPECT_EQ(light->getBorderWidth()->get(), 0.0f);
    EXPECT_FLOAT_EQ(light->getPopupBackgroundColor()->getValues()[3], 0.95f);
    {
        // The parent is held weakly.
        tPointer<cPlainWindow> gone(new cPlainWindow());
        // The popup must not keep its parent alive. The inner block drops the test's reference,
        // the pool is then recycled, and the getter must answer null instead of a dangling
        // pointer.
        popup->setParentWindow(gone.get());
        EXPECT_EQ(popup->getParentWindow(), gone.get());
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(popup->getParentWindow(), nullptr);
    // The class is also found by its qualified name in the runtime class registry and can be
    // instantiated from there.
    const zebCore::cClass* byName = zebCore::cClass::getClassForName("zebUI::cPopupWindow");
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->isInstantiable());
}

// Takes the choice of side through its cases with worked frames. For (200, 150) the point is at
// (300, 490) on the screen: the 104 wide window starts at 300 - 52 = 248 and sits one unit above
// the point, at 491. Its top, 491 + 120 = 611, stays under the parent's 640, so ABOVE holds.
TEST_F(cPopupWindowTest, ThePopupHangsAboveThePointUnlessItWouldLeaveTheParent)
{
    // The point (x, y) is in the parent (from its left, down from its top); the trial frame
    // above it is 104 x 120 centred on it.
    struct sCase
    {
        const char* what;
        int x;
        int y;
        int width;
        int side;
        // The expected frame as text(): x, y, width and height on the screen. The window is 4
        // wider and 20 taller than the popup's own bounds, here 100 high.
        const char* frame;
    };
    // At y = 20 the point is at 620 and 120 more would pass 640, so the window goes below, its top
    // at 499 + 120 = 619. At x = 380 the centred frame would end at 480 + 52 = 532, past the
    // parent's right edge at 500, so it extends left and ends at 498. With 504 in width both edges
    // are passed, 48 to 552, and neither extension is chosen: it stays centred.
    const sCase cases[] = {
        {"inside", 200, 150, 100, Side::ABOVE, "248 491 104 120"},
        {"past the top", 200, 20, 100, Side::BELOW, "248 499 104 120"},
        {"past the right edge", 380, 150, 100, Side::ABOVE_EXTENDING_LEFT, "394 491 104 120"},
        {"past the left edge", 10, 150, 100, Side::ABOVE_EXTENDING_RIGHT, "92 491 104 120"},
        {"past the top and the right edge", 380, 20, 100, Side::BELOW_EXTENDING_LEFT, "394 499 104 120"},
        {"past both edges", 200, 150, 500, Side::ABOVE, "48 491 504 120"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        tPointer<cPopupWindow> popup = open(c.x, c.y, c.width);
        ASSERT_NE(attachedOf(popup.get()), nullptr);
        EXPECT_EQ(attachedOf(popup.get())->side(), c.side);
        EXPECT_EQ(text(attachedOf(popup.get())->frame()), c.frame);
        EXPECT_TRUE(isChildOfParent(popup.get()));
        EXPECT_TRUE(attachedOf(popup.get())->isKeyWindow());
        EXPECT_TRUE(popup->getActive()->get());
        // Turning displayable off takes the attached window away, so the next case starts with a
        // window of its own and not with a second popup beside this one.
        popup->getDisplayable()->set(false);
        EXPECT_EQ(peerOf(popup.get())->getAttachedWindow(), nullptr);
    }
}

// A constraint overrules the test against the parent's edges. Both outcomes are the opposite of
// the free choice: at y = 20 an unconstrained popup goes below, but TOP keeps it above; at y = 150
// it would go above, but CENTER and BOTTOM put it below.
TEST_F(cPopupWindowTest, AVerticalAlignmentConstraintChoosesAboveOrBelow)
{
    struct sCase
    {
        const cVerticalAlignmentType* alignment;
        int y;
        int side;
    };
    const sCase cases[] = {
        {cVerticalAlignmentType::TOP.get(), 20, Side::ABOVE},
        {cVerticalAlignmentType::CENTER.get(), 150, Side::BELOW},
        {cVerticalAlignmentType::BOTTOM.get(), 150, Side::BELOW},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.alignment->getName()->toStdString());
        // Opened hidden, so that the constraint is in place before the popup is shown and its side
        // is chosen.
        tPointer<cPopupWindow> popup = open(200, c.y, 100, 100, false);
        popup->setConstraint(const_cast<cVerticalAlignmentType*>(c.alignment));
        popup->getVisible()->set(true);
        EXPECT_EQ(attachedOf(popup.get())->side(), c.side);
        popup->getDisplayable()->set(false);
    }
}

// The native inset is 4 plus the border width of the style: 4 + 2 for dark, 4 + 0 for light, 4 + 1
// for the plain popup. The second half checks how the popup's own insets enter the size limits of
// the attached window.
TEST_F(cPopupWindowTest, TheStyleSetsTheNativeInsetsAndTheLimitsKeepUnboundedSizes)
{
    struct sCase
    {
        const char* style;
        int inset;
    };
    for (const sCase& c : {sCase{"dark", 6}, sCase{"light", 4}, sCase{"plain", 5}}) {
        SCOPED_TRACE(c.style);
        tPointer<cPopupWindow> popup(std::string(c.style) == "dark"    ? cPopupWindow::newDarkPopupWindow()
                                     : std::string(c.style) == "light" ? cPopupWindow::newLightPopupWindow()
                                                                       : new cPopupWindow());
        setBounds(popup.get(), 0, 0, 100, 100);
        popup->setParentWindow(parent.get());
        // Displayable is enough here: the peer answers for its insets without the popup having
        // been visible.
        popup->getDisplayable()->set(true);
        const int* inset = peerOf(popup.get())->getNativeInset()->getValues();
        EXPECT_EQ(inset[0], c.inset);
        EXPECT_EQ(inset[3], c.inset);
        popup->getDisplayable()->set(false);
    }
    // Twice the popup's largest inset widens the limits.
    tPointer<cPopupWindow> popup = open(200, 150);
    // The largest of the four, 5, counts for both directions, whichever side it belongs to: the
    // minimum becomes 150 + 2 * 5 = 160 by 120 + 2 * 5 = 130.
    const int inset[4] = {3, 5, 2, 1};
    popup->getInset()->setValues(inset, 4);
    const int limit[2] = {150, 120};
    popup->getBounds()->getMinimumSize()->setValues(limit, 2);
    cMacAttachedWindow* attached = attachedOf(popup.get());
    EXPECT_EQ(peerOf(popup.get())->getMaximumInset(), 5);
    EXPECT_EQ(attached->minSize().width, 160);
    EXPECT_EQ(attached->minSize().height, 130);
    // No maximum is set, and INT_MAX must come through unchanged: adding the 10 to it as an int
    // would overflow.
    EXPECT_EQ(attached->maxSize().width, double(INT_MAX));
    EXPECT_EQ(attached->maxSize().height, double(INT_MAX));
}

// Follows one fade from the key press to its end. The model turns invisible at once, while the
// native window stays attached and shown until the 0.2 s are over; tests that look at the model
// alone would miss this difference.
TEST_F(cPopupWindowTest, EscapeFadesThePopupOutAndGivesTheParentItsKeyStatusBack)
{
    tPointer<cPopupWindow> popup = open(200, 150);
    // Shared ownership keeps the native window alive for the checks, whatever the peer does with
    // its own reference in the meantime.
    std::shared_ptr<zebPlatform::KitWindow> attached = attachedOf(popup.get())->shared_from_this();
    zebPlatform::KitInput::keyDown(*attached, u"\x1b");
    EXPECT_FALSE(popup->getVisible()->get());
    EXPECT_TRUE(peerOf(popup.get())->isFadingOut());
    EXPECT_EQ(cNativePopupWindow::getFadingPopupWindow(), peerOf(popup.get()));
    advance(100ms);
    // 100 ms of 200 ms is half the fade, hence an alpha of 0.5; the tolerance allows for rounding
    // of the time.
    EXPECT_NEAR(attached->alphaValue(), 0.5, 0.01);
    EXPECT_TRUE(isChildOfParent(popup.get()));
    // Shown again while it fades: refused.
    popup->getVisible()->set(true);
    // The refusal shows in the model as well: visible falls back to false, so it does not claim a
    // popup that is about to go.
    EXPECT_FALSE(popup->getVisible()->get());
    advance(100ms);
    EXPECT_FALSE(peerOf(popup.get())->isShown());
    EXPECT_FALSE(isChildOfParent(popup.get()));
    EXPECT_FALSE(attached->isVisible());
    // The key status returns to the parent when the fade ends, together with the detaching of the
    // child window.
    EXPECT_TRUE(parentWindow()->isKeyWindow());
    EXPECT_EQ(cNativePopupWindow::getFadingPopupWindow(), nullptr);
    // Once the fade has ended it shows again, opaque.
    popup->getVisible()->set(true);
    EXPECT_TRUE(isChildOfParent(popup.get()));
    // The fade took alpha down, so it must be put back before the next showing, or the popup would
    // come up invisible.
    EXPECT_EQ(attached->alphaValue(), 1.0);
    // Other keys go on to the window.
    presenter->clear();
    zebPlatform::KitInput::keyDown(*attached, "a");
    EXPECT_TRUE(popup->getVisible()->get());
    // The single beep proves that the key reached the window and found no taker there, while the
    // popup stayed open.
    EXPECT_EQ(presenter->count("beep"), 1);
}

// Losing the key status starts the same fade as Escape: active and visible are false at once,
// before the clock moves, and the window is detached only after it has.
TEST_F(cPopupWindowTest, AnotherWindowTakingTheKeyClosesThePopup)
{
    tPointer<cPopupWindow> popup = open(200, 150);
    parentWindow()->makeKeyWindow();
    EXPECT_FALSE(popup->getActive()->get());
    EXPECT_FALSE(popup->getVisible()->get());
    advance(250ms);
    EXPECT_FALSE(isChildOfParent(popup.get()));
}

TEST_F(cPopupWindowTest, ACloseAskedOfThePopupIsAskedOfItsParentWindow)
{
    tPointer<cPopupWindow> popup = open(200, 150);
    // Both native windows are held here because the parent's peer may let go of its window on
    // closing, and parentWindow() could then no longer be relied on.
    std::shared_ptr<zebPlatform::KitWindow> parentKit = parentWindow()->shared_from_this();
    std::shared_ptr<zebPlatform::KitWindow> attached = attachedOf(popup.get())->shared_from_this();
    cChangeLog veto;
    // With the veto the request must change nothing: parent and popup both stay. The log lives on
    // the stack, so it is removed from the property again before the test ends.
    veto.veto = true;
    parent->getClosed()->addVetoableChangeListener(&veto);
    zebPlatform::KitInput::windowCloseAsked(*attached);
    EXPECT_FALSE(parent->getClosed()->get());
    EXPECT_TRUE(parentKit->isVisible());
    EXPECT_TRUE(isChildOfParent(popup.get()));
    EXPECT_TRUE(popup->getVisible()->get());
    parent->getClosed()->removeVetoableChangeListener(&veto);
    zebPlatform::KitInput::windowCloseAsked(*attached);
    EXPECT_TRUE(parent->getClosed()->get());
    EXPECT_TRUE(parentKit->isClosed());
    // The popup itself is not closed; it goes with the parent's window.
    EXPECT_FALSE(popup->getClosed()->get());
    EXPECT_FALSE(attached->isVisible());
}

// Only one popup can be fading at a time. Opening the second finishes the first fade without any
// movement of the clock: the first window is detached and its alpha is back at 1, ready for
// another showing.
TEST_F(cPopupWindowTest, OpeningAnotherPopupEndsTheFadeOfTheFirstAtOnce)
{
    tPointer<cPopupWindow> first = open(200, 150);
    first->getVisible()->set(false);
    ASSERT_TRUE(peerOf(first.get())->isFadingOut());
    tPointer<cPopupWindow> second = open(100, 200);
    EXPECT_FALSE(peerOf(first.get())->isFadingOut());
    EXPECT_FALSE(isChildOfParent(first.get()));
    EXPECT_EQ(attachedOf(first.get())->alphaValue(), 1.0);
    EXPECT_TRUE(isChildOfParent(second.get()));
    EXPECT_TRUE(attachedOf(second.get())->isKeyWindow());
}

// Normally the end of a fade makes the parent key again. While an alert is marked as running for
// the parent this step is left out, since it would take the key from the alert; the popup is
// detached all the same.
TEST_F(cPopupWindowTest, WhileAnAlertRunsForTheParentTheEndOfAFadeLeavesTheKeyAlone)
{
    tPointer<cPopupWindow> popup = open(200, 150);
    windowTest::peerOf(parent.get())->setModalAlertShown(true);
    popup->getVisible()->set(false);
    advance(250ms);
    EXPECT_FALSE(isChildOfParent(popup.get()));
    EXPECT_FALSE(parentWindow()->isKeyWindow());
    windowTest::peerOf(parent.get())->setModalAlertShown(false);
}

TEST_F(cPopupWindowTest, APopupDestroyedWhileItFadesTakesItsFadeAndWindowWithIt)
{
    // Was: the fade ran on and called the destroyed peer when it ended.
    tPointer<cPopupWindow> popup = open(200, 150);
    std::shared_ptr<zebPlatform::KitWindow> attached = attachedOf(popup.get())->shared_from_this();
    popup->getVisible()->set(false);
    ASSERT_NE(cNativePopupWindow::getFadingPopupWindow(), nullptr);
    // Dropping the last reference and recycling the pool destroys the popup in the middle of its
    // fade. The native window, held by the test, must be left without parent and hidden.
    popup = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(cNativePopupWindow::getFadingPopupWindow(), nullptr);
    EXPECT_EQ(attached->parentWindow(), nullptr);
    EXPECT_FALSE(attached->isVisible());
    // More than a whole fade passes after the destruction: an animation still running would have
    // lowered alpha, so 1.0 shows that nothing writes to the window any more.
    advance(300ms);
    EXPECT_EQ(attached->alphaValue(), 1.0);
    EXPECT_TRUE(parentWindow()->childWindows().empty());
}

// The child's view is placed from the bottom, its bounds from the top, so y is converted with the
// popup's height: 100 - 10 - 20 = 70, and after the growth to 160 it is 160 - 10 - 20 = 130.
TEST_F(cPopupWindowTest, ChildrenLiveInThePopupsViewAndFollowItsSize)
{
    tPointer<cPopupWindow> popup = open(200, 150, 100, 100, false);
    popup->setLayoutManager(new uiTest::cManualLayout());
    tPointer<uiTest::cInputPanel> child(new uiTest::cInputPanel());
    windowTest::setBounds(child.get(), 10, 10, 30, 20);
    popup->getComponents()->add(child.get());
    popup->getVisible()->set(true);
    const auto& view = child->getNativeComponent()->getNativeView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->superview(), peerOf(popup.get())->getNativeView().get());
    EXPECT_EQ(text(view->frame()), "10 70 30 20");
    // A taller popup: the attached window grows, the child keeps its place from the top.
    setBounds(popup.get(), 0, 0, 100, 160);
    // The lower edge stays at 491 beside the point and the window grows upward. Its top, 491 + 180
    // = 671, is now past the parent's 640, yet the side is kept: a change of size does not choose
    // it again.
    EXPECT_EQ(text(attachedOf(popup.get())->frame()), "248 491 104 180");
    EXPECT_EQ(text(view->frame()), "10 130 30 20");
    // Moving the popup's bounds moves nothing: the point places it.
    setBounds(popup.get(), 50, 50, 100, 160);
    EXPECT_EQ(text(attachedOf(popup.get())->frame()), "248 491 104 180");
}

// A parent is optional: the window is then shown free, fades the same way, and at the end no other
// window is given the key, not even the fixture's parent, which this popup was never told about.
TEST_F(cPopupWindowTest, APopupWithoutParentShowsAndFadesOnItsOwn)
{
    tPointer<cPopupWindow> popup(cPopupWindow::newLightPopupWindow());
    setBounds(popup.get(), 0, 0, 100, 100);
    popup->getDisplayable()->set(true);
    popup->getVisible()->set(true);
    cMacAttachedWindow* attached = attachedOf(popup.get());
    ASSERT_NE(attached, nullptr);
    EXPECT_TRUE(peerOf(popup.get())->isShown());
    EXPECT_EQ(attached->parentWindow(), nullptr);
    EXPECT_TRUE(attached->isVisible());
    popup->getVisible()->set(false);
    advance(250ms);
    EXPECT_FALSE(peerOf(popup.get())->isShown());
    EXPECT_FALSE(attached->isVisible());
    EXPECT_FALSE(parentWindow()->isKeyWindow());
    popup->getDisplayable()->set(false);
}

namespace popupWindowTest {

// A desktop theme's dark variant: light words on dark greys, and borders darker still.
zebPlatform::KitTheme darkTheme()
{
    const auto grey = [](int v) { return zebPlatform::KitColor{v / 255.0, v / 255.0, v / 255.0, 1}; };
    zebPlatform::KitTheme t = zebPlatform::KitTheme::standard();
    t.windowBackground = grey(53);
    t.viewBackground = grey(45);
    t.text = grey(238);
    t.secondaryText = grey(170);
    t.disabledText = grey(145);
    t.controlFace = grey(58);
    t.controlBorder = grey(27);
    t.separator = grey(27);
    t.accent = t.selectionBackground = {21 / 255.0, 83 / 255.0, 158 / 255.0, 1};
    return t;
}

// A presenter that does nothing but answer with a given theme. It holds a copy, because theme()
// hands out a reference that must stay valid as long as the presenter does.
class cThemedPresenter : public zebPlatform::NullPresenter
{
public:
    explicit cThemedPresenter(const zebPlatform::KitTheme& theme)
        : mTheme(theme)
    {
    }
    const zebPlatform::KitTheme& theme() const override { return mTheme; }

private:
    zebPlatform::KitTheme mTheme;
};

// How many pixels of the image are the colour (within rounding).
int pixelsOf(const zebPlatform::KitImage& image, const zebPlatform::KitColor& colour)
{
    // Channels run from 0 to 255 and colours from 0 to 1, so the wanted value is scaled first. A
    // grey of 27 / 255 accepts channels from 25 to 29; alpha is not compared.
    const auto near = [](int channel, double wanted) { return std::abs(channel - wanted * 255.0) <= 2.0; };
    int count = 0;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x) {
            const zebPlatform::KitPixel p = image.pixel(x, y);
            count += near(p.red, colour.red) && near(p.green, colour.green) && near(p.blue, colour.blue) ? 1 : 0;
        }
    return count;
}

} // namespace popupWindowTest

// A popup keeps colours of its own: a slider it holds draws its track and knob in the light
// look, made for them, with the standard theme and with a dark one alike (the dark theme's
// track and knob would all but vanish on a dark popup's fill).
TEST_F(cPopupWindowTest, WhatAPopupHoldsDrawsInTheLightLookWithEitherTheme)
{
    const zebPlatform::KitTheme& light = zebPlatform::KitTheme::standard();
    // The track is a blend of two theme colours, not a colour of the theme itself, so it has to be
    // computed the same way for each theme before its pixels can be counted.
    const auto trackOf = [](const zebPlatform::KitTheme& theme) {
        return zebPlatform::KitTheme::mix(theme.controlBorder, theme.windowBackground, 0.2);
    };
    const struct
    {
        const char* name;
        zebPlatform::KitTheme theme;
    } cases[] = {{"the standard theme", light}, {"a dark theme", popupWindowTest::darkTheme()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The theme has to be in place before the popup is opened and drawn. The fixture's
        // presenter is put back at the end of each case.
        zebPlatform::KitApplication::shared().setPresenter(std::make_shared<popupWindowTest::cThemedPresenter>(c.theme));
        tPointer<cPopupWindow> popup = open(200, 150, 260, 40, false);
        popup->setLayoutManager(new uiTest::cManualLayout());
        tPointer<cSlider> slider(new cSlider());
        slider->setOrientation(cOrientationType::HORIZONTAL.get());
        slider->getTicksVisible()->set(false);
        windowTest::setBounds(slider.get(), 10, 8, 240, 24);
        popup->getComponents()->add(slider.get());
        popup->getVisible()->set(true);
        cMacAttachedWindow* attached = attachedOf(popup.get());
        ASSERT_NE(attached, nullptr);
        // Draws the window now, so that its image has the slider in it when the pixels are
        // counted.
        attached->display();
        const zebPlatform::KitImage& image = attached->image();
        EXPECT_GT(popupWindowTest::pixelsOf(image, trackOf(light)), 200) << "the light look's track";
        EXPECT_GT(popupWindowTest::pixelsOf(image, light.controlFace), 40) << "the light look's knob";
        // With the standard theme both track colours are the same and a count of zero would
        // contradict the check above, so this is asked only when the themes differ.
        if (c.theme.windowBackground != light.windowBackground) {
            EXPECT_EQ(popupWindowTest::pixelsOf(image, trackOf(c.theme)), 0) << "the dark theme's track";
        }
        popup->getDisplayable()->set(false);
        zebPlatform::KitApplication::shared().setPresenter(presenter);
    }
}

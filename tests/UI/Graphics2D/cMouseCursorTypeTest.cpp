// Cursor types, aliases and custom cursors, and the cursor a window shows over its views.

#include <gtest/gtest.h>

#include "Imaging/support/ImageFiles.h"
#include "Platform/Bundle.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "UI/support/Graphics2DTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebImaging::cColorSpace;
using zebPlatform::KitCursor;
using zebTypes::tPointer;

namespace {

// Gives an opaque picture of one colour, so a single pixel is enough to tell which of several
// registered pictures a cursor shows.
zebImaging::cImage<unsigned char>* square(int side, unsigned char r, unsigned char g, unsigned char b)
{
    return makeImage(cColorSpace::RGBA_COLOR_SPACE.get(), side, side,
                     [=](int, int) { return std::vector<unsigned char>{r, g, b, 255}; });
}

// Two panels of 100 by 100 lie side by side, the left one from x 0 and the right one from x 100.
// Moving the pointer between them makes it leave one view and enter the other, which the tests use
// to get cursor rectangles rebuilt.
class MouseCursorTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes before the panels, which are added to its root.
        UiFixture::SetUp();
        left = new cInputPanel();
        setBounds(left.get(), 0, 0, 100, 100);
        right = new cInputPanel();
        setBounds(right.get(), 100, 0, 100, 100);
        add(root.get(), left.get());
        add(root.get(), right.get());
        show();
    }
    void TearDown() override
    {
        // The fixture lets go of its panels before the base class takes down the rest.
        left = nullptr;
        right = nullptr;
        UiFixture::TearDown();
    }
    // Sets the type on the left panel and reads the cursor back from its native component, with no
    // mouse event involved. The type stays set afterwards, so a test can go on to move the pointer
    // over the panel and ask the window as well.
    std::shared_ptr<const KitCursor> cursorOf(const cMouseCursorType* type)
    {
        left->setMouseCursor(type);
        return left->getNativeComponent()->getNativeMouseCursor();
    }
    tPointer<cInputPanel> left;
    tPointer<cInputPanel> right;
};

} // namespace

TEST(MouseCursorTypeTest, TypesAreFoundByNameIgnoringCaseAndMadeOnce)
{
    for (const char* name : {"hand", "HAND", "Hand"})
        EXPECT_EQ(cMouseCursorType::forName(zebCore::cStringBase(name)), cMouseCursorType::HAND.get()) << name;
    EXPECT_EQ(cMouseCursorType::forName(zebCore::cStringBase("no such cursor")), nullptr);
    // Counted at run time instead of written as a number, because types created by other tests in
    // the same process may already be in the list. A refused create() must leave the count as it
    // is.
    const int count = cMouseCursorType::getValues()->getCount();
    EXPECT_EQ(cMouseCursorType::create(zebCore::cStringBase("Hand")), nullptr);
    EXPECT_EQ(cMouseCursorType::getValues()->getCount(), count);
    // A name can be created once, whatever its case, and a second attempt gives null. Tests that
    // create types therefore need names of their own.
    const cMouseCursorType* made = cMouseCursorType::create(zebCore::cStringBase("Lasso"));
    ASSERT_NE(made, nullptr);
    // A new type is appended, so the count from before is its index: with 10 values in the list,
    // it is found at index 10.
    EXPECT_EQ(cMouseCursorType::getValues()->get(count), made);
    EXPECT_EQ(cMouseCursorType::forName(zebCore::cStringBase("lasso")), made);
    EXPECT_EQ(cMouseCursorType::create(zebCore::cStringBase("LASSO")), nullptr);
    // The built-in types keep their places, 0 for the arrow and 9 for the hidden one, after others
    // have been appended.
    EXPECT_EQ(cMouseCursorType::getValues()->get(0), cMouseCursorType::ARROW.get());
    EXPECT_EQ(cMouseCursorType::getValues()->get(9), cMouseCursorType::HIDDEN.get());
}

TEST(MouseCursorTypeTest, AliasesNeverLoopAndResolveToTheirEnd)
{
    const cMouseCursorType* a = cMouseCursorType::create(zebCore::cStringBase("alias a"));
    const cMouseCursorType* b = cMouseCursorType::create(zebCore::cStringBase("alias b"));
    const cMouseCursorType* c = cMouseCursorType::create(zebCore::cStringBase("alias c"));
    // A type without an alias resolves to itself, not to null.
    EXPECT_EQ(a->resolveAlias(), a);
    // A type that names itself, as a cursor entry of the application can, is refused.
    EXPECT_FALSE(a->setAlias(a));
    EXPECT_EQ(a->getAlias(), nullptr);
    EXPECT_TRUE(a->setAlias(b));
    EXPECT_TRUE(b->setAlias(c));
    // The chain is now a to b to c, so resolving a takes two steps.
    EXPECT_EQ(a->resolveAlias(), c);
    // Closing the chain into a loop is refused at any length.
    EXPECT_FALSE(c->setAlias(a));
    // This would make b and a name each other. A refused alias also leaves the old one standing,
    // so b still leads to c below.
    EXPECT_FALSE(b->setAlias(a));
    EXPECT_EQ(c->getAlias(), nullptr);
    EXPECT_EQ(b->getAlias(), c);
    // Lengthening the chain at its end changes what a resolves to, although a itself is not
    // touched.
    EXPECT_TRUE(c->setAlias(cMouseCursorType::CROSSHAIR.get()));
    EXPECT_EQ(a->resolveAlias(), cMouseCursorType::CROSSHAIR.get());
    EXPECT_TRUE(a->setAlias(nullptr));
    EXPECT_EQ(a->resolveAlias(), a);
}

TEST_F(MouseCursorTest, EachTypeShowsItsStandardCursor)
{
    // Shared pointers compare by identity, so a type has to yield the very cursor object that
    // KitCursor hands out, not an equal copy. The hourglass, the hidden type and a type made at
    // run time have the arrow as their cursor.
    const std::pair<const cMouseCursorType*, std::shared_ptr<const KitCursor>> table[] = {
        {cMouseCursorType::ARROW.get(), KitCursor::arrowCursor()},
        {cMouseCursorType::HAND.get(), KitCursor::pointingHandCursor()},
        {cMouseCursorType::OPEN_HAND.get(), KitCursor::openHandCursor()},
        {cMouseCursorType::CLOSED_HAND.get(), KitCursor::closedHandCursor()},
        {cMouseCursorType::ARROW_NORTH_SOUTH.get(), KitCursor::resizeUpDownCursor()},
        {cMouseCursorType::ARROW_EAST_WEST.get(), KitCursor::resizeLeftRightCursor()},
        {cMouseCursorType::HOURGLASS.get(), KitCursor::arrowCursor()},
        {cMouseCursorType::IBEAM.get(), KitCursor::IBeamCursor()},
        {cMouseCursorType::CROSSHAIR.get(), KitCursor::crosshairCursor()},
        {cMouseCursorType::HIDDEN.get(), KitCursor::arrowCursor()},
        {cMouseCursorType::create(zebCore::cStringBase("run-time type")), KitCursor::arrowCursor()},
    };
    for (const auto& [type, cursor] : table) {
        SCOPED_TRACE(type->getName()->toStdString());
        EXPECT_EQ(cursorOf(type), cursor);
        // The same cursor is checked along a second path: the pointer enters the view and the
        // window picks the cursor.
        zebPlatform::KitInput::mouseMoved(*window, at(left.get(), 50, 50));
        EXPECT_EQ(window->currentCursor(), cursor);
        // The arrow type asks for no cursor rectangle at all.
        EXPECT_EQ(left->getNativeComponent()->getNativeView()->cursorRects().empty(),
                  type == cMouseCursorType::ARROW.get());
    }
}

TEST_F(MouseCursorTest, AliasesAndCustomCursorsAreLookedUpAtEachRebuild)
{
    const cMouseCursorType* tool = cMouseCursorType::create(zebCore::cStringBase("tool"));
    const cMouseCursorType* pen = cMouseCursorType::create(zebCore::cStringBase("pen"));
    ASSERT_TRUE(tool->setAlias(cMouseCursorType::CROSSHAIR.get()));
    left->setMouseCursor(tool);
    zebPlatform::KitInput::mouseMoved(*window, at(left.get(), 50, 50));
    EXPECT_EQ(window->currentCursor(), KitCursor::crosshairCursor());
    // A new alias shows once the view's rectangles are rebuilt (here: the pointer comes back).
    tool->setAlias(cMouseCursorType::IBEAM.get());
    zebPlatform::KitInput::mouseMoved(*window, at(right.get(), 50, 50));
    zebPlatform::KitInput::mouseMoved(*window, at(left.get(), 50, 50));
    EXPECT_EQ(window->currentCursor(), KitCursor::IBeamCursor());

    // A custom cursor of the type an alias leads to is shown; one of the aliased type is not.
    zebMath::cPoint2<int> hot(2, 3);
    // Both types get a picture, red for pen and blue for tool, so the colour shown tells whether
    // the alias was followed before the custom cursor was looked up.
    cComponent::addCustomMouseCursor(pen, square(4, 255, 0, 0), &hot);
    cComponent::addCustomMouseCursor(tool, square(4, 0, 0, 255), &hot);
    tool->setAlias(pen);
    auto custom = left->getNativeComponent()->getNativeMouseCursor();
    ASSERT_EQ(custom->shape(), KitCursor::Shape::IMAGE);
    EXPECT_EQ(custom->image()->pixel(0, 0).red, 255);
    EXPECT_EQ(custom->hotSpot(), (zebPlatform::KitPoint{2, 3}));
    tool->setAlias(nullptr);
    // Without its alias the tool type shows its own blue picture. The panel's type was not set
    // again, so the lookup happens at the call.
    EXPECT_EQ(left->getNativeComponent()->getNativeMouseCursor()->image()->pixel(0, 0).blue, 255);
    // Custom cursors are registered with the component class, not with a panel, so they are taken
    // out here. The type then falls back to the arrow.
    cComponent::removeCustomMouseCursor(pen);
    cComponent::removeCustomMouseCursor(tool);
    EXPECT_EQ(left->getNativeComponent()->getNativeMouseCursor(), KitCursor::arrowCursor());
}

TEST_F(MouseCursorTest, CustomCursorsFromPicturesKeepTheFirstAndOnePixelAPoint)
{
    // At a backing scale of 2, a picture 32 pixels wide must still count as 32 points, which the
    // image scale of 1.0 below confirms.
    zebPlatform::KitScreen::main().backingScaleFactor = 2;
    const cMouseCursorType* type = cMouseCursorType::create(zebCore::cStringBase("picture"));
    imageFiles::cTemporaryFolder bundle;
    zebPlatform::KitImage picture(32, 32);
    for (int i = 0; i < 32; ++i)
        picture.setPixel(i, i, {0, 255, 0, 255});
    ASSERT_TRUE(picture.writePNG(bundle.file("Pointer.png")));
    zebPlatform::Bundle::setMainBundlePath(bundle.path());
    zebMath::cPoint2<int> hot(16, 16);
    // A picture the bundle does not have registers nothing; a later good one does.
    cComponent::addCustomMouseCursor(type, zebCore::cString("Missing"), &hot);
    EXPECT_EQ(cursorOf(type), KitCursor::arrowCursor());
    cComponent::addCustomMouseCursor(type, zebCore::cString("Pointer"), &hot);
    // The type already has a cursor, so this red square is ignored: the width stays 32, not 8, and
    // the pixel on the diagonal is green.
    cComponent::addCustomMouseCursor(type, square(8, 255, 0, 0), &hot);
    auto cursor = cursorOf(type);
    ASSERT_EQ(cursor->shape(), KitCursor::Shape::IMAGE);
    EXPECT_EQ(cursor->image()->pixelWidth(), 32);
    EXPECT_EQ(cursor->image()->scale(), 1.0);
    EXPECT_EQ(cursor->image()->pixel(5, 5), (zebPlatform::KitPixel{0, 255, 0, 255}));
    // Removed, a new registration takes effect.
    cComponent::removeCustomMouseCursor(type);
    cComponent::addCustomMouseCursor(type, square(8, 255, 0, 0), &hot);
    EXPECT_EQ(cursorOf(type)->image()->pixelWidth(), 8);
    cComponent::removeCustomMouseCursor(type);
    // The second removal finds nothing registered for the type and must simply do nothing.
    cComponent::removeCustomMouseCursor(type);
    // The bundle path and the screen's scale are shared by the whole process, so both are put back
    // for the tests that follow.
    zebPlatform::Bundle::setMainBundlePath("");
    zebPlatform::KitScreen::main().backingScaleFactor = 1;
}

TEST_F(MouseCursorTest, EachViewShowsItsCursorAndAHeldButtonFreezesIt)
{
    left->setMouseCursor(cMouseCursorType::OPEN_HAND.get());
    right->setMouseCursor(cMouseCursorType::CROSSHAIR.get());
    using zebPlatform::KitInput::mouseDown;
    using zebPlatform::KitInput::mouseDragged;
    using zebPlatform::KitInput::mouseMoved;
    using zebPlatform::KitInput::mouseUp;
    mouseMoved(*window, at(left.get(), 50, 50));
    EXPECT_EQ(window->currentCursor(), KitCursor::openHandCursor());
    mouseMoved(*window, at(right.get(), 50, 50));
    EXPECT_EQ(window->currentCursor(), KitCursor::crosshairCursor());
    // The presenter records a cursor change as text made of the window's number and the cursor's
    // name.
    const std::string tag = "cursor " + std::to_string(window->number());
    EXPECT_EQ(presenter->calls().back(), tag + " crosshair");

    // Pressed in the left view, the cursor stays while the drag crosses into the right one.
    mouseMoved(*window, at(left.get(), 50, 50));
    mouseDown(*window, at(left.get(), 50, 50));
    // A tool changes the cursor on the press: it shows, and the rebuild leaves the window's
    // rectangles disabled.
    left->setMouseCursor(cMouseCursorType::CLOSED_HAND.get());
    mouseDragged(*window, at(left.get(), 60, 50));
    EXPECT_FALSE(window->areCursorRectsEnabled());
    EXPECT_EQ(presenter->calls().back(), tag + " closed hand");
    mouseDragged(*window, at(right.get(), 50, 50));
    mouseDragged(*window, at(right.get(), 60, 60));
    EXPECT_EQ(presenter->calls().back(), tag + " closed hand");
    // The one crosshair call is from the move before the press. Counting also catches a crosshair
    // shown briefly during the drag, which a look at the last call would miss.
    EXPECT_EQ(presenter->count(tag + " crosshair"), 1);
    // Released over the right view: its cursor shows.
    mouseUp(*window, at(right.get(), 50, 50));
    EXPECT_TRUE(window->areCursorRectsEnabled());
    EXPECT_EQ(window->currentCursor(), KitCursor::crosshairCursor());
    // The left panel still has the type set during the press, so it shows the closed hand, not the
    // open one it began with.
    mouseMoved(*window, at(left.get(), 50, 50));
    EXPECT_EQ(window->currentCursor(), KitCursor::closedHandCursor());
}

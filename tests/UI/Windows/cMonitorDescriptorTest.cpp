// Monitor descriptors: one per screen at first use, usable areas y up, the screen under a
// point and the screen of a window.

#include <gtest/gtest.h>

#include "Core/Objects/tPointer.h"
#include "UI/Component/cPanel.h"
#include "UI/support/WindowTestSupport.h"

using namespace windowTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Checks how monitor descriptors are built from the kit's screens and how points, windows and
// components are matched to them. The descriptors are a shared list made on first request, so
// twoScreens() replaces the screens and then releases the old list; the next lookup builds it
// afresh. Each test calls twoScreens() first and then asks through the static lookups, which
// answer null when no descriptor fits.
class cMonitorDescriptorTest : public WindowFixture
{
protected:
    static zebPlatform::KitScreen screen(KitRect frame, KitRect visible)
    {
        zebPlatform::KitScreen s;
        s.frame = frame;
        s.visibleFrame = visible;
        return s;
    }
    void twoScreens()
    {
        // The main screen with a 23-point menu bar and a 70-point panel; another to its left.
        zebPlatform::KitScreen::setScreens({screen({0, 0, 1000, 700}, {0, 70, 1000, 607}),
                                           screen({-800, 100, 800, 600}, {-800, 100, 800, 600})});
        // Must follow setScreens: a list already made would go on describing the earlier screens.
        cMonitorDescriptor::releaseMonitorDescriptors();
    }
    static cMonitorDescriptor* at(int x, int y)
    {
        tPointer<zebMath::cPoint2<int>> p(new zebMath::cPoint2<int>(x, y));
        return cMonitorDescriptor::getMonitorDescriptorAt(p.get());
    }
};

} // namespace

TEST_F(cMonitorDescriptorTest, EachScreenHasItsUsableArea)
{
    twoScreens();
    zebCore::cArrayList<cMonitorDescriptor*>* list = cMonitorDescriptor::getMonitorDescriptors();
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(text(list->get(0)->getBounds()), "0 70 1000 607");
    EXPECT_EQ(text(list->get(1)->getBounds()), "-800 100 800 600");
    EXPECT_EQ(list->get(0)->getScreen(), zebPlatform::KitScreen::mainScreen());
}

TEST_F(cMonitorDescriptorTest, PointsBelongToTheFirstScreenHoldingThemEdgesExcluded)
{
    twoScreens();
    cMonitorDescriptor* main = cMonitorDescriptor::getMonitorDescriptors()->get(0);
    cMonitorDescriptor* left = cMonitorDescriptor::getMonitorDescriptors()->get(1);
    struct Case
    {
        int x;
        int y;
        cMonitorDescriptor* expected;
    };
    // The left and lower edges belong to a screen, the right and upper ones do not. The main area
    // holds x 0 to 999 and y 70 to 676, as 70 + 607 = 677 is already outside; x = -1 falls to the
    // left screen.
    for (const Case& c : {Case{0, 70, main}, Case{-1, 300, left}, Case{999, 676, main}, Case{1000, 300, nullptr},
                          Case{500, 677, nullptr}, Case{500, 69, nullptr}, Case{-800, 100, left}})
        EXPECT_EQ(at(c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptorAt(nullptr), nullptr);
}

TEST_F(cMonitorDescriptorTest, TheListIsMadeOnceAndLaterScreensAreNotSeen)
{
    twoScreens();
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptors()->size(), 2);
    // Only the screens are replaced here, with no release, so the list of two made above stays in
    // use.
    zebPlatform::KitScreen::setScreens({screen({0, 0, 1000, 700}, {0, 70, 1000, 607}),
                                       screen({-800, 100, 800, 600}, {-800, 100, 800, 600}),
                                       screen({1000, 0, 640, 480}, {1000, 0, 640, 480})});
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptors()->size(), 2);
    // A window on the new screen finds no descriptor.
    tPointer<cPlainWindow> window(new cPlainWindow());
    // x 1100 lies on the third screen, which spans 1000 to 1640.
    setBounds(window.get(), 1100, 10, 100, 100);
    window->getDisplayable()->set(true);
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptorOfWindow(window.get()), nullptr);
    window->getDisplayable()->set(false);
}

TEST_F(cMonitorDescriptorTest, WindowsAndComponentsFindTheirScreen)
{
    twoScreens();
    tPointer<cPlainWindow> window(new cPlainWindow());
    // x -700 to -400 lies within the left screen's -800 to 0.
    setBounds(window.get(), -700, 10, 300, 200);
    tPointer<cPanel> panel(new cPanel());
    setBounds(panel.get(), 0, 0, 10, 10);
    window->getComponents()->add(panel.get());
    // Bounds alone are not enough: until the window is displayable, neither it nor the panel
    // inside it has a monitor.
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptorOfWindow(window.get()), nullptr);
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptorOfComponent(panel.get()), nullptr);
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptorOfWindow(nullptr), nullptr);
    window->getDisplayable()->set(true);
    cMonitorDescriptor* left = cMonitorDescriptor::getMonitorDescriptors()->get(1);
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptorOfWindow(window.get()), left);
    // The panel's own bounds start at 0, 0; its answer is the screen of the window that holds it.
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptorOfComponent(panel.get()), left);
    // A window on no screen has none, and centring leaves it where it is.
    setBounds(window.get(), 5000, 10, 300, 200);
    EXPECT_EQ(cMonitorDescriptor::getMonitorDescriptorOfWindow(window.get()), nullptr);
    // Taken as text so that the comparison is with the values before centring, not with the
    // window's live bounds.
    const std::string before = text(window->getBounds());
    window->center();
    EXPECT_EQ(text(window->getBounds()), before);
    // The fixture has no TearDown of its own, so the test takes its window off the screen itself.
    window->getDisplayable()->set(false);
}

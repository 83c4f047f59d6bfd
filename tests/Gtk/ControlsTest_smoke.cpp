// On screen: every control of the framework in a kit window shown by the GTK presenter, drawn in
// the desktop theme, compared with the kit's image; an XTest click on a button fires its action.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitTheme.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cCheckBox.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Controls/cRadioButton.h"
#include "UI/Controls/cSeparator.h"
#include "UI/Controls/cSlider.h"
#include "UI/Controls/cStopProgressButton.h"
#include "UI/Controls/cThumbWheel.h"
#include "UI/support/UiTestSupport.h"
#include "Utilities/Actions/cActionEvent.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

struct cClicks : cActionEventListener
{
    void actionPerformed(const cActionEvent* event) override { commands.push_back(event->getActionCommand()->toStdString()); }
    std::vector<std::string> commands;
};

} // namespace

TEST(ControlsSmoke, EveryControlOnScreenIsTheKitsPictureAndAButtonTakesAClick)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    const std::shared_ptr<zebPlatform::GtkPresenter>& presenter = screen.presenter;
    // The kit draws in the desktop's theme now, read through GTK.
    const zebPlatform::KitTheme& theme = zebPlatform::KitTheme::current();
    EXPECT_NE(&theme, &zebPlatform::KitTheme::standard());
    EXPECT_FALSE(theme.uiFont.family.empty());
    EXPECT_GT(theme.uiFont.size, 0);
    {
        constexpr int W = 420, H = 160;
        auto window = zebPlatform::KitWindow::create({60, 200, W, H});
        tPointer<cRootPanel> root(new cRootPanel());
        setBounds(root.get(), 0, 0, W, H);
        auto* button = new cButton("Apply");
        setBounds(button, 10, 10, 90, 32);
        auto* check = new cCheckBox("Outline", true);
        setBounds(check, 110, 10, 100, 20);
        auto* radio = new cRadioButton("Filled");
        setBounds(radio, 110, 34, 100, 22);
        auto* stop = new cStopProgressButton(false);
        setBounds(stop, 220, 14, 14, 14);
        auto* image = new cImageButton("Play");
        image->setImageSet(new cImageButtonImageSet("Speaker", "DisabledSpeaker", "", ""));
        setBounds(image, 250, 10, 80, 32);
        auto* toggle = new cImageToggleButton();
        toggle->setImageSet(new cImageToggleButtonImageSet("ZoomToggled", "ZoomNormal", "", "ZoomToggled"));
        setBounds(toggle, 340, 10, 40, 36);
        auto* slider = new cSlider();
        slider->getRange()->getMaximum()->set(10);
        slider->getRange()->getValue()->set(4);
        setBounds(slider, 10, 70, 200, 25);
        auto* wheel = new cThumbWheel();
        setBounds(wheel, 220, 75, 120, 14);
        auto* bar = new cProgressBar();
        bar->getRange()->getMaximum()->set(100);
        setBounds(bar, 10, 110, 200, 12);
        auto* separator = new cSeparator(cOrientationType::HORIZONTAL.get());
        setBounds(separator, 10, 140, 400, 1);
        for (cComponent* c : std::vector<cComponent*>{button, check, radio, stop, image, toggle, slider, wheel, bar, separator})
            add(root.get(), c);
        cClicks clicks;
        button->addActionEventListener(&clicks);
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        bar->getRange()->getValue()->set(60);
        window->orderFront();

        int ox = 0, oy = 0;
        ASSERT_TRUE(screen.pump([&] { return presenter->paintCount() > 0 && presenter->contentOrigin(*window, ox, oy); }));
        // Whatever became of the pointer while the window appeared, the picture is settled first.
        window->display();
        const int painted = presenter->paintCount();
        ASSERT_TRUE(screen.pump([&] { return presenter->paintCount() > painted; }));

        Display* display = XOpenDisplay(screen.server.display().c_str());
        ASSERT_NE(display, nullptr);
        XImage* shot = XGetImage(display, DefaultRootWindow(display), ox, oy, W, H, AllPlanes, ZPixmap);
        ASSERT_NE(shot, nullptr);
        const zebPlatform::KitImage& picture = window->image();
        int differing = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const unsigned long p = XGetPixel(shot, x, y);
                const zebPlatform::KitPixel k = picture.pixel(x, y);
                const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                if (std::abs(r - k.red) > 2 || std::abs(g - k.green) > 2 || std::abs(b - k.blue) > 2)
                    ++differing;
            }
        XDestroyImage(shot);
        EXPECT_EQ(differing, 0);

        // A click on the button (20 right of its left edge, in its middle) fires its action.
        XTestFakeMotionEvent(display, -1, ox + 40, oy + 26, 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        EXPECT_TRUE(screen.pump([&] { return !clicks.commands.empty(); }));
        EXPECT_EQ(clicks.commands, std::vector<std::string>{"Apply"});
        XCloseDisplay(display);
        root->getDisplayable()->set(false);
    }
}

// On screen: every control of the framework in a kit window shown by the GTK presenter, drawn in
// the desktop theme, compared with the kit's image; XTest input on them reaches the models: a
// click on a button fires its action, typed keys fill a text field, and a combo box's list is a
// GTK menu whose clicked item becomes the selection.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <chrono>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTheme.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cCheckBox.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Controls/cRadioButton.h"
#include "UI/Controls/cSearchField.h"
#include "UI/Controls/cSeparator.h"
#include "UI/Controls/cSlider.h"
#include "UI/Controls/cStopProgressButton.h"
#include "UI/Controls/cTextField.h"
#include "UI/Controls/cThumbWheel.h"
#include "UI/support/UiTestSupport.h"
#include "Utilities/Actions/cActionEvent.h"

using namespace uiTest;
using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

struct cClicks : cActionEventListener
{
    void actionPerformed(const cActionEvent* event) override { commands.push_back(event->getActionCommand()->toStdString()); }
    std::vector<std::string> commands;
};

// A window of every control, shown on the suite's screen; XTest input goes to it through a
// display connection of the test's own.
class ControlsSmoke : public gtkTest::cOnScreenSuite
{
protected:
    static constexpr int W = 420, H = 272;
    static constexpr const char* LUNGS = "The left lung has two lobes, the right lung three.";

    void SetUp() override
    {
        cOnScreenSuite::SetUp();
        if (HasFatalFailure())
            return;
        window = zebPlatform::KitWindow::create({60, 100, W, H});
        root = new cRootPanel();
        setBounds(root.get(), 0, 0, W, H);
        button = place(new cButton("Apply"), 10, 10, 90, 32);
        place(new cCheckBox("Outline", true), 110, 10, 100, 20);
        place(new cRadioButton("Filled"), 110, 34, 100, 22);
        place(new cStopProgressButton(false), 220, 14, 14, 14);
        auto* image = new cImageButton("Play");
        image->setImageSet(new cImageButtonImageSet("Speaker", "DisabledSpeaker", "", ""));
        place(image, 250, 10, 80, 32);
        auto* toggle = new cImageToggleButton();
        toggle->setImageSet(new cImageToggleButtonImageSet("ZoomToggled", "ZoomNormal", "", "ZoomToggled"));
        place(toggle, 340, 10, 40, 36);
        auto* slider = new cSlider();
        slider->getRange()->getMaximum()->set(10);
        slider->getRange()->getValue()->set(4);
        place(slider, 10, 70, 200, 25);
        place(new cThumbWheel(), 220, 75, 120, 14);
        bar = new cProgressBar();
        bar->getRange()->getMaximum()->set(100);
        place(bar.get(), 10, 110, 200, 12);
        place(new cSeparator(cOrientationType::HORIZONTAL.get()), 10, 140, 400, 1);
        field = new cTextField();
        field->getText()->set("Left lung");
        field->getPlaceHolderText()->set("Structure");
        place(field.get(), 10, 155, 190, 22);
        auto* search = new cSearchField();
        search->getText()->set("femur");
        place(search, 220, 155, 190, 22);
        combo = new cComboBox();
        for (const char* name : {"Axial", "Coronal", "Sagittal"})
            combo->getSelectionList()->add(new cString(name));
        combo->getSelectionList()->getSelectedIndex()->set(0);
        place(combo.get(), 10, 190, 150, 22);
        cLabel* disabled = place(new cLabel(cString("Disabled label")), 220, 190, 190, 22);
        place(label(true), 10, 224, 190, 40);
        // A label that does not wrap asks for its text's width at least: this one stops
        // wrapping after it was placed (which does not resize it), so its text is cut short.
        cLabel* truncated = place(label(true), 220, 224, 190, 40);
        button->addActionEventListener(clicks.get());
        root->getDisplayable()->set(true);
        truncated->getTextWrapEnabled()->set(false);
        disabled->getEnabled()->set(false);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        bar->getRange()->getValue()->set(60);
        const int painted = presenter().paintCount();
        window->orderFront();
        ASSERT_TRUE(onScreen->pump(
            [&] { return presenter().paintCount() > painted && presenter().contentOrigin(*window, ox, oy); }));
        display = XOpenDisplay(onScreen->server.display().c_str());
        ASSERT_NE(display, nullptr);
    }

    void TearDown() override
    {
        if (display != nullptr)
            XCloseDisplay(display);
        if (root)
            root->getDisplayable()->set(false);
        root = nullptr;
        window.reset();
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }

    static zebPlatform::GtkPresenter& presenter() { return *onScreen->presenter; }

    template <class T>
    T* place(T* control, int x, int y, int width, int height)
    {
        setBounds(control, x, y, width, height);
        add(root.get(), control);
        return control;
    }

    static cLabel* label(bool wraps)
    {
        auto* l = new cLabel(cString(LUNGS));
        l->getTextWrapEnabled()->set(wraps);
        l->getTransparentBackgroundEnabled()->set(true);
        return l;
    }

    static zebPlatform::KitView* viewOf(cComponent* component)
    {
        return component->getNativeComponent()->getNativeView().get();
    }

    // A point of a view (y up) on the screen.
    void onScreenAt(zebPlatform::KitView* view, zebPlatform::KitPoint p, int& x, int& y) const
    {
        const zebPlatform::KitPoint w = view->convertPointToView(p, nullptr);
        x = ox + static_cast<int>(w.x);
        y = oy + static_cast<int>(H - w.y);
    }

    std::shared_ptr<zebPlatform::KitWindow> window;
    tPointer<cRootPanel> root;
    tPointer<cButton> button;
    tPointer<cProgressBar> bar;
    tPointer<cTextField> field;
    tPointer<cComboBox> combo;
    tPointer<cClicks> clicks{new cClicks()};
    int ox = 0, oy = 0;
    Display* display = nullptr;
};

} // namespace

TEST_F(ControlsSmoke, EveryControlOnScreenIsTheKitsPictureAndAButtonTakesAClick)
{
    // The kit draws in the desktop's theme now, read through GTK.
    const zebPlatform::KitTheme& theme = zebPlatform::KitTheme::current();
    EXPECT_NE(&theme, &zebPlatform::KitTheme::standard());
    EXPECT_FALSE(theme.uiFont.family.empty());
    EXPECT_GT(theme.uiFont.size, 0);

    // Whatever became of the pointer and the focus while the window appeared (the window
    // manager gives the new window the focus), the screen comes to show the kit's picture.
    window->display();
    EXPECT_TRUE(onScreen->pump([&] {
        return !window->needsDisplay() && gtkTest::pixelsDifferingFromScreen(display, ox, oy, W, H, window->image()) == 0;
    })) << gtkTest::pixelsDifferingFromScreen(display, ox, oy, W, H, window->image());

    // A click on the button (20 right of its left edge, in its middle) fires its action.
    gtkTest::clickAt(display, ox + 40, oy + 26);
    EXPECT_TRUE(onScreen->pump([&] { return !clicks->commands.empty(); }));
    EXPECT_EQ(clicks->commands, std::vector<std::string>{"Apply"});
}

TEST_F(ControlsSmoke, KeysTypedIntoTheTextFieldReachItsModel)
{
    auto* view = dynamic_cast<zebPlatform::KitTextField*>(viewOf(field.get()));
    ASSERT_NE(view, nullptr);
    int x = 0, y = 0;
    onScreenAt(view, {30, view->bounds().size.height / 2}, x, y);
    gtkTest::clickAt(display, x, y);
    ASSERT_TRUE(onScreen->pump([&] { return view->currentEditor() != nullptr; }));
    // Ctrl (the command key) and A select the text; the typed letters replace it.
    gtkTest::chord(display, {XK_Control_L, XK_a});
    gtkTest::chord(display, {XK_Shift_L, XK_h});
    for (KeySym key : {XK_e, XK_a, XK_r, XK_t})
        gtkTest::chord(display, {key});
    EXPECT_TRUE(onScreen->pump([&] { return field->getText()->toStdString() == "Heart"; }));
    EXPECT_EQ(field->getText()->toStdString(), "Heart");
}

TEST_F(ControlsSmoke, AClickOnTheComboBoxsArrowOpensItsListAndTheClickedItemIsSelected)
{
    auto* view = dynamic_cast<zebPlatform::KitPopUpButton*>(viewOf(combo.get()));
    ASSERT_NE(view, nullptr);
    // The list runs inside the press; meanwhile the user clicks its third item once it is on
    // screen. GTK takes the opening click's release, which comes first, as the end of that
    // click, and the next click as a choice.
    std::string marked;
    const zebPlatform::KitRect bezel = view->popUpCell()->bezelRectForFrame(view->bounds());
    const double arrow =
        bezel.maxX() - zebPlatform::KitMetrics::POP_UP_PADDING / 2 - zebPlatform::KitMetrics::POP_UP_ARROW_WIDTH / 2;
    int x = 0, y = 0;
    onScreenAt(view, {arrow, bezel.minY() + bezel.size.height / 2}, x, y);
    gtkTest::cUser user(*onScreen);
    ASSERT_NE(user.display, nullptr);
    user.start([&](Display* display) { gtkTest::clickThenChoose(display, x, y, 2, &marked); });
    const auto selected = [&] { return combo->getSelectionList()->getSelectedIndex()->get(); };
    EXPECT_TRUE(onScreen->pump([&] { return selected() == 2 && gtkTest::shownMenu() == nullptr; }));
    user.join();
    EXPECT_EQ(marked, "Axial");
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(view->titleOfSelectedItem(), "Sagittal");
    EXPECT_EQ(gtkTest::shownMenu(), nullptr);
}

// On screen: an option pane shown as a GTK message dialog while the kit waits in its modal run,
// answered by an XTest key: Return presses the first button wherever the focus is, space the
// focused (second) one; the pane returns the option of the button pressed. Escape and the close
// button (asked of the window manager, or sent as a bare server's user would) answer Cancel where
// the option type has it, the only button of a one-button type, and nothing (null) otherwise,
// under a window manager and on a bare server, as a dialog destroyed unanswered does. The dialog
// is named by its headline, is a dialog to the window manager and cannot be resized; under a
// window manager it has a title bar of its own, whose one button is the close button, instead
// of the window manager's frame (which would offer to minimise and maximise it). A click on
// the suppression check box and Return give the answer and the box's new state. The first
// button, which Return presses, is drawn as the dialog's default in the theme's style while the
// second holds the focus; the others are drawn as plain buttons.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Gtk/support/MainLoopWait.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Platform/RunLoop.h"
#include "UI/Dialogs/cOptionPane.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/support/OptionPaneDismissals.h"

using namespace zebUI;
using gtkTest::focusedAlert;
using gtkTest::shownAlert;
using gtkTest::suppressionBox;

namespace gtkAlertsSmoke {

// The buttons of the dialog's own title bar, shown on screen.
std::vector<GtkWidget*> titleBarButtons(GtkWidget* dialog)
{
    GtkWidget* titleBar = gtk_window_get_titlebar(GTK_WINDOW(dialog));
    if (titleBar == nullptr)
        return {};
    return gtkTest::shownWidgets(titleBar, [](GtkWidget* w) { return GTK_IS_BUTTON(w) != FALSE; });
}

// Whether the window's property of atoms holds the atom named.
bool holdsAtom(Display* display, Window window, const char* property, const char* atom)
{
    const std::vector<unsigned long> atoms = programWindows::longsOf(display, window, property, XA_ATOM);
    return std::find(atoms.begin(), atoms.end(), XInternAtom(display, atom, False)) != atoms.end();
}

// The strip of a button's face that shows neither its title, its border nor a focus ring: a
// column a few points in from its left edge, over the upper half.
constexpr int STRIP_X = 6, STRIP_TOP = 6;

// The strip's colours (0xRRGGBB) as the server shows the button; empty when it cannot.
std::vector<long> shownStrip(Display* display, GtkWidget* button)
{
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(button), &x, &y);
    GtkAllocation area;
    gtk_widget_get_allocation(button, &area);
    if (area.width <= 2 * STRIP_X || area.height <= 2 * STRIP_TOP)
        return {};
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x + area.x + STRIP_X, y + area.y, 1,
                             unsigned(area.height / 2), AllPlanes, ZPixmap);
    if (shot == nullptr)
        return {};
    std::vector<long> strip;
    for (int row = STRIP_TOP; row < area.height / 2; ++row)
        strip.push_back(long(XGetPixel(shot, 0, row) & 0xffffff));
    XDestroyImage(shot);
    return strip;
}

// The strip's colours as the theme fills the face of a button of the size in the style classes given.
std::vector<long> themeStrip(const std::vector<const char*>& classes, int width, int height)
{
    GtkWidget* window = gtk_offscreen_window_new();
    GtkWidget* button = gtk_button_new_with_label("x");
    gtk_container_add(GTK_CONTAINER(window), button);
    GtkStyleContext* context = gtk_widget_get_style_context(button);
    for (const char* c : classes)
        gtk_style_context_add_class(context, c);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_render_background(context, cr, 0, 0, width, height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<long> strip;
    for (int row = STRIP_TOP; row < height / 2; ++row)
        strip.push_back(long(*reinterpret_cast<const std::uint32_t*>(data + row * cairo_image_surface_get_stride(surface) +
                                                                      STRIP_X * 4) &
                             0xffffff));
    cairo_surface_destroy(surface);
    gtk_widget_destroy(window);
    return strip;
}

// Whether two strips are the same but for a step or two of rounding in each component.
bool near(const std::vector<long>& a, const std::vector<long>& b)
{
    if (a.size() != b.size() || a.empty())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(((a[i] >> shift) & 0xff) - ((b[i] >> shift) & 0xff)) > 2)
                return false;
    return true;
}

std::string hex(const std::vector<long>& strip)
{
    if (strip.empty())
        return "nothing";
    char text[24];
    std::snprintf(text, sizeof text, "#%06lx..#%06lx", strip.front(), strip.back());
    return text;
}

class GtkAlertsSmoke : public gtkTest::cOnScreenInputSuite
{
protected:
    // Shows a pane of the option type (none too) under the headline and, inside its modal run once its dialog
    // is on screen with the focus, does what the user does to it; the pane's answer.
    const cUserOptionType* answered(const cOptionType* type, const char* headline,
                                    const std::function<void(Display* display, GtkWidget* dialog)>& act)
    {
        bool acted = false;
        zebPlatform::RunLoop::main().post([&] {
            GtkWidget* dialog = focusedAlert(display);
            if (dialog == nullptr) {
                if (GtkWidget* shown = shownAlert())
                    gtk_dialog_response(GTK_DIALOG(shown), zebPlatform::KitAlertResponse::FIRST_BUTTON);
                return;
            }
            act(display, dialog);
            acted = true;
            // Without a main window the pane handles one more input after the answer: a timer
            // of the default mode, due only once the modal run is over.
            zebPlatform::RunLoop::main().addTimer(std::chrono::milliseconds(1), false, [] {});
        });
        zebTypes::tPointer<cOptionPaneOptions> options(new cOptionPaneOptions(
            nullptr, zebCore::cString("The lesson is installed already."), zebCore::cString(headline)));
        options->setOptionType(type);
        const cUserOptionType* answer = cOptionPane::show(options.get());
        EXPECT_TRUE(acted) << "the alert was not answered by the user";
        EXPECT_EQ(shownAlert(), nullptr);
        return answer;
    }

    bool managed() const { return gtkTest::windowManagerRuns(display); }
    void escapeAndTheCloseButtonAnswerCancelTheOnlyButtonOrNothing();
    void theFirstButtonIsDrawnAsTheDefaultAndTheOthersPlain();
    void theDialogIsNamedByItsHeadlineAndCannotBeResized();
    void withoutAWindowShownTheDialogOpensInTheMiddleOfTheScreen();
};

// The same on a bare server: no window manager frames, focuses or closes the dialog.
class GtkAlertsBareSmoke : public GtkAlertsSmoke
{
protected:
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("640x480x24", gtkTest::Desktop::BARE); }
};

} // namespace gtkAlertsSmoke

using namespace gtkAlertsSmoke;

TEST_F(GtkAlertsSmoke, AKeyAnswersTheAlertWithTheOptionOfItsButton)
{
    struct Case
    {
        const char* name;
        const cOptionType* type;
        KeySym key;
        const cUserOptionType* answer;
    };
    const Case cases[] = {
        {"Return: the first button", cOptionType::YES_NO_CANCEL_OPTION.get(), XK_Return, cUserOptionType::YES.get()},
        {"space: the focused second", cOptionType::YES_NO_CANCEL_OPTION.get(), XK_space, cUserOptionType::CANCEL.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answered(c.type, "Replace the lesson?", [&](Display* d, GtkWidget*) { gtkTest::chord(d, {c.key}); }),
                  c.answer);
    }
}

TEST_F(GtkAlertsSmoke, EscapeAndTheCloseButtonAnswerCancelTheOnlyButtonOrNothing)
{
    escapeAndTheCloseButtonAnswerCancelTheOnlyButtonOrNothing();
}

TEST_F(GtkAlertsBareSmoke, EscapeAndTheCloseButtonAnswerCancelTheOnlyButtonOrNothing)
{
    escapeAndTheCloseButtonAnswerCancelTheOnlyButtonOrNothing();
}

void GtkAlertsSmoke::escapeAndTheCloseButtonAnswerCancelTheOnlyButtonOrNothing()
{
    struct Way
    {
        const char* name;
        std::function<void(Display* display, GtkWidget* dialog)> act;
    };
    const Way ways[] = {
        {"Escape", [](Display* d, GtkWidget*) { gtkTest::chord(d, {XK_Escape}); }},
        {"the close button",
         [](Display* d, GtkWidget* dialog) { gtkTest::askToClose(d, GDK_WINDOW_XID(gtk_widget_get_window(dialog))); }},
        // What the window manager's own close (Alt+F4) sends the dialog.
        {"the window manager's close",
         [](Display* d, GtkWidget* dialog) {
             gtkTest::sendDeleteWindow(d, GDK_WINDOW_XID(gtk_widget_get_window(dialog)));
         }},
        // As when the presenter goes with the dialog still up.
        {"destroyed unanswered", [](Display*, GtkWidget* dialog) { gtk_widget_destroy(dialog); }},
        // Under a window manager the dialog's own title bar holds the close button.
        {"a click on the title bar's close button",
         [this](Display* d, GtkWidget* dialog) {
             const std::vector<GtkWidget*> closes = titleBarButtons(dialog);
             if (!managed()) {
                 EXPECT_TRUE(closes.empty()) << "a title bar of its own on a bare server";
                 gtkTest::askToClose(d, GDK_WINDOW_XID(gtk_widget_get_window(dialog)));
             } else if (closes.size() != 1) {
                 ADD_FAILURE() << "its title bar has " << closes.size() << " buttons, not a close button alone";
                 gtk_widget_destroy(dialog);
             } else if (!zebPlatform::RunLoop::main().runUntil(
                            [&] { return gtk_widget_get_allocated_width(closes.front()) > 1; },
                            std::chrono::seconds(20))) {
                 ADD_FAILURE() << "the close button was never laid out";
                 gtk_widget_destroy(dialog);
             } else {
                 gtkTest::clickWidget(d, closes.front());
             }
         }},
    };
    for (const Way& way : ways)
        for (const optionPaneTest::sDismissal& c : optionPaneTest::dismissals()) {
            SCOPED_TRACE(std::string(way.name) + ", " +
                         (c.type != nullptr ? c.type->toString().toStdString() : "no option type"));
            EXPECT_EQ(answered(c.type, "Pelorin", way.act), c.answer);
        }
}

TEST_F(GtkAlertsSmoke, TheDialogIsNamedByItsHeadlineAndCannotBeResized)
{
    theDialogIsNamedByItsHeadlineAndCannotBeResized();
}

TEST_F(GtkAlertsBareSmoke, TheDialogIsNamedByItsHeadlineAndCannotBeResized)
{
    theDialogIsNamedByItsHeadlineAndCannotBeResized();
}

void GtkAlertsSmoke::theDialogIsNamedByItsHeadlineAndCannotBeResized()
{
    const bool managed = gtkTest::windowManagerRuns(display);
    std::string name, netName;
    std::string ownTitle;
    bool dialogType = false, fixedSize = false, maximisable = true, resizable = true, framed = true;
    answered(cOptionType::YES_NO_OPTION.get(), "Uninstall the lesson?", [&](Display* d, GtkWidget* dialog) {
        const Window window = GDK_WINDOW_XID(gtk_widget_get_window(dialog));
        // As the server has it, asked on the test's own connection.
        char* fetched = nullptr;
        if (XFetchName(d, window, &fetched) && fetched != nullptr) {
            name = fetched;
            XFree(fetched);
        }
        netName = programWindows::titleOf(d, window);
        dialogType = holdsAtom(d, window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
        XSizeHints hints{};
        long supplied = 0;
        fixedSize = XGetWMNormalHints(d, window, &hints, &supplied) && (hints.flags & PMinSize) &&
                    (hints.flags & PMaxSize) && hints.min_width == hints.max_width &&
                    hints.min_height == hints.max_height;
        // The window manager says what its frame offers once it manages the window.
        if (managed) {
            if (!zebPlatform::RunLoop::main().runUntil(
                    [&] { return !programWindows::longsOf(d, window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM).empty(); },
                    std::chrono::seconds(20)))
                ADD_FAILURE() << "the window manager names no actions for the dialog";
            // Its frame would offer to minimise and maximise it: it has none, and its own title
            // bar names it.
            std::vector<unsigned long> extents;
            if (!zebPlatform::RunLoop::main().runUntil(
                    [&] { return (extents = programWindows::longsOf(d, window, "_NET_FRAME_EXTENTS", XA_CARDINAL)).size() == 4; },
                    std::chrono::seconds(20)))
                ADD_FAILURE() << "the window manager names no frame extents for the dialog";
            framed = std::any_of(extents.begin(), extents.end(), [](unsigned long e) { return e != 0; });
            GtkWidget* titleBar = gtk_window_get_titlebar(GTK_WINDOW(dialog));
            ownTitle = titleBar != nullptr && GTK_IS_HEADER_BAR(titleBar)
                           ? std::string(gtk_header_bar_get_title(GTK_HEADER_BAR(titleBar)))
                           : std::string();
            maximisable = holdsAtom(d, window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_HORZ") ||
                          holdsAtom(d, window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_VERT");
            resizable = holdsAtom(d, window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE");
        }
        gtkTest::chord(d, {XK_Escape});
    });
    EXPECT_EQ(name, "Uninstall the lesson?");
    EXPECT_EQ(netName, "Uninstall the lesson?");
    EXPECT_TRUE(dialogType) << "not a dialog to the window manager";
    EXPECT_TRUE(fixedSize) << "its size hints let it be resized";
    if (managed) {
        EXPECT_FALSE(maximisable) << "the window manager offers to maximise it";
        EXPECT_FALSE(resizable) << "the window manager offers to resize it";
        EXPECT_FALSE(framed) << "the window manager frames it, with its own buttons";
        EXPECT_EQ(ownTitle, "Uninstall the lesson?");
    }
}

TEST_F(GtkAlertsSmoke, WithoutAWindowShownTheDialogOpensInTheMiddleOfTheScreen)
{
    withoutAWindowShownTheDialogOpensInTheMiddleOfTheScreen();
}

TEST_F(GtkAlertsBareSmoke, WithoutAWindowShownTheDialogOpensInTheMiddleOfTheScreen)
{
    withoutAWindowShownTheDialogOpensInTheMiddleOfTheScreen();
}

// A question of a program that shows no window yet (at its first start) stands in the middle
// of the screen, as the kit's own dialogs do, not where a window manager puts a new window.
void GtkAlertsSmoke::withoutAWindowShownTheDialogOpensInTheMiddleOfTheScreen()
{
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    answered(cOptionType::YES_NO_OPTION.get(), "Install the lesson?", [&](Display* d, GtkWidget* dialog) {
        const Window window = GDK_WINDOW_XID(gtk_widget_get_window(dialog));
        Window child = 0, root = 0;
        unsigned border = 0, depth = 0;
        int ignored = 0;
        XGetGeometry(d, window, &root, &ignored, &ignored, &width, &height, &border, &depth);
        XTranslateCoordinates(d, window, root, 0, 0, &x, &y, &child);
        gtkTest::chord(d, {XK_Escape});
    });
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    ASSERT_GT(width, 0u);
    // Its middle at the screen's, but for the shadows a dialog of its own title bar draws.
    EXPECT_NEAR(x + int(width) / 2, screenWidth / 2, 24) << "the dialog at " << x << "," << y << ", " << width << "x" << height;
    EXPECT_NEAR(y + int(height) / 2, screenHeight / 2, 24) << "the dialog at " << x << "," << y << ", " << width << "x" << height;
}

TEST_F(GtkAlertsSmoke, AClickOnTheSuppressionBoxThenReturnGiveTheAnswerAndTheBoxsState)
{
    struct Case
    {
        const char* name;
        bool before;
        bool clicked;
        bool after;
    };
    const Case cases[] = {
        {"clicked on", false, true, true},
        {"clicked off", true, true, false},
        {"left as it was", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zebTypes::tPointer<cOptionPaneOptions> options(new cOptionPaneOptions(
            nullptr, zebCore::cString("The lesson was saved."), zebCore::cString("Pelorin"),
            cOptionType::YES_NO_OPTION.get()));
        options->setSuppressionText(new zebCore::cString("Do not ask again"));
        zebTypes::tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(c.before));
        options->setSuppressionFlag(flag.get());
        bool typed = false;
        // Inside the pane's modal run: once the dialog is on screen, a click on the box (when
        // the case clicks) and Return with the box holding the focus.
        zebPlatform::RunLoop::main().post([&] {
            GtkWidget* dialog = focusedAlert(display);
            GtkWidget* box = dialog != nullptr ? suppressionBox(dialog) : nullptr;
            if (box == nullptr) {
                if (dialog != nullptr)
                    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
                return;
            }
            if (c.clicked) {
                gtkTest::clickWidget(display, box);
                zebPlatform::RunLoop::main().runUntil(
                    [&] { return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box)) != c.before; },
                    std::chrono::seconds(5));
            }
            gtkTest::chord(display, {XK_Return});
            typed = true;
            zebPlatform::RunLoop::main().addTimer(std::chrono::milliseconds(1), false, [] {});
        });
        const cUserOptionType* answer = cOptionPane::show(options.get());
        EXPECT_TRUE(typed) << "no alert with its suppression box appeared";
        EXPECT_EQ(answer, cUserOptionType::YES.get());
        EXPECT_EQ(flag->get(), c.after);
        EXPECT_EQ(options->getSuppressionFlag(), flag.get());
        EXPECT_EQ(shownAlert(), nullptr);
    }
}

TEST_F(GtkAlertsSmoke, TheFirstButtonIsDrawnAsTheDefaultAndTheOthersPlain)
{
    theFirstButtonIsDrawnAsTheDefaultAndTheOthersPlain();
}

TEST_F(GtkAlertsBareSmoke, TheFirstButtonIsDrawnAsTheDefaultAndTheOthersPlain)
{
    theFirstButtonIsDrawnAsTheDefaultAndTheOthersPlain();
}

void GtkAlertsSmoke::theFirstButtonIsDrawnAsTheDefaultAndTheOthersPlain()
{
    // The default response as GTK's own dialogs style it, and a plain button.
    const std::vector<const char*> defaultStyle{GTK_STYLE_CLASS_DEFAULT, GTK_STYLE_CLASS_SUGGESTED_ACTION};
    ASSERT_FALSE(near(themeStrip(defaultStyle, 80, 40), themeStrip({}, 80, 40)))
        << "the theme draws a default button as a plain one";
    // Away from the buttons, so that none shows the pointer over it.
    XTestFakeMotionEvent(display, -1, 0, 0, 0);
    XFlush(display);
    const char* const names[] = {"Yes", "Cancel", "No"};
    std::vector<bool> defaults;
    bool secondFocused = false;
    const cUserOptionType* answer =
        answered(cOptionType::YES_NO_CANCEL_OPTION.get(), "Uninstall the lesson?", [&](Display* d, GtkWidget* dialog) {
            std::vector<GtkWidget*> buttons;
            for (long response : {zebPlatform::KitAlertResponse::FIRST_BUTTON, zebPlatform::KitAlertResponse::SECOND_BUTTON,
                                  zebPlatform::KitAlertResponse::THIRD_BUTTON})
                buttons.push_back(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), gint(response)));
            if (std::find(buttons.begin(), buttons.end(), nullptr) != buttons.end()) {
                ADD_FAILURE() << "the dialog lacks one of its three buttons";
                gtkTest::chord(d, {XK_Escape});
                return;
            }
            secondFocused = gtk_widget_has_focus(buttons[1]) != FALSE;
            for (GtkWidget* button : buttons)
                defaults.push_back(gtk_widget_has_default(button) != FALSE);
            // As the server shows them: the first in the theme's default style, the others plain.
            std::vector<std::vector<long>> shown(3), expected(3);
            gtkTest::awaited(
                [&] {
                    std::string what = "the first button drawn in the theme's default style and the others plain:";
                    for (int i = 0; i < 3; ++i)
                        what += std::string(" ") + names[i] + " shows " + hex(shown[i]) + " for " + hex(expected[i]) + ";";
                    return what;
                },
                [&] {
                    bool all = true;
                    for (int i = 0; i < 3; ++i) {
                        expected[i] = themeStrip(i == 0 ? defaultStyle : std::vector<const char*>{},
                                                 gtk_widget_get_allocated_width(buttons[i]),
                                                 gtk_widget_get_allocated_height(buttons[i]));
                        shown[i] = shownStrip(d, buttons[i]);
                        all = all && near(shown[i], expected[i]);
                    }
                    return all;
                });
            gtkTest::chord(d, {XK_Return});
        });
    EXPECT_EQ(answer, cUserOptionType::YES.get()) << "Return did not press the first button";
    EXPECT_TRUE(secondFocused) << "the second button does not hold the focus";
    ASSERT_EQ(defaults.size(), 3u);
    for (std::size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(defaults[i], i == 0) << names[i] << (i == 0 ? " is not" : " is") << " the dialog's default";
}

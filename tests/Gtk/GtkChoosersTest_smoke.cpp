// On screen: the desktop's file chooser of a file chooser's save sheet, opened in the kit's
// nested modal run under an Xvfb server of its own. A name typed through XTest comes back as
// the chosen file; Escape cancels; a worker's waiting post runs while the chooser is open. In
// the open dialog a path typed at once, or after Ctrl+L, lands whole in the location field
// (keys that come before the field is drawn included) and Return chooses it, Escape closes the
// chooser choosing nothing. The open, save and folder choosers closed by the window manager leave
// the server choosing nothing, as their Cancel does, and a chooser opened later still comes.
// The test waits inside the modal run for what it needs (the dialog on screen, the post done,
// the field filled), so GTK is served by the loop itself.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Process.h"
#include "Platform/RunLoop.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

class GtkChoosersSmoke : public ::testing::Test
{
protected:
    explicit GtkChoosersSmoke(gtkTest::Desktop desktop = gtkTest::Desktop::WINDOW_MANAGER)
        : screen("640x480x24", desktop)
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
        ASSERT_TRUE(screen.presenter);
        display = XOpenDisplay(screen.server.display().c_str());
        ASSERT_NE(display, nullptr);
        workingDirectory = zebPlatform::getCurrentDirectory();
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "zeb-chooser-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        owner = new windowTest::cPlainWindow();
        windowTest::setBounds(owner.get(), 40, 40, 300, 200);
        owner->getDisplayable()->set(true);
    }
    void TearDown() override
    {
        if (owner)
            owner->getDisplayable()->set(false);
        owner = nullptr;
        if (display != nullptr)
            XCloseDisplay(display);
        zebPlatform::setCurrentDirectory(workingDirectory);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Inside the modal run: waits until the chooser is on screen with the keyboard focus.
    GtkWidget* waitForChooser()
    {
        GtkWidget* dialog = nullptr;
        gtkTest::waitOnMainLoop([&] { return (dialog = gtkTest::shownFileChooser()) != nullptr; });
        if (dialog == nullptr)
            return nullptr;
        // As a click on it gives it the focus.
        gtkTest::askToFocus(display, gdk_x11_window_get_xid(gtk_widget_get_window(dialog)));
        gtkTest::waitOnMainLoop([&] { return gtk_window_is_active(GTK_WINDOW(dialog)) != FALSE; });
        return dialog;
    }
    // The chooser's text fields as they stand, and the widget with its keyboard focus.
    static std::string entries(GtkWidget* dialog)
    {
        struct Walk
        {
            std::string seen;
            static void visit(GtkWidget* widget, gpointer data)
            {
                auto* walk = static_cast<Walk*>(data);
                if (GTK_IS_ENTRY(widget))
                    walk->seen += std::string(" entry \"") + gtk_entry_get_text(GTK_ENTRY(widget)) + "\"" +
                                  (gtk_widget_get_mapped(widget) ? " mapped" : "") +
                                  (gtk_widget_get_realized(widget) ? " realized" : "") +
                                  (gtk_widget_has_focus(widget) ? " focused" : "") +
                                  (gtk_widget_get_visible(widget) ? " visible" : "") + ";";
                if (GTK_IS_CONTAINER(widget))
                    gtk_container_forall(GTK_CONTAINER(widget), visit, data);
            }
        } walk;
        Walk::visit(dialog, &walk);
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
        return walk.seen + " focus on " + (focus != nullptr ? G_OBJECT_TYPE_NAME(focus) : "nothing") +
               (gtk_window_is_active(GTK_WINDOW(dialog)) ? ", active" : ", not active");
    }
    // The chooser did not come up as it should: the modal run ends unanswered.
    static void giveUp(GtkWidget* dialog)
    {
        if (dialog != nullptr)
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        else
            zebPlatform::KitApplication::shared().stopModal();
    }
    void type(KeySym key)
    {
        const KeyCode code = XKeysymToKeycode(display, key);
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
        XFlush(display);
    }

    void aPathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing();

    gtkTest::cOnScreen screen;
    Display* display = nullptr;
    std::string workingDirectory;
    std::filesystem::path folder;
    tPointer<windowTest::cPlainWindow> owner;
};

// The same on a bare server: no window manager places or focuses the chooser.
class GtkChoosersBareSmoke : public GtkChoosersSmoke
{
protected:
    GtkChoosersBareSmoke()
        : GtkChoosersSmoke(gtkTest::Desktop::BARE)
    {
    }
};

} // namespace

TEST_F(GtkChoosersSmoke, ANameTypedInTheSaveSheetComesBackAsTheChosenFile)
{
    tPointer<cFileChooser> chooser(new cFileChooser());
    chooser->getFilters()->add(new cExtensionFileFilter(zebCore::cString("txt"), zebCore::cString("Text")));
    bool typed = false;
    int depth = 0;
    zebPlatform::RunLoop::main().post([&] {
        depth = zebPlatform::KitApplication::shared().modalDepth();
        GtkWidget* dialog = waitForChooser();
        if (dialog == nullptr || !gtk_window_is_active(GTK_WINDOW(dialog))) {
            giveUp(dialog);
            return;
        }
        for (KeySym key : {XK_t, XK_y, XK_p, XK_e, XK_d, XK_period, XK_t, XK_x, XK_t})
            type(key);
        // The chooser takes Return once the name has made its Save button usable.
        GtkWidget* save = gtk_window_get_default_widget(GTK_WINDOW(dialog));
        gtkTest::waitOnMainLoop([&] { return save != nullptr && gtk_widget_is_sensitive(save); });
        type(XK_Return);
        typed = true;
    });
    const zebIO::cUNCPath initial{zebCore::cString(folder.string() + "/")};
    const cUserOptionType* answer = chooser->showSaveDialog(owner.get(), &initial);
    ASSERT_TRUE(typed) << "no file chooser with the keyboard focus appeared";
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(answer, cUserOptionType::OK.get());
    ASSERT_EQ(chooser->getSelectedFiles()->size(), 1);
    EXPECT_EQ(chooser->getSelectedFiles()->get(0)->getPath().toString().toStdString(),
              (folder / "typed.txt").string());
    EXPECT_EQ(chooser->getSelectedFilter(), chooser->getFilters()->get(0));
    EXPECT_EQ(gtkTest::shownFileChooser(), nullptr);
}

TEST_F(GtkChoosersSmoke, EscapeCancelsTheChooserWhileAWorkersPostRunsMeanwhile)
{
    tPointer<cFileChooser> chooser(new cFileChooser());
    std::promise<void> shown;
    std::atomic<bool> posted{false};
    std::atomic<int> depthOfPost{0};
    std::thread worker([&] {
        shown.get_future().wait();
        zebPlatform::RunLoop::main().postAndWait(
            [&] { depthOfPost = zebPlatform::KitApplication::shared().modalDepth(); });
        posted = true;
        zebPlatform::RunLoop::main().wakeUp();
    });
    bool escaped = false;
    zebPlatform::RunLoop::main().post([&] {
        GtkWidget* dialog = waitForChooser();
        shown.set_value();
        if (dialog == nullptr || !gtk_window_is_active(GTK_WINDOW(dialog))) {
            giveUp(dialog);
            return;
        }
        gtkTest::waitOnMainLoop([&] { return posted.load(); });
        type(XK_Escape);
        escaped = true;
    });
    const cUserOptionType* answer = chooser->showOpenDialog(owner.get());
    // Should the chooser have ended early, the worker's post still needs the loop.
    gtkTest::waitOnMainLoop([&] { return posted.load(); });
    worker.join();
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(posted);
    EXPECT_EQ(depthOfPost, 1);
    EXPECT_EQ(answer, cUserOptionType::CANCEL.get());
    EXPECT_EQ(chooser->getSelectedFiles()->size(), 0);
    EXPECT_EQ(gtkTest::shownFileChooser(), nullptr);
}

// The keys come at once, as from a quick hand or a busy machine: the location field that Ctrl+L
// or the path's first "/" brings up is not drawn yet when the next ones come. Once the field
// holds the path, Return chooses it (once the Open button takes it); Escape leaves the field, as
// the desktop's chooser does, and Escape again closes the chooser choosing nothing.
TEST_F(GtkChoosersSmoke, APathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing)
{
    aPathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing();
}

TEST_F(GtkChoosersBareSmoke, APathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing)
{
    aPathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing();
}

void GtkChoosersSmoke::aPathTypedAtOnceOrAfterCtrlLIsChosenAndEscapeClosesTheChooserChoosingNothing()
{
    const std::string lesson = (folder / "lesson.html").string();
    std::ofstream(lesson) << "<html></html>";
    enum class eAnswer { CHOOSE, ESCAPE };
    struct sCase
    {
        const char* name;
        bool ctrlL;
        eAnswer answer;
    };
    const sCase cases[] = {
        {"a path typed", false, eAnswer::CHOOSE},
        {"Ctrl+L, then a path", true, eAnswer::CHOOSE},
        {"Ctrl+L, a path, then Escape", true, eAnswer::ESCAPE},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cFileChooser> chooser(new cFileChooser());
        std::string problem = "no file chooser with the keyboard focus appeared";
        zebPlatform::RunLoop::main().post([&] {
            GtkWidget* dialog = waitForChooser();
            if (dialog == nullptr || !gtk_window_is_active(GTK_WINDOW(dialog))) {
                giveUp(dialog);
                return;
            }
            // In the test's folder, as a user who went there (the chooser opens on the recent
            // files, which hold the last case's choice).
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());
            if (c.ctrlL)
                gtkTest::chord(display, {XK_Control_L, XK_l});
            programWindows::typeText(display, lesson);
            // What the location field holds ("" while none shows).
            const auto field = [&] { return gtkTest::focusedEntryText(dialog); };
            const auto gone = [] { return gtkTest::shownFileChooser() == nullptr; };
            // Each step's key, once what it needs holds, and what it brings.
            struct sStep
            {
                const char* awaited;
                std::function<bool()> ready;
                KeySym key;
                std::function<bool()> done;
            };
            GtkWidget* open = gtk_window_get_default_widget(GTK_WINDOW(dialog));
            std::vector<sStep> steps;
            if (c.answer == eAnswer::CHOOSE)
                steps = {{"the Open button to take the path", [&] { return open != nullptr && gtk_widget_is_sensitive(open); },
                          XK_Return, gone}};
            else
                steps = {{"the location field to leave", [] { return true; }, XK_Escape, [&] { return field().empty(); }},
                         {"the chooser to close", [] { return true; }, XK_Escape, gone}};
            if (!gtkTest::waitOnMainLoop([&] { return field() == lesson; })) {
                problem = "the location field holds \"" + field() + "\", not the path typed (" + entries(dialog) + ")";
                giveUp(dialog);
                return;
            }
            for (const sStep& step : steps) {
                const bool ready = gtkTest::waitOnMainLoop(step.ready);
                type(step.key);
                if (!ready || !gtkTest::waitOnMainLoop(step.done)) {
                    problem = std::string("no sign of ") + step.awaited;
                    if (!gone())
                        giveUp(dialog);
                    return;
                }
            }
            problem.clear();
        });
        const cUserOptionType* answer = chooser->showOpenDialog(owner.get());
        ASSERT_EQ(problem, "");
        if (c.answer == eAnswer::CHOOSE) {
            EXPECT_EQ(answer, cUserOptionType::OK.get());
            ASSERT_EQ(chooser->getSelectedFiles()->size(), 1);
            EXPECT_EQ(chooser->getSelectedFiles()->get(0)->getPath().toString().toStdString(), lesson);
        } else {
            EXPECT_EQ(answer, cUserOptionType::CANCEL.get());
            EXPECT_EQ(chooser->getSelectedFiles()->size(), 0);
        }
    }
}

// Each chooser closed as the window manager closes it (Alt+F4 in openbox), then one more opened
// and closed by Escape: each leaves the server and answers as its Cancel does.
TEST_F(GtkChoosersSmoke, EachChooserClosedByTheWindowManagerLeavesTheScreenChoosingNothingAndALaterOneStillOpens)
{
    const zebIO::cUNCPath initial{zebCore::cString(folder.string() + "/")};
    const zebCore::cString name("Lessons");
    struct sCase
    {
        const char* name;
        std::function<const cUserOptionType*(cFileChooser&)> show;
        // What closes the chooser once the window manager shows it.
        std::function<void(Window)> close;
    };
    const auto byTheWindowManager = [this](Window chooser) { gtkTest::sendDeleteWindow(display, chooser); };
    const sCase cases[] = {
        {"the open chooser", [&](cFileChooser& c) { return c.showOpenDialog(owner.get()); }, byTheWindowManager},
        {"the save chooser", [&](cFileChooser& c) { return c.showSaveDialog(owner.get(), &initial); }, byTheWindowManager},
        {"the folder chooser", [&](cFileChooser& c) { return c.showDirectoryDialog(&name, owner.get()); },
         byTheWindowManager},
        {"a later open chooser, by Escape", [&](cFileChooser& c) { return c.showOpenDialog(owner.get()); },
         [this](Window) { type(XK_Escape); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cFileChooser> chooser(new cFileChooser());
        bool closed = false;
        zebPlatform::RunLoop::main().post([&] {
            GtkWidget* dialog = waitForChooser();
            programWindows::sShownWindow shown;
            const bool managed = gtkTest::awaited("the chooser shown by the window manager, with the keyboard focus", [&] {
                if ((dialog = gtkTest::shownFileChooser()) == nullptr)
                    return false;
                const Window id = gdk_x11_window_get_xid(gtk_widget_get_window(dialog));
                for (const programWindows::sShownWindow& w : programWindows::shownWindows(display))
                    if (w.id == id)
                        shown = w;
                return shown.id == id && gtk_window_is_active(GTK_WINDOW(dialog));
            });
            if (!managed) {
                giveUp(dialog);
                return;
            }
            c.close(shown.id);
            closed = programWindows::waitForWindowGone(display, shown);
            EXPECT_TRUE(closed) << "the chooser did not leave the server";
            if (!closed)
                giveUp(dialog);
        });
        const cUserOptionType* answer = c.show(*chooser);
        EXPECT_EQ(answer, cUserOptionType::CANCEL.get());
        EXPECT_EQ(chooser->getSelectedFiles()->size(), 0);
        EXPECT_EQ(gtkTest::shownFileChooser(), nullptr);
    }
}

// On screen: the bundle's agreement and what's-new page as the GTK presenter shows them. Each
// button shows its whole title and looks on the screen exactly as in the kit's picture of the
// dialog, and Return pressed on the X server confirms the document. Shown by WebKitGTK, each
// page fills its pane, inset in the content below the title bar, under a window manager and on
// a bare server; without a folder for the pane's socket, or once the page's web process ended,
// each shows its text in a text view.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WebEngineWithoutBridge.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Pelorin/Shell/cEULADialog.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/Shell/cWhatsNewDialog.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Component/cContainer.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cNativeButton.h"
#include "UI/Controls/cTextView.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cMacWebView.h"
#include "UI/support/WindowTestSupport.h"

using namespace Pelorin;
using zebCore::cString;
using zebTypes::tPointer;

namespace agreementOnScreen {

// What one button of the dialog showed.
struct sButton
{
    std::string title;
    bool whole = false;   // its frame as wide as its title needs
    int differing = -1;   // pixels of its frame on the screen unlike the kit's picture
};

class AgreementOnScreen : public pelorinOnScreen::cScreenPlaces
{
protected:
    // A screen that holds the whole dialog (more than 600 x 500).
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("1024x768x24"); }

    void SetUp() override
    {
        cScreenPlaces::SetUp();
        if (HasFatalFailure())
            return;
        folders = std::make_unique<pelorinTest::cUserFoldersScope>();
        settings = std::make_unique<pelorinTest::cSettingsScope>();
        ASSERT_NE(cPelorin::getInstance(), nullptr);
        zebUtilities::cPreferences::setDefaultFileName(cString(cInitializer::PREFERENCES_FILE_NAME));
    }
    void TearDown() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        settings.reset();
        folders.reset();
        cScreenPlaces::TearDown();
    }

    // The buttons of the container and of the containers in it, in order.
    static void buttonsIn(zebUI::cContainer* container, std::vector<zebUI::cButton*>& found)
    {
        for (int i = 0; i < container->getComponents()->size(); ++i) {
            zebUI::cComponent* component = container->getComponents()->get(i);
            if (auto* button = dynamic_cast<zebUI::cButton*>(component))
                found.push_back(button);
            else if (auto* inner = dynamic_cast<zebUI::cContainer*>(component))
                buttonsIn(inner, found);
        }
    }

    // The button as shown in the window: its frame against the kit's picture of the window.
    sButton look(zebPlatform::KitWindow& window, zebUI::cButton* button) const
    {
        sButton seen;
        seen.title = button->getText()->toStdString();
        auto* peer = dynamic_cast<zebUI::cNativeButton*>(button->getNativeComponent());
        zebPlatform::KitButton* view = peer != nullptr ? peer->getButtonView() : nullptr;
        int x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
        if (view == nullptr || !placeOf(view, x, y, w, h) || !onScreen->presenter->contentOrigin(window, ox, oy))
            return seen;
        seen.whole = view->bounds().size.width >= view->cell()->cellSize().width;
        seen.differing = gtkTest::pixelsDifferingFromScreen(display, x, y, w, h, window.image(), x - ox, y - oy);
        return seen;
    }

    // Posted before a modal run: once the run's window shows and `ready` holds for it (or twenty
    // seconds passed), with the focus in the kit and on the server (asked as a click asks for it),
    // types the key; then again every five seconds until the run ends, so that a key the server
    // gave elsewhere leaves no run waiting. Reset the answer (`*typing = nullptr`) once the run
    // has ended. `focused` tells whether the window had the focus when the key was first typed.
    std::shared_ptr<std::function<void()>> typeOnceReady(KeySym key,
                                                         std::function<bool(zebPlatform::KitWindow&)> ready,
                                                         bool& pressed, bool& focused)
    {
        struct sState
        {
            Window asked = 0;
            std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            std::chrono::steady_clock::time_point again;
        };
        auto state = std::make_shared<sState>();
        auto typing = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> self = typing;
        *typing = [this, key, ready, &pressed, &focused, state, self] {
            const auto me = self.lock();
            if (!me || !*me)
                return; // the run has ended: what it captured is gone
            const auto now = std::chrono::steady_clock::now();
            if (pressed) {
                if (now > state->again) {
                    state->again = now + std::chrono::seconds(5);
                    gtkTest::chord(display, {key});
                }
                zebPlatform::RunLoop::main().post(*me);
                return;
            }
            zebPlatform::KitWindow* window = zebPlatform::KitApplication::shared().modalWindow();
            int x = 0, y = 0;
            const bool shown = window != nullptr && onScreen->presenter->contentOrigin(*window, x, y);
            if (shown && state->asked == 0) {
                GtkWindow* gtk = onScreen->presenter->gtkWindowOf(*window);
                state->asked = gdk_x11_window_get_xid(gtk_widget_get_window(GTK_WIDGET(gtk)));
                gtkTest::askToFocus(display, state->asked);
            }
            focused = shown && zebPlatform::KitApplication::shared().keyWindow() == window &&
                      programWindows::hasFocus(display, state->asked);
            const bool late = window != nullptr && now > state->deadline;
            if ((focused && ready(*window)) || late) {
                pressed = true;
                state->again = now + std::chrono::seconds(5);
                gtkTest::chord(display, {key});
            }
            zebPlatform::RunLoop::main().post(*me);
        };
        zebPlatform::RunLoop::main().post(*typing);
        return typing;
    }

    void eachPageFillsItsPaneBelowTheTitleBar();
    void eachDialogShowsItsTextAndReturnConfirmsIt(bool endingWebProcess);

    // Whether the dialog's text view shows on the screen exactly as the kit drew it, with its
    // lines: `dark` pixels of them, `differing` pixels unlike the kit's picture.
    bool textShown(zebPlatform::KitWindow& window, cHashedContentDialog* dialog, int& dark, int& differing) const;

    std::unique_ptr<pelorinTest::cUserFoldersScope> folders;
    std::unique_ptr<pelorinTest::cSettingsScope> settings;
};

// The same on a bare server: no window manager, no title bar on the screen.
class AgreementOnABareScreen : public AgreementOnScreen
{
protected:
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("1024x768x24", gtkTest::Desktop::BARE); }
};

// What the screen shows of a dialog's page: where the kit has the pane (its border included) in
// the content, and, down a column inside the pane's right edge (clear of the text), how many of
// the rows inside the border show the page's white, whether the border's top and bottom rows
// show the border, and the first row of the heading's text below the border.
struct sPageShown
{
    int paneLeft = -1, paneTop = -1, paneRight = -1;
    int rows = 0, whiteRows = -1;
    bool border = false;
    int heading = -1;

    std::string text() const
    {
        return "the pane at " + std::to_string(paneLeft) + "," + std::to_string(paneTop) + " to the right edge's " +
               std::to_string(paneRight) + " less, " + std::to_string(whiteRows) + " of its " + std::to_string(rows) +
               " rows the page's white, its border " + (border ? "shown" : "covered") + ", the heading " +
               std::to_string(heading) + " rows down";
    }
};

inline bool dark(unsigned long pixel)
{
    return ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff) < 3 * 0x80;
}

// The pane shows the page (WebKit's view over the kit's pane) from the screen's pixels.
inline sPageShown pageShown(Display* display, gtkTest::cOnScreen& screen, zebPlatform::KitWindow& window,
                            zebUI::cHTMLPane* pane)
{
    sPageShown shown;
    const zebPlatform::KitView* box = pane->getNativeComponent()->getNativeView().get();
    int ox = 0, oy = 0;
    if (box == nullptr || !screen.presenter->contentOrigin(window, ox, oy))
        return shown;
    const zebPlatform::KitRect frame = box->frameInWindow();
    const zebPlatform::KitRect content = window.contentRect();
    shown.paneLeft = int(std::lround(frame.minX()));
    shown.paneTop = int(std::lround(content.size.height - frame.maxY()));
    shown.paneRight = int(std::lround(content.size.width - frame.maxX()));
    const int x = ox + int(std::lround(frame.maxX())) - 4, top = oy + shown.paneTop;
    const int height = int(std::lround(frame.size.height));
    shown.rows = height - 2;
    XImage* column = XGetImage(display, DefaultRootWindow(display), x, top, 1, unsigned(height), AllPlanes, ZPixmap);
    if (column == nullptr)
        return shown;
    shown.whiteRows = 0;
    for (int row = 1; row < height - 1; ++row)
        shown.whiteRows += (XGetPixel(column, 0, row) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    shown.border = (XGetPixel(column, 0, 0) & 0xFFFFFF) != 0xFFFFFF &&
                   (XGetPixel(column, 0, height - 1) & 0xFFFFFF) != 0xFFFFFF;
    XDestroyImage(column);
    // The heading's text, in the left half of the pane.
    const int width = int(std::lround(frame.size.width)) / 2;
    XImage* left = XGetImage(display, DefaultRootWindow(display), ox + shown.paneLeft + 1, top + 1, unsigned(width),
                             unsigned(height / 4), AllPlanes, ZPixmap);
    if (left == nullptr)
        return shown;
    for (int row = 0; row < height / 4 && shown.heading < 0; ++row)
        for (int column = 0; column < width && shown.heading < 0; ++column)
            if (dark(XGetPixel(left, column, row)))
                shown.heading = row;
    XDestroyImage(left);
    return shown;
}

bool AgreementOnScreen::textShown(zebPlatform::KitWindow& window, cHashedContentDialog* dialog, int& dark,
                                  int& differing) const
{
    const zebUI::cTextView* text = dialog->getTextView();
    zebPlatform::KitView* view =
        text != nullptr && text->getNativeComponent() != nullptr ? text->getNativeComponent()->getNativeView().get()
                                                                 : nullptr;
    int x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
    if (view == nullptr || onScreen->presenter->paintCount() == 0 || !placeOf(view, x, y, w, h) ||
        !onScreen->presenter->contentOrigin(window, ox, oy))
        return false;
    differing = gtkTest::pixelsDifferingFromScreen(display, x, y, w, h, window.image(), x - ox, y - oy);
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (shot == nullptr)
        return false;
    dark = 0;
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            dark += agreementOnScreen::dark(XGetPixel(shot, column, row)) ? 1 : 0;
    XDestroyImage(shot);
    return differing == 0 && dark > 500;
}

// Each dialog's page, once loaded, fills its pane: the pane at the frame's inset (20, 8, 20, 16)
// in the content, which lies below the title bar, and the page's white on every row inside the
// pane's border, the border around it, the heading below the page's margin (16): no band of the
// pane left bare below the page, no page over the border or the title bar.
void AgreementOnScreen::eachPageFillsItsPaneBelowTheTitleBar()
{
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
    ASSERT_TRUE(engine);
    zebPlatform::WebEngine::setCurrent(engine);
    // The agreement shows before the main window, the what's-new page over it: a sheet of the
    // window, whose content reaches the top of its frame once it is begun.
    tPointer<windowTest::cPlainWindow> main(new windowTest::cPlainWindow(cString("Main")));
    windowTest::setBounds(main.get(), 40, 40, 900, 700);
    main->getDisplayable()->set(true);
    struct sCase
    {
        const char* name;
        std::function<cHashedContentDialog*()> make;
        bool overTheWindow;
    };
    const sCase cases[] = {
        {"the agreement", [] { return new cEULADialog(); }, false},
        {"the what's-new page", [] { return new cWhatsNewDialog(); }, false},
        {"the agreement over a window", [] { return new cEULADialog(); }, true},
        {"the what's-new page over a window", [] { return new cWhatsNewDialog(); }, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cHashedContentDialog> dialog(c.make());
        if (c.overTheWindow)
            dialog->setOwner(main.get());
        const auto filled = [](const sPageShown& page) {
            return page.paneLeft == 20 && page.paneTop == 8 && page.paneRight == 20 && page.rows > 100 &&
                   page.whiteRows == page.rows && page.border && page.heading >= 16 && page.heading < 40;
        };
        // Inside the dialog's run: once the page shows as it should (or twenty seconds passed),
        // what it shows is noted and the dialog cancelled.
        sPageShown seen;
        bool looked = false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        gtkTest::whenReady(
            [&] {
                zebPlatform::KitWindow* window = zebPlatform::KitApplication::shared().modalWindow();
                if (window == nullptr || dialog->getHTMLPane() == nullptr)
                    return false;
                seen = pageShown(display, *onScreen, *window, dialog->getHTMLPane());
                return filled(seen) || std::chrono::steady_clock::now() > until;
            },
            [&] {
                looked = true;
                dialog->cancel();
            });
        dialog->showIfChanged();
        ASSERT_TRUE(looked) << "not shown";
        EXPECT_TRUE(filled(seen)) << seen.text();
    }
    main->getDisplayable()->set(false);
    zebPlatform::WebEngine::setCurrent(nullptr);
}

} // namespace agreementOnScreen

using agreementOnScreen::AgreementOnABareScreen;
using agreementOnScreen::AgreementOnScreen;
using agreementOnScreen::sButton;

TEST_F(AgreementOnScreen, EachPageFillsItsPaneBelowTheTitleBar) { eachPageFillsItsPaneBelowTheTitleBar(); }

TEST_F(AgreementOnABareScreen, EachPageFillsItsPane) { eachPageFillsItsPaneBelowTheTitleBar(); }

TEST_F(AgreementOnScreen, EachDialogsButtonsShowTheirWholeTitlesAsTheKitDrawsThemAndReturnConfirms)
{
    struct sCase
    {
        const char* name;
        std::function<cHashedContentDialog*()> make;
        std::size_t buttons;
    };
    const sCase cases[] = {
        {"the agreement", [] { return new cEULADialog(); }, 3},
        {"the what's-new page", [] { return new cWhatsNewDialog(); }, 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cHashedContentDialog> dialog(c.make());
        std::vector<sButton> seen;
        bool pressed = false, focused = false;
        // While the dialog's modal run goes on: once its buttons show on the screen as the kit
        // drew them, note them and press Return on the server.
        auto typing = typeOnceReady(
            XK_Return,
            [&](zebPlatform::KitWindow& window) {
                if (dialog->getButtonArea() == nullptr || onScreen->presenter->paintCount() == 0)
                    return false;
                std::vector<zebUI::cButton*> buttons;
                buttonsIn(dialog->getButtonArea(), buttons);
                seen.clear();
                bool same = !buttons.empty();
                for (zebUI::cButton* button : buttons) {
                    if (!button->getVisible()->get() || button->getNativeComponent() == nullptr)
                        continue;
                    seen.push_back(look(window, button));
                    same = same && seen.back().differing == 0;
                }
                return same;
            },
            pressed, focused);
        const bool accepted = dialog->showIfChanged();
        *typing = nullptr;
        ASSERT_TRUE(pressed) << "not shown";
        ASSERT_EQ(seen.size(), c.buttons);
        for (const sButton& button : seen) {
            SCOPED_TRACE(button.title);
            EXPECT_TRUE(button.whole);
            EXPECT_EQ(button.differing, 0);
        }
        EXPECT_TRUE(accepted);
        auto* stored = zebUtilities::cPreferences::getApplicationPreferences()->getObject<cString>(dialog->getHashKey());
        ASSERT_NE(stored, nullptr);
        EXPECT_TRUE(stored->equals(*cHashedContentDialog::getContentHash(*dialog->getContentPath())));
    }
}

// Escape typed on the server, with the page's window in front (the window manager gives it the
// focus), cancels each dialog: nothing is stored, and the document is asked about again, where
// Return then confirms it.
TEST_F(AgreementOnScreen, EscapeCancelsEachDialogWhichAsksAgainNextTime)
{
    struct sCase
    {
        const char* name;
        std::function<cHashedContentDialog*()> make;
    };
    const sCase cases[] = {
        {"the agreement", [] { return new cEULADialog(); }},
        {"the what's-new page", [] { return new cWhatsNewDialog(); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const KeySym key : {XK_Escape, XK_Return}) {
            tPointer<cHashedContentDialog> dialog(c.make());
            bool pressed = false, focused = false;
            auto typing = typeOnceReady(key, [](zebPlatform::KitWindow&) { return true; }, pressed, focused);
            const bool accepted = dialog->showIfChanged();
            *typing = nullptr;
            ASSERT_TRUE(pressed) << "not shown";
            EXPECT_TRUE(focused) << "the dialog did not take the focus";
            auto* stored =
                zebUtilities::cPreferences::getApplicationPreferences()->getObject<cString>(dialog->getHashKey());
            if (key == XK_Escape) {
                EXPECT_FALSE(accepted);
                EXPECT_EQ(stored, nullptr) << "a cancelled page counts as seen";
            } else {
                EXPECT_TRUE(accepted);
                EXPECT_NE(stored, nullptr);
            }
        }
    }
}

namespace agreementOnScreen {

// Ends the web processes this program started (WebKit's, children of this process): the
// number ended.
int endWebProcesses()
{
    int ended = 0;
    const std::string parent = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream status(entry.path() / "status");
        std::string line, name, ppid;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0)
                name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind("PPid:", 0) == 0)
                ppid = line.substr(line.find_first_not_of(" \t", 5));
        }
        if (ppid == parent && name.rfind("WebKitWebProces", 0) == 0 && kill(std::stoi(pid), SIGKILL) == 0)
            ++ended;
    }
    return ended;
}

} // namespace agreementOnScreen

// Each dialog over the engine shows its document's text in a scrolling text view (once its
// page's web process was ended, when `endingWebProcess`): the screen shows its lines as the kit
// drew them, and Return confirms what was shown.
void AgreementOnScreen::eachDialogShowsItsTextAndReturnConfirmsIt(bool endingWebProcess)
{
    struct sCase
    {
        const char* name;
        std::function<cHashedContentDialog*()> make;
        const char* heading; // of the document's text
    };
    const sCase cases[] = {
        {"the agreement", [] { return new cEULADialog(); }, "Pelorin End User License Agreement"},
        {"the what's-new page", [] { return new cWhatsNewDialog(); }, "What's new in Pelorin"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cHashedContentDialog> dialog(c.make());
        int dark = 0, differing = -1, ended = 0;
        bool pressed = false, focused = false;
        // Once the page is loaded its web process is ended (if asked); then once the text view
        // shows on the screen exactly as the kit drew it, with its lines.
        auto typing = typeOnceReady(
            XK_Return,
            [&](zebPlatform::KitWindow& window) {
                zebUI::cHTMLPane* pane = dialog->getHTMLPane();
                if (endingWebProcess && ended == 0 && pane != nullptr && pane->getPageLoaded()->get())
                    ended = agreementOnScreen::endWebProcesses();
                return (!endingWebProcess || ended > 0) && textShown(window, dialog, dark, differing);
            },
            pressed, focused);
        const bool accepted = dialog->showIfChanged();
        *typing = nullptr;
        ASSERT_TRUE(pressed) << "not shown";
        if (endingWebProcess) {
            ASSERT_GT(ended, 0) << "no web process of the page's was seen to end";
        }
        EXPECT_EQ(dialog->getHTMLPane(), nullptr) << "a pane that shows nothing of the document";
        ASSERT_NE(dialog->getTextView(), nullptr);
        EXPECT_EQ(dialog->getTextView()->getText()->toStdString().rfind(c.heading, 0), 0u)
            << dialog->getTextView()->getText()->toStdString();
        EXPECT_GT(dark, 500) << "the text's lines on the screen";
        EXPECT_EQ(differing, 0) << "pixels of the text view unlike the kit's picture";
        EXPECT_TRUE(accepted);
        auto* stored = zebUtilities::cPreferences::getApplicationPreferences()->getObject<cString>(dialog->getHashKey());
        ASSERT_NE(stored, nullptr);
        EXPECT_TRUE(stored->equals(*cHashedContentDialog::getContentHash(*dialog->getContentPath())));
    }
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// Where the web pane has no folder for its socket, each dialog shows its document's text.
TEST_F(AgreementOnScreen, WithoutAFolderForThePanesSocketEachDialogShowsItsTextAndReturnConfirmsIt)
{
    std::string said;
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = gtkTest::webEngineWithoutBridge(*onScreen->presenter, said);
    ASSERT_TRUE(engine);
    ASSERT_FALSE(engine->showsPages());
    zebPlatform::WebEngine::setCurrent(engine);
    eachDialogShowsItsTextAndReturnConfirmsIt(false);
}

// When the web process that shows a dialog's page ends while the dialog is up, the dialog shows
// its document's text in the pane's place.
TEST_F(AgreementOnScreen, WhenTheWebProcessEndsEachDialogShowsItsTextAndReturnConfirmsIt)
{
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->showsPages()) << engine->whyNoBridge();
    zebPlatform::WebEngine::setCurrent(engine);
    eachDialogShowsItsTextAndReturnConfirmsIt(true);
}

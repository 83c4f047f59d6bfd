// On screen: the bundle's agreement and what's-new page as the GTK presenter shows them. Each
// button shows its whole title and looks on the screen exactly as in the kit's picture of the
// dialog, and Return pressed on the X server confirms the document.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Pelorin/Shell/cEULADialog.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/Shell/cWhatsNewDialog.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Component/cContainer.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cNativeButton.h"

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

    std::unique_ptr<pelorinTest::cUserFoldersScope> folders;
    std::unique_ptr<pelorinTest::cSettingsScope> settings;
};

} // namespace agreementOnScreen

using agreementOnScreen::AgreementOnScreen;
using agreementOnScreen::sButton;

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

// The web view of a page follows the kit view that hosts it: at each change the kit makes (a tab
// chosen or left, a hidden ancestor, a move and resize, the window ordered out, closed and shown
// again, the host taken out of the window, the window's content grown above it) the engine's
// view hears where its host shows, once.
// The page has the keyboard focus while its host is the first responder; the kit takes the
// Command keys and the menu-bar key that reach the page first, and the Edit menu's commands
// reach the page.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "UI/HTML/cMacWebView.h"
#include "UI/HTML/support/HTMLTestSupport.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Menus/cEditMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cNativeMenu.h"
#include "UI/support/MenuTestSupport.h"

namespace webViewPlacementTest {
namespace {

using namespace htmlTest;
using zebCore::cString;
using zebPlatform::KitEditAction;
using zebPlatform::KitEvent;
using zebPlatform::KitEventType;
using zebPlatform::WebEditingCommand;

// A tabbed pane filling the window: an index page, then the page's tab, chosen.
class WebViewPlacementTest : public HTMLFixture
{
protected:
    void SetUp() override
    {
        HTMLFixture::SetUp();
        page("http://site/page", "page");
        tabs = new zebUI::cTabbedPane();
        setBounds(tabs.get(), 0, 0, 200, 100);
        add(root.get(), tabs.get());
        index = new cInputPanel();
        tabs->addTab(index.get(), cString("Index"));
        pane = new cHTMLPane();
        pane->loadURL(uri("http://site/page"));
        tabs->addTab(pane.get(), cString("Lessons"));
        tabs->setSelectedComponent(pane.get());
        show();
        engine->settle();
        view = viewOf(pane.get());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(host(), nullptr);
    }
    void TearDown() override
    {
        pane = nullptr;
        index = nullptr;
        tabs = nullptr;
        HTMLFixture::TearDown();
    }

    zebUI::cMacWebView* host() const
    {
        auto* box = dynamic_cast<zebUI::cMacHTMLPaneBox*>(pane->getNativeComponent()->getNativeView().get());
        return box != nullptr ? box->getMacWebView() : nullptr;
    }
    std::string shown() const
    {
        return "shown " + zebPlatform::rectText(host()->frameInWindow()) + " in " +
               zebPlatform::numberText(window->contentRect().size.height);
    }
    std::string told() const { return view->placements().empty() ? "" : view->placements().back(); }
    static KitEvent keyDown(zebPlatform::KitWindow& in, const std::u16string& characters, std::uint64_t modifiers)
    {
        KitEvent e;
        e.type = KitEventType::KEY_DOWN;
        e.window = &in;
        e.characters = characters;
        e.modifierFlags = modifiers;
        return e;
    }

    tPointer<zebUI::cTabbedPane> tabs;
    tPointer<cInputPanel> index;
    tPointer<cHTMLPane> pane;
    ModelWebView* view = nullptr;
};

TEST_F(WebViewPlacementTest, TheWebViewHearsWhereItsHostShowsAtEachChangeOnce)
{
    EXPECT_EQ(told(), shown());
    std::string before = shown();
    struct sStep
    {
        const char* what;
        std::function<void()> change;
        bool shows;
    };
    const std::vector<sStep> steps{
        {"another tab chosen", [&] { tabs->setSelectedComponent(index.get()); }, false},
        {"its tab chosen again", [&] { tabs->setSelectedComponent(pane.get()); }, true},
        {"the pane moved and resized", [&] { setBounds(tabs.get(), 30, 20, 160, 70); }, true},
        // As when a sheet begins, its title bar gone: the host as far from the content's bottom,
        // farther from its top.
        {"the window's content grown at the top",
         [&] {
             zebPlatform::KitRect frame = window->frame();
             frame.size.height += 25;
             window->setFrame(frame);
         },
         true},
        {"an ancestor hidden", [&] { tabs->getVisible()->set(false); }, false},
        {"the ancestor shown", [&] { tabs->getVisible()->set(true); }, true},
        {"the window ordered out", [&] { window->orderOut(); }, false},
        {"the window ordered front", [&] { window->orderFront(); }, true},
        {"the window closed", [&] { window->close(); }, false},
        {"the window shown again", [&] { window->orderFront(); }, true},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t heard = view->placements().size();
        step.change();
        EXPECT_GT(view->placements().size(), heard) << "not told at the change";
        EXPECT_EQ(told(), step.shows ? shown() : "hidden");
    }
    EXPECT_NE(shown(), before) << "the move changed nothing";
    // Out of the window and back.
    const std::shared_ptr<zebPlatform::KitView> content = root->getNativeComponent()->getNativeView();
    content->removeFromSuperview();
    EXPECT_EQ(told(), "outside");
    window->contentView()->addSubview(content);
    EXPECT_EQ(told(), shown());
    // Each placement once: no line repeats the one before it.
    const std::vector<std::string>& all = view->placements();
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_NE(all[i], all[i - 1]) << "told twice at " << i;
}

TEST_F(WebViewPlacementTest, ThePageHasTheKeyboardFocusWhileItsHostIsTheFirstResponder)
{
    window->makeKeyWindow();
    EXPECT_FALSE(view->hasFocus());
    ASSERT_TRUE(window->makeFirstResponder(host()));
    EXPECT_TRUE(view->hasFocus());
    window->makeFirstResponder(nullptr);
    EXPECT_FALSE(view->hasFocus());
    // The user clicks into the page (the presenter's own view).
    zebPlatform::KitInput::viewFocused(*host());
    EXPECT_EQ(window->firstResponder(), host());
    EXPECT_TRUE(view->hasFocus());
    // The Edit menu's commands go to it, but for delete, which it does not take.
    EXPECT_TRUE(zebPlatform::KitMenu::sendEditAction(KitEditAction::COPY));
    EXPECT_TRUE(zebPlatform::KitMenu::sendEditAction(KitEditAction::SELECT_ALL));
    EXPECT_FALSE(zebPlatform::KitMenu::canSendEditAction(KitEditAction::DELETE));
    EXPECT_EQ(view->editingCommands(), (std::vector<WebEditingCommand>{WebEditingCommand::COPY,
                                                                       WebEditingCommand::SELECT_ALL}));
    // Its tab left, the page gives the focus up; the window's ordering out keeps it.
    tabs->setSelectedComponent(index.get());
    EXPECT_EQ(window->firstResponder(), nullptr);
    EXPECT_FALSE(view->hasFocus());
    tabs->setSelectedComponent(pane.get());
    zebPlatform::KitInput::viewFocused(*host());
    window->orderOut();
    EXPECT_EQ(window->firstResponder(), host());
    window->orderFront();
    // A modal session for another window keeps the click's focus from it.
    window->makeFirstResponder(nullptr);
    auto dialog = zebPlatform::KitWindow::create({0, 0, 100, 50});
    bool focused = true;
    zebPlatform::KitApplication::shared().runModalSession(
        [&](const auto& stop) {
            zebPlatform::KitInput::viewFocused(*host());
            focused = window->firstResponder() == host();
            stop(0);
        },
        dialog.get());
    EXPECT_FALSE(focused);
}

TEST_F(WebViewPlacementTest, TheKitTakesTheCommandKeysAndTheMenuBarKeyThatReachThePage)
{
    using namespace zebPlatform::KitModifier;
    tPointer<zebUI::cEditMenu> edit(zebUI::cEditMenu::createEditMenu(true));
    edit->getDisplayable()->set(true);
    tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
    edit->getUndoItem()->addActionEventListener(heard.get());
    edit->getRedoItem()->addActionEventListener(heard.get());
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    auto mainMenu = std::make_shared<zebPlatform::KitMenu>("Main");
    mainMenu->addItem("Edit")->setSubmenu(edit->getNativeMenu()->getNativeMenu());
    app.setMainMenu(mainMenu);
    app.setMenuBarWindow(window.get());
    window->makeKeyWindow();
    zebPlatform::KitInput::viewFocused(*host());

    struct sKey
    {
        const char* what;
        std::u16string characters;
        std::uint64_t modifiers;
        bool taken;
    };
    const std::vector<sKey> keys{
        {"Ctrl+Z", u"z", COMMAND, true},
        {"Shift+Ctrl+Z", u"Z", COMMAND | SHIFT, true},
        {"Ctrl+C", u"c", COMMAND, true},
        {"Ctrl+K, no item's", u"k", COMMAND, false},
        {"a plain letter", u"a", 0, false},
        {"Return", u"\r", 0, false},
        {"F10", u"\uF70D", 0, true},
        {"Shift+F10", u"\uF70D", SHIFT, false},
    };
    for (const sKey& key : keys) {
        SCOPED_TRACE(key.what);
        EXPECT_EQ(zebPlatform::KitInput::sendKeyEquivalent(keyDown(*window, key.characters, key.modifiers)), key.taken);
    }
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Undo", "Redo"}));
    EXPECT_EQ(view->editingCommands(), (std::vector<WebEditingCommand>{WebEditingCommand::COPY}));
    EXPECT_EQ(presenter->count("opened Edit"), 1);
    // A window a modal session keeps from input takes none of them: they beep.
    auto dialog = zebPlatform::KitWindow::create({0, 0, 100, 50});
    bool taken = false;
    app.runModalSession(
        [&](const auto& stop) {
            taken = zebPlatform::KitInput::sendKeyEquivalent(keyDown(*window, u"z", COMMAND));
            stop(0);
        },
        dialog.get());
    EXPECT_TRUE(taken);
    EXPECT_EQ(heard->heard.size(), 2u);
    EXPECT_EQ(presenter->count("beep"), 1);
    app.setMenuBarWindow(nullptr);
    app.setMainMenu(nullptr);
}

} // namespace
} // namespace webViewPlacementTest

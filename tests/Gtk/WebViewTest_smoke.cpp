// On screen, under a window manager: a page's web view (WebKitGTK) follows the kit view that
// hosts it. In a tabbed pane that starts on the page's tab, choosing another tab shows that
// tab's own page where the web page was, and choosing the page's tab again brings it back; a
// pane moved and resized takes its page along, and the page leaves where it stood. With the
// keyboard focus in the page (a click into it), the menus' key equivalents and the menu-bar key
// still reach the menus, and the Edit menu's Copy copies the page's selection. A page that
// alerts every 50 ms, by its script and by its own "javascript:" link, is told on its second
// panel, by the keyboard, to show no more: no window comes on the server for the next five
// seconds while the page goes on alerting, and Ctrl+Q reaches the menus; so too with pages that
// alert and then make themselves anew (a reload, their location, a new query, two pages sending
// each other on, a meta refresh, a form, history calls), the box kept across their documents. A
// page's alert and
// confirm closed by the window manager leave the server, the alert returning and the confirm
// answering false, and Ctrl+Q reaches the menus afterwards. After the user told a lesson page to
// show no more, a lesson opened by a click on its button through the program's script object
// shows its confirm on screen, without the box; opened by the page's own timer, its confirm is
// answered No unseen, as it is when that timer was started by the click, or when the page opens
// it as a child frame that the user clicked on tells it to. A page that shows a panel as soon as it has loaded, while the pane reads its
// links, shows it on screen, and the pane's listeners hear it entered with its links.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Math/Tuples/cColor.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitTabView.h"
#include "Platform/RunLoop.h"
#include "Platform/support/ScopedVariable.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cJavascriptObject.h"
#include "UI/HTML/cMacWebView.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/Layout/cBackgroundPanel.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Menus/cEditMenu.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/MenuTestSupport.h"
#include "UI/support/UiTestSupport.h"
#include "UI/support/WindowTestSupport.h"
#include "support/SocketFolderSquat.h"
#include "support/SocketSafeFolder.h"

using namespace uiTest;
using zebCore::cString;
using zebTypes::tPointer;

namespace webViewSmoke {
namespace {

// The page is green; the words are what a copy of its selection gives.
const char* PAGE = R"(<!DOCTYPE html><html><head><meta charset="utf-8">
<style>html, body { margin: 0; height: 100%; overflow: hidden; background: rgb(0, 200, 0); font: 24px sans-serif; }
  p { margin: 0; }</style>
<script>
  function selectWords() {
    var range = document.createRange();
    range.selectNodeContents(document.getElementById('words'));
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return selection.toString();
  }
  var clicks = 0;
  document.addEventListener('mouseup', function () { clicks++; }, true);
  function clickCount() { return String(clicks); }
</script></head><body><p id="words">Heart and lungs</p></body></html>)";

// Alerts every 50 ms, by its own "javascript:" link and by its script in turn.
const char* ALERTING = R"page(<!DOCTYPE html><html><head><meta charset="utf-8"><script>
  var count = 0;
  setInterval(function () {
    ++count;
    if (count % 2)
      document.getElementById('link').click();
    else
      alert('script ' + count);
  }, 50);
  function alerts() { return String(count); }
</script></head><body><a id="link" href="javascript:alert('link ' + count)">alert</a></body></html>)page";

// Pages that alert once they are shown and then make themselves, or their partner, anew in their
// own way: its head, its body and its move after the panel. A page the engine keeps for Back
// and shows again runs its move again too (it is shown anew, not loaded).
struct sMovingPage
{
    const char* name;
    const char* url;
    const char* head;
    const char* body;
    const char* move;
};

const sMovingPage MOVING_PAGES[] = {
    {"it reloads itself", "x-zlp://lesson/reload.html", "", "", "location.reload();"},
    {"its location set to its own address", "x-zlp://lesson/own.html", "", "", "location = location.href;"},
    {"its own address with a new query", "x-zlp://lesson/query.html", "", "",
     "location = location.pathname + '?' + (Number(location.search.slice(1)) + 1);"},
    {"two pages sending each other on", "x-zlp://lesson/ping.html", "", "", "location = 'pong.html';"},
    // The engine takes a refresh of less than a second as one at once.
    {"its meta refresh", "x-zlp://lesson/refresh.html", R"(<meta http-equiv="refresh" content="1">)", "", ""},
    {"a form it sends itself", "x-zlp://lesson/form.html", "", R"(<form action="form.html"><input name="n" value="1"></form>)",
     "document.forms[0].submit();"},
    {"its history calls", "x-zlp://lesson/history.html", "", "",
     "if (location.search == '?b') history.back(); else location = 'history.html?b';"},
};
const sMovingPage PONG = {"", "x-zlp://lesson/pong.html", "", "", "location = 'ping.html';"};

std::string movingPageHTML(const sMovingPage& page)
{
    return std::string(R"(<!DOCTYPE html><html><head><meta charset="utf-8">)") + page.head + R"(<script>
  window.addEventListener('pageshow', function () {
    setTimeout(function () { alert('moving'); )" + page.move + R"( }, 20);
  });
</script></head><body>)" + page.body + "</body></html>";
}

// The moving page served at the address (its query aside), null for none.
const sMovingPage* movingPageAt(const std::string& url)
{
    const std::string address = url.substr(0, url.find('?'));
    if (address == PONG.url)
        return &PONG;
    for (const sMovingPage& page : MOVING_PAGES)
        if (address == page.url)
            return &page;
    return nullptr;
}

// How many moving pages the engine was served.
std::atomic<int> gMovingPagesServed{0};

// How a page has the program's script object open the lesson page.
enum class eOpening
{
    BUTTON,       // in the handler of the user's click on the button that fills the page
    TIMER,        // by the page's own timer, nothing clicked
    TIMER_LATER,  // by a timer the click on the button started
    CHILD_FRAME,  // by the page when a child frame that fills it, clicked on, tells it so
    KEY,          // in the handler of a key the user presses in the field that fills the page
};

// Alerts twice once shown; then the program's script object opens the lesson page that
// confirms, as the opening says. That page tells the object what its confirm returned.
std::string openingPage(eOpening opening)
{
    const std::string click = opening == eOpening::TIMER_LATER
                                  ? "setTimeout(function () { PelorinAPI.open(); }, 300)"
                                  : "PelorinAPI.open()";
    const std::string body =
        opening == eOpening::CHILD_FRAME ? "<iframe src=\"x-zlp://lesson/opening-child.html\"></iframe>"
        : opening == eOpening::KEY       ? "<input autofocus onkeydown=\"PelorinAPI.open()\">"
                                         : "<button onclick=\"" + click + "\">Open the lesson</button>";
    return std::string(R"(<!DOCTYPE html><html><head><meta charset="utf-8">
<style>html, body { margin: 0; height: 100%; }
  button, iframe, input { position: fixed; left: 0; top: 0; width: 100%; height: 100%; border: 0; }</style>
<script>
  window.addEventListener('load', function () {
    setTimeout(function () {
      alert('first');
      alert('second');
      )") + (opening == eOpening::TIMER ? "setTimeout(function () { PelorinAPI.open(); }, 50);" : "") + R"page(
    }, 20);
  });
  window.addEventListener('message', function () { PelorinAPI.open(); });
</script></head><body>)page" + body + "</body></html>";
}

// The child frame of the opening page: a click on its button tells the page around it.
const char* OPENING_CHILD = R"page(<!DOCTYPE html><html><head><meta charset="utf-8">
<style>html, body { margin: 0; height: 100%; }
  button { position: fixed; left: 0; top: 0; width: 100%; height: 100%; }</style>
</head><body><button onclick="parent.postMessage('open', '*')">Open the lesson</button></body></html>)page";

const char* CONFIRMING_LESSON = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><script>
  window.addEventListener('load', function () {
    setTimeout(function () { PelorinAPI.answered(String(confirm('Asked by the lesson'))); }, 0);
  });
</script></head><body>asking</body></html>)";

// Once loaded, asks in one panel of the kind named (alert or confirm) and keeps what it returned.
std::string askingPage(const std::string& panel, const std::string& body = "asking")
{
    return R"(<!DOCTYPE html><html><head><meta charset="utf-8"><script>
  var answer = 'unanswered';
  window.addEventListener('load', function () {
    setTimeout(function () { answer = String()" +
           panel + R"(('Asked by the page')); }, 0);
  });
  function answered() { return answer; }
</script></head><body>)" + body + "</body></html>";
}

// The links of the asking pages that have some, and their addresses as the pane reads them.
const char* ASKING_LINKS = R"(<a href="x-pln://lesson/state-1">a state</a> <a>none</a>
<p><a href="x-zlp://lesson/page.html">the next page</a></p>)";
const std::vector<std::string> ASKING_LINK_ADDRESSES{"x-pln://lesson/state-1", "", "x-zlp://lesson/page.html"};

// An asking page: its panel's kind, its address and what its panel is to return to it.
struct sAskingPage
{
    const char* panel;
    const char* url;
    const char* answer;
};

struct sRect
{
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const sRect&) const = default;
};

void PrintTo(const sRect& r, std::ostream* out)
{
    *out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

struct sColour
{
    int red, green, blue;
};

const sColour GREEN{0, 200, 0};

class WebViewSmoke : public gtkTest::cOnScreenInputSuite
{
protected:
    void SetUp() override
    {
        cOnScreenInputSuite::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(onScreen->server.managed()) << "no window manager runs";
        engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
        ASSERT_TRUE(engine);
        serveThePage(*engine);
        zebPlatform::WebEngine::setCurrent(engine);
    }

    // The engine serves the green page at its lesson address.
    static void serveThePage(zebPlatform::WebKitWebEngine& serving)
    {
        serving.setSchemeProvider([](const std::string& url, std::string& data, std::string& type) {
            type = "text/html";
            if (const sMovingPage* moving = movingPageAt(url)) {
                ++gMovingPagesServed;
                data = movingPageHTML(*moving);
                return true;
            }
            data = url == "x-zlp://lesson/alerting.html"      ? ALERTING
                   : url == "x-zlp://lesson/alert.html"         ? askingPage("alert")
                   : url == "x-zlp://lesson/confirm.html"       ? askingPage("confirm")
                   : url == "x-zlp://lesson/alert-links.html"   ? askingPage("alert", ASKING_LINKS)
                   : url == "x-zlp://lesson/confirm-links.html" ? askingPage("confirm", ASKING_LINKS)
                   : url == "x-zlp://lesson/opening.html"       ? openingPage(eOpening::BUTTON)
                   : url == "x-zlp://lesson/opening-timer.html" ? openingPage(eOpening::TIMER)
                   : url == "x-zlp://lesson/opening-later.html" ? openingPage(eOpening::TIMER_LATER)
                   : url == "x-zlp://lesson/opening-frame.html" ? openingPage(eOpening::CHILD_FRAME)
                   : url == "x-zlp://lesson/opening-child.html" ? OPENING_CHILD
                   : url == "x-zlp://lesson/opening-key.html"   ? openingPage(eOpening::KEY)
                   : url == "x-zlp://lesson/lesson.html"        ? CONFIRMING_LESSON
                                                                : PAGE;
            return url == "x-zlp://lesson/page.html" || url == "x-zlp://lesson/alerting.html" ||
                   url == "x-zlp://lesson/alert.html" || url == "x-zlp://lesson/confirm.html" ||
                   url == "x-zlp://lesson/opening.html" || url == "x-zlp://lesson/opening-timer.html" ||
                   url == "x-zlp://lesson/opening-later.html" || url == "x-zlp://lesson/opening-frame.html" ||
                   url == "x-zlp://lesson/opening-child.html" || url == "x-zlp://lesson/opening-key.html" ||
                   url == "x-zlp://lesson/lesson.html" || url == "x-zlp://lesson/alert-links.html" ||
                   url == "x-zlp://lesson/confirm-links.html";
        });
    }

    void TearDown() override
    {
        if (frame)
            frame->getDisplayable()->set(false);
        if (root)
            root->getDisplayable()->set(false);
        frame = nullptr;
        root = nullptr;
        tabs = nullptr;
        pane = nullptr;
        pages.clear();
        window.reset();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::WebEngine::setCurrent(nullptr);
        engine.reset();
        cOnScreenInputSuite::TearDown();
    }

    // The on-screen tests' one wait, which fails the test naming what it awaited.
    static bool awaited(const std::string& what, const std::function<bool()>& done)
    {
        return gtkTest::awaited(what, done);
    }
    // The window takes a user's clicks and keys (shown, framed, with the keyboard focus).
    bool keyOnScreen(const zebPlatform::KitWindow& shown) const
    {
        return gtkTest::keyOnScreen(display, *onScreen->presenter, shown);
    }

    // A pane showing the page at the address, the green page unless told otherwise.
    tPointer<zebUI::cHTMLPane> paneShowing(const char* url = "x-zlp://lesson/page.html")
    {
        tPointer<zebUI::cHTMLPane> made(new zebUI::cHTMLPane());
        made->loadURL(new zebIO::cURI(cString(url)));
        return made;
    }

    // The frame "Pelorin" (not shown yet) whose whole content is the pane.
    void frameAround(tPointer<zebUI::cHTMLPane> content)
    {
        frame = new zebUI::cFrame(cString("Pelorin"));
        windowTest::setBounds(frame.get(), 40, 40, 480, 360);
        pane = content;
        windowTest::setBounds(pane.get(), 0, 0, 480, 360);
        frame->getComponents()->add(pane.get());
    }

    zebUI::cMacWebView* host() const
    {
        auto* box = dynamic_cast<zebUI::cMacHTMLPaneBox*>(pane->getNativeComponent()->getNativeView().get());
        return box != nullptr ? box->getMacWebView() : nullptr;
    }

    // Where a view of the window shows on the screen.
    sRect onScreenRect(const zebPlatform::KitWindow& shown, const zebPlatform::KitRect& inWindow) const
    {
        int ox = 0, oy = 0;
        onScreen->presenter->contentOrigin(shown, ox, oy);
        const double height = shown.contentRect().size.height;
        return {ox + int(inWindow.minX()), oy + int(height - inWindow.maxY()), int(inWindow.size.width),
                int(inWindow.size.height)};
    }
    sRect pageRect(const zebPlatform::KitWindow& shown) const { return onScreenRect(shown, host()->frameInWindow()); }

    // How many pixels the server shows in the rectangle that match (every `step`th one in each
    // direction, `inset` pixels in from its edges), and how many it looked at.
    int countPixels(const sRect& r, const std::function<bool(int red, int green, int blue)>& matches, int step,
                    int inset, int* looked = nullptr) const
    {
        if (looked != nullptr)
            *looked = 0;
        if (r.width <= 2 * inset || r.height <= 2 * inset)
            return 0;
        XImage* shot = XGetImage(display, DefaultRootWindow(display), r.x, r.y, unsigned(r.width),
                                 unsigned(r.height), AllPlanes, ZPixmap);
        if (shot == nullptr)
            return 0;
        int found = 0;
        for (int y = inset; y < r.height - inset; y += step)
            for (int x = inset; x < r.width - inset; x += step) {
                const unsigned long p = XGetPixel(shot, x, y);
                found += matches(int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff));
                if (looked != nullptr)
                    ++*looked;
            }
        XDestroyImage(shot);
        return found;
    }
    // How many pixels the server shows of the colour in the rectangle (every fourth one in
    // each direction, a few pixels in from its edges), and how many it looked at.
    int pixelsOf(const sRect& r, const sColour& colour, int* looked = nullptr) const
    {
        return countPixels(
            r,
            [&](int red, int green, int blue) {
                return std::abs(red - colour.red) <= 8 && std::abs(green - colour.green) <= 8 &&
                       std::abs(blue - colour.blue) <= 8;
            },
            4, 4, looked);
    }
    // The rectangle shows the colour, give or take the page's words.
    bool shows(const sRect& r, const sColour& colour) const
    {
        int looked = 0;
        const int found = pixelsOf(r, colour, &looked);
        return looked > 0 && found >= looked * 9 / 10;
    }

    // A menu bar with a File menu whose Quit takes Ctrl+Q, its choices heard.
    struct sQuitMenu
    {
        tPointer<zebUI::cMenuBar> bar{new zebUI::cMenuBar()};
        tPointer<zebUI::cMenu> file{new zebUI::cMenu(cString("&File"))};
        tPointer<zebUI::cMenuItem> quit{new zebUI::cMenuItem(cString("Quit"), zebUI::cKeyType::Q.get())};
        tPointer<menuTest::cHeard> heard{new menuTest::cHeard()};

        sQuitMenu()
        {
            file->getMenuComponents()->add(quit.get());
            bar->getMenuComponents()->add(file.get());
            quit->addActionEventListener(heard.get());
        }
    };
    // The user clicks on the window again and presses Ctrl+Q: whether it reached the Quit item.
    bool ctrlQReachesQuit(const zebPlatform::KitWindow& shown, const sQuitMenu& menu)
    {
        GtkWindow* gtk = onScreen->presenter->gtkWindowOf(shown);
        if (gtk == nullptr) {
            ADD_FAILURE() << "the window has no GTK window";
            return false;
        }
        gtkTest::askToFocus(display, GDK_WINDOW_XID(gtk_widget_get_window(GTK_WIDGET(gtk))));
        if (!awaited("the window with the keyboard focus", [&] { return keyOnScreen(shown); }))
            return false;
        gtkTest::chord(display, {XK_Control_L, XK_q});
        return awaited("Ctrl+Q reaching the Quit item", [&] { return !menu.heard->heard.empty(); });
    }

    // Waits until the asking page's panel returned what it is to return, failing the test
    // otherwise.
    bool answeredAsAsked(const sAskingPage& page)
    {
        std::string answer;
        return gtkTest::awaited(
            [&] { return "the page's " + std::string(page.panel) + " to return " + page.answer + ", not " + answer; },
            [&] {
                tPointer<zebUI::cScriptReturnValue> got(pane->callScript(cString("answered")));
                auto* value = dynamic_cast<cString*>(got->getValue());
                answer = value != nullptr ? value->toStdString() : "nothing";
                return answer == page.answer;
            });
    }

    // For five seconds from now, and until the page has tried `least` times more (`tries` counts
    // its tries; a loaded machine runs its script slowly), no window comes on the server (the
    // server is asked of every window mapped).
    void expectNoWindowWhileThePageTries(const std::function<int()>& tries, int least)
    {
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
        const int before = tries();
        const auto watched = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::vector<Window> mapped;
        gtkTest::waitOnMainLoop(
            [&] {
                while (XPending(display) > 0) {
                    XEvent event;
                    XNextEvent(display, &event);
                    if (event.type == MapNotify && !event.xmap.override_redirect)
                        mapped.push_back(event.xmap.window);
                }
                return !mapped.empty() || gtkTest::shownAlert() != nullptr ||
                       (std::chrono::steady_clock::now() >= watched && tries() >= before + least);
            },
            std::chrono::seconds(5) + gtkTest::ON_SCREEN_WAIT);
        XSelectInput(display, DefaultRootWindow(display), NoEventMask);
        const bool came = !mapped.empty() || gtkTest::shownAlert() != nullptr;
        EXPECT_FALSE(came) << mapped.size() << " windows mapped, a panel "
                           << (gtkTest::shownAlert() != nullptr ? "up" : "not up");
        if (GtkWidget* panel = gtkTest::shownAlert())
            gtk_dialog_response(GTK_DIALOG(panel), GTK_RESPONSE_DELETE_EVENT);
        EXPECT_GE(tries(), before + least) << "the page stopped trying";
    }

    // Clicks the middle of the tab at the index.
    void clickTab(const zebPlatform::KitWindow& shown, int index)
    {
        auto* view = dynamic_cast<zebPlatform::KitTabView*>(tabs->getNativeComponent()->getNativeView().get());
        ASSERT_NE(view, nullptr);
        const zebPlatform::KitRect tab = view->tabRectAtIndex(index);
        const zebPlatform::KitRect f = view->frameInWindow();
        const sRect r = onScreenRect(shown, {f.minX() + tab.minX(), f.minY() + tab.minY(), tab.size.width,
                                             tab.size.height});
        gtkTest::clickAt(display, r.x + r.width / 2, r.y + r.height / 2);
    }

    std::shared_ptr<zebPlatform::WebKitWebEngine> engine;
    std::shared_ptr<zebPlatform::KitWindow> window;
    tPointer<cRootPanel> root;
    tPointer<zebUI::cTabbedPane> tabs;
    tPointer<zebUI::cHTMLPane> pane;
    std::vector<tPointer<zebUI::cBackgroundPanel>> pages;
    tPointer<zebUI::cFrame> frame;
};

// The control area's tabs, the lessons tab (the web page) chosen at start.
TEST_F(WebViewSmoke, EachOtherTabShowsItsOwnPageWhereTheWebPageWasAndTheLessonsTabBringsItBack)
{
    constexpr int W = 560, H = 380;
    window = zebPlatform::KitWindow::create({20, 40, W, H}, zebPlatform::KitWindowStyle::TITLED);
    root = new cRootPanel();
    setBounds(root.get(), 0, 0, W, H);
    tabs = new zebUI::cTabbedPane();
    setBounds(tabs.get(), 0, 0, W, H);
    add(root.get(), tabs.get());
    const std::vector<std::string> titles{"Index", "Regions", "Systems", "Tissues", "Lessons", "Authoring"};
    const std::vector<sColour> colours{{200, 60, 60}, {60, 60, 200}, {200, 200, 60}, {200, 60, 200}, GREEN,
                                       {60, 200, 200}};
    constexpr int LESSONS = 4;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (int(i) == LESSONS) {
            pane = paneShowing();
            tabs->addTab(pane.get(), cString(titles[i]));
            continue;
        }
        tPointer<zebUI::cBackgroundPanel> page(new zebUI::cBackgroundPanel());
        page->setBackgroundColor(new zebMath::cColor4<unsigned char>(colours[i].red, colours[i].green,
                                                                   colours[i].blue, 255));
        tabs->addTab(page.get(), cString(titles[i]));
        pages.push_back(page);
    }
    tabs->setSelectedComponent(pane.get());
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    window->makeKeyAndOrderFront();
    ASSERT_TRUE(awaited("the page shown", [&] {
        return pane->getPageLoaded()->get() && host() != nullptr && shows(pageRect(*window), GREEN);
    }));
    ASSERT_TRUE(awaited("the window with the keyboard focus", [&] { return keyOnScreen(*window); }));
    sRect page = pageRect(*window);

    for (int i = 0; i < int(titles.size()); ++i) {
        if (i == LESSONS)
            continue;
        SCOPED_TRACE(titles[i]);
        clickTab(*window, i);
        ASSERT_TRUE(awaited("the tab chosen", [&] { return tabs->getSelectedIndex()->get() == i; }));
        // The tab's page, drawn by the kit, and nothing of the web page over it.
        EXPECT_TRUE(awaited("the tab's page shown", [&] { return shows(page, colours[i]); }));
        EXPECT_EQ(pixelsOf(page, GREEN), 0);
    }
    // The window taken off the screen and shown again shows the tab chosen last, still alone,
    // once the window manager has framed it anew and given it the focus (until then the screen
    // may still show what the window left there).
    window->orderOut();
    window->makeKeyAndOrderFront();
    ASSERT_TRUE(awaited("the window shown again with the keyboard focus", [&] { return keyOnScreen(*window); }));
    page = pageRect(*window);
    EXPECT_TRUE(awaited("the last tab's page shown again", [&] { return shows(page, colours.back()); }));
    EXPECT_EQ(pixelsOf(page, GREEN), 0);
    clickTab(*window, LESSONS);
    EXPECT_TRUE(awaited("the lessons tab chosen", [&] { return tabs->getSelectedIndex()->get() == LESSONS; }));
    EXPECT_TRUE(awaited("the web page shown again", [&] { return shows(page, GREEN); }));
}

// A template switch gives the pane another place and size: the page goes with it.
TEST_F(WebViewSmoke, APaneMovedAndResizedTakesItsPageAlong)
{
    constexpr int W = 560, H = 380;
    window = zebPlatform::KitWindow::create({20, 40, W, H}, zebPlatform::KitWindowStyle::TITLED);
    root = new cRootPanel();
    setBounds(root.get(), 0, 0, W, H);
    tPointer<zebUI::cBackgroundPanel> backdrop(new zebUI::cBackgroundPanel());
    backdrop->setBackgroundColor(new zebMath::cColor4<unsigned char>(60, 60, 200, 255));
    setBounds(backdrop.get(), 0, 0, W, H);
    add(root.get(), backdrop.get());
    pane = paneShowing();
    setBounds(pane.get(), 10, 10, 300, 240);
    add(root.get(), pane.get());
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    window->makeKeyAndOrderFront();
    ASSERT_TRUE(awaited("the page shown", [&] {
        return pane->getPageLoaded()->get() && host() != nullptr && shows(pageRect(*window), GREEN);
    }));
    const sRect before = pageRect(*window);

    setBounds(pane.get(), 250, 120, 290, 240);
    const sRect after = pageRect(*window);
    ASSERT_NE(after, before);
    EXPECT_TRUE(awaited("the page shown where the pane went", [&] { return shows(after, GREEN); }));
    // Where it stood and it no longer does, the backdrop.
    const sRect left{before.x, before.y, after.x - before.x, before.height};
    EXPECT_TRUE(awaited("the backdrop where the page stood", [&] { return shows(left, {60, 60, 200}); }));
    EXPECT_EQ(pixelsOf(left, GREEN), 0);
    // The web view's own window stands where its host is.
    GtkWidget* web = gtkTest::webViewWidget(*onScreen->presenter, *window);
    ASSERT_NE(web, nullptr);
    GdkWindow* own = gtk_widget_get_window(web);
    ASSERT_NE(own, nullptr);
    const Window xid = gdk_x11_window_get_xid(own);
    const auto shownAt = [&] {
        XWindowAttributes attributes;
        int x = 0, y = 0;
        Window child = 0;
        if (!XGetWindowAttributes(display, xid, &attributes) ||
            !XTranslateCoordinates(display, xid, DefaultRootWindow(display), 0, 0, &x, &y, &child))
            return sRect{};
        return sRect{x, y, attributes.width, attributes.height};
    };
    EXPECT_TRUE(awaited("the web view's window where its host is", [&] { return shownAt() == after; }));
    EXPECT_EQ(shownAt(), after);
}

// Where the web pane's socket goes for the folders given, without a runtime folder and with
// one. Another local user's squats of the channel's folder names (a folder of theirs at 0700 or
// 0777, a link to one, a file) under the temporary folder and under /tmp leave the page shown.
// Where no folder can hold the socket, the pane says why, and so does the error output, instead
// of leaving a blank page; only where the paths' length is why does it advise a shorter TMPDIR.
struct PaneFolderCase
{
    const char* name;
    // The temporary folder and the one that stands for /tmp: of that many characters, or these.
    std::size_t length;
    const char* given;
    bool runtime;
    std::optional<zebTest::SquatKind> squat;
    // The words that say why no page is shown; none: the page is shown.
    const char* why;
    // The pane's width.
    int width = 560;
};

const PaneFolderCase PANE_FOLDER_CASES[] = {
    {"PathsTooLong", 120, nullptr, false, std::nullopt, "a shorter TMPDIR"},
    {"FoldersCannotBeMade", 0, "/proc", false, std::nullopt, "cannot be made"},
    // In a pane as narrow as the lessons' one can be: its paths, words longer than a line,
    // wrapped inside it.
    {"FoldersCannotBeMadeInANarrowPane", 0, "/proc", false, std::nullopt, "cannot be made", 160},
    {"Folder0700Squatted", 40, nullptr, false, zebTest::SquatKind::FOLDER_0700, nullptr},
    {"Folder0777Squatted", 40, nullptr, false, zebTest::SquatKind::FOLDER_0777, nullptr},
    {"LinkSquatted", 40, nullptr, false, zebTest::SquatKind::LINK, nullptr},
    {"FileSquatted", 40, nullptr, false, zebTest::SquatKind::PLAIN_FILE, nullptr},
    {"Folder0777SquattedWithARuntimeFolder", 40, nullptr, true, zebTest::SquatKind::FOLDER_0777, nullptr},
};

void PrintTo(const PaneFolderCase& given, std::ostream* out)
{
    *out << given.name;
}

class WebViewFolderSmoke : public WebViewSmoke, public ::testing::WithParamInterface<PaneFolderCase>
{
protected:
    void SetUp() override
    {
        WebViewSmoke::SetUp();
        base = zebTest::makeTemporaryFolder("zw-");
        ASSERT_FALSE(base.empty());
    }
    void TearDown() override
    {
        // The engine and its socket go first.
        WebViewSmoke::TearDown();
        zebPlatform::setSocketFolderLastRoot("");
        std::error_code ignored;
        if (!base.empty())
            std::filesystem::remove_all(base, ignored);
    }
    // A folder of exactly `length` characters inside the test's.
    std::string folderOf(std::size_t length, const std::string& tag) const
    {
        return zebTest::folderOfLength(base, length, tag);
    }

    std::string base;
};

TEST_P(WebViewFolderSmoke, APaneShowsItsPageOrSaysWhy)
{
    const PaneFolderCase& given = GetParam();
    if (given.squat && ::geteuid() != 0)
        GTEST_SKIP() << "making another user's folder needs root";
    const std::string temporary = given.given != nullptr ? given.given : folderOf(given.length, "t");
    const std::string last = given.given != nullptr ? given.given : folderOf(given.length, "l");
    const std::string runtime = given.runtime ? folderOf(40, "r") : base + "/none";
    platformTest::ScopedVariable tmp("TMPDIR", temporary.c_str());
    platformTest::ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.c_str());
    zebPlatform::setSocketFolderLastRoot(last);
    const std::string own = "pelorin-" + std::to_string(::geteuid());
    std::vector<std::unique_ptr<zebTest::SocketFolderSquat>> squats;
    if (given.squat) {
        squats.push_back(std::make_unique<zebTest::SocketFolderSquat>(temporary + "/" + own, *given.squat, base + "/o1"));
        squats.push_back(std::make_unique<zebTest::SocketFolderSquat>(last + "/" + own, *given.squat, base + "/o2"));
        for (const auto& squat : squats)
            ASSERT_TRUE(squat->made()) << squat->path();
    }
    zebPlatform::setLocalChannelFolder("");
    ::testing::internal::CaptureStderr();
    std::shared_ptr<zebPlatform::WebKitWebEngine> made = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(made);
    serveThePage(*made);
    zebPlatform::WebEngine::setCurrent(made);
    engine = made;
    if (given.why != nullptr) {
        EXPECT_NE(said.find(std::string("web pages cannot be shown: ")), std::string::npos) << said;
        EXPECT_NE(said.find(given.why), std::string::npos) << said;
        EXPECT_EQ(made->whyNoBridge().find("a shorter TMPDIR") != std::string::npos,
                  std::string(given.why) == "a shorter TMPDIR")
            << made->whyNoBridge();
    } else {
        EXPECT_EQ(said.find("web pages cannot be shown"), std::string::npos) << said;
        EXPECT_EQ(made->whyNoBridge(), "");
    }

    const int W = given.width, H = 380;
    window = zebPlatform::KitWindow::create({20, 40, double(W), double(H)}, zebPlatform::KitWindowStyle::TITLED);
    root = new cRootPanel();
    setBounds(root.get(), 0, 0, W, H);
    pane = paneShowing();
    setBounds(pane.get(), 0, 0, W, H);
    add(root.get(), pane.get());
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    window->makeKeyAndOrderFront();
    if (given.why == nullptr) {
        EXPECT_TRUE(awaited("the page shown", [&] {
            return pane->getPageLoaded()->get() && host() != nullptr && shows(pageRect(*window), GREEN);
        }));
    } else {
        // The page's words: dark pixels on the light page, and nothing of the page asked for.
        const auto darkPixels = [&] {
            return countPixels(
                pageRect(*window), [](int red, int green, int blue) { return red < 100 && green < 100 && blue < 100; },
                1, 0);
        };
        EXPECT_TRUE(awaited("the pane's words on why no page is shown", [&] {
            return pane->getPageLoaded()->get() && host() != nullptr && darkPixels() > 200;
        }));
        EXPECT_EQ(pixelsOf(pageRect(*window), GREEN), 0) << "the page asked for is shown";
        // Inside the page's margin: nothing runs on to its right edge.
        const sRect page = pageRect(*window);
        const sRect edge{page.x + page.width - 20, page.y, 20, page.height};
        EXPECT_EQ(countPixels(
                      edge, [](int red, int green, int blue) { return red < 100 && green < 100 && blue < 100; }, 1, 0),
                  0)
            << "the words run on past the pane's right edge";
    }
    // Each squat stays as the other user made it, with nothing of this user's in it.
    for (const auto& squat : squats)
        EXPECT_EQ(squat->changed(), "");
}

INSTANTIATE_TEST_SUITE_P(SocketFolders, WebViewFolderSmoke, ::testing::ValuesIn(PANE_FOLDER_CASES),
                         [](const ::testing::TestParamInfo<PaneFolderCase>& info) { return info.param.name; });

// The first page a shown window gets takes nothing of the keyboard focus its content has.
TEST_F(WebViewSmoke, APageAddedToAShownWindowLeavesItsKeysWithTheWindow)
{
    constexpr int W = 400, H = 300;
    window = zebPlatform::KitWindow::create({20, 40, W, H}, zebPlatform::KitWindowStyle::TITLED);
    root = new cRootPanel();
    setBounds(root.get(), 0, 0, W, H);
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    window->makeKeyAndOrderFront();
    ASSERT_TRUE(awaited("the window with the keyboard focus", [&] { return keyOnScreen(*window); }));
    pane = paneShowing();
    setBounds(pane.get(), 10, 10, 300, 200);
    add(root.get(), pane.get());
    ASSERT_TRUE(awaited("the page shown", [&] {
        return pane->getPageLoaded()->get() && host() != nullptr && shows(pageRect(*window), GREEN);
    }));
    // The window keeps the keyboard focus: the key is typed once the server has it there.
    ASSERT_TRUE(awaited("the window with the keyboard focus", [&] { return keyOnScreen(*window); }));
    std::vector<std::u16string> typed;
    zebPlatform::KitApplication::shared().setEventHook([&](const zebPlatform::KitEvent& event) {
        if (event.type == zebPlatform::KitEventType::KEY_DOWN && event.window == window.get())
            typed.push_back(event.characters);
    });
    gtkTest::chord(display, {XK_a});
    EXPECT_TRUE(awaited("the key typed reaching the window", [&] { return !typed.empty(); }));
    zebPlatform::KitApplication::shared().setEventHook(nullptr);
    EXPECT_EQ(typed, (std::vector<std::u16string>{u"a"}));
}

// The program's menus with a lesson page as the window's content: the page takes the keyboard
// focus from a click into it, and the keys still reach the menus.
TEST_F(WebViewSmoke, WithTheFocusInThePageTheMenusKeysReachTheMenusAndCopyCopiesThePagesSelection)
{
    frameAround(paneShowing());
    tPointer<zebUI::cMenuBar> bar(new zebUI::cMenuBar());
    tPointer<zebUI::cMenu> file(new zebUI::cMenu(cString("&File")));
    tPointer<zebUI::cMenuItem> open(new zebUI::cMenuItem(cString("Open Lesson..."), zebUI::cKeyType::O.get()));
    file->getMenuComponents()->add(open.get());
    tPointer<zebUI::cEditMenu> edit(zebUI::cEditMenu::createEditMenu(true));
    bar->getMenuComponents()->add(file.get());
    bar->getMenuComponents()->add(edit.get());
    tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
    for (zebUI::cMenuItem* item : {open.get(), edit->getUndoItem(), edit->getRedoItem()})
        item->addActionEventListener(heard.get());
    // Open Lesson runs its dialog, which ends once it shows on the screen.
    bool dialogShown = false;
    heard->onAction = [&] {
        if (heard->heard.back() != "Open Lesson...")
            return;
        auto dialog = zebPlatform::KitWindow::create({100, 100, 200, 120}, zebPlatform::KitWindowStyle::TITLED);
        gtkTest::whenReady(
            [&] {
                int x = 0, y = 0;
                GtkWindow* gtk = onScreen->presenter->gtkWindowOf(*dialog);
                return onScreen->presenter->contentOrigin(*dialog, x, y) && gtk != nullptr && gtk_window_is_active(gtk);
            },
            [&] {
                dialogShown = true;
                zebPlatform::KitApplication::shared().stopModal();
            });
        zebPlatform::KitApplication::shared().runModalForWindow(*dialog);
        dialog->close();
    };
    frame->setMenuBar(bar.get());
    frame->getDisplayable()->set(true);
    frame->getVisible()->set(true);
    const zebPlatform::KitWindow* shown = windowTest::peerOf(frame.get())->getNSWindow();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(awaited("the page shown", [&] {
        return pane->getPageLoaded()->get() && host() != nullptr && shows(pageRect(*shown), GREEN);
    }));
    ASSERT_TRUE(awaited("the window with the keyboard focus", [&] { return keyOnScreen(*shown); }));

    // A click into the page, below its words: the page has the keyboard focus.
    const sRect page = pageRect(*shown);
    gtkTest::clickAt(display, page.x + page.width / 2, page.y + page.height / 2);
    GtkWidget* web = gtkTest::webViewWidget(*onScreen->presenter, *shown);
    ASSERT_NE(web, nullptr);
    ASSERT_TRUE(awaited("the page with the keyboard focus", [&] { return gtk_widget_has_focus(web); }));
    EXPECT_EQ(shown->firstResponder(), host());

    gtkTest::chord(display, {XK_Control_L, XK_z});
    EXPECT_TRUE(awaited("Ctrl+Z reaching the Undo item", [&] { return heard->heard.size() >= 1; }));
    gtkTest::chord(display, {XK_Control_L, XK_Shift_L, XK_z});
    EXPECT_TRUE(awaited("Shift+Ctrl+Z reaching the Redo item", [&] { return heard->heard.size() >= 2; }));
    // Ctrl+C copies what the page has selected, by the page's own copy. The selection is made
    // once the page has seen the click, which would take it away.
    ASSERT_TRUE(awaited("the page with the keyboard focus", [&] { return gtk_widget_has_focus(web); }));
    ASSERT_TRUE(awaited("the page's count of the click", [&] {
        tPointer<zebUI::cScriptReturnValue> clicks(pane->callScript(cString("clickCount")));
        auto* count = dynamic_cast<cString*>(clicks->getValue());
        return count != nullptr && count->toStdString() == "1";
    }));
    tPointer<zebUI::cScriptReturnValue> selected(pane->callScript(cString("selectWords")));
    auto* words = dynamic_cast<cString*>(selected->getValue());
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->toStdString(), "Heart and lungs");
    onScreen->presenter->writeClipboardText("before");
    gtkTest::chord(display, {XK_Control_L, XK_c});
    EXPECT_TRUE(awaited("the page's selection on the clipboard", [&] {
        return onScreen->presenter->readClipboardText() == std::optional<std::string>("Heart and lungs");
    }));
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Undo", "Redo"}));
    EXPECT_EQ(shown->firstResponder(), host());

    // F10 opens the menu bar; Escape closes it again.
    ASSERT_TRUE(awaited("the page with the keyboard focus", [&] { return gtk_widget_has_focus(web); }));
    gtkTest::chord(display, {XK_F10});
    programWindows::sShownWindow menu;
    EXPECT_TRUE(gtkTest::menuHeldStill(display, "a menu opened by F10", menu));
    gtkTest::chord(display, {XK_Escape});
    EXPECT_TRUE(awaited("the menu closed by Escape", [] { return gtkTest::shownMenu() == nullptr; }));

    // Ctrl+O runs the Open Lesson dialog.
    ASSERT_TRUE(awaited("the page with the keyboard focus", [&] { return gtk_widget_has_focus(web); }));
    gtkTest::chord(display, {XK_Control_L, XK_o});
    EXPECT_TRUE(awaited("the Open Lesson dialog shown", [&] { return dialogShown; }));
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Undo", "Redo", "Open Lesson..."}));
    frame->setMenuBar(nullptr);
}

std::string panelText(GtkWidget* dialog)
{
    gchar* text = nullptr;
    g_object_get(dialog, "secondary-text", &text, nullptr);
    const std::string shown = text != nullptr ? text : "";
    g_free(text);
    return shown;
}

// What the user made of a page's panel.
enum class ePanelAnswer
{
    ANSWERED,
    NONE_CAME,
    NOT_FOCUSED,
};

// On the user's thread: once the server shows a page's panel (unless `enough` holds first),
// `seen` notes it on the main thread, and the user gives it the keyboard focus and answers it
// with Return (OK). A panel that never gets the focus is closed, to end its modal run.
ePanelAnswer answerPanelWithReturn(Display* own, const std::atomic<bool>& enough,
                                   const std::function<void(GtkWidget*)>& seen)
{
    GtkWidget* dialog = nullptr;
    if (!gtkTest::waitOnScreen(own, [&] {
            dialog = gtkTest::shownAlert();
            return enough.load() || (dialog != nullptr && gtkTest::viewable(own, dialog));
        }) ||
        enough.load())
        return ePanelAnswer::NONE_CAME;
    Window panel = 0;
    zebPlatform::RunLoop::main().postAndWait([&] {
        seen(dialog);
        panel = GDK_WINDOW_XID(gtk_widget_get_window(dialog));
    });
    gtkTest::askToFocus(own, panel);
    if (!gtkTest::waitOnScreen(own, [&] {
            return gtk_window_has_toplevel_focus(GTK_WINDOW(dialog)) != FALSE && programWindows::hasFocus(own, panel);
        })) {
        zebPlatform::RunLoop::main().postAndWait([&] {
            if (gtkTest::shownAlert() == dialog)
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
        });
        return ePanelAnswer::NOT_FOCUSED;
    }
    gtkTest::chord(own, {XK_Return});
    return ePanelAnswer::ANSWERED;
}

// What the user does to the page's first two panels, each inside the panel's own modal run:
// OK for the first; on the second, Tab to its check box, Space, and OK.
struct sPanels
{
    Display* display = nullptr;
    std::vector<std::string> texts;
    std::string problem;
    bool firstHadBox = false;
    bool ticked = false;
    bool firstGone = false;

    // The panel on screen with the keyboard focus, its text noted; null when none came.
    GtkWidget* focusedPanel(const char* which)
    {
        GtkWidget* dialog = gtkTest::focusedAlert(display);
        if (dialog == nullptr)
            problem = std::string("the ") + which + " panel did not come on screen with the focus";
        else
            texts.push_back(panelText(dialog));
        return dialog;
    }

    void answerFirst()
    {
        GtkWidget* dialog = focusedPanel("first");
        if (dialog == nullptr)
            return;
        firstHadBox = gtkTest::suppressionBox(dialog) != nullptr;
        g_signal_connect(dialog, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer gone) { *static_cast<bool*>(gone) = true; }),
                         &firstGone);
        gtkTest::chord(display, {XK_Return});
        gtkTest::whenReady([this] { return firstGone && gtkTest::shownAlert() != nullptr; }, [this] { answerSecond(); });
    }

    void answerSecond()
    {
        GtkWidget* dialog = focusedPanel("second");
        if (dialog == nullptr)
            return;
        GtkWidget* box = gtkTest::suppressionBox(dialog);
        if (box == nullptr) {
            problem = "the second panel has no check box";
            gtkTest::chord(display, {XK_Return});
            return;
        }
        const std::string title = gtk_button_get_label(GTK_BUTTON(box));
        if (title != "Don't show more alerts from this page")
            problem = "the check box reads \"" + title + "\"";
        gtkTest::chord(display, {XK_Tab});
        if (!gtkTest::waitOnMainLoop([&] { return gtk_window_get_focus(GTK_WINDOW(dialog)) == box; })) {
            GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
            problem = std::string("Tab did not reach the check box (the panel's focus is on ") +
                      (focus != nullptr ? G_OBJECT_TYPE_NAME(focus) : "nothing") + ", the server's on \"" +
                      programWindows::focusedTitle(display) + "\")";
            gtkTest::chord(display, {XK_Return});
            return;
        }
        gtkTest::chord(display, {XK_space});
        if (!gtkTest::waitOnMainLoop([&] { return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box)) != FALSE; })) {
            problem = "Space did not tick the check box (the server's focus is on \"" +
                      programWindows::focusedTitle(display) + "\")";
            gtkTest::chord(display, {XK_Return});
            return;
        }
        gtkTest::chord(display, {XK_Return});
        ticked = true;
    }
};

// Shows the frame and answers its page's first two panels as the user does, then waits for the
// second to leave the screen: the frame's window, or null after a failure.
const zebPlatform::KitWindow* showAndTickTheSecondPanel(zebUI::cFrame& frame, Display* display, sPanels& panels)
{
    panels.display = display;
    gtkTest::whenReady([] { return gtkTest::shownAlert() != nullptr; }, [&] { panels.answerFirst(); });
    frame.getDisplayable()->set(true);
    frame.getVisible()->set(true);
    const zebPlatform::KitWindow* shown = windowTest::peerOf(&frame)->getNSWindow();
    if (shown == nullptr) {
        ADD_FAILURE() << "the frame has no window";
        return nullptr;
    }
    if (!gtkTest::awaited("the second panel answered with its check box ticked, or a problem with the panels",
                          [&] { return panels.ticked || !panels.problem.empty(); }))
        return nullptr;
    if (!panels.problem.empty()) {
        ADD_FAILURE() << panels.problem;
        return nullptr;
    }
    EXPECT_FALSE(panels.firstHadBox) << "the first panel has a check box";
    if (!gtkTest::awaited("the second panel gone", [] { return gtkTest::shownAlert() == nullptr; }))
        return nullptr;
    return shown;
}

TEST_F(WebViewSmoke, APageToldOnItsSecondPanelToShowNoMoreShowsNoneAndTheMenusKeysWorkAgain)
{
    frameAround(paneShowing("x-zlp://lesson/alerting.html"));
    const sQuitMenu menu;
    frame->setMenuBar(menu.bar.get());

    sPanels panels;
    const zebPlatform::KitWindow* shown = showAndTickTheSecondPanel(*frame, display, panels);
    ASSERT_NE(shown, nullptr);
    // The page's own link ran as its script does (the engine may run the link's address after
    // the next tick of the timer).
    ASSERT_EQ(panels.texts.size(), 2u);
    EXPECT_TRUE(panels.texts[0].rfind("link ", 0) == 0 || panels.texts[1].rfind("link ", 0) == 0)
        << "no panel of the page's javascript: link: " << panels.texts[0] << ", " << panels.texts[1];

    expectNoWindowWhileThePageTries([&] {
        tPointer<zebUI::cScriptReturnValue> count(pane->callScript(cString("alerts")));
        auto* text = dynamic_cast<cString*>(count->getValue());
        return text != nullptr ? std::stoi(text->toStdString()) : 0;
    }, 5);
    EXPECT_TRUE(ctrlQReachesQuit(*shown, menu));
    frame->setMenuBar(nullptr);
}

// A page that alerts and then makes itself, or its partner, anew keeps the count of its panels
// and their check box across its documents: the box comes on the second panel, and once it is
// ticked no window comes for five seconds while the page goes on making itself anew; then
// Ctrl+Q reaches the menus.
TEST_F(WebViewSmoke, APageThatMakesItselfAnewShowsTheBoxOnItsSecondPanelAndNoneOnceTicked)
{
    for (const sMovingPage& moving : MOVING_PAGES) {
        SCOPED_TRACE(moving.name);
        const sQuitMenu menu;
        frameAround(paneShowing(moving.url));
        frame->setMenuBar(menu.bar.get());
        sPanels panels;
        const zebPlatform::KitWindow* shown = showAndTickTheSecondPanel(*frame, display, panels);
        ASSERT_NE(shown, nullptr);
        // The slowest, the meta refresh, makes itself anew every second.
        expectNoWindowWhileThePageTries([] { return gMovingPagesServed.load(); }, 3);
        EXPECT_TRUE(ctrlQReachesQuit(*shown, menu));
        frame->setMenuBar(nullptr);
        frame->getDisplayable()->set(false);
        frame = nullptr;
        pane = nullptr;
    }
}

// A page's one panel closed as the window manager closes it (Alt+F4 in openbox): the panel
// leaves the server and ends as Escape ends it (an alert returns, a confirm answers false, as its
// Cancel does), and the frame's menus take Ctrl+Q again.
TEST_F(WebViewSmoke, APagesPanelClosedByTheWindowManagerLeavesTheScreenEndsAsEscapeDoesAndCtrlQWorksAgain)
{
    const sQuitMenu menu;
    const sAskingPage cases[] = {
        {"alert", "x-zlp://lesson/alert.html", "undefined"},
        {"confirm", "x-zlp://lesson/confirm.html", "false"},
    };
    for (const sAskingPage& c : cases) {
        SCOPED_TRACE(c.panel);
        menu.heard->heard.clear();
        frameAround(paneShowing(c.url));
        frame->setMenuBar(menu.bar.get());
        // Inside the panel's modal run: once the window manager shows it, the panel is sent its
        // close, and awaited off the server (answered by the test if it stays, to end the run).
        std::string text;
        bool closed = false;
        gtkTest::whenReady([] { return gtkTest::shownAlert() != nullptr; }, [&] {
            programWindows::sShownWindow panel;
            GtkWidget* dialog = nullptr;
            const bool shown = awaited("the page's panel shown by the window manager", [&] {
                dialog = gtkTest::shownAlert();
                if (dialog == nullptr || !gtkTest::viewable(display, dialog))
                    return false;
                const Window id = GDK_WINDOW_XID(gtk_widget_get_window(dialog));
                for (const programWindows::sShownWindow& w : programWindows::shownWindows(display))
                    if (w.id == id)
                        panel = w;
                return panel.id == id;
            });
            if (shown) {
                text = panelText(dialog);
                gtkTest::sendDeleteWindow(display, panel.id);
                closed = programWindows::waitForWindowGone(display, panel);
                EXPECT_TRUE(closed) << "the panel did not leave the server after the window manager's close";
            }
            if (GtkWidget* left = gtkTest::shownAlert())
                gtk_dialog_response(GTK_DIALOG(left), GTK_RESPONSE_DELETE_EVENT);
            closed = true;
        });
        frame->getDisplayable()->set(true);
        frame->getVisible()->set(true);
        const zebPlatform::KitWindow* shown = windowTest::peerOf(frame.get())->getNSWindow();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(awaited("the page's panel closed", [&] { return closed; }));
        EXPECT_EQ(text, "Asked by the page");
        EXPECT_TRUE(answeredAsAsked(c));
        EXPECT_TRUE(ctrlQReachesQuit(*shown, menu));
        frame->setMenuBar(nullptr);
        frame->getDisplayable()->set(false);
        frame = nullptr;
        pane = nullptr;
    }
}

// The program's script object of lesson pages: "open" opens the lesson page that confirms, as
// the program's own opens an installed lesson; "answered" keeps what that page's confirm returned.
class cLessonOpener : public zebUI::cJavascriptObject
{
public:
    explicit cLessonOpener(zebUI::cHTMLPane* pane)
        : cJavascriptObject("PelorinAPI")
        , mPane(pane)
    {
        getFunctions()->add(new zebUI::cJavascriptFunction("open", false));
        getFunctions()->add(new zebUI::cJavascriptFunction("answered", false));
    }
    zebCore::cObject* callFunction(zebUI::cJavascriptFunction* function, tArguments* arguments) override
    {
        if (function->getName().equals(cString("answered"))) {
            answer = getStringArgument(arguments, 0).toStdString();
            return nullptr;
        }
        ++opened;
        mPane->loadURL(new zebIO::cURI(cString("x-zlp://lesson/lesson.html")));
        return nullptr;
    }
    int opened = 0;
    std::string answer;

private:
    zebUI::cHTMLPane* mPane;
};

// The user tells a lesson page on its second panel to show no more, and then opens a lesson
// from it through the program's script object by a click on its button: that lesson is a place
// of the user's, its confirm comes on screen without the check box and the page hears its OK.
// The same call made by the page's own timer moves as the page: the next page's confirm is
// answered No, and no panel comes; so too when the timer was started by the user's click, or the
// page makes the call when a child frame the user clicked on tells it to: a call is the user's
// only inside the handling of the user's click or key, as a key pressed in the page's field is.
TEST_F(WebViewSmoke, ALessonOpenedByAClickThroughTheScriptObjectAsksAfreshOneOpenedByThePageItselfDoesNot)
{
    struct sCase
    {
        const char* name;
        const char* url;
        bool clicked;
        bool typed;  // a key pressed once the click gave the page the keyboard
        bool byUser; // the call is the user's: the confirm comes on screen and returns true
    };
    const sCase cases[] = {
        {"opened by a click on the page's button", "x-zlp://lesson/opening.html", true, false, true},
        {"opened by the page's own timer", "x-zlp://lesson/opening-timer.html", false, false, false},
        {"opened by the page's timer that a click on its button started", "x-zlp://lesson/opening-later.html", true,
         false, false},
        {"opened by the page when its child frame tells it of a click", "x-zlp://lesson/opening-frame.html", true,
         false, false},
        {"opened by a key pressed in the page's field", "x-zlp://lesson/opening-key.html", true, true, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        frameAround(paneShowing(c.url));
        tPointer<cLessonOpener> opener(new cLessonOpener(pane.get()));
        pane->getJavascriptObjects()->add(opener.get());
        sPanels panels;
        const zebPlatform::KitWindow* shown = showAndTickTheSecondPanel(*frame, display, panels);
        ASSERT_NE(shown, nullptr);
        const sRect page = pageRect(*shown);
        const int x = page.x + page.width / 2, y = page.y + page.height / 2;
        if (c.clicked) {
            // The click goes to the page once the panels have left the server and the window is
            // the user's again.
            GtkWindow* gtk = onScreen->presenter->gtkWindowOf(*shown);
            ASSERT_NE(gtk, nullptr);
            gtkTest::askToFocus(display, GDK_WINDOW_XID(gtk_widget_get_window(GTK_WIDGET(gtk))));
            ASSERT_TRUE(awaited("the window with the keyboard focus", [&] { return keyOnScreen(*shown); }));
            ASSERT_TRUE(awaited("the page on top at its middle", [&] { return gtkTest::ownWindowAt(display, x, y); }));
        }
        if (c.typed) {
            // The click gives the page, whose field has its focus, the keyboard.
            gtkTest::clickAt(display, x, y);
            GtkWidget* web = gtkTest::webViewWidget(*onScreen->presenter, *shown);
            ASSERT_NE(web, nullptr);
            ASSERT_TRUE(awaited("the page with the keyboard focus", [&] { return gtk_widget_has_focus(web); }));
        }
        // The user, on a thread of his own while the panel's modal run waits: clicks the button
        // when told to, then answers a panel that comes with Return (OK), noting whether it had
        // the check box; until the test has heard the next page's answer.
        std::atomic<bool> heard{false};
        std::atomic<bool> userDone{false};
        int panelsShown = 0;
        bool boxShown = false;
        ePanelAnswer answered = ePanelAnswer::NONE_CAME;
        gtkTest::cUser user(*onScreen);
        ASSERT_NE(user.display, nullptr);
        user.start([&](Display* own) {
            struct sDone
            {
                std::atomic<bool>& done;
                ~sDone() { done = true; }
            } done{userDone};
            if (c.typed)
                gtkTest::chord(own, {XK_a});
            else if (c.clicked)
                gtkTest::clickAt(own, x, y);
            answered = answerPanelWithReturn(own, heard, [&](GtkWidget* dialog) {
                ++panelsShown;
                boxShown = gtkTest::suppressionBox(dialog) != nullptr;
            });
        });
        EXPECT_TRUE(awaited("the lesson opened through the script object", [&] { return opener->opened > 0; }));
        const std::string answer = c.byUser ? "true" : "false";
        EXPECT_TRUE(gtkTest::awaited([&] { return "the next page's confirm to return " + answer + ", not \"" + opener->answer + "\""; },
                            [&] { return !opener->answer.empty(); }));
        EXPECT_EQ(opener->answer, answer);
        heard = true;
        // The user asks the main thread what shows: the loop runs until he is done.
        EXPECT_TRUE(awaited("the user done with the panels", [&] { return userDone.load(); }));
        user.join();
        EXPECT_EQ(panelsShown, c.byUser ? 1 : 0);
        EXPECT_EQ(answered, c.byUser ? ePanelAnswer::ANSWERED : ePanelAnswer::NONE_CAME)
            << (answered == ePanelAnswer::NONE_CAME     ? "no panel came on the server"
                : answered == ePanelAnswer::NOT_FOCUSED ? "the panel did not get the keyboard focus"
                                                        : "a panel came and was answered");
        EXPECT_FALSE(boxShown) << "the next page's first panel has the check box";
        EXPECT_EQ(opener->opened, 1);
        frame->getDisplayable()->set(false);
        frame = nullptr;
        pane = nullptr;
    }
}

// Notes the pane's links as they stand each time it hears its page entered.
class cEnteredLinks : public zebUI::cHyperlinkEventListener
{
public:
    explicit cEnteredLinks(zebUI::cHTMLPane* pane)
        : mPane(pane)
    {
    }
    void hyperlinkUpdate(zebUI::cHyperlinkEvent* event) override
    {
        if (event->getType() != zebUI::cHyperlinkEventType::ENTERED.get())
            return;
        std::vector<std::string> addresses;
        for (int i = 0; i < mPane->getAnchorCount(); ++i) {
            zebIO::cURI* href = mPane->getAnchor(i)->getHref();
            addresses.push_back(href != nullptr ? href->toString().toStdString() : "");
        }
        entered.push_back(addresses);
    }
    std::vector<std::vector<std::string>> entered;

private:
    zebUI::cHTMLPane* mPane;
};

// Keeps the main thread busy for a moment before it looks, as a loaded machine does: what the
// page sends meanwhile comes to the program together, the end of its load and the panel it
// shows at once among it.
bool lookingBusily(const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (std::chrono::steady_clock::now() < until) {
    }
    return condition();
}

// A page shows its panel as soon as it has loaded, while the pane reads the page's links: the
// panel comes on the server, is answered by the user with Return, and the pane's listeners hear
// the page entered with its links (none lost to a page that could not answer meanwhile).
TEST_F(WebViewSmoke, APanelShownAsThePageLoadsComesOnScreenAndThePaneReadsThePagesLinks)
{
    const sAskingPage cases[] = {
        {"alert", "x-zlp://lesson/alert-links.html", "undefined"},
        {"confirm", "x-zlp://lesson/confirm-links.html", "true"},
    };
    for (const sAskingPage& c : cases) {
        SCOPED_TRACE(c.panel);
        frameAround(paneShowing(c.url));
        tPointer<cEnteredLinks> links(new cEnteredLinks(pane.get()));
        pane->addHyperlinkEventListener(links.get());
        // The user, on a thread of his own: answers the panel with Return once the server shows
        // it, noting its text.
        const std::atomic<bool> never{false};
        std::atomic<bool> userDone{false};
        std::string text;
        ePanelAnswer answered = ePanelAnswer::NONE_CAME;
        gtkTest::cUser user(*onScreen);
        ASSERT_NE(user.display, nullptr);
        user.start([&](Display* own) {
            answered = answerPanelWithReturn(own, never, [&](GtkWidget* dialog) { text = panelText(dialog); });
            userDone = true;
        });
        frame->getDisplayable()->set(true);
        frame->getVisible()->set(true);
        EXPECT_TRUE(awaited("the page entered and the user done with its panel",
                            [&] { return lookingBusily([&] { return !links->entered.empty() && userDone.load(); }); }));
        // The user asks the main thread what shows: the loop runs until he is done.
        EXPECT_TRUE(awaited("the user done with the panel", [&] { return userDone.load(); }));
        user.join();
        EXPECT_EQ(answered, ePanelAnswer::ANSWERED) << (answered == ePanelAnswer::NONE_CAME
                                                            ? "the page's panel did not come on the server"
                                                            : "the page's panel did not get the keyboard focus");
        EXPECT_EQ(text, "Asked by the page");
        EXPECT_EQ(links->entered, std::vector<std::vector<std::string>>{ASKING_LINK_ADDRESSES})
            << "the links the pane had each time it heard the page entered";
        EXPECT_TRUE(answeredAsAsked(c));
        pane->removeHyperlinkEventListener(links.get());
        frame->getDisplayable()->set(false);
        frame = nullptr;
        pane = nullptr;
    }
}

} // namespace
} // namespace webViewSmoke

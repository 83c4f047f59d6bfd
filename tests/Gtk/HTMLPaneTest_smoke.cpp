// On screen: an HTML pane in a kit window shows its pages in a WebKitGTK view under an Xvfb
// server of its own. A lesson page ("x-zlp") calls a program object synchronously as it
// loads; a click on an "x-pln" link is refused and its address rewritten in the page; the
// program calls the page's functions; a page outside the trusted places sees no program object;
// a move between two places of the page shown asks nothing of leaving it.

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/RunLoop.h"
#include "Platform/UserFolders.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cJavascriptObject.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebCore::cObject;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cHTMLPane;
using zebUI::cJavascriptFunction;

namespace htmlPaneSmoke {
namespace {

const char* INDEX = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>start</title>
<style>body { margin: 0; font: 20px sans-serif; } a { display: block; height: 40px; }</style>
<script>
  var answered = PelorinAPI.describe(3, 'x', true, 1.5) + '|' + PelorinAPI.reenter();
  function pageAnswer() { return answered; }
  function add(a, b) { return Number(a) + Number(b); }
  function hrefOf(id) { return document.getElementById(id).getAttribute('href'); }
  function typeOfAPI() { return typeof window.PelorinAPI; }
</script></head><body>
<a id="pln" href="x-pln://lesson/state-1">A state of the lesson</a>
<a id="next" href="x-zlp://lesson/two.html">The next page</a>
</body></html>)";

const char* TWO = R"(<!DOCTYPE html><html><head><script>
  function seen() { return PelorinAPI.describe('two'); }
</script></head><body>two</body></html>)";

const char* PLACES = R"(<!DOCTYPE html><html><head><script>
  function down() { location.hash = 'part2'; return 'ok'; }
  function back() { history.back(); return 'ok'; }
  function place() { return location.hash; }
</script></head><body><p>one</p><h2 id="part2">two</h2></body></html>)";

const char* OUTSIDE = R"(<!DOCTYPE html><html><head><script>
  function typeOfAPI() { return typeof window.PelorinAPI; }
</script></head><body>outside</body></html>)";

// The program object: "describe" tells its arguments, "reenter" calls into the page while the
// page waits for it.
class cAPI : public zebUI::cJavascriptObject
{
public:
    cAPI()
        : cJavascriptObject("PelorinAPI")
    {
        getFunctions()->add(new cJavascriptFunction("describe", false));
        getFunctions()->add(new cJavascriptFunction("reenter", false));
    }
    cObject* callFunction(cJavascriptFunction* function, tArguments* arguments) override
    {
        if (function->getName().equals("reenter")) {
            tPointer<zebUI::cScriptReturnValue> inner(pane->callScript(cString("pageAnswer")));
            return new cString(inner->getStatus() == zebCore::cExitStatus::ZEB_EXIT_ERROR.get() ? "refused" : "ran");
        }
        std::string out = std::to_string(getArgumentCount(arguments));
        for (int i = 0; i < getArgumentCount(arguments); ++i) {
            cObject* a = arguments->get(i);
            if (dynamic_cast<zebCore::cNumber<int>*>(a) != nullptr)
                out += " int " + std::to_string(getIntegerArgument(arguments, i));
            else if (dynamic_cast<zebCore::cNumberBase*>(a) != nullptr)
            {
                char number[32];
                std::snprintf(number, sizeof number, "%g", getDoubleArgument(arguments, i));
                out += std::string(" number ") + number;
            }
            else if (dynamic_cast<zebCore::cBoolean*>(a) != nullptr)
                out += getBooleanArgument(arguments, i) ? " true" : " false";
            else
                out += " text " + getStringArgument(arguments, i).toStdString();
        }
        return new cString(out);
    }
    cHTMLPane* pane = nullptr;
};

// Refuses "x-pln" links and points them at another lesson page; records what it heard.
class cLinks : public zebUI::cHyperlinkEventListener
{
public:
    bool vetoableHyperlinkUpdate(zebUI::cHyperlinkEvent* event) override
    {
        const std::string url = event->getURI()->toString().toStdString();
        heard.push_back(event->getType()->getName()->toStdString() + " " + url);
        if (event->getAnchor() == nullptr || url.rfind("x-pln:", 0) != 0)
            return false;
        event->getAnchor()->setHref(new zebIO::cURI(cString("x-zlp://lesson/rewritten.html")));
        return true;
    }
    void hyperlinkUpdate(zebUI::cHyperlinkEvent* event) override
    {
        heard.push_back(event->getType()->getName()->toStdString() + " " +
                        event->getURI()->toString().toStdString());
        if (event->getType() == zebUI::cHyperlinkEventType::ENTERED.get())
            ++entered;
    }
    bool heardOf(const std::string& line) const
    {
        for (const std::string& h : heard)
            if (h == line)
                return true;
        return false;
    }
    std::vector<std::string> heard;
    int entered = 0;
};

class HTMLPaneSmoke : public gtkTest::cOnScreenSuite
{
protected:
    static constexpr int W = 400, H = 300;

    void SetUp() override
    {
        cOnScreenSuite::SetUp();
        if (HasFatalFailure())
            return;
        engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
        ASSERT_TRUE(engine);
        engine->setSchemeProvider([](const std::string& url, std::string& data, std::string& type) {
            type = "text/html";
            if (url == "x-zlp://lesson/index.html")
                data = INDEX;
            else if (url == "x-zlp://lesson/two.html")
                data = TWO;
            else if (url == "x-zlp://lesson/places.html")
                data = PLACES;
            else
                return false;
            return true;
        });
        zebPlatform::WebEngine::setCurrent(engine);
        window = zebPlatform::KitWindow::create({60, 100, W, H});
        root = new cRootPanel();
        setBounds(root.get(), 0, 0, W, H);
        pane = new cHTMLPane();
        setBounds(pane.get(), 10, 10, W - 20, H - 20);
        add(root.get(), pane.get());
        api = new cAPI();
        api->pane = pane.get();
        pane->getJavascriptObjects()->add(api.get());
        links = new cLinks();
        pane->addHyperlinkEventListener(links.get());
    }

    void TearDown() override
    {
        if (root)
            root->getDisplayable()->set(false);
        pane = nullptr;
        root = nullptr;
        window.reset();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::WebEngine::setCurrent(nullptr);
        engine.reset();
    }

    void show()
    {
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        window->orderFront();
    }

    // Runs the main loop until done, at most the time given (a web process starts first).
    static bool waitFor(const std::function<bool()>& done, std::chrono::seconds time = std::chrono::seconds(30))
    {
        return zebPlatform::RunLoop::main().runUntil(done, time);
    }

    std::string call(const std::string& text)
    {
        tPointer<zebUI::cScriptReturnValue> result(pane->callScript(cString(text)));
        auto* value = dynamic_cast<cString*>(result->getValue());
        return value != nullptr ? value->toStdString() : "<error>";
    }

    // The screen position of the page's top-left corner.
    bool pageOrigin(int& x, int& y)
    {
        GtkWidget* web = gtkTest::webViewWidget(*onScreen->presenter, *window);
        if (web == nullptr || !gtk_widget_get_mapped(web))
            return false;
        GtkWidget* top = gtk_widget_get_toplevel(web);
        int wx = 0, wy = 0;
        if (!gtk_widget_translate_coordinates(web, top, 0, 0, &wx, &wy))
            return false;
        gdk_window_get_origin(gtk_widget_get_window(top), &x, &y);
        x += wx;
        y += wy;
        return true;
    }

    std::shared_ptr<zebPlatform::WebKitWebEngine> engine;
    std::shared_ptr<zebPlatform::KitWindow> window;
    tPointer<cRootPanel> root;
    tPointer<cHTMLPane> pane;
    tPointer<cAPI> api;
    tPointer<cLinks> links;
};

TEST_F(HTMLPaneSmoke, ALessonPageCallsTheProgramAnXPlnLinkIsRefusedAndRewritten)
{
    const auto start = std::chrono::steady_clock::now();
    pane->loadURL(new zebIO::cURI(cString("x-zlp://lesson/index.html")));
    show();
    ASSERT_TRUE(waitFor([&] { return links->entered >= 1; })) << "the lesson page was not entered";
    std::fprintf(stderr, "first page entered after %lld ms\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start)
                                            .count()));
    EXPECT_TRUE(pane->getPageLoaded()->get());
    EXPECT_EQ(pane->getURI()->toString(), "x-zlp://lesson/index.html");
    // The page's call was answered while it loaded; the page could not be called meanwhile.
    EXPECT_EQ(call("pageAnswer"), "4 int 3 text x true number 1.5|refused");
    EXPECT_EQ(call("add(2, 3)"), "5");
    EXPECT_EQ(call("noSuchFunction"), "<error>");
    ASSERT_EQ(pane->getAnchorCount(), 2);
    EXPECT_EQ(pane->getAnchor(0)->getHref()->toString(), "x-pln://lesson/state-1");
    EXPECT_NE(pane->getPageSource().toStdString().find("PelorinAPI.describe"), std::string::npos);
    EXPECT_EQ(pane->getTextEncoding(), zebIO::cTextEncodingType::ZEB_UTF_8.get());

    // A real click on the first link, twenty points into it.
    Display* display = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(display, nullptr);
    int x = 0, y = 0;
    ASSERT_TRUE(waitFor([&] { return pageOrigin(x, y); }, std::chrono::seconds(5)));
    gtkTest::clickAt(display, x + 20, y + 20);
    EXPECT_TRUE(waitFor([&] { return links->heardOf("activated x-pln://lesson/state-1"); }, std::chrono::seconds(10)));
    EXPECT_TRUE(waitFor([&] { return call("hrefOf('pln')") == "x-zlp://lesson/rewritten.html"; },
                        std::chrono::seconds(5)));
    EXPECT_EQ(pane->getURI()->toString(), "x-zlp://lesson/index.html");
    EXPECT_EQ(pane->getAnchor(0)->getHref()->toString(), "x-zlp://lesson/rewritten.html");
    XCloseDisplay(display);

    // The next lesson page sees the program object too.
    pane->loadURL(new zebIO::cURI(cString("x-zlp://lesson/two.html")));
    ASSERT_TRUE(waitFor([&] { return links->entered >= 2; }));
    EXPECT_EQ(call("seen"), "1 text two");
    EXPECT_TRUE(links->heardOf("exiting x-zlp://lesson/index.html"));
    EXPECT_TRUE(links->heardOf("exited x-zlp://lesson/index.html"));

    // A page outside the bundle and the lessons does not.
    const std::string folder = zebPlatform::getPrivateTemporaryFolder("html-smoke");
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder + "outside.html") << OUTSIDE;
    pane->loadURL(new zebIO::cURI(cString("file://" + folder + "outside.html")));
    ASSERT_TRUE(waitFor([&] { return links->entered >= 3; }));
    EXPECT_EQ(call("typeOfAPI"), "undefined");
    std::remove((folder + "outside.html").c_str());
}

// The page moves to another of its places and back through its own history (Back's address
// has no fragment): its listeners are never asked whether it may be left, and it is not left.
TEST_F(HTMLPaneSmoke, MovesBetweenThePlacesOfThePageAskNothingOfLeavingIt)
{
    pane->loadURL(new zebIO::cURI(cString("x-zlp://lesson/places.html")));
    show();
    ASSERT_TRUE(waitFor([&] { return links->entered >= 1; })) << "the page was not entered";
    links->heard.clear();
    ASSERT_EQ(call("down"), "ok");
    ASSERT_TRUE(waitFor([&] { return call("place") == "#part2"; }, std::chrono::seconds(10)))
        << "the page did not move to its second place";
    ASSERT_EQ(call("back"), "ok");
    ASSERT_TRUE(waitFor([&] { return call("place").empty(); }, std::chrono::seconds(10)))
        << "the page did not go back to its first place";
    EXPECT_EQ(links->heard, std::vector<std::string>{});
    EXPECT_EQ(links->entered, 1);
}

// A program's screen closes before its windows: the engine goes first, and the panes and the
// window that showed its pages close after it without reaching into it.
TEST_F(HTMLPaneSmoke, PanesAndTheirWindowCloseQuietlyAfterTheEngineWent)
{
    pane->loadURL(new zebIO::cURI(cString("x-zlp://lesson/two.html")));
    show();
    ASSERT_TRUE(waitFor([&] { return pane->getPageLoaded()->get(); })) << "the page did not load";
    int x = 0, y = 0;
    ASSERT_TRUE(waitFor([&] { return pageOrigin(x, y); }, std::chrono::seconds(5)));
    zebPlatform::WebEngine::setCurrent(nullptr);
    const std::weak_ptr<zebPlatform::WebKitWebEngine> gone = engine;
    engine.reset();
    ASSERT_TRUE(gone.expired()) << "something else holds the engine";
    // The window moved and drawn again, then closed with its pane.
    window->setFrame({80, 120, W + 20, H + 20});
    waitFor([] { return false; }, std::chrono::seconds(1));
    root->getDisplayable()->set(false);
    pane = nullptr;
    root = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    window.reset();
    waitFor([] { return false; }, std::chrono::seconds(1));
}

} // namespace
} // namespace htmlPaneSmoke

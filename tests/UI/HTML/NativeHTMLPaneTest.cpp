/*
 * Tests the native web view behind an HTML pane, with a model engine in place of a real one.
 * Requests made before the pane is shown wait for the view; afterwards the tests drive the view as
 * a page or a user would and read what reached the listeners, the workspace and the request list.
 * Further parts cover script objects, calls into the page, context menu, downloads and script
 * panels. PanelRunTest adds a clock set by hand, since the rule for counting a page's panels
 * depends on who moved and on the time between panels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Text/cNativeLocalization.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"
#include "Platform/UserFolders.h"
#include "UI/HTML/cMacHTMLPaneDelegates.h"
#include "UI/HTML/cMacWebView.h"
#include "UI/HTML/support/HTMLTestSupport.h"

namespace zebPlatform {
// Values as the failure messages show them.
inline void PrintTo(const WebValue& value, std::ostream* out)
{
    *out << "kind " << int(value.kind) << " " << value.boolean << " " << value.integer << " " << value.number << " \""
         << value.text << "\"";
}
} // namespace zebPlatform

namespace nativeHTMLPaneTest {
namespace {

using namespace htmlTest;
using zebCore::cObject;
using zebCore::cString;
using zebPlatform::WebValue;
using zebUI::cJavascriptFunction;
using zebUI::cJavascriptObject;

const zebCore::cExitStatus* SUCCESS = zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get();
const zebCore::cExitStatus* FAILURE = zebCore::cExitStatus::ZEB_EXIT_ERROR.get();

std::string textOf(zebUI::cScriptReturnValue* result)
{
    auto* text = dynamic_cast<cString*>(result->getValue());
    return text != nullptr ? text->toStdString() : "<none>";
}

// A program object: "describe" answers its arguments' kinds and values, "answer" answers what
// the test put in `answer`.
class cProbe : public cJavascriptObject
{
public:
    explicit cProbe(const char* name = "PelorinAPI")
        : cJavascriptObject(name)
    {
        getFunctions()->add(new cJavascriptFunction("describe", false));
        getFunctions()->add(new cJavascriptFunction("answer", false));
    }
    cObject* callFunction(cJavascriptFunction* function, tArguments* arguments) override
    {
        ++calls;
        // The result is made by the function the test has put in at the time of the call, so it
        // can be swapped between calls.
        if (function->getName().equals("answer")) {
            cObject* made = answer();
            return made;
        }
        // Tells a missing argument list, "none", from an empty one, "0".
        std::string out = arguments == nullptr ? "none" : std::to_string(arguments->size());
        for (int i = 0; arguments != nullptr && i < arguments->size(); ++i) {
            cObject* a = arguments->get(i);
            // The int case stands before the general number case, so 3 is described as "int 3" and
            // 0.5 as "number 0.5".
            if (auto* n = dynamic_cast<zebCore::cNumber<int>*>(a))
                out += " int " + std::to_string(n->get());
            else if (dynamic_cast<zebCore::cNumberBase*>(a) != nullptr)
            {
                char number[32];
                // The short format writes 0.5 as it is, where std::to_string would give 0.500000.
                std::snprintf(number, sizeof number, "%g", getDoubleArgument(arguments, i));
                out += std::string(" number ") + number;
            }
            else if (auto* b = dynamic_cast<zebCore::cBoolean*>(a))
                out += b->get() ? " true" : " false";
            else
                out += " text " + getStringArgument(arguments, i).toStdString();
        }
        return new cString(out);
    }
    // Answers null until a test puts something else here.
    std::function<cObject*()> answer = [] { return nullptr; };
    int calls = 0;
};

using NativeHTMLPaneTest = HTMLFixture;

TEST_F(NativeHTMLPaneTest, AWebViewInALightBoxShowsWhatWasAskedForBeforeByGET)
{
    page("http://site/start", "start");
    cHTMLPane* pane = addPane();
    pane->getUserAgent()->set(cString("Pelorin Version/5"));
    pane->getFormData()->put(new cString("a"), new cString("1"));
    EXPECT_TRUE(pane->loadURL(uri("http://site/start")));
    EXPECT_EQ(pane->getURI()->toString(), "http://site/start");
    // There is no view before the pane is shown: agent, form data and address are just kept until
    // then.
    EXPECT_EQ(engine->views().size(), 0u);
    show();
    auto* box = dynamic_cast<zebUI::cMacHTMLPaneBox*>(pane->getNativeComponent()->getNativeView().get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->borderColor(), (zebPlatform::KitColor{0.77, 0.77, 0.77, 1.0}));
    ASSERT_NE(box->getMacWebView(), nullptr);
    // The view leaves one unit free on each side for the border: 148 by 78 inside a box of 150 by
    // 80.
    EXPECT_EQ(box->getMacWebView()->frame(), KitRect(1, 1, 148, 78));
    ModelWebView* view = viewOf(pane);
    ASSERT_NE(view, nullptr);
    // The address was asked for before the view existed, and such a load goes out as a GET even
    // though the pane has form data.
    EXPECT_EQ(view->requests(), (std::vector<std::string>{"GET http://site/start"}));
    EXPECT_EQ(view->applicationName(), "Pelorin Version/5");
    EXPECT_TRUE(view->allowsScrolling());
    engine->settle();
    EXPECT_TRUE(pane->getPageLoaded()->get());
    EXPECT_EQ(links->log, (std::vector<std::string>{"entered http://site/start"}));
    // Later changes reach the view.
    pane->getUserAgent()->set(cString("Other"));
    pane->getPresentationModeActive()->set(true);
    EXPECT_EQ(view->applicationName(), "Other");
    // Presentation mode turns scrolling off in the live view, where it was on above.
    EXPECT_FALSE(view->allowsScrolling());
    pane->getClipboard()->copy();
    pane->getClipboard()->selectAll();
    // Both clipboard actions are passed on to the view as editing commands.
    EXPECT_EQ(view->editingCommands().size(), 2u);
    EXPECT_FALSE(pane->loadURL(uri("not a url")));
}

TEST_F(NativeHTMLPaneTest, FormDataIsPostedFormEncodedWithEveryLoadUntilRemoved)
{
    page("http://site/form", "posted");
    cHTMLPane* pane = addPane();
    show();
    pane->getFormData()->put(new cString("a"), new cString("1"));
    pane->getFormData()->put(new cString("b"), new cString("x y&c=3+4\xC3\xA9"));
    EXPECT_TRUE(pane->loadURL(uri("http://site/form")));
    EXPECT_TRUE(pane->loadURL(uri("http://site/form")));
    // The first two loads are both posted, since sending does not use the data up. Once it is
    // cleared the third load is a plain GET, so the count of posts stays at two.
    pane->getFormData()->clear();
    EXPECT_TRUE(pane->loadURL(uri("http://site/form")));
    ModelWebView* view = viewOf(pane);
    ASSERT_EQ(view->posts().size(), 2u);
    const ModelWebView::Post& post = view->posts()[0];
    // The value's "&", "=" and "+" stay inside it, and nothing follows the last value.
    EXPECT_EQ(post.body, "a=1&b=x+y%26c%3D3%2B4%C3%A9");
    EXPECT_EQ(post.contentLength, post.body.size());
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(view->requests().back(), "GET http://site/form");
}

TEST_F(NativeHTMLPaneTest, APageIsEnteredAndLeftWithItsEventsAndItsAnchors)
{
    page("http://site/one", "<a href='http://site/two'>2</a><A>none</A><a href=\"x-pln://lesson?a=1&amp;b=2\">s</a>");
    page("http://site/two", "two");
    cHTMLPane* pane = showPage("http://site/one");
    // The anchor without an address counts too and keeps its place, with an empty address, so the
    // indexes match the links in the page.
    ASSERT_EQ(pane->getAnchorCount(), 3);
    EXPECT_EQ(pane->getAnchor(0)->getHref()->toString(), "http://site/two");
    EXPECT_TRUE(pane->getAnchor(1)->getHref()->isEmpty());
    // The page's source has an escaped ampersand; the address is given with it resolved.
    EXPECT_EQ(pane->getAnchor(2)->getHref()->toString(), "x-pln://lesson?a=1&b=2");
    // An index outside 0 to 2 gives null.
    EXPECT_EQ(pane->getAnchor(-1), nullptr);
    EXPECT_EQ(pane->getAnchor(3), nullptr);
    EXPECT_EQ(tPointer<cHTMLPane::tAnchors>(pane->getAnchors())->size(), 3);
    links->log.clear();
    viewOf(pane)->clickLink(0);
    engine->settle();
    // Lines with a question mark are vetoes asked beforehand, the others reports of what happened.
    // The click is asked about first, then the leave, and the old page is reported as left before
    // the new one is entered.
    EXPECT_EQ(links->log, (std::vector<std::string>{"activated http://site/two?", "exiting http://site/one?",
                                                    "exited http://site/one", "entered http://site/two"}));
    EXPECT_EQ(pane->getURI()->toString(), "http://site/two");
    // The second page has no links, so the anchors of the first are gone.
    EXPECT_EQ(pane->getAnchorCount(), 0);

    // A refused leave keeps the page, its flag and its anchors.
    links->log.clear();
    links->vetoesLeaving = true;
    pane->loadURL(uri("http://site/one"));
    engine->settle();
    // The refusal ends the sequence right after the question: no page is left and none entered.
    EXPECT_EQ(links->log, (std::vector<std::string>{"exiting http://site/two?"}));
    EXPECT_TRUE(pane->getPageLoaded()->get());
    EXPECT_EQ(pane->getURI()->toString(), "http://site/two");
}

// Whatever starts a load that would replace the page, the page's listeners are asked before
// anything of it loads, with the address that would replace it; a refused load never starts,
// however long they take and whatever the engine is let do meanwhile.
TEST_F(NativeHTMLPaneTest, EveryLoadThatWouldReplaceThePageAsksFirstAndARefusedOneNeverStarts)
{
    page("http://site/one", "<a href='http://site/two'>2</a><a href='http://site/three'>3</a>");
    page("http://site/two", "two");
    cHTMLPane* pane = showPage("http://site/one");
    ModelWebView* view = viewOf(pane);
    // Runs the engine while the listener is still being asked. A load that had been started before
    // the question would finish here and show up below.
    links->whileLeaving = [&] { engine->settle(); };
    struct sCase
    {
        // Each case names what starts the load and the address that is meant to replace the page;
        // for the reload that is the page's own address.
        const char* name;
        std::function<void()> start;
        const char* target;
    };
    const sCase cases[] = {
        {"a load the program asks for", [&] { pane->loadURL(uri("http://site/two")); }, "http://site/two"},
        {"a reload", [&] { pane->reload(); }, "http://site/one"},
        {"the page's script", [&] { view->navigateFromScript("http://site/two"); }, "http://site/two"},
        {"a click", [&] { view->clickLink(0); }, "http://site/two"},
        {"a new-window link kept in the pane",
         [&] {
             // With opens false the listener does not let the link go to the browser, so it turns
             // into a load in this pane.
             links->opens = false;
             view->requestNewWindow("http://site/two");
         },
         "http://site/two"},
    };
    const auto count = [&](const std::string& line) { return std::count(links->log.begin(), links->log.end(), line); };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        links->log.clear();
        links->leavingFor.clear();
        links->vetoesLeaving = true;
        c.start();
        engine->settle();
        // The question must come once for each load, not once for each step the load goes through.
        EXPECT_EQ(count("exiting http://site/one?"), 1);
        EXPECT_EQ(links->leavingFor, std::vector<std::string>{c.target});
        EXPECT_EQ(count("exited http://site/one"), 0);
        EXPECT_FALSE(view->hasPendingLoad());
        EXPECT_TRUE(pane->getPageLoaded()->get());
        EXPECT_EQ(pane->getURI()->toString(), "http://site/one");
        // The page that would have replaced this one has no links, so two anchors show that the
        // old page is still there.
        EXPECT_EQ(pane->getAnchorCount(), 2) << "the refused load began";
        // Let go, the load leaves the page once it was asked.
        links->log.clear();
        links->vetoesLeaving = false;
        c.start();
        engine->settle();
        ASSERT_GE(links->log.size(), 3u);
        // Just the last three lines are compared, because a click and a new-window link log
        // further questions before them.
        EXPECT_EQ(std::vector<std::string>(links->log.end() - 3, links->log.end()),
                  (std::vector<std::string>{"exiting http://site/one?", "exited http://site/one",
                                            std::string("entered ") + c.target}));
        // Puts back what the new-window case changed and returns to the first page, so each case
        // starts from the same state.
        links->opens = true;
        pane->loadURL(uri("http://site/one"));
        engine->settle();
        ASSERT_EQ(pane->getURI()->toString(), "http://site/one");
    }
}

TEST_F(NativeHTMLPaneTest, ARefusedClickStaysAndARewrittenAddressGoesIntoThePage)
{
    page("http://site/one", "<a href='x-pln://a'>a</a><a href='x-pln://b'>b</a>");
    cHTMLPane* pane = showPage("http://site/one");
    links->vetoesLinks = true;
    // The offered address differs from the link's own in nothing but the case of one letter, which
    // does not count as a rewrite, so the anchor keeps its text.
    links->rewrite = "x-pln://A";
    viewOf(pane)->clickLink(0); // only the letter case: no rewrite
    EXPECT_FALSE(viewOf(pane)->hasPendingLoad());
    EXPECT_EQ(pane->getAnchor(0)->getHref()->toString(), "x-pln://a");
    links->rewrite = "x-zlp://lesson/b.html";
    viewOf(pane)->clickLink(1);
    // The click is refused and the address rewritten at once: nothing loads, but the link now
    // leads elsewhere.
    EXPECT_FALSE(viewOf(pane)->hasPendingLoad());
    EXPECT_EQ(pane->getAnchor(1)->getHref()->toString(), "x-zlp://lesson/b.html");
    // The new address must be in the page's own element as well as in the pane's list of anchors.
    EXPECT_EQ(*viewOf(pane)->anchors()[1], "x-zlp://lesson/b.html");
}

TEST_F(NativeHTMLPaneTest, ALinkWithinThePageRewrittenWhileThePageWaitsReachesTheAnchorsAfterwards)
{
    // Both links have the same address, so the rewritten one has to be found by the element
    // clicked and not by its text.
    page("http://site/one", "<a href='#'>a</a><a href='#'>b</a>");
    cHTMLPane* pane = showPage("http://site/one");
    links->vetoesLinks = true;
    links->rewrite = "x-zlp://lesson/b.html";
    viewOf(pane)->clickLink(1);
    EXPECT_FALSE(viewOf(pane)->hasPendingLoad());
    // The page gave nothing while it waited: the anchors kept so far stay until it runs.
    ASSERT_EQ(pane->getAnchorCount(), 2);
    // The condition stays false, so the main loop runs for the full 20 milliseconds, in which the
    // pane can read the anchors from the page again.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(20));
    ASSERT_EQ(pane->getAnchorCount(), 2);
    EXPECT_EQ(pane->getAnchor(0)->getHref()->toString(), "#");
    EXPECT_EQ(pane->getAnchor(1)->getHref()->toString(), "x-zlp://lesson/b.html");
}

TEST_F(NativeHTMLPaneTest, OnlyWebAndMailLinksLeaveTheProgram)
{
    page("http://site/one", "<a href='mailto:a@b.example'>mail</a>");
    page("http://site/kept", "kept");
    cHTMLPane* pane = showPage("http://site/one");
    links->log.clear();
    // The mail link goes straight to the workspace; the log below shows that no listener was asked
    // about it.
    viewOf(pane)->clickLink(0);
    viewOf(pane)->requestNewWindow("https://site/new");
    viewOf(pane)->requestNewWindow("file:///etc/passwd");
    viewOf(pane)->requestNewWindow("x-pln://script");
    // Four links were tried and two got through. For the file and the x-pln address the listener
    // agreed, but its yes is not enough to open them outside.
    ASSERT_EQ(workspace.requests.size(), 2u);
    EXPECT_EQ(workspace.requests[0].item, "mailto:a@b.example");
    EXPECT_EQ(workspace.requests[1].item, "https://site/new");
    EXPECT_EQ(links->log, (std::vector<std::string>{"external? https://site/new", "external? file:///etc/passwd",
                                                    "external? x-pln://script"}));
    // A listener keeps a new-window link in the pane: a click of the pane.
    links->log.clear();
    links->opens = false;
    viewOf(pane)->requestNewWindow("http://site/kept");
    engine->settle();
    // After the refusal to open it outside, the link runs through the same questions and reports
    // as a click on a link to that page.
    EXPECT_EQ(links->log, (std::vector<std::string>{"external? http://site/kept", "activated http://site/kept?",
                                                    "exiting http://site/one?", "exited http://site/one",
                                                    "entered http://site/kept"}));
    // Context-menu items open in the browser only what may leave.
    auto items = viewOf(pane)->contextMenu({"A", "file:///home/secret", ""});
    ASSERT_FALSE(items.empty());
    ASSERT_EQ(items[0].tag, zebPlatform::WebMenuItemTag::OPEN_LINK_IN_NEW_WINDOW);
    items[0].action();
    // The item is offered, but choosing it for a file address opens nothing: the count is still
    // the two from above.
    EXPECT_EQ(workspace.requests.size(), 2u);
}

// A failed load loads the replacement a listener offers, in any frame; so does a page that went
// with the engine's process. Nothing else is told of a failure: the events are the four kinds.
TEST_F(NativeHTMLPaneTest, AFailedLoadOrAPageGoneWithItsProcessLoadsTheReplacementAListenerOffers)
{
    // The last argument lists the frames of the page. No page is set up under this one's address,
    // so loading the frame fails.
    page("http://site/one", "one", "UTF-8", {"http://site/missing-frame"});
    page("http://site/two", "two");
    page("http://site/fallback", "fallback");
    cHTMLPane* pane = addPane();
    links->replacement = "http://site/fallback";
    pane->loadURL(uri("http://site/one"));
    show();
    engine->settle();
    EXPECT_EQ(links->log[0], "replacement? http://site/missing-frame");
    // The page's own request is the first and the replacement for the failed frame the second.
    EXPECT_EQ(viewOf(pane)->requests()[1], "GET http://site/fallback");
    links->log.clear();
    links->replacement = "";
    pane->loadURL(uri("http://site/missing"));
    engine->settle();
    // The old page had already been left when the load failed, so it is reported as exited, and no
    // entered line follows because nothing took its place.
    EXPECT_EQ(links->log, (std::vector<std::string>{"exiting http://site/one?", "exited http://site/one",
                                                    "replacement? http://site/missing"}));
    // The engine's process ends under a page shown: its replacement is asked for and loaded.
    pane->loadURL(uri("http://site/two"));
    engine->settle();
    ASSERT_TRUE(pane->getPageLoaded()->get());
    links->log.clear();
    links->replacement = "http://site/fallback";
    const std::size_t asked = viewOf(pane)->requests().size();
    viewOf(pane)->endWebProcess();
    EXPECT_EQ(links->log, (std::vector<std::string>{"replacement? http://site/two"}));
    // The flag drops as soon as the process is gone, before the replacement has loaded.
    EXPECT_FALSE(pane->getPageLoaded()->get());
    // The replacement is requested at once, without the engine being run in between.
    ASSERT_EQ(viewOf(pane)->requests().size(), asked + 1);
    EXPECT_EQ(viewOf(pane)->requests().back(), "GET http://site/fallback");
    engine->settle();
    EXPECT_TRUE(pane->getPageLoaded()->get());
    EXPECT_EQ(links->log.back(), "entered http://site/fallback");
}

TEST_F(NativeHTMLPaneTest, ThePageSourceIsReadInThePagesOwnCharacterSet)
{
    page("http://site/latin", "caf\xE9", "windows-1252");
    page("http://site/utf", "caf\xC3\xA9", "utf-8");
    cHTMLPane* pane = showPage("http://site/latin");
    // The page is sent with the single byte E9 and the source comes back as UTF-8, so the letter
    // is now the two bytes C3 A9. Read as UTF-8 the single byte would not be valid text.
    EXPECT_EQ(pane->getPageSource().toStdString(), "caf\xC3\xA9");
    // The source can be read although this character set has no encoding constant to report, so
    // callers must be ready for null.
    EXPECT_EQ(pane->getTextEncoding(), nullptr);
    pane->loadURL(uri("http://site/utf"));
    engine->settle();
    EXPECT_EQ(pane->getPageSource().toStdString(), "caf\xC3\xA9");
    EXPECT_EQ(pane->getTextEncoding(), zebIO::cTextEncodingType::ZEB_UTF_8.get());
}

TEST_F(NativeHTMLPaneTest, HTMLTextIsReportedUnderItsBaseUntilALinkLeadsAway)
{
    page("http://site/next", "next");
    cHTMLPane* pane = addPane();
    show();
    pane->loadHTML(cString("<a href='http://site/next'>next</a>"), uri("x-zlp://lesson/index.html"));
    engine->settle();
    // Text has no address of its own, so the base given with it is reported until a real page is
    // entered.
    EXPECT_EQ(pane->getURI()->toString(), "x-zlp://lesson/index.html");
    viewOf(pane)->clickLink(0);
    engine->settle();
    EXPECT_EQ(pane->getURI()->toString(), "http://site/next");
}

TEST_F(NativeHTMLPaneTest, ScriptObjectsReachOnlyTrustedPagesWithTheirArgumentsConverted)
{
    // The address as the pane asks for it, its blanks and the like escaped (a build tree may lie anywhere).
    const std::string bundlePage =
        tPointer<zebIO::cURI>(uri("file://" + zebPlatform::Bundle::getMainBundle()->getPath() + "/lesson.html"))
            ->toString()
            .toStdString();
    page(bundlePage, "bundle", "UTF-8", {"http://elsewhere/frame", "x-zlp://lesson/frame.html"});
    page("http://elsewhere/frame", "frame");
    page("x-zlp://lesson/frame.html", "frame");
    page("http://elsewhere/page", "page");
    page("file:///tmp/other.html", "other");
    cHTMLPane* pane = addPane();
    tPointer<cProbe> probe(new cProbe());
    pane->getJavascriptObjects()->add(probe.get());
    pane->loadURL(uri(bundlePage));
    show();
    // Added after the load was asked for. The page shown here does not get this object, and a call
    // on it below comes back empty.
    tPointer<cProbe> late(new cProbe("Late"));
    pane->getJavascriptObjects()->add(late.get());
    engine->settle();
    ModelWebView* view = viewOf(pane);
    EXPECT_EQ(view->windowObjectNames(), (std::vector<std::string>{"PelorinAPI"}));
    const std::vector<std::uint64_t> frames = view->subframes();
    ASSERT_EQ(frames.size(), 2u);
    // Each frame is judged by its own address: the one from another host gets no object although
    // the page around it does, while the lesson frame gets one.
    EXPECT_TRUE(view->windowObjectNames(frames[0]).empty());
    EXPECT_EQ(view->windowObjectNames(frames[1]).size(), 1u);

    const WebValue described = view->callWindowObject(
        "PelorinAPI", "describe",
        {WebValue::ofInteger(3), WebValue::ofString("x"), WebValue::ofBoolean(true), WebValue::ofNumber(0.5),
         WebValue::null(), WebValue()});
    // Six arguments were sent and four arrive: the null and the empty value are dropped, and the
    // rest keep their order.
    EXPECT_EQ(described, WebValue::ofString("4 int 3 text x true number 0.5"));
    EXPECT_EQ(view->callWindowObject("PelorinAPI", "describe", {}), WebValue::ofString("none"));
    // One null is dropped and leaves an empty list, "0", where a call without arguments has no
    // list at all, "none".
    EXPECT_EQ(view->callWindowObject("PelorinAPI", "describe", {WebValue::null()}), WebValue::ofString("0"));
    // Function names are matched with their letter case, so nothing is called here.
    EXPECT_EQ(view->callWindowObject("PelorinAPI", "Describe", {}), WebValue());
    probe->answer = [] { return new zebCore::cNumber<float>(1.5f); };
    EXPECT_EQ(view->callWindowObject("PelorinAPI", "answer", {}), WebValue::ofNumber(1.5));
    probe->answer = [] { return new zebCore::cBoolean(false); };
    EXPECT_EQ(view->callWindowObject("PelorinAPI", "answer", {}), WebValue::ofBoolean(false));
    // A whole number of this wider type is not converted for the page, which gets an empty value.
    probe->answer = [] { return new zebCore::cNumber<long long>(7); };
    EXPECT_EQ(view->callWindowObject("PelorinAPI", "answer", {}), WebValue());
    EXPECT_EQ(view->callWindowObject("Late", "answer", {}), WebValue());

    for (const char* untrusted : {"http://elsewhere/page", "file:///tmp/other.html"}) {
        // The same pane with the same objects now shows pages from other places, and these get
        // none of them.
        pane->loadURL(uri(untrusted));
        engine->settle();
        EXPECT_TRUE(view->windowObjectNames().empty()) << untrusted;
    }
    // Folder and host are added through static functions of the class, not on this pane.
    zebUI::cNativeHTMLPane::addTrustedFolder("/tmp");
    zebUI::cNativeHTMLPane::addTrustedHost("Lessons.Example");
    EXPECT_TRUE(pane->getNativeHTMLPane()->isTrustedPage("file:///tmp/other.html", true));
    // The path begins with the added folder but leads out of it, so it has to be resolved before
    // it is compared.
    EXPECT_FALSE(pane->getNativeHTMLPane()->isTrustedPage("file:///tmp/../etc/passwd", true));
    // The host was added with capital letters and still matches, but just for https: the same host
    // over http is turned down in the next check.
    EXPECT_TRUE(pane->getNativeHTMLPane()->isTrustedPage("https://lessons.example/a", false));
    EXPECT_FALSE(pane->getNativeHTMLPane()->isTrustedPage("http://lessons.example/a", true));
    EXPECT_FALSE(pane->getNativeHTMLPane()->isTrustedPage("about:blank", true));
}

TEST_F(NativeHTMLPaneTest, CallsIntoThePageAnswerTextsAndNumbersAndFailOtherwise)
{
    page("x-zlp://lesson/index.html", "lesson");
    cHTMLPane* pane = addPane();
    tPointer<cProbe> probe(new cProbe());
    pane->getJavascriptObjects()->add(probe.get());
    pane->loadURL(uri("x-zlp://lesson/index.html"));
    show();
    engine->settle();
    ModelWebView* view = viewOf(pane);
    std::vector<std::string> seen;
    // Gives the page a function of this name. It notes its arguments, so the test can see how they
    // arrived.
    view->defineFunction("five", [&](const std::vector<std::string>& a) {
        seen = a;
        return WebValue::ofInteger(5);
    });
    view->defineFunction("text", [](const std::vector<std::string>&) { return WebValue::ofString("t"); });
    view->defineFunction("yes", [](const std::vector<std::string>&) { return WebValue::ofBoolean(true); });
    view->defineFunction("nothing", [](const std::vector<std::string>&) { return WebValue(); });
    tPointer<zebUI::cScriptReturnValue> five(pane->callScript(cString("five('a b', c)")));
    EXPECT_EQ(five->getStatus(), SUCCESS);
    // The page answered with an integer, and the caller gets it as text.
    EXPECT_EQ(textOf(five.get()), "5");
    // The arguments in the script text are split at the comma; the quoted one loses its quotes and
    // keeps its blank.
    EXPECT_EQ(seen, (std::vector<std::string>{"a b", "c"}));
    // A bare name without brackets is called as a function without arguments.
    EXPECT_EQ(textOf(pane->callScript(cString("text"))), "t");
    // A true from the page arrives as "1".
    EXPECT_EQ(textOf(pane->callScript(cString("yes"))), "1");
    pane->callScript(cString("five"), json11::Json(json11::Json::object{{"k", 1}}));
    // The object is passed as one argument, written out as JSON text.
    EXPECT_EQ(seen, (std::vector<std::string>{"{\"k\": 1}"}));
    // A function that gives nothing back counts as failed, the same as one that does not exist.
    EXPECT_EQ(pane->callScript(cString("nothing"))->getStatus(), FAILURE);
    EXPECT_EQ(pane->callScript(cString("undefinedFunction"))->getStatus(), FAILURE);
    EXPECT_EQ(pane->callScript(cString(""))->getStatus(), FAILURE);
    // While the page waits for a program object, a call into it fails at once.
    const zebCore::cExitStatus* during = nullptr;
    // This runs while the page is waiting for its answer, so the call made inside it goes back
    // into a page that cannot run.
    probe->answer = [&]() -> cObject* {
        during = tPointer<zebUI::cScriptReturnValue>(pane->callScript(cString("five")))->getStatus();
        return nullptr;
    };
    view->callWindowObject("PelorinAPI", "answer", {});
    EXPECT_EQ(during, FAILURE);
}

TEST_F(NativeHTMLPaneTest, TheContextMenuFollowsPresentationModeAndDownloadsStayInTheDownloadFolder)
{
    page("http://site/one", "one");
    cHTMLPane* pane = showPage("http://site/one");
    ModelWebView* view = viewOf(pane);
    const zebPlatform::WebElementInfo link{"A", "http://site/file.zip", "http://site/image.png"};
    auto items = view->contextMenu(link);
    std::vector<int> tags;
    for (const auto& item : items)
        tags.push_back(item.tag);
    // A link around an image gets all seven items. The second is the download of the link, the
    // fifth that of the image.
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    items[1].action();
    EXPECT_EQ(view->downloadURL(), "http://site/file.zip");
    EXPECT_EQ(view->downloadPath(), zebPlatform::getUserDownloadFolder() + "file.zip");
    tags.clear();
    for (const auto& item : view->contextMenu(link))
        tags.push_back(item.tag);
    // While a download is running, the two download items, 2 and 5, are left out.
    EXPECT_EQ(tags, (std::vector<int>{1, 3, 4, 6, 8}));
    view->finishDownload();
    // A finished download brings both items back, and so does a failed one further down.
    EXPECT_EQ(view->contextMenu(link).size(), 7u);
    // Index 4 is the item with tag 5, the image's download.
    view->contextMenu(link)[4].action();
    view->failDownload();
    EXPECT_EQ(view->contextMenu(link).size(), 7u);

    pane->getPresentationModeActive()->set(true);
    // In presentation mode a link gets no menu, but an input field still gets one item.
    EXPECT_TRUE(view->contextMenu(link).empty());
    EXPECT_EQ(view->contextMenu({"input", "", ""}).size(), 1u);
}

TEST_F(NativeHTMLPaneTest, DownloadNamesFromServersNeverLeaveTheDownloadFolder)
{
    page("http://site/one", "one");
    cHTMLPane* pane = showPage("http://site/one");
    ModelWebView* view = viewOf(pane);
    const std::string folder = zebPlatform::getUserDownloadFolder();
    // The name is cut after the last slash or backslash, and one that is empty or starts with a
    // dot then gets "download" in front. So "../../.bashrc" is cut to ".bashrc" and ends as
    // "download.bashrc".
    for (const auto& [suggested, expected] : std::vector<std::pair<std::string, std::string>>{
             {"lesson.zlp", "lesson.zlp"}, {"../../.bashrc", "download.bashrc"}, {"a/b\\c.txt", "c.txt"},
             {"..", "download.."}, {"", "download"}}) {
        auto items = view->contextMenu({"A", "http://site/f", ""});
        items[1].action();
        auto* ui = dynamic_cast<zebUI::cMacHTMLPaneUIDelegate*>(view->uiDelegate());
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->decideDestination(suggested), folder + expected) << suggested;
        // Ends the download, so that the next round's menu has the download item at index 1 again.
        view->failDownload();
    }
}

TEST_F(NativeHTMLPaneTest, ScriptPanelsAreTitledJavaScriptAndConfirmAnswersTheFirstButton)
{
    // Shared, because the application holds the provider while the test goes on reading what was
    // shown.
    auto answers = std::make_shared<zebPlatform::KitScriptedAnswers>();
    zebPlatform::KitApplication::shared().setAnswerProvider(answers);
    page("http://site/one", "one");
    cHTMLPane* pane = showPage("http://site/one");
    // The answers are used in the order the panels come: the alert, the confirm answered yes, the
    // confirm answered no.
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON);
    viewOf(pane)->runAlert("hello");
    EXPECT_TRUE(viewOf(pane)->runConfirm("sure?"));
    EXPECT_FALSE(viewOf(pane)->runConfirm("sure?"));
    ASSERT_EQ(answers->shown().size(), 3u);
    EXPECT_EQ(answers->shown()[0].messageText, "JavaScript");
    EXPECT_EQ(answers->shown()[0].informativeText, "hello");
    EXPECT_EQ(answers->shown()[0].buttons, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(answers->shown()[1].buttons, (std::vector<std::string>{"OK", "Cancel"}));
    // The provider is set on the shared application, so it is taken off again at the end of the
    // test.
    zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
}

TEST_F(NativeHTMLPaneTest, EscapeOnAScriptPanelAnswersItsOnlyButtonOrCancel)
{
    auto answers = std::make_shared<zebPlatform::KitScriptedAnswers>();
    zebPlatform::KitApplication::shared().setAnswerProvider(answers);
    page("http://site/one", "one");
    cHTMLPane* pane = showPage("http://site/one");
    // One dismissal for each panel to come: the alert, the confirm and the one about the
    // certificate.
    for (int i = 0; i < 3; ++i)
        answers->pushDismissal();
    viewOf(pane)->runAlert("hello");
    EXPECT_FALSE(viewOf(pane)->runConfirm("sure?"));
    // A refused certificate's alert, dismissed, loads nothing again.
    pane->loadURL(uri("http://site/two"));
    ASSERT_TRUE(viewOf(pane)->hasPendingLoad());
    // Fails the pending load with a certificate error, which puts up an alert of the program's
    // own.
    viewOf(pane)->failLoad({"The certificate was refused.", true});
    ASSERT_EQ(answers->shown().size(), 3u);
    // A dismissed panel answers with the button that changes least: the alert has nothing but its
    // OK, the confirm takes its second button, Cancel.
    EXPECT_EQ(answers->shown()[0].dismissedResponse, zebPlatform::KitAlertResponse::FIRST_BUTTON);
    EXPECT_EQ(answers->shown()[1].dismissedResponse, zebPlatform::KitAlertResponse::SECOND_BUTTON);
    EXPECT_EQ(answers->shown()[2].dismissedResponse, zebPlatform::KitAlertResponse::FIRST_BUTTON);
    const std::vector<std::string>& requests = viewOf(pane)->requests();
    // Dismissing the certificate's alert must not count as a wish to try again.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "RELOAD"), 0);
    zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
}

// A page that alerts again and again: from its second panel on, each offers to show no more;
// ticked, the page's later panels are not shown (an alert returns, a confirm answers No, where
// the user's answer would have been OK) until another document is shown, a move within the page
// being no leave.
TEST_F(NativeHTMLPaneTest, FromItsSecondPanelOnAPageCanBeToldToShowNoMorePanelsUntilItIsLeft)
{
    using zebPlatform::KitScriptedAnswers;
    auto answers = std::make_shared<KitScriptedAnswers>();
    zebPlatform::KitApplication::shared().setAnswerProvider(answers);
    // The link leads to a place within the same page, which gives a move that loads no new
    // document.
    page("http://site/one", R"(<a href="#part">down</a><h2 id="part">part</h2>)");
    page("http://site/two", "two");
    // The check box on each panel shown, its title where it shows.
    const auto boxes = [&] {
        std::vector<std::string> shown;
        for (const zebPlatform::KitAlert& alert : answers->shown())
            shown.push_back(alert.showsSuppressionButton ? alert.suppressionButtonTitle : "-");
        return shown;
    };
    const std::string box = "Don't show more alerts from this page";
    struct Case
    {
        const char* name;
        int tickedOn; // the panel whose box the user ticks, 0 for none
        std::vector<std::string> boxes;
        bool confirmed; // a confirm's answer after the three alerts, OK pressed if it shows
    };
    // Left alone, the three alerts and the confirm make four panels, the first without the box.
    // Ticked on the second, the third alert and the confirm are kept back, so two panels are shown
    // and the confirm gives false.
    const Case cases[] = {
        {"left alone", 0, {"-", box, box, box}, true},
        {"ticked on the second", 2, {"-", box}, false},
    };
    cHTMLPane* pane = showPage("http://site/two");
    ModelWebView* view = viewOf(pane);
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane->loadURL(uri("http://site/one"));
        engine->settle();
        ASSERT_EQ(view->currentURL(), "http://site/one");
        answers->clear();
        for (int panel = 1; panel <= 4; ++panel) {
            KitScriptedAnswers::Answer answer;
            // The box counts as ticked just in the answer for the chosen panel; with 0 no panel
            // matches.
            answer.suppressed = panel == c.tickedOn;
            answers->push(answer);
        }
        for (const char* message : {"one", "two", "three"})
            view->runAlert(message);
        EXPECT_EQ(view->runConfirm("sure?"), c.confirmed);
        // Another place of the page is no leave.
        view->clickLink(0);
        view->runAlert("four");
        std::vector<std::string> expected = c.boxes;
        // Left alone, the count goes on after the move within the page, so this alert shows with
        // the box. Ticked, it is kept back and the list does not grow.
        if (c.tickedOn == 0)
            expected.push_back(box);
        EXPECT_EQ(boxes(), expected);

        // Left and come back to: its panels show again, the first without the box.
        answers->clear();
        // Another document comes in between, so the count and the ticked box of the first visit
        // are forgotten.
        pane->loadURL(uri("http://site/two"));
        engine->settle();
        pane->loadURL(uri("http://site/one"));
        engine->settle();
        ASSERT_EQ(view->currentURL(), "http://site/one");
        view->runAlert("again");
        EXPECT_TRUE(view->runConfirm("sure?"));
        EXPECT_EQ(boxes(), (std::vector<std::string>{"-", box}));
        // Ends on the other page, so that the next case enters the tested page anew, as the first
        // case did.
        pane->loadURL(uri("http://site/two"));
        engine->settle();
    }
    zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
}

// The page a user went to keeps the count of its panels and their check box through its own
// moves, each of which makes a new document; a move of the user's starts them afresh. Where the
// engine cannot tell who moved, panels within a few seconds of each other are one run.
class PanelRunTest : public NativeHTMLPaneTest
{
protected:
    // Adds to the base fixture the answers for panels, a clock the test moves by hand, and the
    // pages the moves lead to.
    void SetUp() override
    {
        NativeHTMLPaneTest::SetUp();
        answers = std::make_shared<zebPlatform::KitScriptedAnswers>();
        zebPlatform::KitApplication::shared().setAnswerProvider(answers);
        // Time stands still until a test advances this clock, so the seconds between two panels
        // are exact and no test has to wait.
        clock = std::make_shared<zebPlatform::ManualRunLoopClock>(std::chrono::seconds(100));
        zebPlatform::RunLoop::main().setClock(clock);
        // Each page has one link, which leads to the other page, so clickLink(0) works the same
        // wherever the pane is.
        const std::string links = "<a href='" + OTHER + "'>other</a>";
        page(SELF, links);
        page(OTHER, links);
        page(PING, links);
        page(PONG, links);
        page(SELF + "?back", links);
        // One page for each query a round can add, since an address without a page would fail to
        // load.
        for (int round = 0; round <= ROUNDS; ++round)
            page(SELF + "?" + std::to_string(round), links);
    }
    void TearDown() override
    {
        // Clock and provider belong to shared objects, so both are reset before the base fixture
        // takes its own parts down.
        zebPlatform::RunLoop::main().setClock(nullptr);
        zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
        NativeHTMLPaneTest::TearDown();
    }

    // The check box of each panel shown: its title, or "-" where it has none.
    std::vector<std::string> boxes() const
    {
        std::vector<std::string> shown;
        for (const zebPlatform::KitAlert& alert : answers->shown())
            shown.push_back(alert.showsSuppressionButton ? alert.suppressionButtonTitle : "-");
        return shown;
    }
    // The user answers every panel with OK, ticking the box of the panel at `ticked` (from 1).
    void answerPanels(int ticked)
    {
        answers->clear();
        // With ROUNDS at 8 this gives ten answers, more than the eight alerts and one confirm
        // need, so a panel shown by mistake finds an answer and is seen in the count.
        for (int panel = 1; panel <= ROUNDS + 2; ++panel) {
            zebPlatform::KitScriptedAnswers::Answer answer;
            answer.suppressed = panel == ticked;
            answers->push(answer);
        }
    }

    static constexpr int ROUNDS = 8;
    inline static const std::string SELF = "x-zlp://lesson/self.html";
    inline static const std::string OTHER = "x-zlp://lesson/other.html";
    inline static const std::string PING = "x-zlp://lesson/ping.html";
    inline static const std::string PONG = "x-zlp://lesson/pong.html";
    const std::string box = "Don't show more alerts from this page";
    std::shared_ptr<zebPlatform::KitScriptedAnswers> answers;
    std::shared_ptr<zebPlatform::ManualRunLoopClock> clock;
};

// Each of a page's own ways to make a new document of itself, or of its partner.
struct sPageMove
{
    const char* name;
    // The page the user goes to first; the move then runs from there once per round, with rounds
    // counted from 1.
    std::string start;
    std::function<void(ModelWebView& view, cHTMLPane& pane, int round)> move;
};

std::vector<sPageMove> pageMoves()
{
    // The addresses are captured by value below, as the functions are called after these locals
    // are gone.
    const std::string self = "x-zlp://lesson/self.html";
    const std::string ping = "x-zlp://lesson/ping.html", pong = "x-zlp://lesson/pong.html";
    return {
        {"it reloads itself", self, [](ModelWebView& view, cHTMLPane&, int) { view.reloadFromScript(); }},
        {"its location set to its own address", self,
         [self](ModelWebView& view, cHTMLPane&, int) { view.navigateFromScript(self); }},
        {"its own address with a new query", self,
         [self](ModelWebView& view, cHTMLPane&, int round) {
             // Each round has an address not seen before, such as self.html?1 and then
             // self.html?2, so comparing whole addresses would take each for a new page.
             view.navigateFromScript(self + "?" + std::to_string(round));
         }},
        {"two pages sending each other on", ping,
         [ping, pong](ModelWebView& view, cHTMLPane&, int) {
             // The partner is picked by the address shown: from ping to pong in the first round,
             // back in the second, and so on.
             view.navigateFromScript(view.currentURL() == ping ? pong : ping);
         }},
        {"its meta refresh", self, [self](ModelWebView& view, cHTMLPane&, int) { view.navigateFromScript(self); }},
        {"a form it sends itself", self,
         [self](ModelWebView& view, cHTMLPane&, int round) {
             view.submitForm({self, {{"round", std::to_string(round)}}});
         }},
        {"its history calls", self,
         [self](ModelWebView& view, cHTMLPane&, int round) {
             // The first round makes the second history entry; from then on the page steps to and
             // fro between the two.
             if (round == 1)
                 view.navigateFromScript(self + "?back");
             else
                 view.stepThroughHistory(view.currentURL() == self ? self + "?back" : self);
         }},
        {"a program object it calls loads it again", self,
         [self](ModelWebView& view, cHTMLPane&, int) { view.callWindowObject("PelorinAPI", "again", {}); }},
    };
}

// Asks the pane for the page's own address, as a script object's function of the program does.
class cLoader : public cJavascriptObject
{
public:
    // Takes the object name that the page moves call by, so the page can find it.
    explicit cLoader(cHTMLPane* pane)
        : cJavascriptObject("PelorinAPI")
        , mPane(pane)
    {
        getFunctions()->add(new cJavascriptFunction("again", false));
    }
    cObject* callFunction(cJavascriptFunction*, tArguments*) override
    {
        // The load is asked for by the program, but inside a call from the page, so the pane must
        // work out who is behind it.
        mPane->loadURL(uri("x-zlp://lesson/self.html"));
        return nullptr;
    }

private:
    // Not held, so the pane must be there for as long as the page can call this object.
    cHTMLPane* mPane;
};

TEST_F(PanelRunTest, APageThatMakesItselfAnewKeepsTheCountAndTheBoxOfItsPanels)
{
    cHTMLPane* pane = addPane();
    tPointer<cLoader> loader(new cLoader(pane));
    // Added before the first load, so that the first page already has it.
    pane->getJavascriptObjects()->add(loader.get());
    show();
    ModelWebView* view = viewOf(pane);
    ASSERT_NE(view, nullptr);
    // All moves run twice: with an engine that says who started a move, and with one that does
    // not, where the time between panels has to decide.
    for (const bool tells : {true, false}) {
        engine->setTellsWhoNavigates(tells);
        for (const sPageMove& move : pageMoves()) {
            SCOPED_TRACE(std::string(move.name) + (tells ? "" : ", the engine not telling who moves"));
            // The user goes to the page; it alerts and moves on, again and again, a moment apart.
            clock->advance(std::chrono::seconds(60));
            pane->loadURL(uri(move.start));
            engine->settle();
            ASSERT_EQ(view->currentURL(), move.start);
            answerPanels(2);
            for (int round = 1; round <= ROUNDS; ++round) {
                view->runAlert("round " + std::to_string(round));
                // Eight rounds of 50 milliseconds make 0.4 seconds, well within the few seconds
                // that join panels into one run.
                clock->advance(std::chrono::milliseconds(50));
                move.move(*view, *pane, round);
                // Makes sure that the move really loaded something. Without it a move that did
                // nothing would pass as one that keeps the count.
                ASSERT_TRUE(view->finishLoad()) << "round " << round;
                engine->settle();
            }
            // The box on the second panel, and once it was ticked no panel more.
            EXPECT_EQ(boxes(), (std::vector<std::string>{"-", box}));
            // The queued answers all say OK, so false can only mean that the confirm was kept
            // back; the count below confirms it.
            EXPECT_FALSE(view->runConfirm("sure?"));
            EXPECT_EQ(answers->shown().size(), 2u);
        }
    }
}

// A move of the user's starts the count afresh: the next panel is a first one, without the box,
// and a confirm is asked. The user's moves include a lesson opened by a button through a program
// object; the page's own call of one moves as the page. Where the engine cannot tell who moved,
// only a move some seconds after the last panel shown does: a panel kept back is none.
TEST_F(PanelRunTest, AMoveOfTheUsersStartsThePanelsAfresh)
{
    cHTMLPane* pane = addPane();
    tPointer<cLoader> loader(new cLoader(pane));
    pane->getJavascriptObjects()->add(loader.get());
    pane->loadURL(uri(SELF));
    show();
    engine->settle();
    ModelWebView* view = viewOf(pane);
    ASSERT_NE(view, nullptr);
    using std::chrono::seconds;
    struct sCase
    {
        // A case lets two times pass, one before the panel that is kept back and one after it,
        // then makes its move. The flag at the end says whether the panels after it count from the
        // start.
        const char* name;
        bool tells;
        seconds keptBack; // from the last panel shown to one kept back
        seconds after;    // from there to the move
        std::function<void()> move;
        bool afresh;
    };
    const auto click = [&] { view->clickLink(0); };
    const auto address = [&] { pane->loadURL(uri(OTHER)); };
    // Each case loads the tested page and then the other one, so there is an entry to go back to.
    const auto back = [&] { pane->getNavigationHandler()->goBack(); };
    // The program object's function loads a lesson page, called in the handler of the user's
    // click on a button, or by the page's own timer.
    const auto button = [&] {
        // The same call as the timer's below, except that it is marked as coming from the user,
        // which is what makes the difference where the engine tells.
        view->callWindowObject("PelorinAPI", "again", {}, ModelWebView::MAIN_FRAME, zebPlatform::WebNavigationOrigin::USER);
    };
    const auto timer = [&] { view->callWindowObject("PelorinAPI", "again", {}); };
    // Where the engine tells, the time does not matter: the page's own move after 30 seconds keeps
    // the count, a click at once ends it. Where it does not, 1 second is too short and 6 are
    // enough. With 3 seconds on each side of the kept-back panel, 6 have passed since the last one
    // shown, so that case starts afresh.
    const sCase cases[] = {
        {"a link clicked", true, seconds(0), seconds(0), click, true},
        {"an address gone to", true, seconds(0), seconds(0), address, true},
        {"Back", true, seconds(0), seconds(0), back, true},
        {"a lesson opened by a button through a program object a second on", true, seconds(0), seconds(1), button, true},
        {"a lesson opened by a button through a program object four seconds on", true, seconds(0), seconds(4), button,
         true},
        {"the page's own move", true, seconds(0), seconds(30), [&] { view->navigateFromScript(OTHER); }, false},
        {"the page's reload", true, seconds(0), seconds(30), [&] { view->reloadFromScript(); }, false},
        {"the program's reload", true, seconds(0), seconds(30), [&] { pane->reload(); }, false},
        {"the page's own call of a program object that loads", true, seconds(0), seconds(30), timer, false},
        {"an untold click at once", false, seconds(0), seconds(1), click, false},
        {"an untold click seconds later", false, seconds(0), seconds(6), click, true},
        {"an untold click seconds after the last panel shown, one kept back between", false, seconds(3), seconds(3),
         click, true},
        {"an untold call of a program object at once", false, seconds(0), seconds(1), button, false},
        {"an untold call of a program object seconds later", false, seconds(0), seconds(6), button, true},
        {"an address gone to, untold clicks aside", false, seconds(0), seconds(0), address, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine->setTellsWhoNavigates(c.tells);
        clock->advance(seconds(60));
        pane->loadURL(uri(SELF));
        engine->settle();
        pane->loadURL(uri(OTHER));
        engine->settle();
        ASSERT_EQ(view->currentURL(), OTHER);
        // The box is ticked on the second panel, so the page has its panels switched off before
        // the move is made.
        answerPanels(2);
        view->runAlert("one");
        view->runAlert("two");
        clock->advance(c.keptBack);
        // Not shown, and therefore not to be counted as the last panel when the time is measured.
        view->runAlert("kept back");
        clock->advance(c.after);
        // Noted so that the move can be shown to have loaded something; one that did nothing would
        // look like a move that keeps the count.
        const std::size_t requests = view->requests().size();
        c.move();
        engine->settle();
        ASSERT_GT(view->requests().size(), requests) << "the move loaded nothing";
        view->runAlert("after the move");
        // OK is the answer wherever the confirm is shown.
        EXPECT_EQ(view->runConfirm("sure?"), c.afresh);
        // Afresh, the alert and the confirm after the move are shown as a first and a second
        // panel, which makes four. Otherwise both are kept back and the first two remain.
        EXPECT_EQ(boxes(), c.afresh ? (std::vector<std::string>{"-", box, "-", box}) : (std::vector<std::string>{"-", box}));
    }
    engine->setTellsWhoNavigates(true);
}

// The panels' title and check box are the localised texts, as their buttons are: the bundle's
// own, and another bundle's words.
TEST_F(PanelRunTest, ThePanelsTitleAndCheckBoxAreTheLocalisedTexts)
{
    cHTMLPane* pane = showPage(SELF);
    ModelWebView* view = viewOf(pane);
    // Shows two panels and gives title, check box and first button of each. The page reloads
    // itself first, which does not start the count again, so it must be at zero when this is
    // called.
    const auto titles = [&] {
        answerPanels(0);
        view->reloadFromScript();
        engine->settle();
        view->runAlert("one");
        view->runConfirm("two");
        std::vector<std::string> shown;
        for (const zebPlatform::KitAlert& alert : answers->shown())
            shown.push_back(alert.messageText + " | " + alert.suppressionButtonTitle + " | " + alert.buttons[0]);
        return shown;
    };
    // The first panel has no check box, so the middle text is empty.
    EXPECT_EQ(titles(), (std::vector<std::string>{"JavaScript |  | OK", "JavaScript | " + box + " | OK"}));

    std::string pattern = (std::filesystem::temp_directory_path() / "zeb-panel-texts-XXXXXX").string();
    // mkdtemp writes the final name over the X letters in the string itself, so the path is taken
    // from it afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directory(folder / "English.lproj");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the bundle is read. The three entries are the button, the title and the check box, as
    // the expected texts below show.
    std::ofstream(folder / "English.lproj" / "Localizable.strings")
        << "\"301\" = \"Gut\";\n\"9501\" = \"Skript\";\n\"9502\" = \"Keine weiteren Meldungen dieser Seite\";\n";
    // Without this, words already read from the first bundle could still be used.
    zebPlatform::clearStringsTableCache();
    zebPlatform::Bundle::setMainBundlePath(folder.string());
    // A new place: the count starts afresh.
    pane->loadURL(uri(OTHER));
    engine->settle();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Skript |  | Gut", "Skript | Keine weiteren Meldungen dieser Seite | Gut"}));
    // The bundle path and the table of texts are not tied to this fixture, so both are set back
    // for whatever runs next.
    zebPlatform::Bundle::setMainBundlePath("");
    zebPlatform::clearStringsTableCache();
    std::error_code ignored;
    // With an error code given, a folder that cannot be removed throws nothing and does not fail
    // the test.
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
} // namespace nativeHTMLPaneTest

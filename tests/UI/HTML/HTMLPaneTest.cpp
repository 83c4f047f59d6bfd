/*
 * Tests the HTML pane's values, the listener that follows them and the navigation handler that
 * keeps its history. A pane starts with its native peer as handler; another one can take its
 * place, and then both the events of the pane and the listener's attention go to the new one. The
 * listener reports just what was switched on, whether a value object is changed in place or
 * replaced. Tests that load pages let the engine settle before they read results, because loading
 * goes on after loadURL has returned.
 */
#include <gtest/gtest.h>

#include "IO/Streams/cBufferInputStream.h"
#include "UI/HTML/cHTMLPaneListener.h"
#include "UI/HTML/support/HTMLTestSupport.h"
#include "UI/support/CallbackLog.h"

namespace htmlPaneTest {
namespace {

using namespace htmlTest;
using zebCore::cBoolean;
using zebCore::cString;
using zebUI::cNavigationHandler;
using zebUI::cURIHistoryNavigationHandler;

// The property changes a producer fires, by property name.
class cChangeLog : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        names.push_back(event->getProperty()->getName().toStdString());
        oldValue = event->getOldValue();
        newValue = event->getNewValue();
    }
    std::vector<std::string> names;
    // Just the values of the last event are kept, and as plain pointers, so they are good only
    // while someone else keeps the objects alive.
    zebCore::cObject* oldValue = nullptr;
    zebCore::cObject* newValue = nullptr;
};

using HTMLPaneTest = HTMLFixture;

TEST_F(HTMLPaneTest, ANewPaneHasItsPeersHistoryAndEmptyValues)
{
    tPointer<cHTMLPane> pane(new cHTMLPane());
    ASSERT_NE(pane->getNativeHTMLPane(), nullptr);
    // The peer serves as the first handler: both are one object, seen here through its handler
    // base.
    EXPECT_EQ(pane->getNavigationHandler(), static_cast<cNavigationHandler*>(pane->getNativeHTMLPane()));
    EXPECT_TRUE(pane->getUserAgent()->isEmpty());
    EXPECT_TRUE(pane->getDefaultUserAgent().isEmpty());
    EXPECT_FALSE(pane->getPresentationModeActive()->get());
    EXPECT_TRUE(pane->getContextMenusEnabled()->get());
    EXPECT_FALSE(pane->getPageLoaded()->get());
    EXPECT_EQ(pane->getFormData()->size(), 0);
    EXPECT_EQ(pane->getJavascriptObjects()->size(), 0);
    EXPECT_FALSE(pane->setJavascriptObjects(nullptr));
    // Nothing to show yet.
    EXPECT_EQ(pane->getAnchorCount(), 0);
    EXPECT_EQ(tPointer<cHTMLPane::tAnchors>(pane->getAnchors())->size(), 0);
    EXPECT_TRUE(pane->getPageSource().isEmpty());
    EXPECT_EQ(pane->getTextEncoding(), nullptr);
    // With no page to run it in, the script still gives a result object, one with the error
    // status, and not null.
    EXPECT_EQ(pane->callScript(cString("show"))->getStatus(), zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
    const zebCore::cClass* made = zebCore::cClass::getClassForName("zebUI::cHTMLPane");
    ASSERT_NE(made, nullptr);
}

TEST_F(HTMLPaneTest, SettersRefuseNullFireOnceAndPropertyAccessChecksTheClass)
{
    tPointer<cHTMLPane> pane(new cHTMLPane());
    tPointer<cChangeLog> changes(new cChangeLog());
    pane->addPropertyChangeListener(changes.get());
    cNavigationHandler* peer = pane->getNavigationHandler();
    EXPECT_FALSE(pane->setNavigationHandler(nullptr));
    // Setting the handler already in use succeeds without an event, so the log is still empty
    // afterwards.
    EXPECT_TRUE(pane->setNavigationHandler(peer));
    EXPECT_TRUE(changes->names.empty());
    tPointer<cURIHistoryNavigationHandler> other(new cURIHistoryNavigationHandler());
    EXPECT_TRUE(pane->setNavigationHandler(other.get()));
    EXPECT_EQ(changes->names, (std::vector<std::string>{"navigation handler"}));
    // The event carries the replaced handler as well as the new one, so a listener can let go of
    // the old one.
    EXPECT_EQ(changes->oldValue, static_cast<zebCore::cObject*>(peer));
    EXPECT_EQ(changes->newValue, static_cast<zebCore::cObject*>(other.get()));

    cString* agent = pane->getUserAgent();
    EXPECT_TRUE(pane->setPropertyValue(cHTMLPane::USER_AGENT_PROPERTY, new cBoolean(true)));
    EXPECT_EQ(pane->getUserAgent(), agent);
    EXPECT_EQ(pane->getPropertyValue(cHTMLPane::USER_AGENT_PROPERTY), static_cast<zebCore::cObject*>(agent));
    EXPECT_TRUE(pane->setPropertyValue(cHTMLPane::PRESENTATION_MODE_ACTIVE_PROPERTY, new cBoolean(true)));
    EXPECT_TRUE(pane->getPresentationModeActive()->get());
    EXPECT_FALSE(pane->setContextMenusEnabled(nullptr));
    // Changing the text in place is the string's own change, not the pane's.
    changes->names.clear();
    // The pane goes on holding the same string object, so seen from the pane nothing was replaced.
    agent->set(cString("Atlas"));
    EXPECT_TRUE(changes->names.empty());
    pane->removePropertyChangeListener(changes.get());
}

TEST_F(HTMLPaneTest, AStreamIsReadAsUTF8OrUTF16AndANullOrEmptyOneShowsNothing)
{
    tPointer<cHTMLPane> pane(new cHTMLPane());
    const std::string utf8 = "<p>caf\xC3\xA9</p>";
    tPointer<zebCore::cBuffer<unsigned char>> bytes(new zebCore::cBuffer<unsigned char>(int(utf8.size())));
    std::copy(utf8.begin(), utf8.end(), bytes->getData());
    // The flag after the stream chooses how the bytes are read: false as UTF-8 here, true as
    // UTF-16 for the second pane.
    pane->loadHTML(new zebIO::cBufferInputStream(bytes.get()), false, uri("file:///lesson/page.html"));
    EXPECT_EQ(pane->getURI()->toString(), "file:///lesson/page.html");
    // Four UTF-16 units with the low byte first. The last, 0xE9 followed by 0, comes back in the
    // page source as the two UTF-8 bytes C3 A9.
    const unsigned char utf16[] = {'<', 0, 'b', 0, '>', 0, 0xE9, 0};
    tPointer<zebCore::cBuffer<unsigned char>> units(new zebCore::cBuffer<unsigned char>(int(sizeof utf16)));
    std::copy(std::begin(utf16), std::end(utf16), units->getData());
    tPointer<cHTMLPane> other(new cHTMLPane());
    other->loadHTML(new zebIO::cBufferInputStream(units.get()), true, nullptr);
    // A null stream changes nothing: the text loaded just before is still shown at the end, and
    // the address given with the null stream is not taken over.
    other->loadHTML(nullptr, false, uri("file:///never"));
    EXPECT_TRUE(other->getURI()->isEmpty());
    // Both panes were loaded before they are shown, so this also checks that the text waits for
    // the view.
    setBounds(pane.get(), 0, 0, 100, 50);
    add(root.get(), pane.get());
    setBounds(other.get(), 0, 50, 100, 50);
    add(root.get(), other.get());
    show();
    engine->settle();
    EXPECT_EQ(pane->getPageSource().toStdString(), utf8);
    EXPECT_EQ(other->getPageSource().toStdString(), "<b>\xC3\xA9");
}

// Follows a pane, writing down the callbacks by name.
class cPaneLog : public zebUI::cHTMLPaneListener
{
public:
    void canGoBackChanged(zebCore::cPropertyChangeEvent*) override { log.add("back"); }
    void canGoForwardChanged(zebCore::cPropertyChangeEvent*) override { log.add("forward"); }
    // Veto questions are logged with a question mark, which keeps them apart from reports of a
    // change. Setting log.vetoes makes them refuse.
    bool vetoableCanGoBackChange(zebCore::cPropertyChangeEvent*) override { return log.veto("back?"); }
    void navigationHandlerChanged(zebCore::cPropertyChangeEvent*) override { log.add("handler"); }
    void userAgentChanged(zebCore::cPropertyChangeEvent* event) override
    {
        log.add("agent");
        // The source tells the two kinds of change apart: the string when its text was set in
        // place, the pane when the string object was replaced.
        lastSource = event->getSource();
    }
    bool vetoableUserAgentChange(zebCore::cPropertyChangeEvent*) override { return log.veto("agent?"); }
    void userAgentChangeCancelled(zebCore::cPropertyChangeEvent*) override { log.add("agent cancelled"); }
    void presentationModeActiveChanged(zebCore::cPropertyChangeEvent*) override { log.add("presentation"); }
    void contextMenusEnabledChanged(zebCore::cPropertyChangeEvent*) override { log.add("menus"); }
    uiTest::sCallbackLog log;
    zebCore::cEventProducer* lastSource = nullptr;
};

TEST_F(HTMLPaneTest, ThePaneListenerFollowsTheValuesItIsSwitchedOnFor)
{
    tPointer<cHTMLPane> pane(new cHTMLPane());
    tPointer<cPaneLog> listener(new cPaneLog());
    listener->setHTMLPane(pane.get());
    // No switch is on yet, so neither the changed text nor the replaced string is logged.
    pane->getUserAgent()->set(cString("a"));
    pane->setUserAgent(new cString("b"));
    EXPECT_TRUE(listener->log.names.empty());

    listener->setUserAgentListenerEnabled(true);
    // Keeps the string alive after it is replaced, so that a late change to it can be tried.
    tPointer<cString> old(pane->getUserAgent());
    pane->getUserAgent()->set(cString("c"));
    EXPECT_EQ(listener->lastSource, static_cast<zebCore::cEventProducer*>(old.get()));
    pane->setUserAgent(new cString("d"));
    EXPECT_EQ(listener->lastSource, static_cast<zebCore::cEventProducer*>(pane.get()));
    // The pane no longer uses this string, so the listener must have let go of it; otherwise a
    // third "agent" would be logged.
    old->set(cString("e"));
    // This change comes before its switch is on and is not logged. The one back to false, two
    // lines on, is.
    pane->setPresentationModeActive(new cBoolean(true));
    listener->setPresentationModeActiveListenerEnabled(true);
    pane->getPresentationModeActive()->set(false);
    pane->getContextMenusEnabled()->set(false);
    // One "agent" is for "c" in place, one for the replacement "d". Context menus were not
    // switched on, so their change is missing here.
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"agent", "agent", "presentation"}));

    listener->log.names.clear();
    listener->log.vetoes = true;
    listener->setUserAgentVetoListenerEnabled(true);
    // The refused text leaves "d" in place, and the question is all that is logged: neither
    // "agent" nor "agent cancelled" follows it.
    pane->getUserAgent()->set(cString("refused"));
    EXPECT_EQ(pane->getUserAgent()->toStdString(), "d");
    listener->setUserAgentListenerEnabled(false);
    listener->setUserAgentVetoListenerEnabled(false);
    // With both switches off the listener is not even asked, so "f" goes through although vetoes
    // is still true.
    pane->getUserAgent()->set(cString("f"));
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"agent?"}));
    listener->setHTMLPane(nullptr);
}

TEST_F(HTMLPaneTest, ThePaneListenerMovesWithTheNavigationHandler)
{
    tPointer<cHTMLPane> pane(new cHTMLPane());
    tPointer<cPaneLog> listener(new cPaneLog());
    // The switches are set before there is a pane and take effect once the pane is set.
    listener->setCanGoBackListenerEnabled(true);
    listener->setCanGoForwardListenerEnabled(true);
    listener->setHTMLPane(pane.get());
    cNavigationHandler* peer = pane->getNavigationHandler();
    peer->getCanGoBack()->set(true);
    tPointer<cURIHistoryNavigationHandler> other(new cURIHistoryNavigationHandler());
    pane->setNavigationHandler(other.get());
    // The peer has been replaced by now, so its change is not logged. The replacement was not
    // logged either, as the handler switch comes on just below.
    peer->getCanGoBack()->set(false);
    listener->setNavigationHandlerListenerEnabled(true);
    pane->setNavigationHandler(peer);
    pane->setNavigationHandler(other.get());
    other->getCanGoForward()->set(true);
    // Replacing the boolean object counts as a change just as setting it does, so this line and
    // the next give one "back" each.
    other->setCanGoBack(new cBoolean(true));
    other->getCanGoBack()->set(false);
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"back", "handler", "handler", "forward", "back", "back"}));
    // Without a veto switch nothing is refused.
    listener->log.vetoes = true;
    other->getCanGoBack()->set(true);
    EXPECT_TRUE(other->getCanGoBack()->get());
    listener->setCanGoBackVetoListenerEnabled(true);
    // Now the listener is asked and refuses, so the value stays true.
    other->getCanGoBack()->set(false);
    EXPECT_TRUE(other->getCanGoBack()->get());
}

TEST_F(HTMLPaneTest, APaneThatGoesLeavesItsListenerDetached)
{
    tPointer<cPaneLog> listener(new cPaneLog());
    listener->setUserAgentListenerEnabled(true);
    {
        tPointer<cHTMLPane> pane(new cHTMLPane());
        listener->setHTMLPane(pane.get());
        EXPECT_EQ(listener->getHTMLPane(), pane.get());
        // Dropping the reference is not enough: the memory pool may hold the pane too, so it is
        // emptied to make the pane go inside this block.
        pane = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // The listener notices by itself that its pane is gone, so it is left with null and not with a
    // dangling pointer.
    EXPECT_EQ(listener->getHTMLPane(), nullptr);
    EXPECT_TRUE(listener->log.names.empty());
}

// The history of a handler as texts, with its selected index.
std::vector<std::string> historyOf(cURIHistoryNavigationHandler* handler)
{
    std::vector<std::string> out;
    auto* history = handler->getHistory();
    // With a selected index of -1, as in a new history, no entry gets the star.
    for (int i = 0; i < history->size(); ++i)
        out.push_back(history->get(i)->toString().toStdString() +
                      (i == history->getSelectedIndex()->get() ? "*" : ""));
    return out;
}

TEST_F(HTMLPaneTest, TheHistoryRecordsEnteredPagesAndStepsBackAndForward)
{
    page("http://x/", "<a href='http://z/'>z</a>");
    page("http://y/", "y");
    page("http://z/", "z");
    cHTMLPane* pane = addPane();
    auto* history = static_cast<cURIHistoryNavigationHandler*>(pane->getNativeHTMLPane());
    EXPECT_EQ(history->getHistory()->getSelectedIndex()->get(), -1);
    EXPECT_FALSE(history->getCanGoBack()->get());
    EXPECT_TRUE(history->getCanNavigateAway()->get());
    pane->loadURL(uri("http://x/"));
    show();
    engine->settle();
    pane->loadURL(uri("http://y/"));
    engine->settle();
    EXPECT_EQ(historyOf(history), (std::vector<std::string>{"http://x/", "http://y/*"}));
    EXPECT_TRUE(history->getCanGoBack()->get());
    EXPECT_FALSE(history->getCanGoForward()->get());
    // Going back moves the selection and loads that entry's page, but keeps the later entry so
    // that going forward stays possible.
    history->goBack();
    engine->settle();
    EXPECT_EQ(viewOf(pane)->requests().back(), "GET http://x/");
    EXPECT_EQ(historyOf(history), (std::vector<std::string>{"http://x/*", "http://y/"}));
    EXPECT_FALSE(history->getCanGoBack()->get());
    EXPECT_TRUE(history->getCanGoForward()->get());
    history->goBack(); // at the first entry: nothing
    viewOf(pane)->clickLink(0);
    engine->settle();
    EXPECT_EQ(historyOf(history), (std::vector<std::string>{"http://x/", "http://z/*"}));
    EXPECT_FALSE(history->getCanGoForward()->get());
    // Taken before the reload and the last loadURL, which are the two requests the final count
    // allows.
    const std::size_t loads = viewOf(pane)->requests().size();
    // A reload enters the same entry again and adds none, while loadURL with the same address, as
    // below, does add one.
    pane->reload();
    engine->settle();
    EXPECT_EQ(historyOf(history), (std::vector<std::string>{"http://x/", "http://z/*"}));
    pane->loadURL(uri("http://z/"));
    engine->settle();
    EXPECT_EQ(historyOf(history), (std::vector<std::string>{"http://x/", "http://z/", "http://z/*"}));
    // Each entered page was loaded once: appending loads nothing more.
    EXPECT_EQ(viewOf(pane)->requests().size(), loads + 2);
}

TEST_F(HTMLPaneTest, AHandlerServesOnePaneAtATime)
{
    tPointer<cHTMLPane> first(new cHTMLPane());
    tPointer<cHTMLPane> second(new cHTMLPane());
    // Made with a pane, the handler also installs itself as that pane's navigation handler.
    tPointer<cURIHistoryNavigationHandler> handler(new cURIHistoryNavigationHandler(first.get()));
    EXPECT_EQ(first->getNavigationHandler(), handler.get());
    handler->setHTMLPane(second.get());
    EXPECT_EQ(second->getNavigationHandler(), handler.get());
    tPointer<cHyperlinkEvent> entered(new cHyperlinkEvent(first.get(), zebUI::cHyperlinkEventType::ENTERED.get(),
                                                          uri("http://first/")));
    // The handler has moved to the second pane, so an event fired by the first one is not
    // recorded.
    first->fireHyperlinkUpdate(entered.get());
    EXPECT_TRUE(historyOf(handler.get()).empty());
    second->fireHyperlinkUpdate(entered.get());
    EXPECT_EQ(historyOf(handler.get()), (std::vector<std::string>{"http://first/*"}));
    // Other events change nothing; without a pane a step only moves the selection.
    for (const auto* type : {zebUI::cHyperlinkEventType::ACTIVATED.get(), zebUI::cHyperlinkEventType::EXITING.get(),
                             zebUI::cHyperlinkEventType::EXITED.get()})
        second->fireHyperlinkUpdate(tPointer<cHyperlinkEvent>(new cHyperlinkEvent(second.get(), type, uri("http://o/"))).get());
    // The same address entered once more gives an entry of its own, so there are two to step
    // between.
    second->fireHyperlinkUpdate(tPointer<cHyperlinkEvent>(new cHyperlinkEvent(
        second.get(), zebUI::cHyperlinkEventType::ENTERED.get(), uri("http://first/"))).get());
    handler->setHTMLPane(nullptr);
    // The selection goes from the second entry to the first although there is no pane to load it.
    handler->goBack();
    EXPECT_EQ(historyOf(handler.get()), (std::vector<std::string>{"http://first/*", "http://first/"}));
}

} // namespace
} // namespace htmlPaneTest

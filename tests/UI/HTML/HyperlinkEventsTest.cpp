/*
 * Tests how link events get from a producer to its listeners, together with the events, their
 * types and the anchors they may carry. Listeners are walked in the order they were added; a
 * question such as a veto ends with the first decisive answer, while an update goes to each
 * listener. The listener used here writes each call into a log shared by all, so the log shows
 * both who was called and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "UI/HTML/cHTMLAnchor.h"
#include "UI/HTML/cHyperlinkEvent.h"
#include "UI/HTML/cHyperlinkEventProducer.h"

namespace hyperlinkEventsTest {
namespace {

using zebTypes::tPointer;
using zebUI::cHTMLAnchor;
using zebUI::cHyperlinkEvent;
using zebUI::cHyperlinkEventListener;
using zebUI::cHyperlinkEventProducer;
using zebUI::cHyperlinkEventType;

// Gives a new object that the caller must hand on or put in a tPointer.
zebIO::cURI* uri(const char* text)
{
    return new zebIO::cURI(zebCore::cString(text));
}

// Writes down what it was told and answers as set.
class cLinkLog : public cHyperlinkEventListener
{
public:
    // The log belongs to the test and must outlive the listener. The name goes in front of each
    // line, so that two listeners can share it.
    cLinkLog(std::vector<std::string>* log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
    }
    bool canOpenExternally(zebIO::cURI*) override
    {
        mLog->push_back(mName + " external?");
        return opens;
    }
    bool vetoableHyperlinkUpdate(cHyperlinkEvent* event) override
    {
        mLog->push_back(mName + " veto? " + event->getType()->getName()->toStdString());
        return vetoes;
    }
    void hyperlinkUpdate(cHyperlinkEvent* event) override
    {
        mLog->push_back(mName + " " + event->getType()->getName()->toStdString());
    }
    zebIO::cURI* getReplacementURI(zebIO::cURI*) override
    {
        mLog->push_back(mName + " replacement?");
        return replacement.get();
    }
    bool isAcceptingHyperlinkEvents() override { return accepts; }

    // As set here the answers let everything pass: open outside, no veto, no replacement. A test
    // changes just the one it is about.
    bool opens = true;
    bool vetoes = false;
    bool accepts = false;
    // While this is null the listener offers no replacement, and the producer asks the next one.
    tPointer<zebIO::cURI> replacement;

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

class HyperlinkEventsTest : public ::testing::Test
{
protected:
    // Neither listener is added to the producer here; each test does that in the order it needs.
    void SetUp() override
    {
        producer = new cHyperlinkEventProducer();
        first = new cLinkLog(&log, "first");
        second = new cLinkLog(&log, "second");
    }
    void TearDown() override
    {
        // The references are dropped first, so that emptying the pool afterwards can really
        // destroy the objects.
        first = nullptr;
        second = nullptr;
        producer = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Makes a fresh event for each call, with the producer as its source and one fixed address.
    cHyperlinkEvent* event(const cHyperlinkEventType::tConstant& type)
    {
        return new cHyperlinkEvent(producer.get(), type.get(), uri("http://a.example/"));
    }

    std::vector<std::string> log;
    tPointer<cHyperlinkEventProducer> producer;
    tPointer<cLinkLog> first;
    tPointer<cLinkLog> second;
};

TEST_F(HyperlinkEventsTest, AnAnchorHoldsACopyOfItsAddressAndRefusesNone)
{
    tPointer<cHTMLAnchor> empty(new cHTMLAnchor());
    EXPECT_TRUE(empty->getHref()->isEmpty());
    tPointer<zebIO::cURI> source(uri("x-pln://lesson/1"));
    tPointer<cHTMLAnchor> anchor(new cHTMLAnchor(*source));
    // The source is changed after the anchor was made from it. The anchor still gives the old
    // address, so it holds a copy.
    source->assign(zebIO::cURI(zebCore::cString("http://other/")));
    EXPECT_EQ(anchor->getHref()->toString(), "x-pln://lesson/1");
    zebIO::cURI* held = anchor->getHref();
    EXPECT_FALSE(anchor->setHref(nullptr));
    // A refused null leaves the address object that was there before, not a new empty one.
    EXPECT_EQ(anchor->getHref(), held);
    EXPECT_TRUE(anchor->setHref(held));
    EXPECT_TRUE(anchor->setHref(uri("x-zlp://lesson/2")));
    EXPECT_EQ(anchor->getHref()->toString(), "x-zlp://lesson/2");
}

TEST_F(HyperlinkEventsTest, TheTypesInTheirOrder)
{
    std::vector<std::string> names;
    const auto* values = cHyperlinkEventType::getValues();
    for (int i = 0; i < values->getCount(); ++i)
        names.push_back(values->get(i)->getName()->toStdString());
    // The order is part of what is tested, so inserting a type or moving one breaks this.
    EXPECT_EQ(names, (std::vector<std::string>{"activated", "entered", "exiting", "exited"}));
    tPointer<cHTMLAnchor> anchor(new cHTMLAnchor());
    tPointer<cHyperlinkEvent> activated(
        new cHyperlinkEvent(producer.get(), cHyperlinkEventType::ACTIVATED.get(), uri("a:b"), anchor.get()));
    EXPECT_EQ(activated->getAnchor(), anchor.get());
    EXPECT_EQ(activated->getSource(), producer.get());
    // An event made without an anchor answers null for it.
    EXPECT_EQ(tPointer<cHyperlinkEvent>(event(cHyperlinkEventType::ENTERED))->getAnchor(), nullptr);
}

TEST_F(HyperlinkEventsTest, WithoutListenersNothingIsRefusedAndNothingReplaced)
{
    EXPECT_FALSE(producer->hasHyperlinkEventListeners());
    // These are the answers when there is nobody to ask: a link may open outside, nothing is
    // vetoed and no replacement is offered.
    EXPECT_TRUE(producer->fireCanOpenExternally(uri("http://a/")));
    EXPECT_FALSE(producer->fireVetoableHyperlinkUpdate(event(cHyperlinkEventType::EXITING)));
    EXPECT_EQ(producer->fireGetReplacementURI(uri("http://a/")), nullptr);
    // Taking off a listener that was not added does nothing.
    producer->removeHyperlinkEventListener(first.get());
    producer->fireHyperlinkUpdate(event(cHyperlinkEventType::ENTERED));
    EXPECT_TRUE(log.empty());
}

TEST_F(HyperlinkEventsTest, AListenerAddedTwiceHearsOnceInTheOrderOfAdding)
{
    producer->addHyperlinkEventListener(first.get());
    producer->addHyperlinkEventListener(second.get());
    // The second adding neither doubles the listener nor moves it behind the other one.
    producer->addHyperlinkEventListener(first.get());
    producer->addHyperlinkEventListener(nullptr);
    producer->fireHyperlinkUpdate(event(cHyperlinkEventType::ENTERED));
    // A null event reaches nobody, so the log keeps its two lines.
    producer->fireHyperlinkUpdate(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first entered", "second entered"}));
}

TEST_F(HyperlinkEventsTest, TheFirstRefusalOrKeepingOrReplacementEndsTheWalk)
{
    producer->addHyperlinkEventListener(first.get());
    producer->addHyperlinkEventListener(second.get());
    first->vetoes = true;
    first->opens = false;
    first->replacement = uri("http://replacement/");
    // The first listener now gives a deciding answer to all three questions, so the second is not
    // asked and its name is missing from the log.
    EXPECT_TRUE(producer->fireVetoableHyperlinkUpdate(event(cHyperlinkEventType::ACTIVATED)));
    EXPECT_FALSE(producer->fireCanOpenExternally(uri("http://a/")));
    EXPECT_EQ(producer->fireGetReplacementURI(uri("http://a/")), first->replacement.get());
    EXPECT_EQ(log, (std::vector<std::string>{"first veto? activated", "first external?", "first replacement?"}));
    log.clear();
    first->vetoes = false;
    first->opens = true;
    first->replacement = nullptr;
    second->replacement = uri("http://second/");
    // The first listener now decides nothing, so both are asked each time, and the replacement
    // comes from the second.
    EXPECT_FALSE(producer->fireVetoableHyperlinkUpdate(event(cHyperlinkEventType::EXITING)));
    EXPECT_TRUE(producer->fireCanOpenExternally(uri("http://a/")));
    EXPECT_EQ(producer->fireGetReplacementURI(uri("http://a/")), second->replacement.get());
    EXPECT_EQ(log, (std::vector<std::string>{"first veto? exiting", "second veto? exiting", "first external?",
                                             "second external?", "first replacement?", "second replacement?"}));
}

TEST_F(HyperlinkEventsTest, ADestroyedListenerIsNoLongerToldAndNotDeliveringToAllAsksTheAccepting)
{
    producer->addHyperlinkEventListener(first.get());
    producer->addHyperlinkEventListener(second.get());
    second = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool(); // its last reference goes
    // The producer does not keep its listeners alive: after the second one's last reference went,
    // just the first is told.
    producer->fireHyperlinkUpdate(event(cHyperlinkEventType::EXITED));
    EXPECT_EQ(log, (std::vector<std::string>{"first exited"}));
    log.clear();
    EXPECT_TRUE(producer->isDeliveringToAll());
    producer->setDeliveringToAll(false);
    // With delivery to all switched off, listeners that do not accept are passed over. The first
    // one's accepts is still false here, so just the next update, after it is set, is logged.
    producer->fireHyperlinkUpdate(event(cHyperlinkEventType::EXITED));
    first->accepts = true;
    producer->fireHyperlinkUpdate(event(cHyperlinkEventType::EXITED));
    EXPECT_EQ(log, (std::vector<std::string>{"first exited"}));
}

} // namespace
} // namespace hyperlinkEventsTest

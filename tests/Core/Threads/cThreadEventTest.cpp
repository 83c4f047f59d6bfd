/*
 * Checks the thread event types, the event that carries one, and the way a producer hands such an
 * event to its listeners. Types are looked up by their text in a shared list that grows when a new
 * name is created. The dispatch tests call fireThreadEvent directly, so the listeners run inside
 * that call and the log can be compared straight afterwards. One producer and one event serve
 * several firings in a row, and each step starts from the listener list the previous step left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Threads/cThreadEvent.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Thread.h"

using namespace zebCore;
using zebTypes::tPointer;

namespace {

class cProducer : public cThreadEventProducer
{
};

class cLoggingListener : public cThreadEventListener
{
public:
    cLoggingListener(std::vector<std::string>* log, std::string tag)
        : cThreadEventListener(true)
        , mLog(log)
        , mTag(std::move(tag))
    {
    }
    // Logs before running the callback, so a listener that removes itself is still on record for
    // this event.
    void threadEventOccurred(cThreadEvent* event) override
    {
        mLog->push_back(mTag);
        if (mOnEvent)
            mOnEvent();
    }
    std::vector<std::string>* mLog;
    std::string mTag;
    std::function<void()> mOnEvent;
};

} // namespace

TEST(ThreadEventTypeTest, ThreadEndIsTheFirstConstantAndFoundByNameIgnoringCase)
{
    const cThreadEventType* end = cThreadEventType::THREAD_END.get();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(cThreadEventType::getValues()->get(0), end);
    EXPECT_TRUE(end->toString().equals("thread end"));
    // The field is found by its identifier, with an underscore, whereas valueOf below goes by the
    // constant's text, with a space. That is why THREAD_END names the field but finds nothing as a
    // value.
    const cField* field = cThreadEventType::ZEB_CLASS->getField("THREAD_END");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getObject(), static_cast<const cObject*>(end));

    struct Case
    {
        const char* name;
        bool found;
    };
    const Case cases[] = {{"thread end", true}, {"THREAD END", true}, {"Thread End", true},
                          {"thread_end", false}, {"THREAD_END", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(cThreadEventType::valueOf(c.name), c.found ? end : nullptr) << c.name;
}

TEST(ThreadEventTypeTest, CreateMakesANewConstantOnlyForANewName)
{
    // The comparison ignores case, so this counts as the existing name and no constant is made.
    EXPECT_EQ(cThreadEventType::create("Thread End"), nullptr);
    const int before = cThreadEventType::getValues()->getCount();
    const cThreadEventType* made = cThreadEventType::create("thread suspended");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(cThreadEventType::getValues()->getCount(), before + 1);
    // New constants are appended, so the old count is the index of the new one: with one constant
    // before, it lands at index 1 and the count becomes 2.
    EXPECT_EQ(cThreadEventType::getValues()->get(before), made);
    EXPECT_EQ(cThreadEventType::valueOf("THREAD SUSPENDED"), made);
    EXPECT_EQ(cThreadEventType::create("thread suspended"), nullptr);
    // Drops the pool's reference, so the lookup that follows succeeds only if something else holds
    // the constant.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(cThreadEventType::valueOf("thread suspended"), made); // kept by the values list
}

TEST(ThreadEventTest, CarriesItsSourceAndType)
{
    tPointer<cProducer> producer(new cProducer());
    tPointer<cThreadEvent> event(new cThreadEvent(producer, cThreadEventType::THREAD_END.get()));
    EXPECT_EQ(event->getSource(), static_cast<cEventProducer*>(producer.get()));
    EXPECT_EQ(event->getType(), cThreadEventType::THREAD_END.get());
    EXPECT_TRUE(event->isInstanceOf(cEvent::ZEB_CLASS));
}

TEST(ThreadEventProducerTest, DispatchWalksTheListenersPresentWhenItBegan)
{
    std::vector<std::string> log;
    cLoggingListener a(&log, "a");
    cLoggingListener b(&log, "b");
    cLoggingListener c(&log, "c");
    cLoggingListener late(&log, "late");
    tPointer<cProducer> producer(new cProducer());
    tPointer<cThreadEvent> event(new cThreadEvent(producer, cThreadEventType::THREAD_END.get()));

    producer->fireThreadEvent(event); // no list yet: nothing happens
    EXPECT_TRUE(log.empty());

    for (auto* l : {&a, &b, &c})
        producer->addThreadEventListener(l);
    // A listener added during the walk is not called in it.
    a.mOnEvent = [&] { producer->addThreadEventListener(&late); };
    producer->fireThreadEvent(event);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    // One that removes itself: every other listener of the walk still hears the event.
    log.clear();
    // The walk does not skip b when a leaves, unlike a walk by position over the live list.
    // Afterwards the list is b, c, late.
    a.mOnEvent = [&] { producer->removeThreadEventListener(&a); };
    producer->fireThreadEvent(event);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "late"}));

    // One removed by an earlier listener during the walk is not told.
    log.clear();
    // Here c was present when the walk began but is gone before its turn, and it is passed over.
    // So the walk follows the listeners it started with and also respects removals made on the
    // way.
    b.mOnEvent = [&] { producer->removeThreadEventListener(&c); };
    producer->fireThreadEvent(event);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late"}));
    // Adding c again puts it at the end, behind late, and not back in its old place.
    producer->addThreadEventListener(&c);
    // Without this b would remove c again during the last firing, and c would be missing from the
    // log.
    b.mOnEvent = nullptr;

    log.clear();
    producer->fireThreadEvent(event);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late", "c"}));
}

TEST(ThreadEventProducerTest, ADestroyedListenerIsDropped)
{
    std::vector<std::string> log;
    tPointer<cProducer> producer(new cProducer());
    {
        // Lives only to the end of this block and is not removed by hand, so the empty list
        // afterwards shows that its destruction took it out of the producer.
        cLoggingListener gone(&log, "gone");
        producer->addThreadEventListener(&gone);
        EXPECT_TRUE(producer->hasThreadEventListeners());
    }
    EXPECT_FALSE(producer->hasThreadEventListeners());
    tPointer<cThreadEvent> event(new cThreadEvent(producer, cThreadEventType::THREAD_END.get()));
    // Firing once more confirms that the producer no longer tries to call the destroyed listener.
    producer->fireThreadEvent(event);
    EXPECT_TRUE(log.empty());
}

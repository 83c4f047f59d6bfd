// The mirrored string, boolean and number: their payloads, what a received value does to the
// local one (and that it does not go back), and the messages they refuse.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Core/Objects/cDataType.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cNumberIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Networking/support/NetworkingTestSupport.h"

using zebCore::cBoolean;
using zebCore::cDataType;
using zebCore::cNumber;
using zebCore::cString;
using zebIO::cBooleanIPCObject;
using zebIO::cInterProcessCommunicationController;
using zebIO::cInterProcessCommunicationData;
using zebIO::cNumberIPCObject;
using zebIO::cStringIPCObject;
using networkingTest::cLoopbackHandler;
using networkingTest::messageOf;
using zebTypes::tPointer;

namespace mirroredValuesTest {

using Bytes = std::vector<unsigned char>;

// Counts the value changes its producer fires.
class cChangeCounter : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent*) override { ++count; }
    int count = 0;
};

// The controller works over a loopback handler, so no endpoint is involved. What the objects send
// is collected in handler->sent, and receive() plays the other program by handing a message
// straight to the controller.
class MirroredValuesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        handler = new cLoopbackHandler();
        controller = new cInterProcessCommunicationController(handler.get());
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, as the controller was built on the handler. The
        // pool is recycled only after both have been let go.
        controller = nullptr;
        handler = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    void add(zebIO::cInterProcessCommunicationObject* object, const char* name)
    {
        const cString text(name);
        controller->addObject(object, &text);
    }
    // Returns what dispatch answers: -1 for a refused message, otherwise the object's own result,
    // which is 1 for a string and the value held for a boolean or number. The temporary pointer
    // holds the message for the length of the call.
    int receive(const char* name, const cDataType* type, Bytes payload)
    {
        return controller->dispatch(tPointer<cInterProcessCommunicationData>(messageOf(name, type, std::move(payload))));
    }

    tPointer<cLoopbackHandler> handler;
    tPointer<cInterProcessCommunicationController> controller;
};

TEST_F(MirroredValuesTest, AStringTravelsAsItsUnitsAndAZeroUnit)
{
    tPointer<cString> value(new cString("abc"));
    tPointer<cStringIPCObject> object(new cStringIPCObject(value.get()));
    add(object.get(), "kestrinProgressString");
    // An explicit send transmits the current value although nothing has changed.
    object->send();
    ASSERT_EQ(handler->sent.size(), 1u);
    EXPECT_EQ(handler->sent[0]->getDataType(), cDataType::STRING_DATA_TYPE);
    EXPECT_FALSE(handler->sent[0]->getExpectsReply()->get());
    // Two bytes to a unit, the low byte first, and a closing 0 unit: three letters give 8 bytes.
    const Bytes abc = {'a', 0, 'b', 0, 'c', 0, 0, 0};
    EXPECT_EQ(handler->lastPayload(), abc);
    value->set(cString(""));
    // The set alone caused this second message. The object listens to its value, so no call of
    // send() is needed.
    ASSERT_EQ(handler->sent.size(), 2u);
    EXPECT_EQ(handler->lastPayload(), (Bytes{0, 0}));
    // A null string changes nothing and still sends.
    object->setValue(nullptr);
    EXPECT_EQ(object->getValue(), value.get());
    EXPECT_EQ(handler->sent.size(), 3u);
}

TEST_F(MirroredValuesTest, AReceivedStringIsSetAndNotSentBack)
{
    tPointer<cString> value(new cString("old"));
    tPointer<cStringIPCObject> object(new cStringIPCObject(value.get()));
    add(object.get(), "kestrinErrorMessage");
    tPointer<cChangeCounter> counter(new cChangeCounter());
    // The counter listens to the same value as the mirrored object, so it shows that a received
    // text reaches other listeners as an ordinary change, fired once.
    value->addPropertyChangeListener(counter.get());
    EXPECT_EQ(receive("kestrinErrorMessage", cDataType::STRING_DATA_TYPE, {'h', 0, 'i', 0, 0, 0}), 1);
    EXPECT_EQ(value->toStdString(), "hi");
    EXPECT_EQ(counter->count, 1);
    // Without a 0 unit the text ends with the payload; an odd last byte is no unit.
    EXPECT_EQ(receive("kestrinErrorMessage", cDataType::STRING_DATA_TYPE, {'x', 0, 'y', 0, 'z'}), 1);
    EXPECT_EQ(value->toStdString(), "xy");
    // Both texts changed the local value, and a local change normally sends. Here nothing may go
    // out, or two programs would pass the same value back and forth without end.
    EXPECT_TRUE(handler->sent.empty());
    // The counter is declared after the value and so is let go first; the value should no longer
    // refer to it by then.
    value->removePropertyChangeListener(counter.get());
}

TEST_F(MirroredValuesTest, ABooleanChangeSendsOneByte)
{
    tPointer<cBoolean> value(new cBoolean(false));
    tPointer<cBooleanIPCObject> object(new cBooleanIPCObject(value.get()));
    add(object.get(), "cancelInstallation");
    // No send() here either: the change from false to true is what sends the byte.
    value->set(true);
    ASSERT_EQ(handler->sent.size(), 1u);
    EXPECT_EQ(handler->sent[0]->getDataType(), cDataType::BOOLEAN_DATA_TYPE);
    EXPECT_EQ(handler->lastPayload(), Bytes{1});
    value->set(true); // no change, nothing sent
    EXPECT_EQ(handler->sent.size(), 1u);
    // Without a value nothing is sent.
    tPointer<cBooleanIPCObject> empty(new cBooleanIPCObject());
    // Registering the object gives it a handler and a name, so the missing value is the one reason
    // left for sending nothing.
    add(empty.get(), "showProgress");
    empty->send();
    EXPECT_EQ(handler->sent.size(), 1u);
}

TEST_F(MirroredValuesTest, AReceivedBooleanAnswersTheValueItHolds)
{
    tPointer<cBoolean> value(new cBoolean(true));
    tPointer<cBooleanIPCObject> object(new cBooleanIPCObject(value.get()));
    add(object.get(), "running");
    tPointer<cChangeCounter> counter(new cChangeCounter());
    value->addPropertyChangeListener(counter.get());
    // The answer is the value held after the message, 1 for true. It does not tell whether
    // anything changed, which is why the counter is checked beside it.
    EXPECT_EQ(receive("running", cDataType::BOOLEAN_DATA_TYPE, {1}), 1);
    EXPECT_EQ(counter->count, 0); // equal: no change
    // 0 means that false was received and accepted; a refusal would be -1.
    EXPECT_EQ(receive("running", cDataType::BOOLEAN_DATA_TYPE, {0}), 0);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(value->get());
    EXPECT_TRUE(handler->sent.empty());
    value->removePropertyChangeListener(counter.get());
}

// One object of each kind is registered, plus one without a value. Every message below misses in a
// single point, and each must be answered with -1 and leave the values alone.
TEST_F(MirroredValuesTest, MessagesThatAreNotTheObjectsAreRefused)
{
    tPointer<cBoolean> flag(new cBoolean(false));
    tPointer<cBooleanIPCObject> boolean(new cBooleanIPCObject(flag.get()));
    add(boolean.get(), "running");
    tPointer<cNumberIPCObject<int>> number(new cNumberIPCObject<int>(new cNumber<int>(5), cDataType::INT32_DATA_TYPE));
    add(number.get(), "kestrinProgress");
    tPointer<cStringIPCObject> text(new cStringIPCObject(new cString("t")));
    add(text.get(), "commandLineString");
    tPointer<cBooleanIPCObject> valueless(new cBooleanIPCObject());
    add(valueless.get(), "showProgress");
    struct Case
    {
        const char* name;
        const cDataType* type;
        Bytes payload;
    };
    // The data type has to be the object's own: INT_DATA_TYPE is refused for a number registered
    // with INT32_DATA_TYPE, even with four bytes of payload. With the right type, three bytes are
    // still too few for the number.
    const Case cases[] = {
        {"Running", cDataType::BOOLEAN_DATA_TYPE, {1}},         // names are exact
        {"running", cDataType::INT32_DATA_TYPE, {1}},           // another data type
        {"running", nullptr, {1}},                              // none
        {"running", cDataType::BOOLEAN_DATA_TYPE, {}},          // no byte to read
        {"kestrinProgress", cDataType::INT_DATA_TYPE, {1, 0, 0, 0}},
        {"kestrinProgress", cDataType::INT32_DATA_TYPE, {1, 0, 0}},
        {"commandLineString", cDataType::BOOLEAN_DATA_TYPE, {'a', 0}},
        {"showProgress", cDataType::BOOLEAN_DATA_TYPE, {1}},   // no value
    };
    for (const Case& c : cases)
        EXPECT_EQ(receive(c.name, c.type, c.payload), -1) << c.name;
    // The starting values are still there, so a refused message is not applied in part: a payload
    // of 1 for "running" would otherwise have turned the flag to true.
    EXPECT_FALSE(flag->get());
    EXPECT_EQ(number->getValue()->get(), 5);
    EXPECT_EQ(text->getValue()->toStdString(), "t");
}

TEST_F(MirroredValuesTest, ANumberTravelsAsFourBytes)
{
    tPointer<cNumber<int>> value(new cNumber<int>(0));
    tPointer<cNumberIPCObject<int>> object(new cNumberIPCObject<int>(value.get(), cDataType::INT32_DATA_TYPE));
    add(object.get(), "kestrinMaxProgress");
    value->set(-123456);
    ASSERT_EQ(handler->sent.size(), 1u);
    EXPECT_EQ(handler->sent[0]->getDataType(), cDataType::INT32_DATA_TYPE);
    Bytes expected(4);
    // The expected bytes are copied from an int32 in memory, so the test follows the byte order of
    // the machine it runs on. The negative number shows that the sign travels too.
    const std::int32_t v = -123456;
    std::memcpy(expected.data(), &v, 4);
    EXPECT_EQ(handler->lastPayload(), expected);
    const std::int32_t received = 77;
    Bytes payload(4);
    std::memcpy(payload.data(), &received, 4);
    // For a number the answer is the number itself, here 77.
    EXPECT_EQ(receive("kestrinMaxProgress", cDataType::INT32_DATA_TYPE, payload), 77);
    EXPECT_EQ(value->get(), 77);
    // Still the one message from the local set; the received 77 was not sent back.
    EXPECT_EQ(handler->sent.size(), 1u);
}

TEST_F(MirroredValuesTest, AnObjectWithoutHandlerSendsNothingAndARemovedOneNoLongerReceives)
{
    tPointer<cBoolean> value(new cBoolean(false));
    tPointer<cBooleanIPCObject> loose(new cBooleanIPCObject(value.get()));
    value->set(true); // not registered: no handler
    EXPECT_TRUE(handler->sent.empty());
    // Registration connects the object from now on; the change made before it is not sent
    // afterwards.
    add(loose.get(), "lessonInstalledFlag");
    const cString name("lessonInstalledFlag");
    // Removing hands back the object that was registered under the name. A second removal finds
    // nothing and gives null.
    EXPECT_EQ(controller->removeObject(&name), loose.get());
    EXPECT_EQ(controller->removeObject(&name), nullptr);
    EXPECT_EQ(receive("lessonInstalledFlag", cDataType::BOOLEAN_DATA_TYPE, {0}), -1);
    value->set(false); // it keeps its handler and name: it still sends
    // This also proves that the refused message left the value at true: had it set false, the set
    // above would have been no change and nothing would have been sent.
    EXPECT_EQ(handler->sent.size(), 1u);
}

// A name leads to one object for receiving. Adding a second under the same name replaces the first
// there, without an error.
TEST_F(MirroredValuesTest, TheLaterOfTwoObjectsOfANameReceives)
{
    tPointer<cBoolean> first(new cBoolean(false));
    tPointer<cBoolean> second(new cBoolean(false));
    tPointer<cBooleanIPCObject> a(new cBooleanIPCObject(first.get()));
    tPointer<cBooleanIPCObject> b(new cBooleanIPCObject(second.get()));
    add(a.get(), "running");
    add(b.get(), "running");
    const cString empty("");
    tPointer<cBooleanIPCObject> unnamed(new cBooleanIPCObject(new cBoolean(false)));
    controller->addObject(unnamed.get(), &empty);
    // A null handler shows that addObject did not connect this object, so its changes would have
    // nowhere to go.
    EXPECT_EQ(unnamed->getHandler(), nullptr);
    // The message goes to the object added last. It answers 1 for its new value, and the first
    // value stays false, so a message is not shared out among objects of the same name.
    EXPECT_EQ(receive("running", cDataType::BOOLEAN_DATA_TYPE, {1}), 1);
    EXPECT_FALSE(first->get());
    EXPECT_TRUE(second->get());
}

} // namespace mirroredValuesTest

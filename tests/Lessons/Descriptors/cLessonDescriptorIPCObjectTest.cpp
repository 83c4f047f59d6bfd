// The mirrored lesson descriptor: its records, a descriptor sent whole or not at all, what a
// received payload sets and keeps, and payloads from the other program that are malformed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/support/NetworkingTestSupport.h"

using zebCore::cBuffer;
using zebCore::cString;
using zebLessons::cLessonDescriptor;
using zebLessons::cLessonDescriptorIPCObject;
using networkingTest::cLoopbackHandler;
using zebTypes::tPointer;

namespace lessonDescriptorIPCTest {

using Bytes = std::vector<unsigned char>;

// Appends one record: a four-byte length in the byte order of the machine, the bytes of the text
// and a closing zero. The length counts the zero but not its own four bytes, so "name" gives the
// length 5 and nine bytes in all.
void record(Bytes& b, const std::string& text)
{
    const std::int32_t length = static_cast<std::int32_t>(text.size()) + 1;
    const auto* p = reinterpret_cast<const unsigned char*>(&length);
    b.insert(b.end(), p, p + 4);
    b.insert(b.end(), text.begin(), text.end());
    b.push_back(0);
}

// Keys and values are encoded alike, so a field is simply two texts in a row: the key, then its
// value.
Bytes records(std::initializer_list<std::string> texts)
{
    Bytes b;
    for (const std::string& t : texts)
        record(b, t);
    return b;
}

// The result is a raw new object that callers put into a tPointer. An empty vector gives the size
// 0 and a data pointer that may be null.
cBuffer<unsigned char>* bufferOf(const Bytes& bytes)
{
    return new cBuffer<unsigned char>(const_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), true);
}

// Sets the four members without which nothing is sent: name, url, identifier and version.
// Description and target stay unset for a null argument, while "" sets an empty string, which is a
// different case in the tests below.
cLessonDescriptor* descriptor(const char* description, const char* target)
{
    auto* d = new cLessonDescriptor();
    d->setName(new cString("Heart"));
    d->setURL(new zebIO::cURI(cString("index.html")));
    d->setIdentifier(new cString("a.b.c"));
    d->setVersion(new zebCore::cVersion(cString("1.2"), zebCore::cStringBase(".")));
    if (description != nullptr)
        d->setDescription(new cString(description));
    if (target != nullptr)
        d->setTarget(new cString(target));
    return d;
}

// Keeps a missing string apart from an empty one and lets a comparison fail with a readable value
// instead of dereferencing null.
std::string text(const cString* s)
{
    return s == nullptr ? "(null)" : s->toStdString();
}

class LessonDescriptorIPCTest : public ::testing::Test
{
protected:
    // The handler has to exist first, because the controller is constructed on its raw pointer.
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        handler = new cLoopbackHandler();
        controller = new zebIO::cInterProcessCommunicationController(handler.get());
    }
    // Lets go in the reverse order of SetUp, so that the controller is released before the handler
    // it was built on, and the pool is recycled after both.
    void TearDown() override
    {
        controller = nullptr;
        handler = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Registers the object under the name that an incoming message must carry for dispatch to
    // reach it.
    cLessonDescriptorIPCObject* registered(cLessonDescriptor* d)
    {
        auto* object = new cLessonDescriptorIPCObject(d);
        const cString name("installedLessonDescriptor");
        controller->addObject(object, &name);
        return object;
    }

    tPointer<cLessonDescriptorIPCObject> object;
    tPointer<cLoopbackHandler> handler;
    tPointer<zebIO::cInterProcessCommunicationController> controller;
};

TEST_F(LessonDescriptorIPCTest, TheRecordsInTheirOrder)
{
    object = registered(descriptor("About", "main"));
    object->send();
    ASSERT_EQ(handler->sent.size(), 1u);
    EXPECT_EQ(handler->sent[0]->getDataType(), nullptr);
    // Keys alternate with values, and the order is fixed: name, description, url, target,
    // identifier, version. The comparison is byte for byte, so a changed order fails too.
    EXPECT_EQ(handler->lastPayload(), records({"name", "Heart", "description", "About", "url", "index.html", "target",
                                               "main", "identifier", "a.b.c", "version", "1.2"}));
    // An empty description and no target are left out.
    object->setLessonDescriptor(descriptor("", nullptr));
    // There is no call of send() here: setting a descriptor sends it by itself, and this is the
    // second message.
    EXPECT_EQ(handler->lastPayload(),
              records({"name", "Heart", "url", "index.html", "identifier", "a.b.c", "version", "1.2"}));
    // The descriptor held already is sent again.
    object->setLessonDescriptor(object->getLessonDescriptor());
    // One message from send() and one from each of the two setters. A setter that returned early
    // for an unchanged pointer would leave this at 2.
    EXPECT_EQ(handler->sent.size(), 3u);
}

// Five attempts are made, one with no descriptor and four with one required member missing, and
// none may reach the handler.
TEST_F(LessonDescriptorIPCTest, ADescriptorIsSentWholeOrNotAtAll)
{
    object = registered(nullptr);
    object->send();
    for (const zebCore::cProperty* missing : {cLessonDescriptor::NAME_PROPERTY, cLessonDescriptor::URL_PROPERTY,
                                              cLessonDescriptor::IDENTIFIER_PROPERTY,
                                              cLessonDescriptor::VERSION_PROPERTY}) {
        // A fresh descriptor in each round means that exactly one required member is missing. The
        // absent description and target cannot be the cause, since the test above sends without
        // them.
        tPointer<cLessonDescriptor> d(descriptor(nullptr, nullptr));
        d->setPropertyValue(missing, nullptr);
        object->setLessonDescriptor(d.get());
    }
    EXPECT_TRUE(handler->sent.empty());
}

TEST_F(LessonDescriptorIPCTest, AReceivedPayloadSetsWhatItNamesAndKeepsTheRest)
{
    tPointer<cLessonDescriptor> held(descriptor("kept", nullptr));
    // The addresses are taken before the dispatch, to show later that the values were changed
    // inside the objects held and that these were not replaced.
    cString* name = held->getName();
    zebIO::cURI* url = held->getURL();
    object = registered(held.get());
    // The order differs from the one used in sending, so the reading must go by key and not by
    // position. An unused key, isUpdate, stands in the middle and must not stop the fields after
    // it.
    tPointer<cBuffer<unsigned char>> payload(bufferOf(records(
        {"name", "Lungs", "url", "x/y.html", "target", "side", "isUpdate", "true", "identifier", "d.e.f", "version", "3.4.5",
         "description", ""})));
    tPointer<zebIO::cInterProcessCommunicationData> message(new zebIO::cInterProcessCommunicationData());
    message->setName(new cString("installedLessonDescriptor"));
    message->setData(payload.get());
    EXPECT_EQ(controller->dispatch(message.get()), 1);
    EXPECT_EQ(held->getName(), name); // set into the string held
    EXPECT_EQ(text(held->getName()), "Lungs");
    EXPECT_EQ(held->getURL(), url);
    EXPECT_EQ(held->getURL()->toString().toStdString(), "x/y.html");
    EXPECT_EQ(text(held->getTarget()), "side");
    EXPECT_EQ(text(held->getIdentifier()), "d.e.f");
    EXPECT_EQ(held->getVersion()->toString().toStdString(), "3.4.5");
    // The payload does carry a description, but an empty one, and that leaves the old text in
    // place.
    EXPECT_EQ(text(held->getDescription()), "kept");
    // The payload says "true", yet the flag stays false: this key is not taken over from a
    // message.
    EXPECT_FALSE(held->getIsUpdate()->get());
    // Receiving must not send in turn, or an update would echo back to the program it came from.
    EXPECT_TRUE(handler->sent.empty());
}

TEST_F(LessonDescriptorIPCTest, ASentDescriptorReadsBackEqual)
{
    // Both texts hold characters of several bytes in UTF-8: the description has 13 characters but
    // 14 bytes. A length counted in characters would cut them short.
    tPointer<cLessonDescriptor> sent(descriptor("Über das Herz", "main"));
    sent->getName()->set(cString("Herz · 心臓"));
    object = registered(sent.get());
    object->send();
    tPointer<cLessonDescriptor> received(new cLessonDescriptor());
    tPointer<cBuffer<unsigned char>> payload(bufferOf(handler->lastPayload()));
    cLessonDescriptorIPCObject::readDescriptor(payload.get(), received.get());
    // These are the six fields a payload carries.
    for (const zebCore::cProperty* p :
         {cLessonDescriptor::NAME_PROPERTY, cLessonDescriptor::DESCRIPTION_PROPERTY, cLessonDescriptor::URL_PROPERTY,
          cLessonDescriptor::TARGET_PROPERTY, cLessonDescriptor::IDENTIFIER_PROPERTY,
          cLessonDescriptor::VERSION_PROPERTY})
        EXPECT_EQ(received->getPropertyValue(p)->toString().toStdString(),
                  sent->getPropertyValue(p)->toString().toStdString());
}

TEST_F(LessonDescriptorIPCTest, MalformedPayloadsEndTheReadingAndSetNothingWrong)
{
    const Bytes good = records({"name", "A"});
    struct Case
    {
        const char* what;
        Bytes payload;
        const char* name; // what the name becomes
    };
    // Puts the bad bytes behind a complete name and value. Such cases expect "A", because what was
    // read before the damage remains set.
    auto with = [&](Bytes tail) {
        Bytes b = good;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    // Writes a length without regard to the bytes that follow, which record() cannot do.
    auto lengthThen = [](std::int32_t length, Bytes rest) {
        Bytes b(4);
        std::memcpy(b.data(), &length, 4);
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    };
    // Cases expecting "old" never complete a pair. The lone key is a whole record, but without a
    // value it must not empty the name either.
    const Case cases[] = {
        // One to four trailing bytes hold no record: the reading ends.
        {"one trailing byte", with({7}), "A"},
        {"four trailing bytes", with({1, 0, 0, 0}), "A"},
        {"a length past the end", with(lengthThen(1000, {'n', 'a', 'm', 'e', 0})), "A"},
        {"a negative length", with(lengthThen(-3, {'x', 'y', 'z', 0, 0})), "A"},
        {"a zero length", lengthThen(0, {'n', 'a', 'm', 'e', 0}), "old"},
        {"a key without value", records({"name"}), "old"},
        {"empty", {}, "old"},
    };
    for (const Case& c : cases) {
        tPointer<cLessonDescriptor> d(new cLessonDescriptor());
        d->setName(new cString("old"));
        tPointer<cBuffer<unsigned char>> payload(bufferOf(c.payload));
        cLessonDescriptorIPCObject::readDescriptor(payload.get(), d.get());
        EXPECT_EQ(text(d->getName()), c.name) << c.what;
    }
}

TEST_F(LessonDescriptorIPCTest, RecordHelpers)
{
    tPointer<cBuffer<unsigned char>> buffer(new cBuffer<unsigned char>(0));
    // Four bytes of length, two of text and the zero make 7, which is the offset of the next
    // record. The empty text takes 4 + 1 = 5, hence the size of 12 below.
    EXPECT_EQ(cLessonDescriptorIPCObject::writeString(buffer.get(), 0, cString("ab")), 7);
    EXPECT_EQ(cLessonDescriptorIPCObject::writeString(buffer.get(), 7, cString("")), 5);
    // A null buffer or a negative offset writes nothing and returns 0, so the size stays at 12.
    EXPECT_EQ(cLessonDescriptorIPCObject::writeString(nullptr, 0, cString("x")), 0);
    EXPECT_EQ(cLessonDescriptorIPCObject::writeString(buffer.get(), -1, cString("x")), 0);
    EXPECT_EQ(buffer->getSize(), 12);
    int offset = 0;
    EXPECT_EQ(cLessonDescriptorIPCObject::readString(buffer.get(), offset).toStdString(), "ab");
    EXPECT_EQ(offset, 7);
    EXPECT_EQ(cLessonDescriptorIPCObject::readString(buffer.get(), offset).toStdString(), "");
    EXPECT_EQ(offset, 12);
    // At the end the reader also returns "", as it did for the empty record. Only the offset tells
    // them apart: it moved from 7 to 12 there and stands still here.
    EXPECT_EQ(cLessonDescriptorIPCObject::readString(buffer.get(), offset).toStdString(), "");
    EXPECT_EQ(offset, 12);
    // Without a descriptor the object answers -1.
    object = registered(nullptr);
    EXPECT_EQ(object->receive(nullptr), -1);
}

} // namespace lessonDescriptorIPCTest

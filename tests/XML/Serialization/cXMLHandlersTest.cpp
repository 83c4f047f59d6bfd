/*
 * Tests how cXMLDeserializer and cXMLSerializer choose among registered handlers, by document, by
 * name or by class, and that an input stream is closed after reading. Small handlers take part as
 * probes: they accept one root element or write a fixed text, and count their calls in static
 * members because the tests keep no pointer to them. Registrations are static as well, so each
 * test checks the unregistered behaviour first and registers afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Collections/cArrayList.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;
using zebCore::cString;

namespace zebXMLHandlersTest {

// Reads documents whose root is "Mine"; the returned list is empty.
class cMineReader : public cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cMineReader)
    cMineReader()
        : cXMLDeserializerHandler(zebCore::cStringBase("vnd.test.mine"))
    {
    }
    bool accepts(cDOMDocument* document) override
    {
        // A document without a root element is turned down and not dereferenced. The name
        // comparison is what keeps this handler away from other documents, even when it is asked
        // for by name.
        zebTypes::tPointer<cDOMNode> root(document->getDocumentElement());
        return root && root->getNodeName() == "Mine";
    }
    using cXMLDeserializerHandler::deserialize;
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer*, cDOMDocument*, const bool&,
                                                     cString* certificate) override
    {
        ++reads;
        // An empty list is still a successful read; only null would mean failure.
        return new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    }
    // The derived reader shares this counter, so it shows how many reads took place but not which
    // of the two classes did them.
    static inline int reads = 0;
};

// Also accepts "Mine", registered after the first: never chosen by document.
class cSecondReader : public cMineReader
{
public:
    // Inherits the name and the accepts check, so only the order of registration separates it from
    // its base class.
    ZEB_DECLARE_CLASS(cSecondReader)
};

// A named writer that writes a fixed text.
class cFixedWriter : public cXMLSerializerHandler
{
public:
    ZEB_DECLARE_CLASS(cFixedWriter)
    cFixedWriter()
        : cXMLSerializerHandler(zebCore::cStringBase("vnd.test.fixed"))
    {
    }
    bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                   const zebIO::cTextEncodingType*, const cString&) override
    {
        const unsigned char text[] = "fixed";
        // Writes the five letters without the terminating zero that the array also holds.
        stream->write(text, 5);
        lastCount = objects->size();
        return true;
    }
    static inline int lastCount = 0;
};

// Counts its closes.
class cClosingStream : public zebIO::cBufferInputStream
{
public:
    explicit cClosingStream(const std::string& text)
        : cBufferInputStream(new zebCore::cBuffer<unsigned char>(reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())),
                                                                  static_cast<int>(text.size()), true))
    {
    }
    // Counts the call and does not pass it on to the base class, so a second close would show up
    // as 2.
    void close() override { ++closes; }
    int closes = 0;
};

} // namespace zebXMLHandlersTest

ZEB_DEFINE_CLASS(zebXMLHandlersTest::cMineReader, ZEB_FACTORY(zebXMLHandlersTest::cMineReader), zebXML::cXMLDeserializerHandler)
ZEB_DEFINE_CLASS(zebXMLHandlersTest::cSecondReader, ZEB_FACTORY(zebXMLHandlersTest::cSecondReader),
                 zebXMLHandlersTest::cMineReader)
ZEB_DEFINE_CLASS(zebXMLHandlersTest::cFixedWriter, ZEB_FACTORY(zebXMLHandlersTest::cFixedWriter), zebXML::cXMLSerializerHandler)

using namespace zebXMLHandlersTest;

class XMLHandlersTest : public xmlTest::PoolFixture
{
};

TEST_F(XMLHandlersTest, DeserializerHandlerRegistry)
{
    // Must come before the registrations below, as it expects that nobody accepts the root Mine
    // yet.
    zebTypes::tPointer<cXMLDeserializer> first(new cXMLDeserializer(cString("<Mine/>")));
    EXPECT_FALSE(first->deserialize());
    EXPECT_EQ(first->getResults(), nullptr);

    EXPECT_FALSE(cXMLDeserializer::registerHandler(nullptr));
    // Null is turned down, while a second handler of the same class is accepted without complaint.
    EXPECT_TRUE(cXMLDeserializer::registerHandler(new cMineReader()));
    EXPECT_TRUE(cXMLDeserializer::registerHandler(new cMineReader()));
    EXPECT_TRUE(cXMLDeserializer::registerHandler(new cSecondReader()));

    // The counter runs on across reads, so the test compares against its earlier value. A rise of
    // exactly one shows that a single handler ran although several accept the document.
    const int before = cMineReader::reads;
    zebTypes::tPointer<cXMLDeserializer> read(new cXMLDeserializer(cString("<Mine/>")));
    ASSERT_TRUE(read->deserialize());
    EXPECT_EQ(read->getResults()->size(), 0);
    EXPECT_EQ(cMineReader::reads, before + 1);
    zebTypes::tPointer<cDOMDocument> found(xmlTest::parseText("<Mine/>"));
    zebTypes::tPointer<cXMLDeserializerHandler> chosen(cXMLDeserializer::findHandler(found.get()));
    // The class decides here, because the shared counter would look the same if the later reader
    // had been chosen.
    EXPECT_EQ(chosen->getClass(), cMineReader::ZEB_CLASS);

    // By name: case-sensitive, and the named handler must accept the document.
    EXPECT_TRUE(read->deserialize(cString("vnd.test.mine")));
    EXPECT_EQ(cXMLDeserializer::findHandler(cString("VND.TEST.MINE")), nullptr);
    zebTypes::tPointer<cXMLDeserializer> other(new cXMLDeserializer(cString("<SerializedObjects><String namespace='Core' value='x'/></SerializedObjects>")));
    // The handler exists but does not accept this root, so asking for it by name fails. The
    // failure leaves the deserializer usable: the next call succeeds, and an empty name works like
    // giving no name.
    EXPECT_FALSE(other->deserialize(cString("vnd.test.mine")));
    EXPECT_TRUE(other->deserialize());
    EXPECT_TRUE(other->deserialize(cString("")));
}

TEST_F(XMLHandlersTest, TheStreamReadIsClosed)
{
    auto* stream = new cClosingStream("<SerializedObjects><String namespace='Core' value='x'/></SerializedObjects>");
    zebTypes::tPointer<cXMLDeserializer> read(new cXMLDeserializer(stream));
    EXPECT_TRUE(read->deserialize());
    EXPECT_EQ(stream->closes, 1);
    // No handler accepts this root, and the stream still has to be closed exactly once.
    auto* unknown = new cClosingStream("<Unknown/>");
    zebTypes::tPointer<cXMLDeserializer> notRead(new cXMLDeserializer(unknown));
    EXPECT_FALSE(notRead->deserialize());
    EXPECT_EQ(unknown->closes, 1);
}

TEST_F(XMLHandlersTest, SerializerChoosesByClassOrName)
{
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> objects(new zebCore::cArrayList<zebIO::cNamedObject*>(0));
    // An instance made through the class descriptor has no output stream, so serialize must return
    // false until one is set.
    zebTypes::tPointer<cXMLSerializer> unattached(
        dynamic_cast<cXMLSerializer*>(cXMLSerializer::ZEB_CLASS->createInstance()));
    ASSERT_TRUE(unattached);
    EXPECT_FALSE(unattached->serialize(new cString("x"), zebCore::cStringBase("n")));

    zebTypes::tPointer<zebIO::cBufferOutputStream> stream(new zebIO::cBufferOutputStream());
    unattached->setOutputStream(stream.get());
    // With a stream in place, an empty list is still refused.
    EXPECT_FALSE(unattached->serialize(objects.get()));
    // A refused null leaves the previous encoding in force, which is UTF-8 by default.
    EXPECT_FALSE(unattached->setEncoding(nullptr));
    EXPECT_EQ(unattached->getEncoding(), zebIO::cTextEncodingType::ZEB_UTF_8.get());
    // Run before the registration below, so the name is still unknown. The next two calls choose
    // by class and fail as well, for the handler base class and for a class that is no handler at
    // all.
    EXPECT_FALSE(unattached->serialize(new cString("x"), cString("n"), cString("vnd.test.fixed")));
    EXPECT_FALSE(unattached->serialize(new cString("x"), cXMLSerializerHandler::ZEB_CLASS, zebCore::cStringBase("n")));
    EXPECT_FALSE(unattached->serialize(new cString("x"), cString::ZEB_CLASS, zebCore::cStringBase("n")));

    EXPECT_TRUE(cXMLSerializer::registerHandler(new cFixedWriter()));
    EXPECT_TRUE(cXMLSerializer::registerHandler(new cFixedWriter()));
    EXPECT_TRUE(unattached->serialize(new cString("x"), cString("n"), cString("vnd.test.fixed")));
    // The single object was wrapped in a list before it reached the handler, hence a count of one.
    EXPECT_EQ(cFixedWriter::lastCount, 1);
    // The text stands at the very start of the buffer, which also shows that the refused calls
    // above wrote nothing.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream->getBuffer()->getData()), 5), "fixed");
    // Here an empty name matches no handler and fails, unlike on the deserializer, where it means
    // the default choice.
    EXPECT_FALSE(unattached->serialize(new cString("x"), cString("n"), cString("")));
}

/*
 * Checks that objects written as SerializedObjects XML come back with the same class and content,
 * and pins down the text that is produced. The fixture's write turns named objects into text
 * through cXMLSerializer, and read turns text back into named objects through cXMLDeserializer, so
 * most tests are a trip through one or both. cSample supplies properties of different kinds, and
 * cSampleReader stands in for the normal reading of cSample once it is registered. Reader
 * registrations and the default error listener are static state shared between tests, so a test
 * that changes them puts them back before its assertions can return early.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Core/Values/cVersion.h"
#include "IO/Locations/cPath.h"
#include "IO/Locations/cURI.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"
#include "XML/Crypto/cCryptoTypes.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMWriter.h"
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"
#include "XML/Serialization/cSerializedObjectsXMLSerializerHandler.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"
#include "XML/support/Tools.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;
using zebCore::cString;

namespace zebXMLTest {

// A registered class with one property of each kind the format writes.
class cSample : public zebCore::cEventProducer
{
public:
    // Four of the properties travel through the mutable getter and setter. The kind goes through
    // the const pair instead, because its member points to a const object that cannot be handed
    // out as a plain cObject pointer.
    ZEB_DECLARE_CLASS(cSample)
    static const zebCore::cProperty* LABEL_PROPERTY;
    static const zebCore::cProperty* POSITION_PROPERTY;
    static const zebCore::cProperty* KIND_PROPERTY;
    static const zebCore::cProperty* ITEMS_PROPERTY;
    static const zebCore::cProperty* CHILD_PROPERTY;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == LABEL_PROPERTY)
            return label.get();
        if (property == POSITION_PROPERTY)
            return position.get();
        if (property == ITEMS_PROPERTY)
            return items.get();
        if (property == CHILD_PROPERTY)
            return child.get();
        // Properties unknown here, and KIND_PROPERTY too, fall through to the base class. A new
        // property therefore needs its own branch in both the getter and the setter.
        return zebCore::cEventProducer::getPropertyValue(property);
    }
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override
    {
        if (property == KIND_PROPERTY)
            return kind.get();
        return nullptr;
    }
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override
    {
        // The dynamic_cast turns a value of the wrong type into null, so setObjectProperty
        // receives either a matching object or null and never a mistyped pointer.
        if (property == LABEL_PROPERTY)
            return setObjectProperty(this, property, label, dynamic_cast<cString*>(value));
        if (property == POSITION_PROPERTY)
            return setObjectProperty(this, property, position, dynamic_cast<zebMath::cVector3<float>*>(value));
        if (property == ITEMS_PROPERTY)
            return setObjectProperty(this, property, items, dynamic_cast<zebCore::cArrayList<cString*>*>(value));
        if (property == CHILD_PROPERTY)
            return setObjectProperty(this, property, child, dynamic_cast<cSample*>(value));
        return false;
    }
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override
    {
        if (property != KIND_PROPERTY)
            return false;
        // A null value is accepted and stored like any other. The flag is raised after the
        // assignment whatever the cast gave, so it records that the setter ran and not that a kind
        // was found.
        kind = dynamic_cast<const cCryptoHashType*>(value);
        kindSet = true;
        return true;
    }

    zebTypes::tPointer<cString> label;
    zebTypes::tPointer<zebMath::cVector3<float>> position;
    zebTypes::tPointer<const cCryptoHashType> kind;
    zebTypes::tPointer<zebCore::cArrayList<cString*>> items;
    zebTypes::tPointer<cSample> child;
    // Tells a kind that was set to null from one that was never touched, as the pointer is null in
    // both cases. Code that assigns the kind member directly, as the fixture's sample does, leaves
    // this false.
    bool kindSet = false;
};

// Builds samples whose label starts with "built:" from their element's "value".
class cSampleReader : public cXMLObjectDeserializerHandler
{
public:
    // Takes the place of property by property reading: it looks at one attribute of the element
    // and ignores its children, so a label given as a child element has no effect on the result.
    ZEB_DECLARE_CLASS(cSampleReader)
    cObject* deserialize(cDOMNode* element, cString* certificate) override
    {
        auto* sample = new cSample();
        // The prefix marks who built the object. An element with property='p' gives the label
        // "built:p", which the normal reader would not produce.
        sample->label = new cString(cString("built:") + getAttributeValue(element, cString("property")));
        return sample;
    }
};

} // namespace zebXMLTest

// The definitions stand outside the namespace and use qualified names. The quoted property names
// are the ones that appear in the property attributes of the XML, so changing one here also
// changes what the tests must search for and feed in.
ZEB_DEFINE_CLASS(zebXMLTest::cSample, ZEB_FACTORY(zebXMLTest::cSample), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebXMLTest::cSample, LABEL_PROPERTY, "label", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebXMLTest::cSample, POSITION_PROPERTY, "position", zebMath::cVector3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebXMLTest::cSample, KIND_PROPERTY, "kind", zebXML::cCryptoHashType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebXMLTest::cSample, ITEMS_PROPERTY, "items", zebCore::cArrayList<zebCore::cString*>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebXMLTest::cSample, CHILD_PROPERTY, "child", zebXMLTest::cSample, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebXMLTest::cSampleReader, ZEB_FACTORY(zebXMLTest::cSampleReader), zebXML::cXMLObjectDeserializerHandler)

using zebXMLTest::cSample;
using Named = zebCore::cArrayList<zebIO::cNamedObject*>;

// The helpers are static and keep no state between calls; each write or read makes its own
// serializer or deserializer.
class SerializedObjectsTest : public xmlTest::PoolFixture
{
protected:
    static std::string write(Named* objects)
    {
        zebTypes::tPointer<zebIO::cBufferOutputStream> stream(new zebIO::cBufferOutputStream());
        zebTypes::tPointer<cXMLSerializer> serializer(new cXMLSerializer(stream.get()));
        // An EXPECT is used because the ASSERT macros return without a value and so do not compile
        // in a function that returns a string. After a failure the helper still returns whatever
        // reached the stream.
        EXPECT_TRUE(serializer->serialize(objects));
        zebCore::cBuffer<unsigned char>* bytes = stream->getBuffer();
        // The stream position after writing is taken as the length of the text. The explicit
        // length also means that no terminating zero is needed in the buffer.
        return std::string(reinterpret_cast<const char*>(bytes->getData()), static_cast<std::size_t>(stream->getPosition()));
    }
    static std::string write(zebCore::cObject* object, const char* name)
    {
        // Wraps a single object in a list of one, so that it takes the same path as a longer list.
        // An empty name is allowed and leaves the property attribute out of the element.
        zebTypes::tPointer<Named> objects(new Named(0));
        objects->add(new zebIO::cNamedObject(object, zebCore::cStringBase(name)));
        return write(objects.get());
    }
    static zebCore::cList<zebIO::cNamedObject*>* read(const std::string& text, bool delayed = false)
    {
        zebTypes::tPointer<cXMLDeserializer> deserializer(new cXMLDeserializer(cString(text)));
        // The delay must be chosen before deserialize runs, since that call decides whether a
        // manifest is loaded or only noted for later.
        deserializer->getDelayedLoad()->set(delayed);
        // Null stands for a failed read, so callers compare the result with nullptr before they
        // index into it. The list is used after the local deserializer pointer has gone out of
        // scope.
        if (!deserializer->deserialize())
            return nullptr;
        return deserializer->getResults();
    }
    static cSample* sample()
    {
        // The labels "femur" and "inner" differ so that a search in the text can tell the outer
        // sample from its child. The child gets a label only, which also exercises null position,
        // kind, items and child. The coordinates 1.5, -2 and 3.25 are exact in binary floating
        // point, so no rounding enters the comparison.
        auto* made = new cSample();
        made->label = new cString("femur");
        made->position = new zebMath::cVector3<float>(1.5f, -2.0f, 3.25f);
        made->kind = cCryptoHashType::SHA256.get();
        made->items = new zebCore::cArrayList<cString*>(0);
        made->items->add(new cString("a"));
        made->items->add(new cString("b"));
        made->child = new cSample();
        made->child->label = new cString("inner");
        return made;
    }
};

TEST_F(SerializedObjectsTest, EveryValueTypeRoundTrips)
{
    // Later lines address this table by position, for instance 8 for the version and 13 for the
    // colour, so a new entry belongs at the end. The values are picked to show a loss: 200 does
    // not fit a signed char, 1234567890123 needs more than 32 bits, 2.5e100 is beyond float, and
    // the string holds a two-byte UTF-8 character plus characters that XML must escape.
    std::vector<std::pair<const char*, zebCore::cObject*>> objects = {
        {"string", new cString("caf\xC3\xA9 & <tags>")},
        {"boolean", new zebCore::cBoolean(true)},
        {"uint8", new zebCore::cNumber<unsigned char>(200)},
        {"short", new zebCore::cNumber<short>(-1234)},
        {"int", new zebCore::cNumber<int>(-123456)},
        {"int64", new zebCore::cNumber<long long>(1234567890123LL)},
        {"float", new zebCore::cNumber<float>(1.25f)},
        {"double", new zebCore::cNumber<double>(2.5e100)},
        {"version", new zebCore::cVersion()},
        {"path", new zebIO::cPath(zebCore::cStringBase("/data/sets/a.xml"))},
        {"uri", new zebIO::cURI(zebCore::cStringBase("http://example.invalid/x?y=1#z"))},
        {"vector", new zebMath::cVector3<float>(1, 2, 3)},
        {"point", new zebMath::cPoint2<int>(4, -5)},
        {"color", new zebMath::cColor4<unsigned char>(1, 2, 3, 255)},
        {"dimension", new zebMath::cDimension2<int>(640, 480)},
        {"sample", sample()},
    };
    // The version is filled in after the table is built, because its entry is default constructed
    // there.
    dynamic_cast<zebCore::cVersion*>(objects[8].second)->fromSerializedString("5.2.1");
    for (const auto& [name, object] : objects) {
        SCOPED_TRACE(name);
        // The first text is the reference for this object. The object read from it is written
        // again under the same name and must give the same text, which compares whole objects
        // without needing an equality operator for each type.
        const std::string first = write(object, name);
        zebCore::cList<zebIO::cNamedObject*>* results = read(first);
        ASSERT_NE(results, nullptr) << first;
        ASSERT_EQ(results->size(), 1);
        zebIO::cNamedObject* item = results->get(0);
        EXPECT_EQ(*item->getName(), cString(name));
        ASSERT_NE(item->getObject(), nullptr);
        // Class descriptors are compared by pointer, so an object that came back as a base class
        // or another template instance would fail here even if its text matched.
        EXPECT_EQ(item->getObject()->getClass(), object->getClass());
        EXPECT_EQ(item->getCertificate(), nullptr);
        // Equal: the read object writes the same document again.
        EXPECT_EQ(write(item->getObject(), name), first);
    }
    // And the values themselves.
    auto first = [&](int index) { return read(write(objects[index].second, "x"))->get(0)->getObject(); };
    // Comparing two texts would miss a value that is lost in the same way by both writes. These
    // checks look at the value itself, and each call of first makes a fresh round trip under the
    // name "x".
    EXPECT_EQ(*dynamic_cast<cString*>(first(0)), cString("caf\xC3\xA9 & <tags>"));
    EXPECT_TRUE(dynamic_cast<zebCore::cBoolean*>(first(1))->get());
    EXPECT_EQ(dynamic_cast<zebCore::cNumber<unsigned char>*>(first(2))->get(), 200);
    EXPECT_EQ(dynamic_cast<zebCore::cNumber<long long>*>(first(5))->get(), 1234567890123LL);
    EXPECT_EQ(dynamic_cast<zebCore::cNumber<double>*>(first(7))->get(), 2.5e100);
    // Index 3 is the last of the four colour components, given as 255. The cast to const makes
    // getValues run on a const object.
    EXPECT_EQ(static_cast<const zebMath::cColor4<unsigned char>*>(dynamic_cast<zebMath::cColor4<unsigned char>*>(first(13)))->getValues()[3], 255);
}

TEST_F(SerializedObjectsTest, TheDocumentFollowsTheFormat)
{
    // The fragments are searched for one by one, so their order in the document is not checked.
    // They show that namespace and class names lose their prefixes in element names
    // (zebXMLTest::cSample becomes Sample in XMLTest), while the template argument of the list
    // keeps its full C++ spelling. The kind is written as a source element that names a static
    // field. Float fragments stop before the closing quote, so further digits after 1.5 are
    // accepted.
    zebTypes::tPointer<cSample> made(sample());
    const std::string text = write(made.get(), "bone");
    for (const char* part : {"<SerializedObjects>", "<Sample namespace=\"XMLTest\"",
                             "property=\"bone\"", "<String namespace=\"Core\" property=\"label\" value=\"femur\"/>",
                             "<Vector3 namespace=\"Math\" property=\"position\" template=\"Float\">",
                             "<Float property=\"x\" value=\"1.5",
                             "<source property=\"kind\" value=\"zebXML::CryptoHashType::SHA256\"/>",
                             "<ArrayList namespace=\"Core\" property=\"items\" template=\"zebCore::cString*\">",
                             "<String namespace=\"Core\" value=\"a\"/>"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

    // At the top level the same list type is written as List, not as the ArrayList with a template
    // attribute seen for the items property. The empty name leaves out the property attribute,
    // which is why the tag can close right after the namespace.
    zebTypes::tPointer<zebCore::cArrayList<cString*>> top(new zebCore::cArrayList<cString*>(0));
    top->add(new cString("x"));
    const std::string list = write(top.get(), "");
    EXPECT_NE(list.find("<List namespace=\"Core\">"), std::string::npos) << list;
    // A number that stands alone becomes a Number element with a template attribute, whereas the
    // components of a vector are written as Float elements.
    zebTypes::tPointer<zebCore::cNumber<float>> number(new zebCore::cNumber<float>(2.5f));
    const std::string numberText = write(number.get(), "");
    EXPECT_NE(numberText.find("<Number namespace=\"Core\" template=\"Float\" value=\"2.5"), std::string::npos)
        << numberText;
}

// UTF-8 documents are written as text without building the tree; they must equal, byte for
// byte, what the XML library writes for the tree the same objects make.
TEST_F(SerializedObjectsTest, TheTextWriterMatchesTheTree)
{
    // Both give "" for a document the XML library refuses.
    auto viaTree = [](Named* objects, const cString& newLine) -> std::string {
        // This side builds the tree through the handler itself and leaves the writing to
        // cDOMWriter. It must add the objects in list order and under the same names as the
        // serializer, or the byte comparison means nothing.
        zebTypes::tPointer<cDOMDocument> document(new cDOMDocument(cString("SerializedObjects")));
        zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
        zebTypes::tPointer<cSerializedObjectsXMLSerializerHandler> handler(new cSerializedObjectsXMLSerializerHandler());
        for (int i = 0; i < objects->size(); ++i)
            handler->writeObject(objects->get(i)->getObject(), *objects->get(i)->getName(), root.get(), document.get());
        zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document.get()));
        // Here an empty line ending leaves the writer at its default, while the text side passes
        // the empty string on. The comparison therefore also requires the serializer to treat an
        // empty line ending as the default.
        if (!newLine.isEmpty())
            writer->setNewLine(new cString(newLine));
        zebTypes::tPointer<zebCore::cBuffer<unsigned char>> bytes;
        try {
            bytes = writer->serialize(zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
        } catch (...) {
            return "";
        }
        return std::string(reinterpret_cast<const char*>(bytes->getData()), static_cast<std::size_t>(bytes->getSize()));
    };
    auto viaText = [](Named* objects, const cString& newLine) {
        zebTypes::tPointer<zebIO::cBufferOutputStream> stream(new zebIO::cBufferOutputStream());
        zebTypes::tPointer<cXMLSerializer> serializer(new cXMLSerializer(stream.get()));
        serializer->setNewLine(new cString(newLine));
        // Whatever reached the stream before a failure is dropped, so that a refusal gives the
        // same "" as on the tree side.
        if (!serializer->serialize(objects))
            return std::string();
        return std::string(reinterpret_cast<const char*>(stream->getBuffer()->getData()),
                           static_cast<std::size_t>(stream->getPosition()));
    };
    auto named = [](std::initializer_list<std::pair<const char*, zebCore::cObject*>> items) {
        auto* objects = new Named(0);
        for (const auto& [name, object] : items)
            objects->add(new zebIO::cNamedObject(object, zebCore::cStringBase(name)));
        return objects;
    };
    // Takes UTF-16 units and not a UTF-8 literal, because a lone surrogate has no valid UTF-8 form
    // and could not be passed in that way.
    auto text = [](const std::vector<unsigned short>& units) {
        return new cString(units.data(), 0, static_cast<int>(units.size()));
    };
    // A list of named objects used as a value inside another such list, so the nested form is
    // compared as well.
    auto* nestedList = new Named(0);
    nestedList->add(new zebIO::cNamedObject(new cString("in"), zebCore::cStringBase("a")));
    std::vector<zebTypes::tPointer<Named>> documents = {
        named({{"bone", sample()}, {"", new zebCore::cNumber<int>(7)}, {"v", new zebMath::cVector3<float>(1, 2, 3)}}),
        named({{"list", nestedList}, {"q\"<&>'", new cString("\t\n\r \xC3\xA9 \xF0\x9F\x98\x80")}}),
        named({{"nothing", nullptr}}),
        // What the text writer leaves to the tree: controls, lone surrogates, non-characters.
        named({{"control", text({'a', 1, 'b'})}}),
        named({{"C1", text({'a', 0x85, 'b'})}}),
        named({{"lone", text({'a', 0xD800, 'b'})}}),
        named({{"ffff", text({0xFFFF})}}),
    };
    // Every character the text writer writes itself, a block at a time.
    for (unsigned int first = 0x20; first < 0x10000; first += 0x1000) {
        // Blocks start at 0x20 and step by 0x1000, which gives 16 of them, the last ending at
        // 0xFFFD. The filter leaves out 0x7F to 0x9F and the surrogates, as these have entries of
        // their own above or are only valid in pairs. The block from 0xD020 still has content on
        // both sides of the surrogate gap.
        std::vector<unsigned short> units;
        for (unsigned int c = first; c < first + 0x1000 && c < 0xFFFE; ++c)
            if ((c < 0x7F || c >= 0xA0) && (c < 0xD800 || c >= 0xE000))
                units.push_back(static_cast<unsigned short>(c));
        // Each block also gets two surrogate pairs, U+1F600 and U+10FFFF, the latter being the
        // highest code point there is. Tab, line feed and carriage return follow because an XML
        // parser turns them into spaces when they stand raw in an attribute value, so how they are
        // written matters.
        units.insert(units.end(), {0xD83D, 0xDE00, 0xDBFF, 0xDFFF, '\t', '\n', '\r'});
        documents.push_back(named({{"block", text(units)}}));
    }
    for (const zebTypes::tPointer<Named>& objects : documents)
        for (const char* newLine : {"", "\r\n"}) {
            // Reads the first entry for the trace, so no list among the documents may be empty.
            SCOPED_TRACE(*objects->get(0)->getName());
            // If only one side refuses a document, its "" meets the other side's text and the test
            // fails. Both line endings are tried for every document.
            EXPECT_EQ(viaText(objects.get(), cString(newLine)), viaTree(objects.get(), cString(newLine)));
        }
}

TEST_F(SerializedObjectsTest, ALinkBackToAnObjectBeingWrittenIsLeftOut)
{
    // The samples are made by functions, not stored in the table, so each cycle exists only while
    // its own case runs.
    struct sCase
    {
        const char* name;
        std::function<cSample*()> make; // the top object, its cycle closed
    };
    const sCase cases[] = {
        {"its own child",
         [] {
             // Makes the sample its own child, which replaces the "inner" child that sample had
             // given it.
             cSample* made = sample();
             made->child = made;
             return made;
         }},
        {"the child's child",
         [] {
             // Closes the cycle one level deeper: the top sample leads to "inner", and "inner"
             // leads back to the top.
             cSample* made = sample();
             made->child->child = made;
             return made;
         }},
    };
    for (const sCase& item : cases) {
        SCOPED_TRACE(item.name);
        zebTypes::tPointer<cSample> made(item.make());
        const std::string text = write(made.get(), "cycle");
        // The top object once, and the child that is not the top object once.
        EXPECT_EQ(text.find("value=\"femur\""), text.rfind("value=\"femur\"")) << text;
        // The same object is also written straight into a tree, since writeObject has to stop at
        // the cycle without help from the serializer. One child under the root means that the top
        // object was added once and nothing was left beside it.
        zebTypes::tPointer<cDOMDocument> document(new cDOMDocument(cString("SerializedObjects")));
        zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
        zebTypes::tPointer<cSerializedObjectsXMLSerializerHandler> handler(new cSerializedObjectsXMLSerializerHandler());
        handler->writeObject(made.get(), cString("cycle"), root.get(), document.get());
        EXPECT_EQ(root->getXercesElement()->getChildElementCount(), 1u);

        zebCore::cList<zebIO::cNamedObject*>* results = read(text);
        ASSERT_NE(results, nullptr);
        auto* back = dynamic_cast<cSample*>(results->get(0)->getObject());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(*back->label, cString("femur"));
        ASSERT_TRUE(back->items);
        EXPECT_EQ(back->items->size(), 2);
        // The link that closes the cycle differs between the cases. When the sample is its own
        // child, the child itself is left out. Otherwise "inner" is written in full and only its
        // link back is missing.
        if (made->child.get() == made.get()) {
            EXPECT_EQ(back->child.get(), nullptr);
        } else {
            ASSERT_TRUE(back->child);
            EXPECT_EQ(*back->child->label, cString("inner"));
            EXPECT_EQ(back->child->child.get(), nullptr);
        }
        // The cycle is broken again, so that both go.
        cSample* inner = made->child.get();
        // When the sample is its own child, this assignment alone breaks the cycle. In the other
        // case the link from "inner" back to the top is cleared too.
        made->child = nullptr;
        if (inner != nullptr && inner != made.get())
            inner->child = nullptr;
    }

    // A list of named objects that holds itself: its element holds nothing of it.
    zebTypes::tPointer<Named> selfList(new Named(0));
    selfList->add(new zebIO::cNamedObject(selfList.get(), zebCore::cStringBase("me")));
    selfList->add(new zebIO::cNamedObject(new cString("kept"), zebCore::cStringBase("other")));
    const std::string listText = write(selfList.get(), "list");
    EXPECT_EQ(listText.find("property=\"me\""), std::string::npos) << listText;
    EXPECT_NE(listText.find("value=\"kept\""), std::string::npos) << listText;
    // Entry 0 is the one that wraps the list itself, and taking it out ends the list's hold on
    // itself.
    selfList->removeAt(0);

    // An object reached twice without a cycle is still written twice.
    zebTypes::tPointer<cSample> shared(sample());
    // The rule is about objects still being written, not about objects seen before. By the time
    // "b" is reached, "a" is finished, so the shared sample is written in full again and the first
    // and last match lie at different places.
    zebTypes::tPointer<Named> twice(new Named(0));
    twice->add(new zebIO::cNamedObject(shared.get(), zebCore::cStringBase("a")));
    twice->add(new zebIO::cNamedObject(shared.get(), zebCore::cStringBase("b")));
    const std::string twiceText = write(twice.get());
    EXPECT_NE(twiceText.find("value=\"femur\""), twiceText.rfind("value=\"femur\"")) << twiceText;
}

TEST_F(SerializedObjectsTest, ReferencesListsAndReadersResolve)
{
    zebTypes::tPointer<cSample> made(sample());
    zebCore::cList<zebIO::cNamedObject*>* results = read(write(made.get(), "bone"));
    ASSERT_NE(results, nullptr);
    auto* back = dynamic_cast<cSample*>(results->get(0)->getObject());
    ASSERT_NE(back, nullptr);
    // Pointers are compared on purpose: the kind is written as a reference to a static field, so
    // reading must find the very same object. The child is written by value and has to be a
    // different object from the original.
    EXPECT_EQ(back->kind.get(), cCryptoHashType::SHA256.get());
    ASSERT_TRUE(back->items);
    ASSERT_EQ(back->items->size(), 2);
    EXPECT_EQ(*back->items->get(1), cString("b"));
    ASSERT_TRUE(back->child);
    EXPECT_EQ(*back->child->label, cString("inner"));
    EXPECT_NE(back->child.get(), made->child.get());

    // A top-level list becomes named objects wrapping its members.
    zebCore::cList<zebIO::cNamedObject*>* lists = read(
        "<SerializedObjects><List namespace='Core' property='l'><String namespace='Core' property='m' value='v'/>"
        "</List></SerializedObjects>");
    ASSERT_NE(lists, nullptr);
    auto* named = dynamic_cast<Named*>(lists->get(0)->getObject());
    ASSERT_NE(named, nullptr);
    ASSERT_EQ(named->size(), 1);
    EXPECT_EQ(*named->get(0)->getName(), cString("m"));

    // A field that does not exist sets the property to null.
    zebCore::cList<zebIO::cNamedObject*>* unknownField = read(
        "<SerializedObjects><Sample namespace='zebXMLTest'><source property='kind' value='zebXML::CryptoHashType::NOPE'/>"
        "</Sample></SerializedObjects>");
    ASSERT_NE(unknownField, nullptr);
    auto* withNull = dynamic_cast<cSample*>(unknownField->get(0)->getObject());
    ASSERT_NE(withNull, nullptr);
    // The null kind proves little alone, as a new sample starts that way. The flag shows that the
    // setter was really called with null for the unknown field NOPE.
    EXPECT_TRUE(withNull->kindSet);
    EXPECT_EQ(withNull->kind.get(), nullptr);

    // A registered object reader builds its elements itself.
    cSerializedObjectsXMLDeserializerHandler::registerObjectDeserializerHandler(cString("zebXMLTest::cSampleReader"),
                                                                              new zebXMLTest::cSampleReader());
    // Handlers are looked up by the full class name of the element. From here on, Sample elements
    // go to the reader, and the normal property reading no longer applies to them.
    cSerializedObjectsXMLDeserializerHandler::registerObjectDeserializerHandler(cString("zebXMLTest::cSample"),
                                                                              new zebXMLTest::cSampleReader());
    zebCore::cList<zebIO::cNamedObject*>* built = read(
        "<SerializedObjects><Sample namespace='zebXMLTest' property='p'><String namespace='Core' property='label' "
        "value='ignored'/></Sample></SerializedObjects>");
    // The registry is static and would affect Sample elements in later tests. Registering null
    // ends that, and it comes before the assertions because a failed ASSERT leaves the test at
    // once.
    cSerializedObjectsXMLDeserializerHandler::registerObjectDeserializerHandler(cString("zebXMLTest::cSample"), nullptr);
    ASSERT_NE(built, nullptr);
    auto* fromReader = dynamic_cast<cSample*>(built->get(0)->getObject());
    ASSERT_NE(fromReader, nullptr);
    EXPECT_EQ(*fromReader->label, cString("built:p"));
}

TEST_F(SerializedObjectsTest, UnknownClassesAreReportedAndTheRestLoads)
{
    // The flag is static, so its old value is kept and restored below. It is switched on so that
    // errors the reader deals with itself also reach the recorder.
    const bool dispatching = zebCore::cErrorProducer::getDispatchHandledErrors();
    zebCore::cErrorProducer::setDispatchHandledErrors(true);
    xmlTest::ErrorRecorder recorder;
    zebCore::cErrorProducer::setDefaultErrorListener(&recorder);
    zebCore::cList<zebIO::cNamedObject*>* results =
        read("<SerializedObjects><Missing namespace='Nowhere' property='a'><String namespace='Core' value='x'/></Missing>"
             "<String namespace='Core' property='b' value='kept'/><!-- c -->"
             "<Sample namespace='zebXMLTest' property='c'><source property='kind' value='broken'/>"
             "<Unknown property='label'/></Sample>"
             "<Version namespace='Utilities' property='v' value='1.2'/></SerializedObjects>");
    // The recorder lives on this stack frame, so it is detached before the first ASSERT can return
    // and leave a dangling listener behind.
    zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
    zebCore::cErrorProducer::setDispatchHandledErrors(dispatching);
    ASSERT_NE(results, nullptr);
    // Four object elements go in and three come out. Missing is dropped together with its content,
    // and the comment does not count. The sample named "c" survives although its source text
    // cannot be resolved and one of its children has an unknown class.
    ASSERT_EQ(results->size(), 3);
    EXPECT_EQ(*results->get(0)->getName(), cString("b"));
    EXPECT_EQ(*results->get(1)->getName(), cString("c"));
    // The element names the namespace Utilities, yet it must resolve to the version class from
    // zebCore.
    EXPECT_EQ(results->get(2)->getObject()->getClass(), zebCore::cVersion::ZEB_CLASS);
    EXPECT_TRUE(recorder.anyContains("SerializedObjectsXMLDeserializerHandler: could not access class Missing"))
        << ::testing::PrintToString(recorder.texts);
    EXPECT_TRUE(recorder.anyContains("could not access class Unknown"));
}

TEST_F(SerializedObjectsTest, DocumentsThatAreNotSerializedObjects)
{
    // Three ways to fail: a foreign root element, the right root without any object in it, and
    // text that does not parse. A read that yields no items counts as a failure, not as an empty
    // list.
    EXPECT_EQ(read("<Other/>"), nullptr);
    EXPECT_EQ(read("<SerializedObjects>  <!-- nothing --> </SerializedObjects>"), nullptr);
    EXPECT_EQ(read("not xml"), nullptr);
    // The cast picks the constructor that takes a document, since a bare nullptr would fit more
    // than one pointer overload.
    zebTypes::tPointer<cXMLDeserializer> none(new cXMLDeserializer(static_cast<cDOMDocument*>(nullptr)));
    EXPECT_FALSE(none->deserialize());
    EXPECT_EQ(none->getResults(), nullptr);
}

TEST_F(SerializedObjectsTest, ManifestsLoadAtOnceOrWhenAsked)
{
    xmlTest::ScratchFolder folder;
    xmlTest::writeFile(folder.path("part.xml"),
                       "<SerializedObjects><String namespace='Core' property='inner' value='from part'/></SerializedObjects>");
    xmlTest::writeFile(folder.path("main.xml"),
                       "<SerializedObjects><manifest property='m' value='part.xml'/>"
                       "<source property='where' value='this.current path'/>"
                       "<Path namespace='IO' property='relative' value='sub/file.dat'/></SerializedObjects>");
    // The document is opened by location and not from text, because the manifest, the current path
    // and the relative path are all resolved against the folder it lies in.
    const zebIO::cURI location(zebCore::cStringBase(("file://" + folder.path("main.xml")).c_str()));
    for (bool delayed : {false, true}) {
        SCOPED_TRACE(delayed);
        zebTypes::tPointer<cXMLDeserializer> deserializer(new cXMLDeserializer(location));
        deserializer->getDelayedLoad()->set(delayed);
        ASSERT_TRUE(deserializer->deserialize());
        zebCore::cList<zebIO::cNamedObject*>* results = deserializer->getResults();
        ASSERT_EQ(results->size(), 3);
        // Only the delayed run may give the placeholder type. In both runs getObject yields the
        // content of part.xml, and as that document holds a single object, the string itself comes
        // back and not a list around it.
        EXPECT_EQ(dynamic_cast<zebIO::cDelayedLoadDeserializerResult*>(results->get(0)) != nullptr, delayed);
        auto* text = dynamic_cast<cString*>(results->get(0)->getObject());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, cString("from part"));
        ASSERT_NE(results->get(1)->getObject(), nullptr);
        EXPECT_NE(cString(results->get(1)->getObject()->toString()).indexOf(cString(folder.root().c_str())), -1);
        auto* relative = dynamic_cast<zebIO::cPath*>(results->get(2)->getObject());
        ASSERT_NE(relative, nullptr);
        // The relative path comes back as a full path below the document's folder: sub/file.dat
        // becomes the folder's path followed by /sub/file.dat.
        EXPECT_EQ(relative->toString().toStdString(), folder.root() + "/sub/file.dat");
    }
}

TEST_F(SerializedObjectsTest, AManifestLeadingBackToADocumentBeingReadIsSkipped)
{
    xmlTest::ScratchFolder folder;
    // The folder stays empty but has to exist, as the path sub/../alias.xml leads through it.
    std::filesystem::create_directory(folder.path("sub"));
    // The documents, each with a text of its own before its manifests.
    auto document = [](const std::string& text, std::initializer_list<const char*> manifests) {
        std::string made = "<SerializedObjects><String namespace='Core' property='t' value='" + text + "'/>";
        for (const char* manifest : manifests)
            made += std::string("<manifest property='m' value='") + manifest + "'/>";
        return made + "</SerializedObjects>";
    };
    xmlTest::writeFile(folder.path("self.xml"), document("self", {"self.xml"}));
    // Spells its own name in two other ways, so comparing the manifest text with the file name
    // would not be enough to notice the loop.
    xmlTest::writeFile(folder.path("alias.xml"), document("alias", {"./alias.xml", "sub/../alias.xml"}));
    xmlTest::writeFile(folder.path("a.xml"), document("a", {"b.xml"}));
    // The file c.xml has no manifests and loads normally, which shows that only the way back to
    // a.xml is refused and not every nested manifest.
    xmlTest::writeFile(folder.path("b.xml"), document("b", {"c.xml", "a.xml"}));
    xmlTest::writeFile(folder.path("c.xml"), document("c", {}));
    xmlTest::writeFile(folder.path("linked.xml"), document("linked", {"link.xml"}));
    // The link has a different name but leads to the same file, so the loop can only be seen once
    // links are resolved.
    std::filesystem::create_symlink(folder.path("linked.xml"), folder.path("link.xml"));
    // Nothing but a manifest that names its own document.
    xmlTest::writeFile(folder.path("only.xml"),
                       "<SerializedObjects><manifest property='m' value='only.xml'/></SerializedObjects>");

    // The texts of the items read ("?" for none; a manifest's item by its document's first
    // text) and the number of manifests refused. Loaded when asked for, a top-level manifest
    // reads its document after the first read has ended, and is refused only inside it.
    struct sExpected
    {
        std::vector<std::string> texts;
        int refused;
    };
    // For a.xml the two modes refuse different manifests. Read at once, a leads to b, and b's
    // manifest for a is refused. Delayed, the read of a has ended when b is loaded, so b may read
    // a again, and there the manifest for b is refused. With alias.xml, each of its two delayed
    // manifests reads the file again and meets two refusals, which makes four.
    const struct
    {
        const char* file;
        sExpected atOnce;
        sExpected delayed;
    } cases[] = {
        {"self.xml", {{"self"}, 1}, {{"self", "self"}, 1}},
        {"alias.xml", {{"alias"}, 2}, {{"alias", "alias", "alias"}, 4}},
        {"a.xml", {{"a", "b"}, 1}, {{"a", "b"}, 1}},
        {"linked.xml", {{"linked"}, 1}, {{"linked", "linked"}, 1}},
        {"only.xml", {{}, 1}, {{"?"}, 1}},
    };
    for (const auto& item : cases)
        for (const bool delayed : {false, true}) {
            SCOPED_TRACE(std::string(item.file) + (delayed ? " delayed" : ""));
            const sExpected& expected = delayed ? item.delayed : item.atOnce;
            xmlTest::ErrorRecorder recorder;
            zebCore::cErrorProducer::setDefaultErrorListener(&recorder);
            const zebIO::cURI location(zebCore::cStringBase(("file://" + folder.path(item.file)).c_str()));
            zebTypes::tPointer<cXMLDeserializer> deserializer(new cXMLDeserializer(location));
            deserializer->getDelayedLoad()->set(delayed);
            const bool read = deserializer->deserialize();
            std::vector<std::string> texts;
            // The read flag guards getResults, which is null after a failed read. In the delayed
            // mode it is the getObject call in this loop that loads the manifest, so the recorder
            // must stay attached until the loop is done.
            for (int i = 0; read && i < deserializer->getResults()->size(); ++i) {
                zebCore::cObject* object = deserializer->getResults()->get(i)->getObject();
                auto* text = dynamic_cast<cString*>(object);
                // A manifest whose document yields several items gives a list, which is then
                // represented by its first text. For b.xml that is "b".
                if (auto* list = dynamic_cast<zebCore::cArrayList<zebCore::cObject*>*>(object))
                    text = dynamic_cast<cString*>(list->get(0));
                texts.push_back(text != nullptr ? text->toStdString() : "?");
            }
            zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
            // With only.xml read at once, the sole manifest is refused, nothing is left and the
            // read fails. Delayed, the unopened manifest counts as an item, so the read succeeds
            // and the item later turns out to be null, shown as "?".
            EXPECT_EQ(read, !expected.texts.empty());
            EXPECT_EQ(texts, expected.texts);
            int refusals = 0;
            for (const std::string& text : recorder.texts)
                refusals += text.find("names a document that is already being read") != std::string::npos ? 1 : 0;
            EXPECT_EQ(refusals, expected.refused) << ::testing::PrintToString(recorder.texts);
        }
}

TEST_F(SerializedObjectsTest, ReferenceTexts)
{
    using R = cSerializedObjectsXMLDeserializerHandler;
    // Double colons split a reference into namespace, class and static field. A dot splits off a
    // member instead, and that member may contain a space.
    R::sReference field = R::parseReference(cString("Pelorin::OptionType::IDENTIFICATION_TEXT_ENABLED"));
    EXPECT_EQ(field.space, cString("Pelorin"));
    EXPECT_EQ(field.className, cString("OptionType"));
    EXPECT_EQ(field.field, cString("IDENTIFICATION_TEXT_ENABLED"));
    R::sReference member = R::parseReference(cString("this.current path"));
    EXPECT_EQ(member.className, cString("this"));
    EXPECT_EQ(member.member, cString("current path"));
    // Text without any separator gives an empty class name. With two dots the middle part becomes
    // the class name, and the first part does not end up as the namespace.
    EXPECT_EQ(R::parseReference(cString("single")).className, cString(""));
    R::sReference dotted = R::parseReference(cString("a.b.c"));
    EXPECT_EQ(dotted.className, cString("b"));
    EXPECT_EQ(dotted.space, cString(""));
}

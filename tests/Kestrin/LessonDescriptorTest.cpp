// The installer's lesson descriptor: its folder path and identifier rule, the package format,
// and the message that carries it to the application (read back by the application's reader).

#include <gtest/gtest.h>

#include <cstring>

#include "Core/Collections/cBuffer.h"
#include "Kestrin/cLessonDescriptor.h"
#include "Kestrin/cLessonDescriptorIPCObject.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"
#include "XML/DOM/XMLElementReading.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"

using Kestrin::cLessonDescriptor;
using zebCore::cString;
using zebTypes::tPointer;

namespace lessonDescriptorTest {

// Parses the text and hands its root element to the package reader. The document pointer ends with
// this call, so what the descriptor holds must last without it. The result is a raw pointer: the
// tests put it in a tPointer, or expect null for a root the reader refuses.
cLessonDescriptor* read(const std::string& xml)
{
    zebXML::cDOMParser parser(xml.c_str(), static_cast<int>(xml.size()));
    tPointer<zebXML::cDOMDocument> document(parser.parse());
    return cLessonDescriptor::readPackageDescriptor(zebXML::rootElement(document.get()));
}

} // namespace lessonDescriptorTest

using namespace lessonDescriptorTest;

// The rows pin two separate answers. Validity wants at least three dot-separated parts of plain
// characters: "com.x" has two and fails. The path is built without asking for validity, so
// "a.b.c/" is refused and still gives the folder "a/b/c/", the one "a.b.c" would name. Code that
// uses the path therefore has to ask hasValidIdentifier first.
TEST(LessonDescriptorTest, IdentifiersNameFoldersOnlyWhenPlain)
{
    struct Case
    {
        const char* identifier;
        bool valid;
        // Null leaves the path unchecked for that row; an empty string is a real expectation.
        const char* path;
    } cases[] = {
        {"com.x.y", true, "com/x/y/"},
        {"org.example.heart.valves", true, "org/example/heart/valves/"},
        {"a_b.c-d.e9", true, "a_b/c-d/e9/"},
        {"com.x", false, "com/x/"},
        {"com..x", false, "com//x/"},
        {"com.x.", false, nullptr},
        {".com.x.y", false, nullptr},
        {"a.b.c/", false, "a/b/c/"},
        {"a.b.c d", false, nullptr},
        {"a.b.../x", false, nullptr},
        {"-a.b.c", false, nullptr},
        {"a.b.ü", false, nullptr},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const tPointer<cLessonDescriptor> d(new cLessonDescriptor());
        d->setIdentifier(new cString(c.identifier));
        EXPECT_EQ(d->hasValidIdentifier(), c.valid);
        if (c.path != nullptr) {
            // The expected text also goes through cPath, so whatever cPath does to a double
            // separator, as in "com//x/", happens on both sides.
            EXPECT_EQ(d->getLessonPath().toString().toStdString(), zebIO::cPath(cString(c.path)).toString().toStdString());
        }
    }
    // An identifier that was never set is a case apart from the empty one in the table: it must be
    // refused too, and give an empty path.
    const tPointer<cLessonDescriptor> none(new cLessonDescriptor());
    EXPECT_FALSE(none->hasValidIdentifier());
    EXPECT_TRUE(none->getLessonPath().isEmpty());
}

TEST(LessonDescriptorTest, ThePackageFormatIsReadChildByChild)
{
    // The second name replaces the first and keeps its outer spaces, the unknown element "other"
    // does no harm, and "TRUE" shows that the flag is read in capitals too.
    tPointer<cLessonDescriptor> d(read(
        "<PelorinLessonDescriptor><name>First</name><name> Second </name><description>D</description>"
        "<url>start/index.html</url><target>_blank</target><identifier>a.b.c</identifier><version>1.2</version>"
        "<isUpdate>TRUE</isUpdate><updateVersion>1.0</updateVersion><other>x</other></PelorinLessonDescriptor>"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getName()->toStdString(), " Second ");
    EXPECT_EQ(d->getURL()->toString().toStdString(), "start/index.html");
    EXPECT_EQ(d->getVersion()->toString().toStdString(), "1.2");
    EXPECT_TRUE(d->isUpdate());
    EXPECT_EQ(d->getUpdateVersion()->toString().toStdString(), "1.0");
    // A word such as "yes" counts as false, and a child that is absent leaves its field null
    // instead of an empty string.
    d = read("<PelorinLessonDescriptor><isUpdate>yes</isUpdate></PelorinLessonDescriptor>");
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->isUpdate());
    EXPECT_EQ(d->getName(), nullptr);
    // The root's name is compared with its case, so a small first letter is enough to get no
    // descriptor.
    EXPECT_FALSE(read("<pelorinLessonDescriptor/>"));
    EXPECT_FALSE(read("<Other/>"));
}

TEST(LessonDescriptorTest, TheMessageCarriesFourOrFivePairsTheApplicationReads)
{
    // An empty description is left out of the message, which makes four pairs; with text there are
    // five.
    for (const char* description : {"", "Über das Herz"}) {
        SCOPED_TRACE(description);
        const tPointer<cLessonDescriptor> d(new cLessonDescriptor());
        d->setName(new cString("Herz é"));
        d->setDescription(new cString(description));
        d->setURL(new zebIO::cURI(cString("index.html")));
        d->setIdentifier(new cString("org.example.heart"));
        d->setVersion(new zebCore::cVersion(cString("1.0.2")));
        const tPointer<zebCore::cBuffer<unsigned char>> payload(Kestrin::cLessonDescriptorIPCObject::writePayload(*d));
        // The first count: "name" and its 0 byte.
        std::int32_t count = 0;
        std::memcpy(&count, payload->getData(), 4);
        EXPECT_EQ(count, 5);
        int pairs = 0;
        // Walks the payload as pairs of key and value, each half a four-byte count followed by
        // that many bytes. The first key takes 4 + 5 bytes, so the value's count starts at byte 9;
        // memcpy reads it there without needing alignment.
        for (std::size_t offset = 0; offset + 4 <= static_cast<std::size_t>(payload->getSize()); ++pairs) {
            for (int half = 0; half < 2; ++half) {
                std::memcpy(&count, payload->getData() + offset, 4);
                offset += 4 + static_cast<std::size_t>(count);
            }
        }
        EXPECT_EQ(pairs, *description ? 5 : 4);
        // Read back by the application's reader and by the installer's own.
        const tPointer<zebLessons::cLessonDescriptor> theirs(new zebLessons::cLessonDescriptor());
        zebLessons::cLessonDescriptorIPCObject::readDescriptor(payload.get(), theirs.get());
        EXPECT_EQ(theirs->getName()->toStdString(), "Herz é");
        EXPECT_EQ(theirs->getIdentifier()->toStdString(), "org.example.heart");
        EXPECT_EQ(theirs->getVersion()->toString().toStdString(), "1.0.2");
        const tPointer<cLessonDescriptor> ours(new cLessonDescriptor());
        Kestrin::cLessonDescriptorIPCObject::readPayload(payload->getData(), payload->getSize(), *ours);
        EXPECT_EQ(ours->getName()->toStdString(), "Herz é");
        EXPECT_EQ(ours->getURL()->toString().toStdString(), "index.html");
    }
}

TEST(LessonDescriptorTest, ShortOrLyingPayloadsEndTheReading)
{
    // In order: no bytes at all, fewer bytes than a count needs, a count of 5 with two bytes
    // behind it, a count of 2147483647 with one byte, and a count that is -1 as a signed number.
    // Each has to end the reading with the name still unset.
    const std::vector<std::vector<unsigned char>> payloads = {
        {},
        {1, 0},
        {5, 0, 0, 0, 'n', 'a'},
        {0xFF, 0xFF, 0xFF, 0x7F, 'x'},
        {0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0},
    };
    for (const auto& payload : payloads) {
        const tPointer<cLessonDescriptor> d(new cLessonDescriptor());
        Kestrin::cLessonDescriptorIPCObject::readPayload(payload.data(), payload.size(), *d);
        EXPECT_EQ(d->getName(), nullptr);
    }
    const tPointer<Kestrin::cLessonDescriptorIPCObject> empty(new Kestrin::cLessonDescriptorIPCObject());
    EXPECT_EQ(empty->receiveMessage(nullptr), -1);
}

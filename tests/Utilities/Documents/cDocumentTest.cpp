/*
 * Checks how a buffered document chooses an encoding from its first bytes, decodes its text and
 * copes with empty or failing streams, then checks UUID comparison and resource loading. The
 * document cases push raw bytes through streamOf and compare what getEncoding, getBuffer and
 * getText give back. The resource cases go through the main bundle path, which is set by a static
 * call and so outlives the test that sets it unless it is reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/support/IOTestSupport.h"
#include "Platform/Bundle.h"
#include "Utilities/Documents/cDocument.h"
#include "Utilities/Resources/cResourceLoader.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUtilities;
using zebIO::cTextEncodingType;

namespace {
// Copies by length rather than up to a terminator, so the zero bytes inside UTF-16 input survive.
// Each call makes a new buffer and a new stream, which the tests hand straight to a document.
zebIO::cInputStream* streamOf(const std::string& bytes)
{
    auto* buffer = new zebCore::cBuffer<unsigned char>(static_cast<int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer->getData());
    return new zebIO::cBufferInputStream(buffer);
}
} // namespace

class DocumentTest : public MemoryPoolFixture
{
};

TEST_F(DocumentTest, EncodingsAreDetectedAndDecoded)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        // Compared by address, so the document has to return the shared encoding object itself.
        const cTextEncodingType* encoding;
        std::string text; // UTF-8 of the expected text
    };
    // The UTF-16 rows pass an explicit length because a plain literal would end at its first zero
    // byte. Without a mark, only a lower-case, double-quoted declaration with content after it is
    // honoured; the other rows expect Latin-1. The undeclared UTF-8 row reports Latin-1 but still
    // expects C3 A9 back, where decoding byte by byte would give C3 83 C2 A9.
    const Case cases[] = {
        {"utf-8 mark", "\xEF\xBB\xBFh\xC3\xA9", cTextEncodingType::ZEB_UTF_8.get(), "h\xC3\xA9"},
        {"utf-16 little endian", std::string("\xFF\xFEh\0i\0", 6), cTextEncodingType::ZEB_UTF_16.get(), "hi"},
        {"utf-16 big endian", std::string("\xFE\xFF\0h", 4), cTextEncodingType::ZEB_UTF_16_BIG_ENDIAN.get(), ""},
        {"declared utf-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xC3\xA9</r>", cTextEncodingType::ZEB_UTF_8.get(),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xC3\xA9</r>"},
        {"single quotes name nothing", "<?xml version='1.0' encoding='UTF-8'?><r/>",
         cTextEncodingType::ZEB_ISO_8859_1.get(), "<?xml version='1.0' encoding='UTF-8'?><r/>"},
        {"declared latin-1 decodes byte by byte", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>caf\xE9",
         cTextEncodingType::ZEB_ISO_8859_1.get(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>caf\xC3\xA9"},
        {"undeclared latin-1 is not lost", "caf\xE9", cTextEncodingType::ZEB_ISO_8859_1.get(), "caf\xC3\xA9"},
        {"undeclared utf-8 stays readable", "caf\xC3\xA9", cTextEncodingType::ZEB_ISO_8859_1.get(), "caf\xC3\xA9"},
        {"declaration alone", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", cTextEncodingType::ZEB_ISO_8859_1.get(),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {"capitals are no declaration", "<?XML version=\"1.0\" encoding=\"UTF-8\"?>x",
         cTextEncodingType::ZEB_ISO_8859_1.get(), "<?XML version=\"1.0\" encoding=\"UTF-8\"?>x"},
        {"short", "<?x", cTextEncodingType::ZEB_ISO_8859_1.get(), "<?x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zebTypes::tPointer<cBufferedDocument> document(new cBufferedDocument(streamOf(c.bytes), nullptr));
        EXPECT_EQ(document->getEncoding(), c.encoding);
        // For big-endian input only the detection is tested, so the empty text in that row is
        // never compared.
        if (c.encoding->isBigEndian())
            continue;
        zebTypes::tPointer<zebCore::cString> text(document->getText());
        EXPECT_EQ(text->toStdString(), c.text);
    }
}

TEST_F(DocumentTest, AGivenEncodingKeepsTheMark)
{
    // Naming the encoding up front skips the detection that strips the mark: EF BB BF stays in the
    // text here, while the first row of the test above loses it.
    zebTypes::tPointer<cBufferedDocument> document(
        new cBufferedDocument(streamOf("\xEF\xBB\xBFx"), cTextEncodingType::ZEB_UTF_8.get()));
    zebTypes::tPointer<zebCore::cString> text(document->getText());
    EXPECT_EQ(text->toStdString(), "\xEF\xBB\xBFx");
}

TEST_F(DocumentTest, EmptyStreamsGiveEmptyDocuments)
{
    // An empty stream leaves both buffer and encoding null, yet getText still returns a string
    // object and write puts out nothing.
    zebTypes::tPointer<cBufferedDocument> document(new cBufferedDocument(streamOf(""), nullptr));
    EXPECT_EQ(document->getBuffer(), nullptr);
    EXPECT_EQ(document->getEncoding(), nullptr);
    zebTypes::tPointer<zebCore::cString> text(document->getText());
    EXPECT_EQ(*text, zebCore::cString(""));
    zebTypes::tPointer<zebIO::cBufferOutputStream> output(new zebIO::cBufferOutputStream());
    document->write(output.get());
    EXPECT_EQ(output->getPosition(), 0);
    zebTypes::tPointer<cBufferedDocument> none(new cBufferedDocument(nullptr, nullptr));
    EXPECT_EQ(none->getBuffer(), nullptr);
}

// A stream that fails, rather than ends, leaves the document as it was.
TEST_F(DocumentTest, AFailedStreamChangesNothing)
{
    // The length is 3 + 40000 + 4 = 40007, so the loop tries one failure point at the very end of
    // the data and one about halfway.
    const std::string bytes = "<p>" + std::string(40000, 'x') + "</p>";
    for (const long long failAt : {static_cast<long long>(bytes.size()), 20000LL}) {
        SCOPED_TRACE(failAt);
        zebTypes::tPointer<cBufferedDocument> document(
            new cBufferedDocument(new ioTest::cShapedStream(bytes, 1000, -1, failAt), nullptr));
        EXPECT_EQ(document->getBuffer(), nullptr);
        // A successful read comes first, so the failing read has content it could damage. The text
        // must still be "kept", not a partial run of x.
        document->read(streamOf("kept"));
        document->read(new ioTest::cShapedStream(bytes, 1000, -1, failAt));
        zebTypes::tPointer<zebCore::cString> text(document->getText());
        EXPECT_EQ(*text, zebCore::cString("kept"));
    }
}

TEST_F(DocumentTest, UUIDs)
{
    zebTypes::tPointer<cUUID> made(cUUID::createUUID());
    // The usual text form has 32 hexadecimal digits and 4 hyphens, which makes 36 characters.
    EXPECT_EQ(made->toString().length(), 36);
    zebTypes::tPointer<cUUID> other(cUUID::createUUID());
    EXPECT_FALSE(made->equals(other.get()));
    zebTypes::tPointer<cUUID> a(new cUUID("0A1B"));
    zebTypes::tPointer<cUUID> b(new cUUID("0A1B"));
    zebTypes::tPointer<cUUID> lower(new cUUID("0a1b"));
    // Equality follows the text exactly: separate objects with the same text match and share a
    // hash code, but 0A1B and 0a1b differ. A cString with the same characters is not equal either,
    // because the type counts too.
    EXPECT_TRUE(a->equals(b.get()));
    EXPECT_EQ(a->hashCode(), b->hashCode());
    EXPECT_FALSE(a->equals(lower.get()));
    zebTypes::tPointer<zebCore::cString> text(new zebCore::cString("0A1B"));
    EXPECT_FALSE(a->equals(text.get()));
}

TEST_F(DocumentTest, MissingResourcesLoadAsEmptyText)
{
    EXPECT_EQ(cResourceLoader::loadText("no-such-resource.shader"), zebCore::cString(""));
}

TEST_F(DocumentTest, ResourcesLoadAsText)
{
    // The process id in the folder name keeps test runs that overlap from sharing a folder.
    const std::string folder = ::testing::TempDir() + "zeb-resources-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before loadText opens it.
    std::ofstream(folder + "/CrossSectionAnatomy.shader", std::ios::binary) << "uniform float a; // caf\xC3\xA9\n";
    zebPlatform::Bundle::setMainBundlePath(folder);
    EXPECT_EQ(cResourceLoader::loadText("CrossSectionAnatomy.shader").toStdString(), "uniform float a; // caf\xC3\xA9\n");
    EXPECT_EQ(cResourceLoader::loadText("missing.shader"), zebCore::cString(""));
    // Reset before the folder is deleted, or the path would go on naming a folder that no longer
    // exists.
    zebPlatform::Bundle::setMainBundlePath("");
    std::filesystem::remove_all(folder);
}

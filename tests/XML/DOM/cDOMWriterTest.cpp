/*
 * Checks what cDOMWriter makes of a document, as bytes through serialize() and as text through
 * writeToString(), and the helpers that go with it: base64, whitespace-blind comparison, node
 * text, searches and node removal. Documents come from parsed literals, and results are compared
 * as raw bytes or parsed again. One test swaps the XML library's process-wide memory manager for a
 * counting one to see that a write, successful or refused, leaves no block behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "XML/DOM/XMLText.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMWriter.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;
using xmlTest::text;
using Doc = zebTypes::tPointer<cDOMDocument>;

class DOMWriterTest : public xmlTest::PoolFixture
{
protected:
    // Any name not listed falls through to UTF-8, so a new encoding needs its own branch here
    // before a test can name it.
    static const zebIO::cTextEncodingType* encodingNamed(const std::string& name)
    {
        if (name == "UTF-16BE")
            return zebIO::cTextEncodingType::ZEB_UTF_16_BIG_ENDIAN.get();
        if (name == "UTF-16")
            return zebIO::cTextEncodingType::ZEB_UTF_16.get();
        if (name == "ISO-8859-1")
            return zebIO::cTextEncodingType::ZEB_ISO_8859_1.get();
        return zebIO::cTextEncodingType::ZEB_UTF_8.get();
    }
    // Uses a fresh writer per call, so settings do not carry over from one check to the next. An
    // empty newLine leaves the line ends at the writer's default, which the tests below show to be
    // a bare line feed.
    static std::string bytesOf(cDOMDocument* document, const char* encoding, bool withMark, bool pretty = true,
                               const char* newLine = "")
    {
        zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document));
        writer->getPrettyPrint()->set(pretty);
        writer->getNewLine()->set(text(newLine));
        zebCore::cBuffer<unsigned char>* bytes = writer->serialize(encodingNamed(encoding), withMark);
        // A null result becomes a marker text, so a comparison fails with something readable
        // instead of reading through a null pointer.
        if (bytes == nullptr)
            return "<null>";
        // Takes the size from the buffer, because UTF-16 output holds zero bytes.
        return std::string(reinterpret_cast<const char*>(bytes->getData()), static_cast<std::size_t>(bytes->getSize()));
    }
};

namespace domWriterTest {

// Stands for the XML library's own memory manager while it is set: the blocks handed out
// through it that are not given back yet.
class cCountingMemoryManager : public xercesc::MemoryManager
{
public:
    // Remembers the manager in force before replacing it; every request is passed on to that one.
    // The setting is global to the process, so the XML library's work on any thread would be
    // counted while this is installed.
    cCountingMemoryManager() : mNext(xercesc::XMLPlatformUtils::fgMemoryManager)
    {
        xercesc::XMLPlatformUtils::fgMemoryManager = this;
    }
    // Harmless after an explicit stop(), as both put back the same manager.
    ~cCountingMemoryManager() override { stop(); }
    // The library's own manager again; the blocks kept so far stay counted.
    void stop() { xercesc::XMLPlatformUtils::fgMemoryManager = mNext; }

    std::size_t held() const { return mHeld.size(); }

    // Passed on without counting, so memory taken for exceptions through this route does not show
    // up in held().
    xercesc::MemoryManager* getExceptionMemoryManager() override { return mNext->getExceptionMemoryManager(); }
    void* allocate(XMLSize_t size) override
    {
        void* block = mNext->allocate(size);
        mHeld.insert(block);
        return block;
    }
    void deallocate(void* block) override
    {
        // A block handed out before counting began is not in the set; erasing it does nothing, and
        // it is still given back.
        mHeld.erase(block);
        mNext->deallocate(block);
    }

private:
    xercesc::MemoryManager* const mNext;
    std::set<void*> mHeld;
};

} // namespace domWriterTest

// A document the library refuses to write (a control character in a text): the writer throws
// as the library does, and keeps nothing of the write, as after one that succeeds.
TEST_F(DOMWriterTest, AWriteThatFailsKeepsNothingOfIt)
{
    Doc good(xmlTest::parseText("<r><a>text</a></r>"));
    Doc bad(xmlTest::parseText("<r><a>text</a></r>"));
    zebTypes::tPointer<cDOMNode> a(findElement(bad.get(), text("a")));
    // The character 1 is not allowed in XML 1.0, so a parser would reject it; setting it through
    // the DOM puts it into the tree, where it is met only on writing.
    const unsigned short control[] = {'a', 1, 'b'};
    a->getXercesNode()->setTextContent(toXMLCh(zebCore::cString(control, 0, 3)));
    // Tells three outcomes apart: bytes, a null result, or an exception of either library type,
    // which ends in "refused". The writer and the bytes are held by smart pointers inside, so they
    // are let go before the caller starts to count.
    const auto write = [](cDOMDocument* document) {
        zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document));
        try {
            zebTypes::tPointer<zebCore::cBuffer<unsigned char>> bytes(
                writer->serialize(zebIO::cTextEncodingType::ZEB_UTF_8.get(), false));
            return bytes ? "written" : "null";
        } catch (const xercesc::DOMException&) {
        } catch (const xercesc::XMLException&) {
        }
        return "refused";
    };
    // Once each first: what the library keeps for the process from its first write is its own.
    ASSERT_STREQ(write(good.get()), "written");
    ASSERT_STREQ(write(bad.get()), "refused");
    for (Doc* document : {&good, &bad}) {
        SCOPED_TRACE(document == &good ? "written" : "refused");
        domWriterTest::cCountingMemoryManager counting;
        write(document->get());
        // Objects still waiting in the pool may hold blocks of the library. They are recycled
        // while the counting manager is in place, so that what they give back is seen.
        zebCore::cMemoryManager::getInstance()->recyclePool();
        counting.stop();
        EXPECT_EQ(counting.held(), 0u) << "blocks of the write kept";
    }
}

TEST_F(DOMWriterTest, NoDocumentWritesNothing)
{
    zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(nullptr));
    EXPECT_EQ(writer->serialize(zebIO::cTextEncodingType::ZEB_UTF_8.get(), true), nullptr);
    // The text starts out filled to show that writing no document leaves the target as it was,
    // rather than emptying it.
    zebCore::cString out("unchanged");
    writer->writeToString(out, zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
    EXPECT_EQ(out, text("unchanged"));
}

TEST_F(DOMWriterTest, MarksAndEncodings)
{
    Doc document(xmlTest::parseText("<r><a>caf\xC3\xA9</a></r>"));
    const std::string utf8 = bytesOf(document.get(), "UTF-8", true);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with the mark.
    EXPECT_EQ(utf8.rfind("\xEF\xBB\xBF<?xml", 0), 0u) << utf8;
    EXPECT_NE(utf8.find("caf\xC3\xA9"), std::string::npos);
    const std::string latin = bytesOf(document.get(), "ISO-8859-1", true);
    // ISO-8859-1 has no byte order mark; asking for one is ignored and the output starts with the
    // declaration.
    EXPECT_EQ(latin.rfind("<?xml", 0), 0u);
    EXPECT_NE(latin.find("ISO-8859-1"), std::string::npos);
    EXPECT_NE(latin.find("caf\xE9"), std::string::npos);
    const std::string utf16 = bytesOf(document.get(), "UTF-16", true);
    // Plain UTF-16 comes out little endian. The length 6 is given because the literal holds zero
    // bytes: the mark and two characters.
    EXPECT_EQ(utf16.rfind(std::string("\xFF\xFE<\0?\0", 6), 0), 0u);
    const std::string big = bytesOf(document.get(), "UTF-16BE", true);
    EXPECT_EQ(big.rfind(std::string("\xFE\xFF\0<\0?", 6), 0), 0u);

    // Whatever the encoding, the text reads back to the same document.
    for (const char* encoding : {"UTF-8", "ISO-8859-1", "UTF-16", "UTF-16BE"}) {
        SCOPED_TRACE(encoding);
        zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document.get()));
        zebCore::cString out;
        writer->writeToString(out, encodingNamed(encoding), false);
        EXPECT_NE(out.indexOf(text("caf\xC3\xA9")), -1) << out.toStdString();
        // The declaration in this text may name UTF-16 or ISO-8859-1 while the bytes passed are
        // UTF-8; that works because parsing from text disregards the named encoding.
        Doc again(xmlTest::parseText(out.toStdString().c_str()));
        ASSERT_TRUE(again);
        zebTypes::tPointer<cDOMNode> a(findElement(again.get(), text("a")));
        EXPECT_EQ(getNodeText(a.get(), false), text("caf\xC3\xA9"));
    }
}

TEST_F(DOMWriterTest, PrettyPrintAndNewLine)
{
    Doc document(xmlTest::parseText("<r><a/><b/></r>"));
    EXPECT_EQ(bytesOf(document.get(), "UTF-8", false, false).find("\n  <a"), std::string::npos);
    const std::string pretty = bytesOf(document.get(), "UTF-8", false, true);
    EXPECT_NE(pretty.find("\n  <a/>\n"), std::string::npos) << pretty;
    EXPECT_EQ(pretty.find('\r'), std::string::npos);
    const std::string crlf = bytesOf(document.get(), "UTF-8", false, true, "\r\n");
    EXPECT_NE(crlf.find("\r\n  <a/>\r\n"), std::string::npos) << crlf;
    // Looks at every line feed, not just those around the elements, so that one written bare after
    // the declaration would be caught too.
    for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 1))
        EXPECT_EQ(crlf[at - 1], '\r');
}

TEST_F(DOMWriterTest, Base64)
{
    zebTypes::tPointer<cBase64> codec(new cBase64());
    // Encoding nothing counts as a failure and leaves no result, so callers must test the return
    // value before reading getResult().
    EXPECT_FALSE(codec->encode(reinterpret_cast<const unsigned char*>("x"), 0));
    EXPECT_EQ(codec->getResult(), nullptr);
    ASSERT_TRUE(codec->encode(reinterpret_cast<const unsigned char*>("abc"), 3));
    // The three bytes 61 62 63 split into the sextets 24, 22, 9 and 35, which give YWJj; the
    // encoder ends its output with a line feed.
    EXPECT_EQ(*codec->getResult(), text("YWJj\n"));
    const std::string long_(100, 'z');
    ASSERT_TRUE(codec->encode(reinterpret_cast<const unsigned char*>(long_.data()), 100));
    const zebCore::cString encoded(*codec->getResult());
    // 100 bytes are 33 groups of three and one byte over, so the end of the text carries padding.
    // The decoder must take it with its line feeds and without them.
    for (const zebCore::cString& input : {encoded, encoded.replaceAll(text("\n"), text(""))}) {
        zebTypes::tPointer<cBase64> decoder(new cBase64());
        ASSERT_TRUE(decoder->decode(input));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(decoder->getData()), decoder->getDataLength()), long_);
    }
    EXPECT_FALSE(codec->decode(text("!!not base64!!")));
}

TEST_F(DOMWriterTest, EqualsIgnoringWhitespace)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool equal;
    };
    // Padding counts as ignorable along with whitespace, as QUI= equals QUI. A text that merely
    // begins with the other does not equal it.
    const Case cases[] = {
        {"QUJD\nREVG", "QUJDREVG", true}, {"QUI=", "QUI", true},    {"QUJD", "QUJE", false},
        {"", "   ", true},                {"QU JD", "QUJD\n", true}, {"QUJD", "QUJDRA", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(equalsIgnoringWhitespace(text(c.a), text(c.b)), c.equal) << c.a << " / " << c.b;
}

TEST_F(DOMWriterTest, NodeTextAndSearches)
{
    Doc document(xmlTest::parseText("<r><Item property='x' value='1'/><item property='x' value='2'/>"
                                    "<t>a<e>b<f>deep</f>c</e><!--n-->c<x/>d</t></r>"));
    ASSERT_TRUE(document);
    zebTypes::tPointer<cDOMNode> t(findElement(document.get(), text("t")));
    ASSERT_TRUE(t);
    EXPECT_EQ(getNodeText(t.get(), false), text("a"));
    // With the flag set, the leading text of a child element joins the node's own pieces: a, then
    // b from e, then c and d. The text of f, one level deeper, and the c that follows f inside e
    // stay out. Without the flag, reading ends at the first child element.
    EXPECT_EQ(getNodeText(t.get(), true), text("abcd"));
    zebTypes::tPointer<cDOMNode> root(document->getDocumentElement());
    // Both items carry the property x under names that differ only in case; the value returned is
    // that of the lower-case one.
    EXPECT_EQ(getPropertyValue(root.get(), text("x")), text("2"));
    EXPECT_EQ(getPropertyValue(root.get(), text("")), text(""));
    // findElement ignores case and takes the first match in the document, Item, whereas findChild
    // below wants the exact name and so passes over Item to reach the second element.
    zebTypes::tPointer<cDOMNode> found(findElement(document.get(), text("item")));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getNodeName(), text("Item"));
    zebTypes::tPointer<cDOMNode> child(findChild(root.get(), text("item")));
    ASSERT_TRUE(child);
    EXPECT_EQ(getAttributeValue(child.get(), text("value")), text("2"));
    EXPECT_EQ(getAttributeValue(static_cast<cDOMNode*>(nullptr), text("value")), text(""));
    EXPECT_EQ(findElement(document.get(), text("missing")), nullptr);
}

TEST_F(DOMWriterTest, RemoveNodeTakesTheBlankTextAroundIt)
{
    Doc document(xmlTest::parseText("<r>keep\n  <a/>\n  <b/>  x</r>"));
    zebTypes::tPointer<cDOMNode> a(findElement(document.get(), text("a")));
    // The blank text after a goes with it. The text before it holds "keep" and is not blank, so it
    // stays whole, line break included, and b moves up behind it.
    removeNode(a.get());
    zebTypes::tPointer<cDOMNode> root(document->getDocumentElement());
    zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document.get()));
    // Pretty printing is off so that the output shows the tree's own text without added
    // indentation.
    writer->getPrettyPrint()->set(false);
    zebCore::cString out;
    writer->writeToString(out, zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
    EXPECT_NE(out.indexOf(text("<r>keep\n  <b/>  x</r>")), -1) << out.toStdString();
}

TEST_F(DOMWriterTest, Base64TextOfADocument)
{
    Doc document(xmlTest::parseText("<r>\xE2\x80\xBA\xE2\x80\xBA\xE2\x80\xBA</r>"));
    // The first call proves that this document's base64 does contain a plus sign, without which
    // the check on the second call would show nothing.
    const zebCore::cString encoded = toBase64Text(document.get(), false, zebIO::cTextEncodingType::ZEB_UTF_8.get());
    EXPECT_NE(encoded.indexOf('+'), -1);
    const zebCore::cString spaced = toBase64Text(document.get(), true, zebIO::cTextEncodingType::ZEB_UTF_8.get());
    EXPECT_EQ(spaced.indexOf('+'), -1);
    EXPECT_EQ(toBase64Text(nullptr, true, zebIO::cTextEncodingType::ZEB_UTF_8.get()), text(""));
}

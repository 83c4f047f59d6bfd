/*
 * Checks cPlainDocumentReader::read, which either builds a complete library document from the
 * bytes or returns null to leave them to the library's parser. Documents it takes must equal the
 * library's tree node for node. For those it leaves, cDOMParser must still reach the library's
 * verdict, so the two readers cannot be told apart from outside. The first list holds what must be
 * taken, the second what must be left.
 */
#include <gtest/gtest.h>

#include <string>

#include "XML/DOM/XMLFastPath.h"
#include "XML/DOM/cPlainDocumentReader.h"
#include "XML/support/XMLTestSupport.h"
#include "XML/support/XMLTreeComparison.h"

using namespace zebXML;

namespace plainDocumentReaderTestFile {

namespace {

std::string repeated(const std::string& part, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

std::string nested(int depth)
{
    return repeated("<a>", depth) + repeated("</a>", depth);
}

// The names are numbered because a repeated attribute name would make the document ill-formed: a
// count of 2 gives <r a0='0' a1='1'/>.
std::string withAttributes(int count)
{
    std::string document = "<r";
    for (int i = 0; i < count; ++i)
        document += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    return document + "/>";
}

// Owns the document that was read and releases it at the end of its scope. A null document means
// that the reader left the bytes alone.
struct cRead
{
    explicit cRead(const std::string& bytes, const XMLCh* systemId = u"")
        : document(cPlainDocumentReader::read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                              systemId))
    {
    }
    ~cRead()
    {
        if (document != nullptr)
            document->release();
    }
    xercesc::DOMDocument* document;
};

// Whether cDOMParser accepts the bytes.
bool accepted(const std::string& bytes)
{
    // The result of the parse is wrapped only to be tested for null, so the document is let go
    // before this returns.
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(bytes.data(), static_cast<int>(bytes.size())));
    return zebTypes::tPointer<cDOMDocument>(parser->parse());
}

} // namespace

} // namespace plainDocumentReaderTestFile

using namespace plainDocumentReaderTestFile;

// The parser member lives as long as the test object, so documents read inside a test body are
// released while the libraries are still up.
class PlainDocumentReaderTest : public xmlTest::PoolFixture
{
protected:
    // The reader is used while the XML libraries are up, as they are while any parser lives.
    zebTypes::tPointer<cDOMParser> mLibraries{new cDOMParser()};
};

// Plain documents are read, into the very document that the library's parser builds of them,
// declaration and system id included.
TEST_F(PlainDocumentReaderTest, PlainDocumentsAreBuiltAsTheLibraryBuildsThem)
{
    if (!isXMLFastPathOn())
        GTEST_SKIP() << "The fast path is off with this library: the library's parser reads every document.";
    // Several entries sit right at a boundary: "]] ]>" is allowed where "]]>" is not, a character
    // reference with seven digits is read where one with eight is left to the library, and depth
    // and attribute count stand exactly at their maximum.
    const std::string documents[] = {
        "<r/>",
        "<r></r>",
        "  <r >text</r >  \n",
        "<?xml version=\"1.0\"?><r/>",
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<r/>",
        "<?xml version=\"1.0\" standalone=\"no\"?><r/>",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>",
        "\xEF\xBB\xBF<r/>",
        "<r a='1' b=\"two\" c='' d='&lt;&amp;&gt;&quot;&apos;' e='>' f='x\ty\nz' g='&#9;&#10;&#13;&#x20;'/>",
        "<r>a&amp;b &lt;c&gt; &quot;&apos; ]] ]> &#65;&#x263A;&#x1F600;&#13;&#0000065;&#x10FFFF;</r>",
        "<r>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC2\xA0\xEF\xBF\xBD</r>",
        "<r a='\xC3\xA9\xF0\x9F\x98\x80'/>",
        "<r xmlns='urn:d' xmlns:p='urn:p' p:a='1' a='2' xml:lang='en'><p:e/><e xmlns=''><f/></e><g xmlns:p='urn:q' p:a='3'/></r>",
        "<p:r xmlns:p='urn:p'><p:s xmlns:p='urn:other'/><p:t/></p:r>",
        "<r xmlns:a='urn:x' xmlns:b='urn:y' a:k='1' b:k='2'/>",
        "<_a.b-c d_e.f-1='x'><A9/></_a.b-c>",
        "<r>" + std::string(100000, 'x') + "&amp;" + std::string(70000, 'y') + "</r>",
        "<r>\n  <s/>\n  <s>t</s>\n</r>",
        nested(cDOMParser::MAXIMUM_DEPTH),
        withAttributes(cDOMParser::MAXIMUM_ATTRIBUTES),
        xmlTest::plainManifest(200),
    };
    for (const std::string& bytes : documents) {
        // Cut short because some documents run to 170,000 characters.
        SCOPED_TRACE(bytes.substr(0, 300));
        for (const XMLCh* systemId : {u"", u"FakeId", u"/tmp/some folder/manifest.xml"}) {
            cRead plain(bytes, systemId);
            ASSERT_NE(plain.document, nullptr);
            xmlTest::cLibraryParse library(bytes, systemId);
            // Makes sure that the reference parse itself went without complaint, or the comparison
            // would prove little.
            ASSERT_TRUE(library.flawless());
            EXPECT_EQ(xmlTest::firstDifference(plain.document, library.document()), "");
        }
        EXPECT_TRUE(accepted(bytes));
    }
}

// Whatever is not plain, well-formed or not, is left to the library's parser, whose verdict
// cDOMParser gives as before.
TEST_F(PlainDocumentReaderTest, OtherDocumentsAreLeftToTheLibrary)
{
    // Some of these differ little from what is read: a raw carriage return is left, though &#13;
    // is taken, and non-ASCII letters are left in names, though taken in text and values. The pair
    // p:a and q:a clashes only once both prefixes resolve to urn:p, so comparing the written names
    // would not find it.
    const std::string documents[] = {
        // Well-formed, but more than plain.
        "<!--c--><r/>",
        "\xEF\xBB\xBF<?xml version='1.0'?><!--c--><r/>",
        "<?xml version='1.0'?><r/><?pi x?>",
        "<r>" + std::string(100000, 'x') + "<!--late--></r>",
        "<r><!--c--></r>",
        "<?pi x?><r/>",
        "<r><?pi x?></r>",
        "<r/><!--after-->",
        "<r><![CDATA[x]]></r>",
        "<!DOCTYPE r><r/>",
        "<!DOCTYPE r [<!ENTITY e 'v'>]><r>&e;</r>",
        "<r>\r\n</r>",
        "<r a='\r'/>",
        "<?xml version=\"1.1\"?><r/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>",
        "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><r/>",
        "<r>\xC2\x85</r>",
        "<r>\x7F</r>",
        "<\xC3\xA9/>",
        "<r \xC3\xA9='1'/>",
        "<r:s:t/>",
        "<r xmlns:xml='http://www.w3.org/XML/1998/namespace'/>",
        "<xml:r/>",
        "<r>&#00000065;</r>",
        // Not well-formed.
        "",
        "   ",
        "<r>",
        "<r></s>",
        "<r/><s/>",
        "<r/>text",
        "text<r/>",
        "<r a='1' a='2'/>",
        "<r xmlns:p='urn:p' xmlns:q='urn:p' p:a='1' q:a='2'/>",
        "<p:r/>",
        "<r p:a='1'/>",
        "<r xmlns:p=''/>",
        "<r xmlns:xmlns='urn:x'/>",
        "<r a='<'/>",
        "<r a=1/>",
        "<r a='1'b='2'/>",
        "<r>]]></r>",
        "<r>&unknown;</r>",
        "<r>&#0;</r>",
        "<r>&#xD800;</r>",
        "<r>&#x110000;</r>",
        "<r>&#;</r>",
        "<r>&amp</r>",
        "<r>\x01</r>",
        "<r>\xC0\x80</r>",
        "<r>\xED\xA0\x80</r>",
        "<r>\xEF\xBF\xBE</r>",
        "<r>\xF5\x80\x80\x80</r>",
        "<r>\xE2\x82</r>",
        "<r:/>",
        "<:r/>",
        "<1r/>",
        "<?xml version='1.0'?>",
        "<?xml version='1.0' encoding='UTF-8'><r/>",
        " <?xml version='1.0'?><r/>",
    };
    for (const std::string& bytes : documents) {
        SCOPED_TRACE(bytes);
        cRead plain(bytes);
        EXPECT_EQ(plain.document, nullptr);
        xmlTest::cLibraryParse library(bytes, u"");
        // Empty input is set apart because cDOMParser returns null for it by its own rule; for the
        // rest its answer must match whether the library built a document.
        EXPECT_EQ(accepted(bytes), !bytes.empty() && library.document() != nullptr);
    }
    // Beyond the bounds the library's parser gives cDOMParser's refusal.
    for (const std::string& bytes : {nested(cDOMParser::MAXIMUM_DEPTH + 1), withAttributes(cDOMParser::MAXIMUM_ATTRIBUTES + 1)}) {
        // One step past each maximum, whose exact value the first test shows to be accepted.
        EXPECT_EQ(cRead(bytes).document, nullptr);
        EXPECT_FALSE(accepted(bytes));
    }
}

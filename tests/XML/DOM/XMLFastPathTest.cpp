#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IO/support/ShapedStream.h"
#include "Platform/LoadedLibraries.h"
#include "XML/DOM/XMLFastPath.h"
#include "XML/DOM/XMLLinkedLibrary.h"
#include "XML/DOM/cPlainDocumentReader.h"
#include "XML/support/XMLTestSupport.h"
#include "XML/support/XMLTreeComparison.h"

namespace xmlFastPathTestFile {

using namespace zebXML;

using Doc = zebTypes::tPointer<cDOMDocument>;

std::string repeated(const std::string& part, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

bool plainlyRead(const std::string& bytes)
{
    xercesc::DOMDocument* document =
        cPlainDocumentReader::read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), u"");
    if (document == nullptr)
        return false;
    document->release();
    return true;
}

enum class eInput
{
    BYTES,
    TEXT,
    STREAM_BYTE_BY_BYTE,
    STREAM_WHOLE,
};

const char* nameOf(eInput input)
{
    switch (input) {
    case eInput::BYTES: return "bytes";
    case eInput::TEXT: return "text";
    case eInput::STREAM_BYTE_BY_BYTE: return "stream, a byte a read";
    case eInput::STREAM_WHOLE: return "stream, whole";
    }
    return "";
}

// What a parse gives: its document, or null, and the texts of the errors it reported.
struct sOutcome
{
    Doc document;
    std::vector<std::string> errors;
};

sOutcome parsed(const std::string& bytes, eInput input)
{
    zebTypes::tPointer<cDOMParser> parser;
    switch (input) {
    case eInput::BYTES: parser = new cDOMParser(bytes.data(), static_cast<int>(bytes.size())); break;
    case eInput::TEXT: parser = new cDOMParser(zebCore::cString(bytes.c_str())); break;
    case eInput::STREAM_BYTE_BY_BYTE: parser = new cDOMParser(new ioTest::cShapedStream(bytes, 1)); break;
    case eInput::STREAM_WHOLE: parser = new cDOMParser(new ioTest::cShapedStream(bytes)); break;
    }
    xmlTest::ErrorRecorder recorder;
    parser->addErrorListener(&recorder);
    sOutcome outcome;
    outcome.document = parser->parse();
    parser->removeErrorListener(&recorder);
    outcome.errors = recorder.texts;
    return outcome;
}

class XMLFastPathTest : public xmlTest::PoolFixture
{
protected:
    void TearDown() override
    {
        recheckXMLFastPath(nullptr);
        PoolFixture::TearDown();
    }

    // The XML libraries stay up, as they are while any parser lives.
    zebTypes::tPointer<cDOMParser> mLibraries{new cDOMParser()};
};

// The build read the library file it linked, the program reads the library it loaded: here they
// are the same file, and the fast path runs.
TEST_F(XMLFastPathTest, TheBuildRecordsTheLibraryItLinked)
{
    const std::string recorded = linkedXMLLibraryBuildId();
    EXPECT_FALSE(recorded.empty());
    EXPECT_EQ(std::string(linkedXMLLibrarySoname()).rfind("libxerces-c", 0), 0u) << linkedXMLLibrarySoname();
    EXPECT_EQ(zebPlatform::getLoadedLibraryBuildId(linkedXMLLibrarySoname()), recorded);
    EXPECT_EQ(isXMLFastPathOn(), ZEB_XML_FAST_PATH == 1);
}

// A recorded build-id other than the loaded library's, as after an update of the library that
// kept its soname, turns the fast path off: plain documents too go to the library's parser.
TEST_F(XMLFastPathTest, AnotherLibraryFileTurnsTheFastPathOff)
{
    const std::string loaded = zebPlatform::getLoadedLibraryBuildId(linkedXMLLibrarySoname());
    ASSERT_FALSE(loaded.empty());
    std::string other = loaded;
    other.back() = other.back() == '0' ? '1' : '0';
    struct sCase
    {
        const char* name;
        std::string recorded;
        bool on;
    };
    const sCase cases[] = {
        {"the loaded library's", loaded, ZEB_XML_FAST_PATH == 1},
        {"one digit apart", other, false},
        {"a part of it", loaded.substr(0, loaded.size() - 2), false},
        {"none read", "", false},
        {"the loaded library's again", loaded, ZEB_XML_FAST_PATH == 1},
    };
    const std::string plain = "<?xml version=\"1.0\"?>\n<r a=\"1\"><s>text</s></r>\n";
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        recheckXMLFastPath(c.recorded.c_str());
        EXPECT_EQ(isXMLFastPathOn(), c.on);
        EXPECT_EQ(plainlyRead(plain), c.on);
        for (const eInput input : {eInput::BYTES, eInput::STREAM_WHOLE}) {
            SCOPED_TRACE(nameOf(input));
            const sOutcome outcome = parsed(plain, input);
            ASSERT_TRUE(outcome.document);
            EXPECT_EQ(outcome.errors, std::vector<std::string>());
        }
    }
    recheckXMLFastPath(nullptr);
    EXPECT_EQ(isXMLFastPathOn(), ZEB_XML_FAST_PATH == 1);
}

// Off, every document parses through the library's parser alone, to the same verdict, the same
// errors and the same document, node for node, as with the fast path, from every kind of input.
TEST_F(XMLFastPathTest, DocumentsParseAlikeOnBothPaths)
{
    const std::string documents[] = {
        // Plain.
        "<r/>",
        "<r a=\"1\" b=''>text</r>",
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<r>\n  <s/>\n  <s>t</s>\n</r>\n",
        "\xEF\xBB\xBF<r>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 &amp;&lt;&gt;&quot;&apos; &#65;&#x263A;</r>",
        "<r xmlns='urn:d' xmlns:p='urn:p' p:a='1' a='2' xml:lang='en'><p:e/><e xmlns=''><f/></e>"
        "<g xmlns:p='urn:q' p:a='3'/></r>",
        "<r a='x\ty\nz' b='&#9;&#10;&#13;'/>",
        xmlTest::plainManifest(100),
        repeated("<a>", cDOMParser::MAXIMUM_DEPTH) + repeated("</a>", cDOMParser::MAXIMUM_DEPTH),
        // Other markup, DTDs and their entities, defaults and IDs.
        "<?xml version=\"1.0\"?>\n<!-- before --><?pi data?><r>text<![CDATA[cd<ata]]>more<!-- in --><?t d?>tail</r>",
        "<!DOCTYPE r [<!ENTITY e \"ent<i>x</i>t\"><!ATTLIST r d CDATA \"def\" id ID #IMPLIED>"
        "<!ATTLIST i k CDATA #FIXED \"v\">]><r id=\"x1\">a&e;b<i/>&e;<j>&e;</j></r>",
        "<!DOCTYPE r [<!ELEMENT r (s*)><!ELEMENT s EMPTY>]><r>\n  <s/>\n  <s/>\n</r>",
        "<r>\r\n<s a='\r'/></r>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf</r>",
        // A validity error, reported to the listener, which fails the parse.
        "<!DOCTYPE r [<!ELEMENT r EMPTY>]><r><s/></r>",
        // Not well-formed.
        "<r>",
        "<r></s>",
        "<r/><s/>",
        "<r a='1' a='2'/>",
        "<p:r/>",
        "<r>&unknown;</r>",
        "<r>]]></r>",
        // Refused: beyond the bounds, or naming what is never loaded.
        repeated("<a>", cDOMParser::MAXIMUM_DEPTH + 1) + repeated("</a>", cDOMParser::MAXIMUM_DEPTH + 1),
        "<r" + [] {
            std::string attributes;
            for (int i = 0; i <= cDOMParser::MAXIMUM_ATTRIBUTES; ++i)
                attributes += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
            return attributes;
        }() + "/>",
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>",
    };
    const std::string loaded = zebPlatform::getLoadedLibraryBuildId(linkedXMLLibrarySoname());
    for (const std::string& bytes : documents) {
        SCOPED_TRACE(bytes.substr(0, 200));
        for (const eInput input : {eInput::BYTES, eInput::TEXT, eInput::STREAM_BYTE_BY_BYTE, eInput::STREAM_WHOLE}) {
            SCOPED_TRACE(nameOf(input));
            recheckXMLFastPath(loaded.c_str());
            const sOutcome fast = parsed(bytes, input);
            recheckXMLFastPath("0");
            ASSERT_FALSE(isXMLFastPathOn());
            const sOutcome library = parsed(bytes, input);
            EXPECT_EQ(fast.errors, library.errors);
            ASSERT_EQ(static_cast<bool>(fast.document), static_cast<bool>(library.document));
            if (!library.document)
                continue;
            EXPECT_EQ(xmlTest::firstDifference(fast.document->getXercesDocument(), library.document->getXercesDocument()),
                      "");
            // What the library's own parser, without the guards, builds of the same bytes.
            if (input == eInput::BYTES) {
                xmlTest::cLibraryParse unguarded(bytes, u"");
                ASSERT_NE(unguarded.document(), nullptr);
                EXPECT_EQ(xmlTest::firstDifference(library.document->getXercesDocument(), unguarded.document()), "");
            }
        }
    }
}

} // namespace xmlFastPathTestFile

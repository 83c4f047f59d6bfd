/*
 * Feeds cDOMParser streams, text and raw byte ranges, and checks either the tree it returns or the
 * null it returns together with the errors a listener heard. Most tests follow one path: build a
 * parser, attach an error recorder, parse, then read the root's text or the first recorded error.
 * Failure is signalled by a null document, not by an exception. The last test compares whole trees
 * with those of the XML library's own parser, before and after the same edits.
 */
#include <gtest/gtest.h>

#include <string>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include "Core/Application/cErrorType.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cXercesError.h"
#include "IO/support/IOTestSupport.h"
#include "XML/support/XMLTestSupport.h"
#include "XML/support/XMLTreeComparison.h"

using namespace zebXML;
using xmlTest::text;
using Doc = zebTypes::tPointer<cDOMDocument>;

class DOMParserTest : public xmlTest::PoolFixture
{
protected:
    // Goes by the string's size and not by a terminator, so input with zero bytes in it, such as
    // UTF-16, arrives whole. The tests hand the new stream straight to a parser and do not delete
    // it themselves.
    static zebIO::cInputStream* streamOf(const std::string& bytes)
    {
        auto* buffer = new zebCore::cBuffer<unsigned char>(static_cast<int>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), buffer->getData());
        return new zebIO::cBufferInputStream(buffer);
    }
    // The false flag keeps getNodeText to the element's own leading text and leaves out that of
    // child elements. The document must have a root, so callers assert the document first.
    static zebCore::cString rootText(cDOMDocument* document)
    {
        zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
        return getNodeText(root.get(), false);
    }
};

TEST_F(DOMParserTest, EmptyInputsParseToNull)
{
    zebTypes::tPointer<cDOMParser> empty(new cDOMParser());
    EXPECT_EQ(empty->parse(), nullptr);
    // A stream of no bytes gives the same null as a parser that was never given input, and its
    // system id stays empty, where a stream with content reports "FakeId".
    zebTypes::tPointer<cDOMParser> fromEmptyStream(new cDOMParser(streamOf("")));
    EXPECT_EQ(fromEmptyStream->parse(), nullptr);
    EXPECT_EQ(fromEmptyStream->getSystemId(), text(""));
}

TEST_F(DOMParserTest, TextParsesWhateverItsDeclarationNames)
{
    // The body is the same UTF-8 literal each time, so obeying the declaration would spoil it:
    // read as ISO-8859-1, the pair C3 A9 would become two characters instead of one.
    for (const char* declaration : {"<?xml version='1.0' encoding='UTF-16'?>", "<?xml version='1.0' encoding='utf-16'?>",
                                    "<?xml version='1.0' encoding='ISO-8859-1'?>", ""}) {
        SCOPED_TRACE(declaration);
        Doc document(xmlTest::parseText((std::string(declaration) + "<r>\xC3\xA9t\xC3\xA9</r>").c_str()));
        ASSERT_TRUE(document);
        EXPECT_EQ(rootText(document.get()), text("\xC3\xA9t\xC3\xA9"));
    }
}

TEST_F(DOMParserTest, BytesDecodeAsTheirEncodingSays)
{
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // All five spell the same word, its last letter being E9 in the single-byte encodings, C3 A9
    // in UTF-8 and E9 00 in UTF-16. The UTF-16 case needs its explicit length because of the zero
    // bytes: 2 for the mark plus 11 characters of 2 bytes make 24.
    const Case cases[] = {
        {"latin-1 declared", std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>")},
        {"utf-8 plain", std::string("<r>caf\xC3\xA9</r>")},
        {"utf-8 with mark", std::string("\xEF\xBB\xBF<r>caf\xC3\xA9</r>")},
        {"utf-16 little endian with mark", std::string("\xFF\xFE<\0r\0>\0c\0a\0f\0\xE9\0<\0/\0r\0>\0", 24)},
        {"windows-1252 declared", std::string("<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>caf\xE9</r>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zebTypes::tPointer<cDOMParser> parser(new cDOMParser(streamOf(c.bytes)));
        // The id is already set by the constructor, before any parse.
        EXPECT_EQ(parser->getSystemId(), text("FakeId"));
        Doc document(parser->parse());
        ASSERT_TRUE(document);
        EXPECT_EQ(rootText(document.get()), text("caf\xC3\xA9"));
        // The parser keeps what it read: it can parse again.
        Doc again(parser->parse());
        ASSERT_TRUE(again);
        EXPECT_EQ(rootText(again.get()), text("caf\xC3\xA9"));
    }
}

TEST_F(DOMParserTest, BytesThatAreNotUTF8FailWithAnErrorInsteadOfVanishing)
{
    xmlTest::ErrorRecorder recorder;
    // Without a mark or declaration the bytes count as UTF-8, where E9 opens a three-byte
    // sequence; the '<' after it cannot continue one, so the input is malformed.
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(streamOf("<r>caf\xE9</r>")));
    parser->addErrorListener(&recorder);
    EXPECT_EQ(parser->parse(), nullptr);
    // Asserted rather than expected, since the next line indexes the list.
    ASSERT_FALSE(recorder.errors.empty());
    EXPECT_EQ(recorder.errors[0]->getType(), zebCore::cErrorType::ZEB_FATAL_ERROR.get());
}

TEST_F(DOMParserTest, ErrorsCarryTheirPlace)
{
    xmlTest::ErrorRecorder recorder;
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(text("<r>\n<a></b></r>")));
    // Two names are in play: the stored one, which the parser keeps, and the one passed to
    // parse(), which goes into the errors of that parse. The checks below make sure that neither
    // overwrites the other.
    parser->setSystemId(text("stored"));
    parser->addErrorListener(&recorder);
    zebTypes::tPointer<zebCore::cString> source(new zebCore::cString("file:///given.xml"));
    EXPECT_EQ(parser->parse(source.get()), nullptr);
    EXPECT_EQ(parser->getSystemId(), text("stored"));
    ASSERT_FALSE(recorder.errors.empty());
    auto* error = dynamic_cast<cXercesError*>(recorder.errors[0].get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getLineNumber().get(), 2);
    EXPECT_EQ(error->getSystemId(), text("file:///given.xml"));
    const std::string form = error->toString().toStdString();
    // The column's value is left open; only its label and place in the text are fixed.
    EXPECT_NE(form.find("\n\tLine #: 2\n\tColumn #: "), std::string::npos) << form;
    EXPECT_NE(form.find("\n\tSystem ID: file:///given.xml"), std::string::npos) << form;
}

TEST_F(DOMParserTest, TextFormOfAnErrorWithoutSystemId)
{
    zebTypes::tPointer<cXercesError> error(
        new cXercesError(nullptr, zebCore::cErrorType::ZEB_ERROR.get(), text("m"), 3, 4, text("")));
    // The system id label is written even when there is no id, so the text ends in a blank after
    // the colon. Code that takes these messages apart can count on all four parts.
    EXPECT_EQ(error->toString().toStdString(), "m\n\tLine #: 3\n\tColumn #: 4\n\tSystem ID: ");
    zebTypes::tPointer<zebCore::cError> copy(error->clone());
    EXPECT_EQ(copy->toString().toStdString(), error->toString().toStdString());
}

TEST_F(DOMParserTest, ValidityErrorsFailOnlyWhenSomeoneListens)
{
    // Well-formed, but invalid by its own DTD: r must hold an a, and holds an undeclared b
    // instead. The same text therefore gives a document when nobody listens and null when a
    // recorder is attached, with an error below the fatal level.
    const char* invalid = "<!DOCTYPE r [<!ELEMENT r (a)><!ELEMENT a EMPTY>]><r><b/></r>";
    Doc quiet(xmlTest::parseText(invalid));
    EXPECT_TRUE(quiet);
    xmlTest::ErrorRecorder recorder;
    Doc heard(xmlTest::parseText(invalid, &recorder));
    EXPECT_FALSE(heard);
    ASSERT_FALSE(recorder.errors.empty());
    EXPECT_EQ(recorder.errors[0]->getType(), zebCore::cErrorType::ZEB_ERROR.get());
}

TEST_F(DOMParserTest, AWarningAloneDoesNotFail)
{
    // An attribute declared twice is a warning.
    xmlTest::ErrorRecorder recorder;
    Doc document(xmlTest::parseText(
        "<!DOCTYPE r [<!ELEMENT r EMPTY><!ATTLIST r a CDATA #IMPLIED><!ATTLIST r a CDATA #IMPLIED>]><r/>",
        &recorder));
    EXPECT_TRUE(document);
    // Holds for an empty list too: the test demands that nothing worse than a warning is heard,
    // not that a warning is heard.
    for (const auto& error : recorder.errors)
        EXPECT_EQ(error->getType(), zebCore::cErrorType::ZEB_WARNING.get());
}

TEST_F(DOMParserTest, ExternalEntitiesAndDTDsAreRefusedByName)
{
    // The three ways a document can point outside itself: a general entity used in content, an
    // external DTD subset and a parameter entity expanded inside the internal subset.
    const char* documents[] = {
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><r>&e;</r>",
        "<!DOCTYPE r SYSTEM \"file:///etc/some.dtd\"><r/>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x.dtd\"> %p;]><r/>",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        xmlTest::ErrorRecorder recorder;
        EXPECT_FALSE(Doc(xmlTest::parseText(document, &recorder)));
        EXPECT_TRUE(recorder.anyContains("never loaded")) << ::testing::PrintToString(recorder.texts);
        // Refused without a listener as well, unlike a validity error, which passes unheard.
        EXPECT_FALSE(Doc(xmlTest::parseText(document)));
    }
}

TEST_F(DOMParserTest, InternalEntitiesStillExpand)
{
    Doc document(xmlTest::parseText("<!DOCTYPE r [<!ENTITY e \"value\">]><r>&e;</r>"));
    ASSERT_TRUE(document);
    zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
    // The reference node is kept (it has no wrapper class); the text reads through it.
    xercesc::DOMNode* reference = root->getXercesNode()->getFirstChild();
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->getNodeType(), xercesc::DOMNode::ENTITY_REFERENCE_NODE);
    EXPECT_EQ(toString(reference->getTextContent()), text("value"));
}

TEST_F(DOMParserTest, AFileStreamNamesItsFileInErrors)
{
    const std::string path = ::testing::TempDir() + "broken-document.xml";
    {
        // Written and closed before the stream opens it, so that the content is on disk by then.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fputs("<r><a></r>", file);
        std::fclose(file);
    }
    auto* stream = new zebIO::cFileInputStream(zebCore::cStringBase(path.c_str()));
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(stream));
    // For a file stream the path itself becomes the system id, which is how it reaches the error
    // text below.
    EXPECT_EQ(parser->getSystemId().toStdString(), path);
    xmlTest::ErrorRecorder recorder;
    parser->addErrorListener(&recorder);
    EXPECT_EQ(parser->parse(), nullptr);
    EXPECT_TRUE(recorder.anyContains("System ID: " + path)) << ::testing::PrintToString(recorder.texts);
    std::remove(path.c_str());
}

TEST_F(DOMParserTest, AGivenEncodingOverridesTheDeclaration)
{
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser());
    // The declaration claims UTF-8, in which this E9 would be malformed; the parse succeeds only
    // because the encoding passed here wins.
    parser->readInput(streamOf("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>caf\xE9</r>"),
                      zebIO::cTextEncodingType::ZEB_ISO_8859_1.get());
    Doc document(parser->parse());
    ASSERT_TRUE(document);
    EXPECT_EQ(rootText(document.get()), text("caf\xC3\xA9"));
}

// A stream that fails, rather than ends, fails the parse wherever it fails: also once every
// byte of the document has gone out, as an encrypted entry checked at its end does.
TEST_F(DOMParserTest, AFailedStreamFailsTheParse)
{
    // 17 bytes before the run of x, 5000 in it and 12 after make 5029.
    const std::string document = "<root><a>1</a><b>" + std::string(5000, 'x') + "</b></root>\n";
    for (const int chunk : {1, 100000}) {
        SCOPED_TRACE(chunk);
        // Read a byte at a time, the whole document parses.
        zebTypes::tPointer<cDOMParser> good(new cDOMParser(new ioTest::cShapedStream(document, chunk)));
        Doc whole(good->parse());
        ASSERT_TRUE(whole);
        // The failure comes after the last byte (5029), inside the run of x (3000) and before the
        // first byte (0). In the first case the parser has seen a complete document and must still
        // refuse it.
        for (const long long failAt : {static_cast<long long>(document.size()), 3000LL, 0LL}) {
            SCOPED_TRACE(failAt);
            // Kept as a plain pointer besides being given to the parser, so that the stream can be
            // asked below whether the failure really took place.
            auto* stream = new ioTest::cShapedStream(document, chunk, -1, failAt);
            zebTypes::tPointer<cDOMParser> parser(new cDOMParser(stream));
            xmlTest::ErrorRecorder recorder;
            parser->addErrorListener(&recorder);
            EXPECT_EQ(parser->parse(), nullptr);
            EXPECT_TRUE(stream->hasFailed());
            EXPECT_TRUE(recorder.anyContains("its stream failed")) << ::testing::PrintToString(recorder.texts);
        }
    }
}


// A parse builds the document that the library's own parser builds, link for link, for every
// kind of node; the library's own changes to such a document keep both alike.
TEST_F(DOMParserTest, TheDocumentIsTheOneTheLibraryBuilds)
{
    std::string siblings = "<m>";
    for (int i = 0; i < 50; ++i)
        siblings += "\n  <f n=\"" + std::to_string(i) + "\" s='" + std::to_string(i * 7) + "'>Slice " + std::to_string(i) + "</f>";
    siblings += "\n</m>\n";
    // Between them these cover empty elements, namespaces, references, CDATA, comments and
    // processing instructions, entity references with defaulted attributes, blanks in element-only
    // content, and a long row of siblings.
    const std::string documents[] = {
        "<r/>",
        "<r a=\"1\" b=''/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- before --><?pi data?>"
        "<r xmlns=\"urn:d\" xmlns:p=\"urn:p\" a=\"1\" p:b=\"2&amp;3\" c=\"x&#10;y\t z\" xml:lang=\"en\">"
        "<p:e q=\"&lt;\"/>text<![CDATA[cd<ata]]>more&amp;&#x263A;<f xmlns=\"\"/><!-- in --><?t d?>tail"
        "<g><h><i>deep</i>er</h> and</g>   </r><!-- after -->",
        "<!DOCTYPE r [<!ENTITY e \"ent<i>x</i>t\"><!ATTLIST r d CDATA \"def\" id ID #IMPLIED>"
        "<!ATTLIST i k CDATA #FIXED \"v\">]><r id=\"x1\">a&e;b<i/>&e;<j>&e;</j></r>",
        "<!DOCTYPE r [<!ELEMENT r (s*)><!ELEMENT s EMPTY>]><r>\n  <s/>\n  <s/>\n</r>",
        siblings,
    };
    for (const std::string& bytes : documents) {
        SCOPED_TRACE(bytes);
        zebTypes::tPointer<cDOMParser> parser(new cDOMParser(bytes.data(), static_cast<int>(bytes.size())));
        Doc document(parser->parse());
        ASSERT_TRUE(document);
        xmlTest::cLibraryParse reference(bytes, u"");
        xercesc::DOMDocument* ours = document->getXercesDocument();
        xercesc::DOMDocument* theirs = reference.document();
        ASSERT_NE(theirs, nullptr);
        // An empty result means that no difference was found; otherwise the text describes the
        // first one.
        EXPECT_EQ(xmlTest::firstDifference(ours, theirs), "");
        // The library's own changes: the first child of the root moved last, a new child put
        // first, the root's last child removed.
        for (xercesc::DOMDocument* each : {ours, theirs}) {
            // Children A B C become B C A, then new B C A, then new B C. A root without children
            // skips the move, gets the new element and loses that same element again, which
            // exercises the step from no child to one and back.
            xercesc::DOMElement* root = each->getDocumentElement();
            if (xercesc::DOMNode* first = root->getFirstChild())
                root->appendChild(root->removeChild(first));
            root->insertBefore(each->createElement(u"new"), root->getFirstChild());
            // removeChild only detaches the node; release() gives it back to its document.
            root->removeChild(root->getLastChild())->release();
            root->setAttribute(u"added", u"1");
        }
        EXPECT_EQ(xmlTest::firstDifference(ours, theirs), "");
    }
}

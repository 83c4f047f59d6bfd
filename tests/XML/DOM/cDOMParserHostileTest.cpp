/*
 * Feeds the parser documents that are small or endless in form but costly to expand, and checks
 * that each is refused with a message naming the cause while memory stays bounded. The fixture
 * records the peak resident size once the libraries are warm, and tests compare the later peak
 * with it. Next to the refusals, documents at or within the bounds must still parse, so that a
 * guard cannot pass by refusing too much. Errors are collected by a recorder passed to the parse
 * or added as a listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <xercesc/dom/DOMNode.hpp>

#include "IO/Streams/cInputStream.h"
#include "Platform/Process.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;

namespace {

constexpr long long MEGABYTE = 1024 * 1024;

// A document of nested elements produced on the fly: "<a>" repeated to the given size.
class NestedElementsStream : public zebIO::cInputStream
{
public:
    explicit NestedElementsStream(long long size)
        : mSize(size)
    {
    }
    long long available() override { return mSize - mPosition; }
    int read(unsigned char* buffer, const int& length) override
    {
        // A null buffer or a negative length is answered with -1, the same value that marks the
        // end.
        if (buffer == nullptr || length < 0)
            return -1;
        // Never more than length, so the count fits the int returned below.
        const long long count = std::min<long long>(length, mSize - mPosition);
        if (count <= 0)
            return -1;
        // The letter is chosen by the position in the whole stream, so tags continue across reads:
        // after a first read of 4 bytes, "<a><", the next starts at 4 % 3 = 1, which is 'a'.
        for (long long i = 0; i < count; ++i)
            buffer[i] = static_cast<unsigned char>("<a>"[(mPosition + i) % 3]);
        mPosition += count;
        return static_cast<int>(count);
    }
    // Tells how far the parser read before it gave up.
    long long consumed() const { return mPosition; }

private:
    long long mSize;
    long long mPosition = 0;
};

} // namespace

// One program on its own, so that the peak resident size measured is this test's.
class DOMParserHostileTest : public xmlTest::PoolFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the warming parse already creates pooled XML objects.
        xmlTest::PoolFixture::SetUp();
        // Warm the libraries up so that the baseline includes them.
        zebTypes::tPointer<cDOMDocument> warm(xmlTest::parseText("<r/>"));
        baseline = zebPlatform::getPeakResidentBytes();
    }
    void expectBoundedMemory() const
    {
        // The peak is a high-water mark that does not fall when memory is freed, so a parse that
        // grew and then cleaned up after itself is caught as well.
        EXPECT_LT(zebPlatform::getPeakResidentBytes() - baseline, 64 * MEGABYTE);
    }
    long long baseline = 0;
};

TEST_F(DOMParserHostileTest, BillionLaughsIsRefused)
{
    std::string document = "<!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    document += "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">";
    // Each entity holds ten of the one before: lol1 stands for 10 copies of "lol", lol2 for 100
    // and lol9 for 10^9, about 3 GB of text from a document of under 1 KB.
    for (int i = 2; i <= 9; ++i) {
        document += "<!ENTITY lol" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            document += "&lol" + std::to_string(i - 1) + ";";
        document += "\">";
    }
    document += "]><lolz>&lol9;</lolz>";
    xmlTest::ErrorRecorder recorder;
    EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(xmlTest::parseText(document.c_str(), &recorder)));
    // The declared values come to only 533 characters, so it is the number of expansions that has
    // to stop this document.
    EXPECT_TRUE(recorder.anyContains("entity expansions")) << ::testing::PrintToString(recorder.texts);
    expectBoundedMemory();
}

TEST_F(DOMParserHostileTest, ExternalEntityNamingALocalFileIsRefused)
{
    xmlTest::ErrorRecorder recorder;
    // The entity is used in the content, not just declared, so that the parser has a reason to
    // load it.
    const char* document = "<!DOCTYPE r [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]><r>&secret;</r>";
    EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(xmlTest::parseText(document, &recorder)));
    EXPECT_TRUE(recorder.anyContains("file:///etc/passwd")) << ::testing::PrintToString(recorder.texts);
    // The message may name the file but must not carry its content; "root:" is how a line of that
    // file usually begins.
    for (const std::string& text : recorder.texts)
        EXPECT_EQ(text.find("root:"), std::string::npos);
    expectBoundedMemory();
}

TEST_F(DOMParserHostileTest, HundredMegabytesOfNestedElementsAreRefused)
{
    // The raw pointer is kept to ask the stream afterwards how much was read; the parser that was
    // given it is still in scope then.
    auto* stream = new NestedElementsStream(100 * MEGABYTE);
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(stream));
    xmlTest::ErrorRecorder recorder;
    parser->addErrorListener(&recorder);
    EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(parser->parse()));
    EXPECT_TRUE(recorder.anyContains("deeper than")) << ::testing::PrintToString(recorder.texts);
    // Refusing is not enough: the parser has to stop early, with less than 4 of the 100 MB read,
    // rather than drain the stream first.
    EXPECT_LT(stream->consumed(), 4 * MEGABYTE);
    expectBoundedMemory();
}

// Empty elements open no level: however many come first, a document nested too deep stays
// refused, and one nested to the bound stays accepted.
TEST_F(DOMParserHostileTest, EmptyElementsDoNotDeepenTheBound)
{
    // The root counts as the first level, so the loops start at 1: depth 3 gives
    // "<r><a><a></a></a></r>", with the empty elements placed right after "<r>".
    const auto nested = [](int emptyFirst, int depth) {
        std::string document = "<r>";
        for (int i = 0; i < emptyFirst; ++i)
            document += "<e/>";
        for (int i = 1; i < depth; ++i)
            document += "<a>";
        for (int i = 1; i < depth; ++i)
            document += "</a>";
        return document + "</r>";
    };
    // A depth counter that empty elements raised would refuse the document at the bound, and one
    // they lowered would let the deeper one through. With 5000 of them even a small drift shows.
    for (const int emptyFirst : {0, 1, 5000}) {
        SCOPED_TRACE(emptyFirst);
        xmlTest::ErrorRecorder recorder;
        EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(
            xmlTest::parseText(nested(emptyFirst, cDOMParser::MAXIMUM_DEPTH + 1).c_str(), &recorder)));
        EXPECT_TRUE(recorder.anyContains("deeper than")) << ::testing::PrintToString(recorder.texts);
        EXPECT_TRUE(zebTypes::tPointer<cDOMDocument>(
            xmlTest::parseText(nested(emptyFirst, cDOMParser::MAXIMUM_DEPTH).c_str())));
    }
}

namespace {

// The count must not be negative, as it is cast to an unsigned size for the reservation.
std::string repeated(const std::string& part, int count)
{
    std::string text;
    text.reserve(part.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

// The names are numbered from 0, because a repeated name would make the document ill-formed and
// refuse it for another reason: a count of 2 gives a0 and a1.
std::string manyAttributes(int count)
{
    std::string document = "<r";
    for (int i = 0; i < count; ++i)
        document += " a" + std::to_string(i) + "=\"1\"";
    return document + "/>";
}

} // namespace

// Small documents whose DTD would make them grow to gigabytes: refused at once, by a message
// that names the cause, with or without listeners.
TEST_F(DOMParserHostileTest, DocumentsThatADTDWouldBlowUpAreRefused)
{
    // Used 9000 times, these 65536 characters would become about 590 million, from a document of
    // under 100 KB.
    const std::string text64k(64 * 1024, 'x');
    const struct
    {
        const char* what;
        std::string document;
        // A part of the expected error, which shows that the intended guard refused and not
        // another. In the case of small entities, the 600 characters of a pass, b brings the sum
        // to 1200, and so the message names b.
        const char* message;
    } cases[] = {
        {"a 64 KB entity used 9000 times in content",
         "<!DOCTYPE r [<!ENTITY e \"" + text64k + "\">]><r>" + repeated("&e;", 9000) + "</r>", "entity text past 1024"},
        {"a 64 KB entity used 9000 times in an attribute value",
         "<!DOCTYPE r [<!ENTITY e \"" + text64k + "\">]><r a=\"" + repeated("&e;", 9000) + "\"/>",
         "entity text past 1024"},
        {"small entities adding up past the bound",
         "<!DOCTYPE r [<!ENTITY a \"" + std::string(600, 'a') + "\"><!ENTITY b \"" + std::string(600, 'b')
             + "\">]><r>&a;&b;</r>",
         "The entity \"b\""},
        {"a 64 KB parameter entity used 9000 times",
         "<!DOCTYPE r [<!ENTITY % p \"<!-- " + text64k + " -->\">" + repeated("%p;", 9000) + "]><r/>",
         "parameter entity \"p\""},
        {"an empty parameter entity used many times",
         "<!DOCTYPE r [<!ENTITY % p \"\">" + repeated("%p;", 9000) + "]><r/>", "parameter entities are not accepted"},
        {"a 64 KB default attribute value on 9000 elements",
         "<!DOCTYPE r [<!ATTLIST e a CDATA \"" + text64k + "\">]><r>" + repeated("<e/>", 9000) + "</r>",
         "default attribute values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        xmlTest::ErrorRecorder recorder;
        EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(xmlTest::parseText(c.document.c_str(), &recorder)));
        EXPECT_TRUE(recorder.anyContains(c.message)) << ::testing::PrintToString(recorder.texts);
        EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(xmlTest::parseText(c.document.c_str())));
    }
    // Checked once after the loop, since the peak covers every parse made in it.
    expectBoundedMemory();
}

TEST_F(DOMParserHostileTest, EntitiesAndDefaultsWithinTheBoundsStillWork)
{
    // Declared once and used three times, this entity expands to 3000 characters and is accepted,
    // whereas two entities of 600 are refused in the test above. The bound on entity text
    // therefore does not count every use.
    const std::string text1000(1000, 'x');
    zebTypes::tPointer<cDOMDocument> document(xmlTest::parseText(
        ("<!DOCTYPE r [<!ENTITY e \"" + text1000 + "\"><!ATTLIST r d CDATA \"default\">]><r a=\"&e;\">&e;&e;</r>")
            .c_str()));
    ASSERT_TRUE(document);
    zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
    // Two uses in the content give 2000 characters, and the one in the attribute gives 1000. The
    // default value declared in the DTD is filled in as well.
    EXPECT_EQ(toString(root->getXercesNode()->getTextContent()).length(), 2000);
    EXPECT_EQ(root->getAttribute(zebCore::cString("a")).length(), 1000);
    EXPECT_EQ(root->getAttribute(zebCore::cString("d")), zebCore::cString("default"));
}

TEST_F(DOMParserHostileTest, AnElementWithTooManyAttributesIsRefused)
{
    xmlTest::ErrorRecorder recorder;
    const std::string many = manyAttributes(50000);
    EXPECT_FALSE(zebTypes::tPointer<cDOMDocument>(xmlTest::parseText(many.c_str(), &recorder)));
    EXPECT_TRUE(recorder.anyContains("The element \"r\" has more than 1024 attributes"))
        << ::testing::PrintToString(recorder.texts);
    expectBoundedMemory();

    // Exactly the allowed number must pass. Names start at 0, so a1023 is the last of 1024; that
    // name and the number in the message above have to change together with the constant.
    zebTypes::tPointer<cDOMDocument> most(xmlTest::parseText(manyAttributes(cDOMParser::MAXIMUM_ATTRIBUTES).c_str()));
    ASSERT_TRUE(most);
    zebTypes::tPointer<cDOMElement> root(most->getDocumentElement());
    EXPECT_EQ(root->getAttribute(zebCore::cString("a1023")), zebCore::cString("1"));
}

/*
 * Runs tables of small markup texts through the search, read and replace functions of a parser
 * that works on plain character positions. Positions count from zero, and the end of a tag is the
 * position of its ">". The search functions take their first position by reference: it goes in as
 * the search start and comes back as the place found, so the tests set it afresh before a call. In
 * the tables the other positions begin as 77 or 99, which shows what a failed call writes and what
 * it leaves alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Text/cString.h"
#include "Utilities/Text/cMLParser.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace zebCore;
using namespace zebUtilities;

namespace {

// Turns results into std::string so that they compare by content with the C strings of the tables.
std::string parsedText(const cString& s)
{
    return s.toStdString();
}

class cParserChangeCounter : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent*) override { ++changes; }
    int changes = 0;
};

} // namespace

// The name must be followed by white space or ">", which is why neither "<abbr>" nor "<a/>"
// matches "a". In the first row "<abbr>x</abbr>" fills 0 to 13, so the tag starts at 14 and its
// ">" is at 25. A negative start searches from the beginning, and a failed search sets both start
// and end to -1.
TEST(MLParserTest, FindTagFindsStartTagsOfExactlyTheName)
{
    struct sCase
    {
        const char* text;
        const char* name;
        int from;
        int start;
        int end;
    };
    const sCase cases[] = {
        {"<abbr>x</abbr><a href='y'>z</a>", "a", 0, 14, 25}, // abbr is skipped
        {"<a>", "a", 0, 0, 2},
        {"<a\tid=1>", "a", 0, 0, 7},
        {"<a\r\n>", "a", 0, 0, 4},
        {"x<a>y<a>", "a", 2, 5, 7},
        {"x<a>y<a>", "a", -4, 1, 3},
        {"</head>", "/head", 0, 0, 6},
        {"<!-- list -->", "!--", 0, 0, 12},
        {"<a title='x>y'>", "a", 0, 0, 11}, // the tag ends at the first ">"
        {"<a", "a", 0, -1, -1},             // nothing follows the name
        {"<a b", "a", 0, -1, -1},           // no ">" follows
        {"<A>", "a", 0, -1, -1},            // letter case counts
        {"<a>", "a", 1, -1, -1},
        {"<a/>", "a", 0, -1, -1},
        {"", "a", 0, -1, -1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.name);
        int start = c.from;
        int end = 99;
        cMLParser::findTag(cString(c.text), cString(c.name), start, end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        // The overload without an end must find the same start. It gets its own variable because
        // the first call has overwritten start.
        int only = c.from;
        cMLParser::findTag(cString(c.text), cString(c.name), only);
        EXPECT_EQ(only, c.start);
    }
}

TEST(MLParserTest, EmptyElementTagsBeginWithALessThanAndEndWithSlashGreaterThan)
{
    struct sCase
    {
        const char* tag;
        bool empty;
    };
    // Both ends are examined: "br/>" lacks the "<", "<br/" lacks the ">", and "/>" alone does not
    // count.
    const sCase cases[] = {
        {"<br/>", true}, {"<br />", true}, {"<img src=\"a\"/>", true}, {"<br>", false},
        {"br/>", false}, {"<br/", false},  {"", false},                {"/>", false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cMLParser::isEmptyElementTag(cString(c.tag)), c.empty) << c.tag;
}

// Start tag "<" and ">", closing tag "<" and ">"; the first is read as the search start.
using tPositions = std::array<int, 4>;

// Depth decides which closing tag belongs to the start tag: in the nested row the "</div>" at 11
// closes the inner element, so the one from 17 to 22 is reported. An empty-element tag has no
// closing tag, and its own ">" position is given for the last three values, as in {0, 5, 5, 5}.
TEST(MLParserTest, FindElementPairsStartAndClosingTags)
{
    struct sCase
    {
        const char* name;
        const char* text;
        const char* tagName;
        int from;
        bool found;
        tPositions positions;
    };
    const sCase cases[] = {
        {"simple", "<p>Hi</p>", "p", 0, true, {0, 2, 5, 8}},
        {"nested equal names find the outer closing tag", "<div><div>x</div></div>", "div", 0, true, {0, 4, 17, 22}},
        {"empty-element tag closes itself", "<br />", "br", 0, true, {0, 5, 5, 5}},
        {"nested empty-element tag adds no depth", "<a><a /></a>", "a", 0, true, {0, 2, 8, 11}},
        {"from a later position", "<p>1</p><p>2</p>", "p", 1, true, {8, 10, 12, 15}},
        {"closing tag followed by a space", "<p>x</p >", "p", 0, true, {0, 2, 4, 8}},
        {"no closing tag", "<p>Hi", "p", 0, false, {0, 2, -1, -1}},
        {"unbalanced nesting", "<p><p></p>", "p", 0, false, {0, 2, -1, -1}},
        {"no such element", "<q></q>", "p", 0, false, {-1, -1, 77, 77}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // After a failure the positions tell how far the search came: with a start tag but no
        // partner the closing positions are -1, and without a start tag they keep their 77. A
        // caller must therefore look at the return value before using them.
        tPositions p{c.from, 77, 77, 77};
        EXPECT_EQ(cMLParser::findElement(cString(c.text), cString(c.tagName), p[0], p[1], p[2], p[3]), c.found);
        EXPECT_EQ(p, c.positions);
    }
}

// Unlike findElement, a failed search sets all four positions to -1. When the attribute of an
// element does not match, the search goes on inside that element and not behind it, so "b" is
// found at 12 within "a".
TEST(MLParserTest, FindElementWithAttributeExaminesNestedElementsToo)
{
    const cString page("<div id=\"a\"><div id=\"b\">x</div></div><div id=\"c\"></div>");
    const tPositions none{-1, -1, -1, -1};
    struct sCase
    {
        const char* attribute;
        const char* value;
        int from;
        bool found;
        tPositions positions;
    };
    const sCase cases[] = {
        {"id", "a", 0, true, {0, 11, 31, 36}},
        {"id", "b", 0, true, {12, 23, 25, 30}}, // nested in the missed outer element
        {"id", "c", 0, true, {37, 48, 49, 54}},
        {"id", "a", 1, false, none}, // searched from after its start
        {"id", "A", 0, false, none}, // values match case-sensitively
        {"ID", "a", 0, false, none}, // and so do names
        {"id", "d", 0, false, none},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.value);
        tPositions p{c.from, 77, 77, 77};
        EXPECT_EQ(cMLParser::findElementWithAttribute(page, cString("div"), cString(c.attribute), cString(c.value), p[0],
                                                      p[1], p[2], p[3]),
                  c.found);
        EXPECT_EQ(p, c.positions);
    }
}

// Deep nesting is searched in about linear time (the search used to start over inside every
// element, cubic in the depth: a few thousand levels took minutes).
TEST(MLParserTest, DeeplyNestedElementsAreMatchedInOnePass)
{
    constexpr int DEPTH = 30000;
    std::string raw;
    // Index 1 gets the empty-element tag and the last index the id x; the others open an element
    // with id y.
    for (int i = 0; i < DEPTH; ++i)
        raw += i + 1 == DEPTH ? "<a id=\"x\">" : (i == 1 ? "<a id=\"s\"/>" : "<a id=\"y\">");
    raw += "t";
    // One closing tag fewer than DEPTH, because the empty-element tag needs none.
    for (int i = 0; i + 1 < DEPTH; ++i)
        raw += "</a>";
    const cString page(raw.c_str());
    const int openLength = 10; // <a id="y">
    // 29998 tags of 10 units and one of 11 come before it: 299980 + 11 = 299991.
    const int innermost = (DEPTH - 2) * openLength + 11; // behind one 11-unit empty tag

    tPositions p{0, -1, -1, -1};
    ASSERT_TRUE(cMLParser::findElementWithAttribute(page, cString("a"), cString("id"), cString("x"), p[0], p[1],
                                                    p[2], p[3]));
    // The start tag takes 10 units and "t" one, so "</a>" runs from +11 to +14.
    EXPECT_EQ(p, (tPositions{innermost, innermost + 9, innermost + 11, innermost + 14}));

    // The empty-element tag at level 2 closes itself; the outermost element ends last.
    p = {0, -1, -1, -1};
    ASSERT_TRUE(cMLParser::findElementWithAttribute(page, cString("a"), cString("id"), cString("s"), p[0], p[1],
                                                    p[2], p[3]));
    EXPECT_EQ(p, (tPositions{10, 20, 20, 20}));
    p = {0, -1, -1, -1};
    ASSERT_TRUE(cMLParser::findElement(page, cString("a"), p[0], p[1], p[2], p[3]));
    EXPECT_EQ(p[0], 0);
    // The outermost element spans the whole text, so its last position is that of the final ">".
    EXPECT_EQ(p[3], page.length() - 1);

    // One closing tag short: the innermost is closed, the outermost never is, and the
    // search stops at the first element that is never closed.
    const cString cut(raw.substr(0, raw.size() - 4).c_str());
    p = {0, -1, -1, -1};
    EXPECT_FALSE(cMLParser::findElement(cut, cString("a"), p[0], p[1], p[2], p[3]));
    EXPECT_EQ(p, (tPositions{0, 9, -1, -1}));
    p = {0, -1, -1, -1};
    EXPECT_FALSE(cMLParser::findElementWithAttribute(cut, cString("a"), cString("id"), cString("x"), p[0], p[1],
                                                     p[2], p[3]));
}

// The tag is split at spaces, the first token that begins with the name is taken, and the value
// lies between its first two quotation marks of either kind. So xhref is passed over in favour of
// href, and "it's" gives "it".
TEST(MLParserTest, GetAttributeReadsQuotedValues)
{
    struct sCase
    {
        const char* tag;
        const char* attribute;
        const char* value;
    };
    const sCase cases[] = {
        {"<a href=\"x.html\">", "href", "x.html"},
        {"<a href='x.html'>", "href", "x.html"},
        {"<img src=\"a.png\"/>", "src", "a.png"},
        {"<a xhref=\"1\" href=\"2\">", "href", "2"}, // the token must begin with the name
        {"<a id=\"1\" id=\"2\">", "id", "1"},         // the first one counts
        {"<a href=\"it's\">", "href", "it"},          // either quotation mark ends the value
        {"<a href=\"\">", "href", ""},
        {"<a href=x.html>", "href", ""},         // not in quotes
        {"<a title=\"two words\">", "title", ""}, // a space ends the token
        {"<a HREF=\"x\">", "href", ""},          // names match case-sensitively
        {"<a\nhref=\"x\">", "href", ""},         // split at spaces only
        {"<a href=\"x\">", "", ""},
        {"a href=\"x\">", "href", ""},
        {"<a href=\"x\"", "href", ""},
        {"", "href", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " / " + c.attribute);
        EXPECT_EQ(parsedText(cMLParser::getAttribute(cString(c.tag), cString(c.attribute))), c.value);
    }
}

// The content lies between the ">" of the start tag and the "<" of the closing tag: in "<p>Hi</p>"
// these are at 2 and 5, which leaves units 3 and 4. Inner markup and line breaks are kept as they
// are, and where several elements have the name the first one is read.
TEST(MLParserTest, GetElementContentIsTheTextBetweenTheTags)
{
    struct sCase
    {
        const char* text;
        const char* name;
        const char* content;
    };
    const sCase cases[] = {
        {"<p>Hi</p>", "p", "Hi"},
        {"<br />", "br", ""},
        {"<p></p>", "p", ""},
        {"<body><p>a</p><p>b</p></body>", "p", "a"},
        {"<div><div>x</div></div>", "div", "<div>x</div>"},
        {"<p class=\"c\">\n  text\n</p>", "p", "\n  text\n"},
        {"<q>x</q>", "p", ""},
        {"<p>unclosed", "p", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parsedText(cMLParser::getElementContent(cString(c.text), cString(c.name))), c.content);
    }
}

// The replacement goes in verbatim and need not be a single tag or keep the name. Only the first
// match changes and closing tags stay, so "<P>a</p>" can result. Without a complete start tag the
// call returns false and the target keeps its text.
TEST(MLParserTest, ReplaceStartTagReplacesOnlyTheStartTag)
{
    struct sCase
    {
        const char* text;
        const char* name;
        const char* replacement;
        bool replaced;
        const char* result;
    };
    const sCase cases[] = {
        {"<body class=\"x\" id=\"y\">text</body>", "body", "<body>", true, "<body>text</body>"},
        {"<html><head></head></html>", "head", "<head><script/>", true, "<html><head><script/></head></html>"},
        {"x<a>y", "a", "", true, "xy"},
        {"<p>a</p><p>b</p>", "p", "<P>", true, "<P>a</p><p>b</p>"},
        {"<p>a</p>", "q", "<q>", false, "<p>a</p>"},
        {"<p", "p", "<q>", false, "<p"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        cString target(c.text);
        EXPECT_EQ(cMLParser::replaceStartTag(target, cString(c.name), cString(c.replacement)), c.replaced);
        EXPECT_EQ(parsedText(target), c.result);
    }
}

TEST(MLParserTest, ReplaceStartTagChangesTheTextThroughItsSetter)
{
    cString target("<p>a</p>");
    cParserChangeCounter counter;
    target.addPropertyChangeListener(&counter);
    EXPECT_TRUE(cMLParser::replaceStartTag(target, cString("p"), cString("<p id=\"1\">")));
    // One event for the whole replacement: removing the old tag and inserting the new one must not
    // show as two changes.
    EXPECT_EQ(counter.changes, 1);
    EXPECT_FALSE(cMLParser::replaceStartTag(target, cString("q"), cString("<q>")));
    EXPECT_EQ(counter.changes, 1);
    // The counter was declared after the target and is destroyed before it, so it is taken off
    // first.
    target.removePropertyChangeListener(&counter);
}

TEST(MLParserTest, TheParserIsRegisteredWithoutFactory)
{
    recordCheck::expectRecord({"zebUtilities::cMLParser", false, {"zebCore::cObject"}});
}

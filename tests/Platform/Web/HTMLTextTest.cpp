#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Platform/Web/HTMLText.h"

namespace htmlTextTest {
namespace {

using tCase = std::pair<const char*, const char*>;

void expectTexts(std::initializer_list<tCase> cases)
{
    for (const auto& [html, text] : cases) {
        SCOPED_TRACE(html);
        EXPECT_EQ(zebPlatform::textOfHTML(html), text);
    }
}

TEST(HTMLTextTest, ParagraphsLinesAndItemsStandApartAndBlanksRunTogether)
{
    expectTexts({
        {"", ""},
        {"plain  words\n across\tlines", "plain words across lines"},
        {"<html><head><title>Title</title><style>p { x: 1 }</style><script>var p = '<p>';</script></head>"
         "<body><h1>Head</h1><p>One <b>bold</b> word.</p><p>Two</p></body></html>",
         "Head\n\nOne bold word.\n\nTwo"},
        {"line<br>next<br/>last", "line\nnext\nlast"},
        {"one<br><br>two", "one\n\ntwo"},
        {"<div>one</div><div>two <span>and</span> more</div><section>three</section>", "one\ntwo and more\nthree"},
        {"<p>List:</p><ul><li>first</li><li>second</li></ul><p>After</p>",
         "List:\n\n\u2022 first\n\u2022 second\n\nAfter"},
        {"<ol><li>one<li>two</ol><ol start='7'><li>seven</ol>", "1. one\n2. two\n\n7. seven"},
        {"<ol start='-'><li>a</ol><ol start=' -2 '><li>b</ol><ol start='x9'><li>c</ol><ol start='99999999999'><li>d</ol>",
         "1. a\n\n-2. b\n\n1. c\n\n1. d"},
        {"<ul><li>outer<ul><li>inner</ul><li>next</ul>", "\u2022 outer\n\u2022 inner\n\u2022 next"},
        {"<dl><dt>Term<dd>Meaning</dl>", "Term\nMeaning"},
        {"<!-- <p>hidden</p> -->shown<!doctype html>", "shown"},
        {"a < b and <p>c", "a < b and\n\nc"},
        {"<p>unclosed <i", "unclosed"},
    });
}

TEST(HTMLTextTest, EveryNamedAndNumericReferenceIsDecoded)
{
    expectTexts({
        {"<p>Tom &amp; Jerry &lt;3 &gt; &quot;q&quot; &apos;a&apos;</p>", "Tom & Jerry <3 > \"q\" 'a'"},
        {"&copy; 2026 Halvane&trade; &mdash; it&rsquo;s caf&eacute;&hellip; &laquo;&euro;&raquo;",
         "\u00A9 2026 Halvane\u2122 \u2014 it\u2019s caf\u00E9\u2026 \u00AB\u20AC\u00BB"},
        {"a&nbsp;b &nbsp; c", "a\u00A0b \u00A0 c"},
        {"&#x41;&#66;&#8217;&#x1F600;", "AB\u2019\U0001F600"},
        // As browsers read them: no character is U+FFFD, 128 to 159 are windows-1252's.
        {"&#0;|&#xD800;|&#1114112;|&#99999999999;|&#150;&#x93;q&#148;", "\uFFFD|\uFFFD|\uFFFD|\uFFFD|\u2013\u201Cq\u201D"},
        {"<img alt='&quot;Share&quot; &amp; more'>", "\"Share\" & more"},
        {"&amp;copy; &#38;mdash;", "&copy; &mdash;"},
        // The names HTML has now, not only those of HTML 4, as browsers read them.
        {"&check; &starf; &NotEqualTilde; &lang;x&rang; &nvlt;", "\u2713 \u2605 \u2242\u0338 \u27E8x\u27E9 <\u20D2"},
        {"<pre>&Tab;|&NewLine;|</pre>", "\t|\n|"},
        // Without the semicolon only older pages' names, and not where an address goes on.
        {"&nosuchname; &AMP; &Copy; &copy 2026 &amp &eacutex &copy=1 &check", "&nosuchname; & &Copy; \u00A9 2026 & &eacutex &copy=1 &check"},
        {"<p title='&check;'>&lt;b&gt; is not markup</p>", "<b> is not markup"},
    });
}

TEST(HTMLTextTest, PreformattedTextKeepsItsLinesAndTablesTheirCellsAndRows)
{
    expectTexts({
        {"<p>Code:</p><pre>\nline 1\n  indented\n\nafter gap\n</pre><p>End</p>",
         "Code:\n\nline 1\n  indented\n\nafter gap\n\nEnd"},
        {"<pre>a\r\nb\rc</pre>", "a\nb\nc"},
        {"<p>x</p><pre><b>\nbold</b>\n y</pre>", "x\n\n\nbold\n y"},
        {"<table><tr><th>Name<th>Value<tr><td>Size<td>12 <b>MB</b></table>", "Name\tValue\nSize\t12 MB"},
        {"<p>Before</p><table><caption>Sizes</caption><tbody><tr><td> a </td><td></td><td>c</td></tr><tr><td></td><td>e</td></tr>"
         "</tbody></table>After",
         "Before\n\nSizes\na\t\tc\n\te\n\nAfter"},
    });
}

TEST(HTMLTextTest, ImagesShowTheirAltTextAndNothingHiddenIsShown)
{
    expectTexts({
        {"Press <img src='share.png' alt='the Share button'> to share.", "Press the Share button to share."},
        {"<img src='x.png'>no alt<input type=image alt='Go'>", "no altGo"},
        {"<p>shown</p><p hidden>no</p><div style='color: red; DISPLAY : none !important'>no</div>"
         "<template><p>no</p></template><p style='display: block'>also</p><span style='display:none;'>no</span>",
         "shown\n\nalso"},
        {"<p>a<span hidden>no</span>b</p><p style='display:none;display:inline'>c</p>", "ab\n\nc"},
        {"<iframe>no</iframe><noembed>no</noembed><datalist><option>no</datalist>yes", "yes"},
        // Scripts are off: what a page says to a browser without them is shown.
        {"<p>text</p><noscript>Scripts are off.</noscript>", "text\n\nScripts are off."},
    });
}

TEST(HTMLTextTest, TheDocumentIsReadInItsCharacterSetWithoutAByteOrderMark)
{
    expectTexts({
        {"\xEF\xBB\xBF<p>first</p>", "first"},
        {"<p>caf\xC3\xA9</p>", "caf\u00E9"},
        // Undeclared and no UTF-8: as browsers read it.
        {"<p>caf\xE9 \x93q\x94</p>", "caf\u00E9 \u201Cq\u201D"},
        {"<meta charset=utf-8><p>bad \xFF byte</p>", "bad \uFFFD byte"},
        {"<html><head><meta charset='windows-1252'></head><body><p>caf\xE9 \x93q\x94</p>", "caf\u00E9 \u201Cq\u201D"},
        {"<html><head><meta http-equiv='Content-Type' content='text/html; charset=ISO-8859-1'></head>"
         "<body>\xE9t\xE9</body>",
         "\u00E9t\u00E9"},
    });
}

TEST(HTMLTextTest, ADocumentPastTheParsersBoundsIsReadUpToThem)
{
    // Elements nested deeper than the parser goes: the text before them stays, nothing runs away.
    std::string deep = "<p>Before</p>";
    for (int i = 0; i < 100000; ++i)
        deep += "<div>";
    deep += "deep";
    EXPECT_EQ(zebPlatform::textOfHTML(deep).substr(0, 6), "Before");
    // An attacker's reference run: each one is read once, none grows the text past its bytes.
    std::string references;
    for (int i = 0; i < 100000; ++i)
        references += "&#150;&amp;";
    EXPECT_EQ(zebPlatform::textOfHTML(references).size(), std::size_t(100000) * 4);
}

} // namespace
} // namespace htmlTextTest

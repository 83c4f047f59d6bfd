#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Platform/Web/HTMLText.h"

namespace htmlTextTest {
namespace {

// A document and its text (either may hold NUL).
using tCase = std::pair<std::string, std::string>;

// The bytes of a literal, NUL characters in it included.
template <std::size_t N>
std::string bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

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
        // Without the semicolon only older pages' names, the longest one the text starts with.
        {"&nosuchname; &AMP; &Copy; &copy 2026 &amp &eacutex &copy=1 &check", "&nosuchname; & &Copy; \u00A9 2026 & \u00E9x \u00A9=1 &check"},
        {"<p>&copy2026 Halvane", "\u00A9" "2026 Halvane"},
        {"a &ampx b", "a &x b"},
        {"&notit; here", "\u00ACit; here"},
        {"&notin; &notinx &#x26;amp; &#; &#xg; &", "\u2209 \u00ACinx &amp; &#; &#xg; &"},
        // In an attribute, not where a letter, a digit or "=" goes on: the "&copy=1" of an address.
        {"<img alt='&copy=1 &copyx &copy;x &amp &ampx &notit;'>", "&copy=1 &copyx \u00A9x & &ampx &notit;"},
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
        // An empty last cell's tab stays in its row; an empty first cell keeps its column, the
        // document's first included.
        {"<table><tr><td>a</td><td></td></tr><tr><td>b</td></tr></table>", "a\nb"},
        {"<table><tr><td></td><td>a</td></tr><tr><td>b</td></tr></table>", "\ta\nb"},
        {"<p></p><table><tr><td> </td><td><img></td><td>a</td></tr></table>", "\t\ta"},
        {"<p>x</p><table><tr><td></td><td>a</td></tr></table>", "x\n\n\ta"},
        {"<table><tr><td>a<td> <td hidden>x</table>after", "a\n\nafter"},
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
        // Labels as browsers read them: ISO-8859-1 and ASCII are windows-1252, ISO-8859-9
        // windows-1254; a label of no encoding is passed over, UTF-16 in a meta element is UTF-8.
        {"<meta charset=\"iso-8859-1\">\x93q\x94", "\u201Cq\u201D"},
        {"<meta charset=' US-ASCII '><p>\x93q\x94 \x80", "\u201Cq\u201D \u20AC"},
        {"<meta charset=iso-8859-9><p>\xFD", "\u0131"},
        {"<meta charset=iso-8859-16><p>Ro\xBAu", "Ro\u0219u"},
        {"<meta charset=no-such-set><meta charset=latin1><p>\xE9", "\u00E9"},
        {"<meta charset=utf-16><p>caf\xC3\xA9", "caf\u00E9"},
        {"<metadata charset=koi8-r><p>caf\xC3\xA9", "caf\u00E9"},
        {bytes("\xFF\xFE<\0p\0>\0\xE9\0\x3A\x26"), "\u00E9\u263A"},
        {bytes("\xFE\xFF\0<\0p\0>\0\xE9"), "\u00E9"},
    });
}

// A meta element names the encoding as a browser's prescan reads the document's first 1,024
// bytes: not in a comment, not in another tag's attribute, and not after them.
TEST(HTMLTextTest, OnlyAMetaElementThePrescanReadsNamesTheEncoding)
{
    const std::string windows1252 = "caf\u00E9 \u00FD";
    const std::string koi8r = "caf\u0418 \u0429";
    const std::string padding(1100, 'a');
    expectTexts({
        {"<meta charset=koi8-r><p>caf\xE9 \xFD", koi8r},
        {"<!-- <meta charset=koi8-r> --><p>caf\xE9 \xFD", windows1252},
        {"<!-- x -- > <meta charset=koi8-r> --><p>caf\xE9 \xFD", windows1252},
        // "<!-->" and "<!--->" are whole comments.
        {"<!--><meta charset=koi8-r><p>caf\xE9 \xFD", koi8r},
        {"<!---><meta charset=koi8-r><p>caf\xE9 \xFD", koi8r},
        {"<p title='<meta charset=koi8-r>'>caf\xE9 \xFD", windows1252},
        {"<p>" + padding + "</p><meta charset=koi8-r><p>caf\xE9 \xFD", padding + "\n\ncaf\u00E9 \u00FD"},
        {"<!--" + padding + "--><meta charset=koi8-r><p>caf\xE9 \xFD", windows1252},
        // One that the first 1,024 bytes end within names nothing.
        {"<p>" + std::string(1002, 'a') + "<meta charset=koi8-r><p>caf\xE9 \xFD", std::string(1002, 'a') + "\n\n" + windows1252},
        {"<p>" + std::string(990, 'a') + "<meta charset=koi8-r><p>caf\xE9 \xFD", std::string(990, 'a') + "\n\n" + koi8r},
        // Its first charset attribute counts; a content attribute only with its pragma.
        {"<meta charset=koi8-r charset=iso-8859-9><p>caf\xE9 \xFD", koi8r},
        {"<meta name=x content='charset=koi8-r'><p>caf\xE9 \xFD", windows1252},
        {"<META HTTP-EQUIV=Content-Type CONTENT='text/html;charset=\"KOI8-R\"'><p>caf\xE9 \xFD", koi8r},
        {"<meta content='text/html; charset = koi8-r;' http-equiv=\"content-type\"><p>caf\xE9 \xFD", koi8r},
        {"<meta http-equiv=content-type content='charset=iso-8859-9' charset=koi8-r><p>caf\xE9 \xFD", koi8r},
        {"<meta http-equiv=content-type content='charset=\"koi8-r'><p>caf\xE9 \xFD", windows1252},
        {"<meta/charset=koi8-r><p>caf\xE9 \xFD", koi8r},
        {"<p title=a<meta charset=koi8-r><p>caf\xE9 \xFD", windows1252},
    });
}

// What a browser reads as a comment shows nothing, up to where a browser ends it: a markup
// declaration, a doctype, a processing instruction and a CDATA section up to the first ">".
TEST(HTMLTextTest, WhatABrowserReadsAsACommentShowsNothing)
{
    expectTexts({
        {"<p>a<![CDATA[ x ]]>b", "ab"},
        {"a<![CDATA[ 1 > 2 ]]>b", "a 2 ]]>b"},
        {"a<!foo>b<?php echo 1 ?>c<?x > y?>d", "abc y?>d"},
        {"x<!DOCTYPE html \"a>b\">y", "xb\">y"},
        {"a<!-->b<!--->c<!---->d<!-- x --!>e", "abcde"},
        // Whichever end comes first ends it.
        {"a<!-- x -->b<!-- y --!>c-->d", "abc-->d"},
        {"a<!-- <p>no</p> -- still --> b<!-- to the end", "a b"},
        {"a</ x>b</1>c</>d", "abcd"},
        // A comment keeps the text on both sides apart.
        {"&co<!---->py;", "&copy;"},
    });
}

// Tags as a browser reads them: blanks of any kind between attributes, quoted ">" and the
// first of two attributes of a name; "/>" ends no element and "</br>" is a line break.
TEST(HTMLTextTest, TagsAreReadAsABrowserReadsThem)
{
    expectTexts({
        {"<P\r\nHIDDEN>no</P>yes", "yes"},
        {"<p title='>' hidden>no</p><img alt=\"first\" alt=\"second\">", "first"},
        {"<span hidden/>no</span>yes<div/>in</div>out", "yes\nin\nout"},
        {"a</br>b", "a\nb"},
        {"<a<b>c</a<b>d", "cd"},
        {"<img/alt=x/><img alt=y", "x/"},
        {"a<span =x \"q\"=y style=display&colon;none>no</span>b", "ab"},
    });
}

// The text of a script, style, title, textarea, xmp, iframe, noembed or noframes element is
// text up to its own end tag (a script's not within an escaped "<script>"), and all after a
// plaintext tag: markup there is none, and a "<!--" in it no comment.
TEST(HTMLTextTest, TheTextOfRawElementsIsTextUpToTheirEndTag)
{
    expectTexts({
        {"<xmp><b>x</b> &amp;</xmp>", "<b>x</b> &amp;"},
        {"<textarea><b>x</b> &amp;</textarea>", "<b>x</b> &"},
        {"<title>a<!--</title><p>shown", "shown"},
        {"<style>p::after { content: '<!--' }</style >after</style>", "after"},
        {"<script><!--<script></script>--></script>shown", "shown"},
        {"<SCRIPT>a</SCRIPTx>b</script>c", "c"},
        {"<iframe><p>no</iframe><noframes>no<!--</noframes>yes", "yes"},
        {"<p>a<plaintext><p>all</p>&amp;", "a\n\n<p>all</p>&amp;"},
    });
}

// A NUL character is left out of the text as a browser's tree leaves it out; in an attribute
// it is U+FFFD.
TEST(HTMLTextTest, NULCharactersAreLeftOutOfTheText)
{
    expectTexts({
        {bytes("a\0b"), "ab"},
        {bytes("<p\0>x<img alt='a\0b'>"), "xa\uFFFDb"},
        {bytes("<pre>a\0\nb</pre>"), "a\nb"},
    });
}

// A run of comments is read in one pass: each is looked at up to its own end, not to the
// document's (the comments of a long page would keep it from being shown at all).
TEST(HTMLTextTest, EachCommentIsReadUpToItsOwnEnd)
{
    std::string comments;
    for (int i = 0; i < 200000; ++i)
        comments += "a<!-- x -->";
    bool cut = true;
    EXPECT_EQ(zebPlatform::textOfHTML(comments, &cut), std::string(200000, 'a'));
    EXPECT_FALSE(cut);
}

// A tag of very many attributes is read in one pass too, and the one that hides it still counts.
TEST(HTMLTextTest, ATagOfManyAttributesIsReadInOnePass)
{
    std::string tag = "<p";
    for (int i = 0; i < 400000; ++i)
        tag += " a" + std::to_string(i) + "=x";
    bool cut = true;
    EXPECT_EQ(zebPlatform::textOfHTML(tag + " hidden>no</p>yes", &cut), "yes");
    EXPECT_FALSE(cut);
}

TEST(HTMLTextTest, ADocumentPastTheParsersBoundsIsReadWhole)
{
    // Elements nested deeper than the parser goes: the text before them stays, nothing runs
    // away, and what lies deeper is read too.
    std::string deep = "<p>Before</p>";
    for (int i = 0; i < 100000; ++i)
        deep += "<div>";
    deep += "deep";
    bool cut = true;
    EXPECT_EQ(zebPlatform::textOfHTML(deep, &cut), "Before\n\ndeep");
    EXPECT_FALSE(cut);
    // An attacker's reference run: each one is read once, none grows the text past its bytes.
    std::string references;
    for (int i = 0; i < 100000; ++i)
        references += "&#150;&amp;";
    EXPECT_EQ(zebPlatform::textOfHTML(references, &cut).size(), std::size_t(100000) * 4);
    EXPECT_FALSE(cut);
    // A text longer than the parser's bound on a text is read whole.
    const std::string longText = std::string(10000001, 'x') + "<p>end";
    EXPECT_EQ(zebPlatform::textOfHTML(longText, &cut), std::string(10000001, 'x') + "\n\nend");
    EXPECT_FALSE(cut);
}

// What lies deeper than the parser goes is read as flat text: its words in a run, its blocks
// apart as the tree's are (a paragraph by an empty line, a line, an item or a row by a line
// break, a cell by a blank), without the text of a script, a style or the like. That is all of
// the document: nothing is said to be cut.
TEST(HTMLTextTest, TheTextPastTheDepthBoundIsReadFlatWithItsBlocksApart)
{
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<b>";
    const std::pair<std::string, std::string> cases[] = {
        {deep + "x", "x"},
        {"<p>Before</p>" + deep + "x", "Before\n\nx"},
        {deep + "a<p>b</p>c<br>d &amp; &lt;e&gt; \"f\"<!-- g --><i>h</i>i", "a\n\nb\n\nc\nd & <e> \"f\"hi"},
        {deep + "<h1>Title</h1><p>One</p><p>Two<br>lines</p><ul><li>a<li>b</ul><table><tr><td>c<td>d<tr><td>e</table>end",
         "Title\n\nOne\n\nTwo\nlines\n\na\nb\n\nc d\ne\n\nend"},
        {deep + "a<script>var s = '<p>';</script>b<style>p { x: 1 }</style>c<title>t</title>d<iframe>i</iframe>e", "abcde"},
        {deep + "a<pre>\n b\n  c</pre><textarea>&lt;d&gt;</textarea><plaintext><e>", "a\n\nb c\n\n<d>\n\n<e>"},
        // Where the parse stopped, within the elements open there.
        {"<ul><li>item " + deep + "x</li></ul><p>after", "\u2022 item x\n\nafter"},
        {"<p>a<span hidden>" + deep + "x</span>b", "a"},
        // An element hidden past the bound shows nothing of itself, up to its own end tag.
        {deep + "a<span hidden>x<span>y</span>z</span>b", "ab"},
        {deep + "a<div style=\"color: red; display: none\">x<p>y</p></div>b", "ab"},
        {deep + "a<template><p>x</p></template>b<datalist><option>y</datalist>c", "abc"},
        {deep + "a<br hidden>b<img hidden alt=x>c<meta charset=utf-8>d<p hidden>e", "abcd"},
        // Or up to where the HTML rules end it, its end tag left out: the next block or item,
        // the end of an element around it.
        {deep + "x<p hidden>secret<p>shown</p>after", "x\n\nshown\n\nafter"},
        {deep + "x<p hidden>secret<span>more</span><div>shown</div>", "x\nshown"},
        {deep + "<ul><li>a<li hidden>secret<li>shown</ul>after", "a\nshown\nafter"},
        {deep + "<select><option>a<option hidden>secret<option>shown</select>after", "a\nshown\nafter"},
        {deep + "<select><option hidden>secret<optgroup><option>shown</select>", "shown"},
        {deep + "<dl><dt>term<dd hidden>secret<dt>shown</dl>", "term\nshown"},
        {deep + "<table><tr><td>a<td hidden>secret<td>b<tr hidden><td>secret<tr><td>c</table>", "a b\nc"},
        {deep + "<ul><li hidden>secret</ul>after", "after"},
        {deep + "<div>a<span hidden>secret</div>shown", "a\nshown"},
        {"<div>a" + deep + "<span hidden>secret</div>shown", "a\nshown"},
        // A list, a table or the like within it holds its own items and cells.
        {deep + "<ul><li hidden>a<ul><li>b</ul>c<li>shown</ul>", "shown"},
        {deep + "<table><tr hidden><td>a<table><tr><td>b</table>c<tr><td>shown</table>", "shown"},
        // An end tag of no element open around it ends nothing.
        {deep + "<p hidden>secret</div>still secret</body>and this</p>shown", "shown"},
    };
    for (const auto& [html, text] : cases) {
        SCOPED_TRACE(html.substr(std::min(html.size(), 3 * deep.size() / 4)));
        bool cut = true;
        EXPECT_EQ(zebPlatform::textOfHTML(html, &cut), text);
        EXPECT_FALSE(cut);
    }
    bool cut = true;
    EXPECT_EQ(zebPlatform::textOfHTML(deep.substr(0, 3 * 250) + "x", &cut), "x");
    EXPECT_FALSE(cut);
}

} // namespace
} // namespace htmlTextTest

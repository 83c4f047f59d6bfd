/*
 * Checks the text helpers around web pages through tables of input and expected output: finding
 * anchors in HTML, encoding form fields, and turning page bytes into UTF-8. The functions are
 * called directly, with no engine or page, and no test depends on another. Many of the inputs are
 * broken on purpose, since a defined result is expected for those too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "Platform/Web/HTMLAnchorScanner.h"
#include "Platform/Web/WebEngine.h"
#include "Platform/Web/WebTextDecoding.h"

namespace webPageTextTest {
namespace {

using zebPlatform::scanHTMLAnchors;
using tAnchors = std::vector<std::optional<std::string>>;

struct sAnchorCase
{
    const char* html;
    // One entry per anchor. No value means the tag has no href at all, while an empty text means
    // an href without a value.
    tAnchors anchors;
};

TEST(WebPageTextTest, AnchorsAreFoundInDocumentOrderWithTheirDecodedAddresses)
{
    // References are decoded inside addresses: &amp; and &#38; both give &, and &#x3D; gives =. Of
    // two href attributes the first counts. Tags inside comments, scripts and styles are passed
    // over, and a document that ends within a tag still yields its anchor. Zero, a surrogate and
    // 1114112, one past the last code point, each become U+FFFD.
    const sAnchorCase cases[] = {
        {"", {}},
        {"<a href='x'>1</a><A HREF=\"y\">2</A><a>3</a>", {"x", "y", std::nullopt}},
        {"<a href=plain>u</a><a\nhref = 'sp aced'>", {"plain", "sp aced"}},
        {"<a name=n href='x?a=1&amp;b=2&#38;c&#x3D;3'>", {"x?a=1&b=2&c=3"}},
        {"<a href='first' href='second'>", {"first"}},
        {"<abbr href='no'>x</abbr><area href='no'>", {}},
        {"<!-- <a href='c'> --><script>var s = '<a href=\"s\">';</script><style>a{}</style><a href='k'>", {"k"}},
        {"<a href", {""}},
        {"<a href='unclosed", {"unclosed"}},
        {"<a href=x/><a/href=y>", {"x/", "y"}},
        {"< a href='not a tag'><a href='&#0;&#xD800;&#1114112;'>", {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},
    };
    for (const sAnchorCase& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(scanHTMLAnchors(c.html), c.anchors);
    }
}

TEST(WebPageTextTest, FormFieldsAreEncodedForAPostBody)
{
    EXPECT_EQ(zebPlatform::formURLEncode({}), "");
    EXPECT_EQ(zebPlatform::formURLEncode({{"a", "1"}, {"b", "x y"}}), "a=1&b=x+y");
    // Separators inside a name or value are escaped, or the receiver would split the body in the
    // wrong place. A field without a value keeps its equals sign.
    EXPECT_EQ(zebPlatform::formURLEncode({{"k&=", "v+%\r\n"}, {"\xC3\xA9", ""}}), "k%26%3D=v%2B%25%0D%0A&%C3%A9=");
    EXPECT_EQ(zebPlatform::formURLEncode({{"safe-._*", "~"}}), "safe-._*=%7E");
}

TEST(WebPageTextTest, PageBytesAreReadInTheirCharacterSet)
{
    EXPECT_EQ(zebPlatform::decodeToUTF8("caf\xE9", "windows-1252"), "caf\xC3\xA9");
    EXPECT_EQ(zebPlatform::decodeToUTF8("caf\xE9", "ISO-8859-1"), "caf\xC3\xA9");
    // The length is given because the text holds zero bytes, two bytes to each character.
    EXPECT_EQ(zebPlatform::decodeToUTF8(std::string("a\0b\0", 4), "UTF-16LE"), std::string("ab"));
    EXPECT_EQ(zebPlatform::decodeToUTF8("caf\xC3\xA9", ""), "caf\xC3\xA9");
    // An unknown label falls back to UTF-8, so the bytes come out unchanged.
    EXPECT_EQ(zebPlatform::decodeToUTF8("caf\xC3\xA9", "no-such-set"), "caf\xC3\xA9");
    EXPECT_EQ(zebPlatform::decodeToUTF8("bad\xFF", "UTF-8"), "bad\xEF\xBF\xBD");
    EXPECT_EQ(zebPlatform::decodeToUTF8("", "UTF-8"), "");
    // A label is read as browsers read it.
    EXPECT_EQ(zebPlatform::decodeToUTF8("\x93q\x94", "ISO-8859-1"), "\u201Cq\u201D");
    EXPECT_EQ(zebPlatform::decodeToUTF8("\x93q\x94", " Latin1 "), "\u201Cq\u201D");
    EXPECT_EQ(zebPlatform::decodeToUTF8("\x82\xA0", "shift_jis"), "\u3042");
    // This label maps to the replacement encoding, which gives a single U+FFFD for the whole
    // input, however many bytes it has.
    EXPECT_EQ(zebPlatform::decodeToUTF8("any bytes", "ISO-2022-KR"), "\uFFFD");
    // Bytes from 0x80 up move to the private range starting at U+F780, and ASCII stays as it is.
    EXPECT_EQ(zebPlatform::decodeToUTF8("a\x80", "x-user-defined"), "a\uF780");
    // One the converter has no data for is read all the same.
    EXPECT_EQ(zebPlatform::decodeToUTF8("a\x9F\xA0\xAA\xDE\xA4\xFF", "iso-8859-16"), "a\u009F\u00A0\u0218\u021A\u20AC\u00FF");
}

// Case and surrounding blanks are ignored, but a blank inside, as in "utf-8 x", makes the label
// unknown, and unknown labels give an empty name.
TEST(WebPageTextTest, EncodingLabelsNameTheEncodingsBrowsersReadThemAs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"utf-8", "UTF-8"},          {" UTF8\t", "UTF-8"},        {"latin1", "windows-1252"},
        {"US-ASCII", "windows-1252"}, {"iso-8859-9", "windows-1254"}, {"tis-620", "windows-874"},
        {"gb2312", "GBK"},            {"utf-16", "UTF-16LE"},      {"hz-gb-2312", "replacement"},
        {"no-such-set", ""},          {"", ""},                   {"utf-8 x", ""},
    };
    for (const auto& [label, encoding] : cases)
        EXPECT_EQ(zebPlatform::webEncodingOfLabel(label), encoding) << '"' << label << '"';
}

} // namespace
} // namespace webPageTextTest

// Lesson pages written by the exporter: line breaks, the script element before "</head>", state
// anchors carrying their addresses, the favourites template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "Pelorin/Lessons/LessonLinks.h"
#include "Pelorin/Lessons/cLessonExporter.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptLoader.h"
#include "Pelorin/States/cLessonState.h"
#include "UI/HTML/cHTMLAnchor.h"

using zebCore::cString;
using zebTypes::tPointer;

namespace lessonExporterTest {

// Runs the exporter wholly in memory and checks the pages it writes by searching their text. A
// page given as a string becomes an input stream, the exporter writes into a buffer stream, and
// the bytes of that buffer are copied back into a string. The exportLesson tests share one helper
// for this path, which also keeps the outcome and the error text; the favourites test drives the
// exporter itself, because it calls another method and changes the output stream between two
// exports. An exporter has its output stream set before each export.
zebIO::cBufferInputStream* streamOf(const std::string& text)
{
    // The cast is there because the buffer takes a pointer to mutable bytes. The length comes from
    // the string's size, so a zero byte in a page would not end it early.
    return new zebIO::cBufferInputStream(new zebCore::cBuffer<unsigned char>(
        reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())), static_cast<int>(text.size()), true));
}

std::string textOf(zebIO::cBufferOutputStream* stream)
{
    // Copies by the buffer's own size, so the bytes need no terminator and the string outlives the
    // stream. A size of zero gives an empty string, which the checks for an export that wrote
    // nothing rely on.
    zebCore::cBuffer<unsigned char>* buffer = stream->getBuffer();
    return std::string(reinterpret_cast<const char*>(buffer->getData()), static_cast<std::size_t>(buffer->getSize()));
}

// States stand in the list in the order given, and the identifier is not the position: {0, 7} puts
// the state with identifier 7 at index 1.
Pelorin::cScript* scriptWith(std::initializer_list<int> identifiers)
{
    auto* script = new Pelorin::cScript();
    for (int identifier : identifiers)
        script->getLessonStates()->add(new Pelorin::cLessonState(identifier));
    return script;
}

// Makes one anchor per address, in the given order, which has to follow the order of the anchor
// tags in the page. An empty list gives a list without anchors, which is a different case from a
// null one.
Pelorin::cLessonExporter::tAnchors* anchorsOf(std::initializer_list<const char*> addresses)
{
    auto* anchors = new Pelorin::cLessonExporter::tAnchors();
    for (const char* address : addresses)
        anchors->add(new zebUI::cHTMLAnchor(zebIO::cURI(zebCore::cStringBase(address))));
    return anchors;
}

// Holds its own copies, so a test can read them after the exporter and both streams are gone.
struct Export
{
    bool ok = false;
    std::string text;
    std::string error;
};

// Script and anchors go through unchanged, null included. Text and error are taken whether or not
// the export succeeded, so that a test can look at what a failed one wrote.
Export exportPage(const std::string& page, Pelorin::cScript* script, Pelorin::cLessonExporter::tAnchors* anchors)
{
    tPointer<Pelorin::cLessonExporter> exporter(new Pelorin::cLessonExporter());
    tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
    exporter->setOutputStream(out.get());
    tPointer<zebIO::cBufferInputStream> in(streamOf(page));
    Export result;
    result.ok = exporter->exportLesson(script, in.get(), anchors, zebIO::cTextEncodingType::ZEB_UTF_8);
    result.text = textOf(out.get());
    result.error = exporter->getErrorMessage().toStdString();
    return result;
}

TEST(LessonExporter, LineBreaksTakeTheMostFrequentKind)
{
    struct sCase
    {
        const char* text;
        const char* lineBreak;
        const char* result;
    };
    // A CR LF pair counts as one break of its own kind. With one break of each of two kinds, CR LF
    // wins over LF and CR wins over LF; a text without breaks gives CR LF. In the last case CR and
    // CR LF occur once each and LF twice, so LF is chosen and each of the four breaks becomes an
    // LF.
    const sCase cases[] = {
        {"a\r\nb\r\nc", "\r\n", "a\r\nb\r\nc"},
        {"a\nb\nc\r\nd", "\n", "a\nb\nc\nd"},
        {"a\rb\nc", "\r", "a\rb\rc"},
        {"a\r\nb\nc", "\r\n", "a\r\nb\r\nc"},
        {"plain", "\r\n", "plain"},
        {"a\r\r\nb\n\n", "\n", "a\n\nb\n\n"},
    };
    for (const sCase& c : cases) {
        cString text(c.text);
        EXPECT_EQ(Pelorin::cLessonExporter::normalizeLineBreaks(text).toStdString(), c.lineBreak) << c.text;
        // The text is changed in place, so this holds only after the call above.
        EXPECT_EQ(text.toStdString(), c.result) << c.text;
    }
}

TEST(LessonExporter, TheScriptGoesBeforeTheHeadsEndAndStateAnchorsCarryTheirAddresses)
{
    const std::string state0 = Pelorin::lessonLinks::stateLink(0).toStdString();
    const std::string state7 = Pelorin::lessonLinks::stateLink(7).toStdString();
    // Every break in this page is an LF, so the lines around the new script element are expected
    // to end in LF too.
    const std::string page = "<html><head><title>T</title>\n"
                             "<script language=\"PLNScript\" type=\"text/PLNScript\">old</script>\n"
                             "</head><body>\n"
                             "<A HREF='#'>first</A>\n"
                             "<a href=\"http://other.example/x\">plain</a>\n"
                             "<a href=x>unquoted</a>\n"
                             "</body></html>\n";
    tPointer<Pelorin::cScript> script(scriptWith({0, 7}));
    // Three anchors for three tags, so the counts agree. The third address falls to the unquoted
    // tag, which does not take it, and the export still succeeds.
    tPointer<Pelorin::cLessonExporter::tAnchors> anchors(
        anchorsOf({state0.c_str(), "http://other.example/x", state7.c_str()}));
    const Export result = exportPage(page, script.get(), anchors.get());
    EXPECT_TRUE(result.ok) << result.error;
    // The old element is gone; the new one stands on its own lines before "</head>".
    EXPECT_EQ(result.text.find(">old<"), std::string::npos);
    const std::size_t scriptAt = result.text.find("<script language=\"PLNScript\" type=\"text/PLNScript\">\n<!--\n<![CDATA[\n");
    ASSERT_NE(scriptAt, std::string::npos) << result.text;
    EXPECT_LT(scriptAt, result.text.find("</head>"));
    EXPECT_NE(result.text.find("]]>\n//-->\n</script>\n</head>"), std::string::npos) << result.text;
    // A capital anchor with apostrophes takes its state address between the same apostrophes;
    // an unquoted href stays as it was; a plain link is not touched.
    EXPECT_NE(result.text.find("<A HREF='" + state0 + "'>first</A>"), std::string::npos) << result.text;
    EXPECT_NE(result.text.find("<a href=x>unquoted</a>"), std::string::npos);
    EXPECT_NE(result.text.find("<a href=\"http://other.example/x\">plain</a>"), std::string::npos);
    // The page read back has the script with both states.
    tPointer<Pelorin::cScript> back(Pelorin::cScriptLoader::loadScript(cString(result.text)));
    ASSERT_TRUE(back);
    // Stops the test here when a state is missing, since the next line reads index 1.
    ASSERT_EQ(back->getLessonStates()->size(), 2);
    EXPECT_EQ(back->getLessonStates()->get(1)->getId()->get(), 7);
}

TEST(LessonExporter, PagesWithoutHeadOrScriptAndTheCountOfAnchors)
{
    tPointer<Pelorin::cScript> script(scriptWith({0}));
    // No head and no script: both are made; extra anchor tags are copied as they are.
    tPointer<Pelorin::cLessonExporter::tAnchors> none(anchorsOf({}));
    Export result = exportPage("<html><body><a href=\"#\">x</a></body></html>", script.get(), none.get());
    EXPECT_TRUE(result.ok);
    EXPECT_NE(result.text.find("<head>"), std::string::npos);
    // The page has no line break at all, so the new lines end in CR LF, the same choice as for
    // "plain" in the line break cases.
    EXPECT_NE(result.text.find("</script>\r\n</head>"), std::string::npos) << result.text;
    EXPECT_NE(result.text.find("<a href=\"#\">x</a>"), std::string::npos);
    // More anchors than tags: written all the same, but it fails with message 347.
    tPointer<Pelorin::cLessonExporter::tAnchors> two(anchorsOf({"http://a/", "http://b/"}));
    result = exportPage("<html><head></head><body><a href=\"#\">x</a></body></html>", script.get(), two.get());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    // The closing tags show that the page was written to its end although the export reported
    // failure.
    EXPECT_NE(result.text.find("</body></html>"), std::string::npos);
    // Nothing without a script or anchors.
    EXPECT_FALSE(exportPage("<html></html>", nullptr, none.get()).ok);
    // A null list of anchors writes nothing, whereas the empty list above exported the page.
    EXPECT_TRUE(exportPage("<html></html>", script.get(), nullptr).text.empty());
}

TEST(LessonExporter, TheFavouritesTemplateBecomesAListOfStateLinks)
{
    tPointer<Pelorin::cScript> script(new Pelorin::cScript());
    const char* names[] = {"Heart", "Lungs & Liver", "Brain"};
    for (int i = 0; i < 3; ++i) {
        auto* state = new Pelorin::cLessonState(i);
        state->setName(new cString(names[i]));
        script->getLessonStates()->add(state);
    }
    tPointer<Pelorin::cLessonExporter> exporter(new Pelorin::cLessonExporter());
    tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
    exporter->setOutputStream(out.get());
    tPointer<zebIO::cBufferInputStream> in(
        streamOf("<html><head><title>F</title></head>\r\n<body>\r\n<!--#favorites -->\r\n</body></html>"));
    ASSERT_TRUE(exporter->exportFavoritesPage(script.get(), in.get())) << exporter->getErrorMessage().toStdString();
    const std::string text = textOf(out.get());
    for (int i = 0; i < 3; ++i) {
        // Each entry pairs the link made from a state's identifier with that state's name, so a
        // name beside the wrong link fails.
        const std::string entry = "<li class=\"pln_favorite\"><a class=\"pln\" href=\"" +
                                  Pelorin::lessonLinks::stateLink(i).toStdString() + "\">" + names[i] + "</a></li>";
        EXPECT_NE(text.find(entry), std::string::npos) << entry << "\n" << text;
    }
    EXPECT_NE(text.find("<ul class=\"pln_favorites\">"), std::string::npos);
    EXPECT_EQ(text.find("#favorites"), std::string::npos);
    // Without the marker nothing is written.
    tPointer<zebIO::cBufferOutputStream> empty(new zebIO::cBufferOutputStream());
    // A fresh stream keeps the first export's text out of the check for emptiness.
    exporter->setOutputStream(empty.get());
    tPointer<zebIO::cBufferInputStream> plain(streamOf("<html><head></head><body></body></html>"));
    EXPECT_FALSE(exporter->exportFavoritesPage(script.get(), plain.get()));
    EXPECT_TRUE(textOf(empty.get()).empty());
}

} // namespace lessonExporterTest

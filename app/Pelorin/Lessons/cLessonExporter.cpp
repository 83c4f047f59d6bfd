#include "Pelorin/Lessons/cLessonExporter.h"

#include "Core/Application/cSystem.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Streams/cEncodedOutputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Streams/cFileOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "IO/Streams/cTextOutput.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/LessonLinks.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptLoader.h"
#include "Pelorin/States/cLessonState.h"
#include "UI/HTML/cHTMLAnchor.h"
#include "Utilities/Documents/cDocument.h"
#include "Utilities/Text/cMLParser.h"

namespace Pelorin {

namespace lessonExporterParts {

bool isTagEnd(unsigned short unit)
{
    return unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n' || unit == '>';
}

// The next "<a" tag at or after from in the lower-cased text, and the ">" that ends it.
bool findAnchorTag(const zebCore::cString& lower, int from, int& start, int& end)
{
    for (int at = lower.indexOf(zebCore::cStringBase("<a"), from); at >= 0;
         at = lower.indexOf(zebCore::cStringBase("<a"), at + 1)) {
        if (!isTagEnd(lower.charAt(at + 2)))
            continue;
        const int close = lower.indexOf(static_cast<unsigned short>('>'), at + 2);
        if (close < 0)
            return false;
        start = at;
        end = close;
        return true;
    }
    return false;
}

int findQuote(const zebCore::cString& text, int from, int to)
{
    for (int i = from; i <= to; ++i)
        if (text.charAt(i) == '"' || text.charAt(i) == '\'')
            return i;
    return -1;
}

// Cuts out the run of "\r\n" and "\n" at the position.
zebCore::cString cutBreaks(const zebCore::cString& text, int at)
{
    int end = at;
    while (end < text.length()) {
        if (text.charAt(end) == '\n')
            end += 1;
        else if (text.charAt(end) == '\r' && text.charAt(end + 1) == '\n')
            end += 2;
        else
            break;
    }
    return text.substring(0, at - 1) + text.substring(end);
}

} // namespace lessonExporterParts

cLessonExporter::cLessonExporter()
    : mVersion(new zebCore::cVersion(*cScript::getCurrentVersion()))
{
}

cLessonExporter::~cLessonExporter() = default;

void cLessonExporter::setOutputStream(zebIO::cOutputStream* stream)
{
    mOutputStream = stream;
}

zebCore::cString cLessonExporter::normalizeLineBreaks(zebCore::cString& text)
{
    int pairs = 0;
    int returns = 0;
    int feeds = 0;
    for (int i = 0; i < text.length(); ++i) {
        const unsigned short unit = text.charAt(i);
        if (unit == '\r' && text.charAt(i + 1) == '\n') {
            ++pairs;
            ++i;
        } else if (unit == '\r') {
            ++returns;
        } else if (unit == '\n') {
            ++feeds;
        }
    }
    const int most = std::max(returns, feeds);
    zebCore::cString result("\r\n");
    if (pairs < most)
        result = returns == most ? zebCore::cString("\r") : zebCore::cString("\n");
    text = zebCore::cString::normalizeLineEndings(text, result);
    return result;
}

bool cLessonExporter::exportLesson(cScript* script, zebIO::cInputStream* input, tAnchors* anchors,
                                   const zebIO::cTextEncodingType* encoding)
{
    if (script == nullptr || input == nullptr || anchors == nullptr || !mOutputStream)
        return false;
    mErrorMessage = zebCore::cString("");
    zebTypes::tPointer<zebUtilities::cBufferedDocument> document(new zebUtilities::cBufferedDocument(input, encoding));
    zebTypes::tPointer<zebCore::cString> read(document->getText());
    zebCore::cString text = read ? zebCore::cString(*read) : zebCore::cString("");
    const zebIO::cTextEncodingType* used = document->getEncoding();
    const zebCore::cString lineBreak = normalizeLineBreaks(text);

    int start = -1;
    int end = -1;
    cScriptLoader::findHTMLScript(text, start, end);
    if (start >= 0 && end >= start)
        text = lessonExporterParts::cutBreaks(text.substring(0, start - 1) + text.substring(end + 1), start);

    cScriptLoader::writeHTMLScript(text, script, mOutputStream.get(), mVersion.get(), used, lineBreak);

    zebTypes::tPointer<zebIO::cTextOutput> output(
        new zebIO::cTextOutput(new zebIO::cEncodedOutputStreamPassthrough(mOutputStream.get())));
    output->setEncoding(used);
    const zebCore::cString lower = text.toLowerCase();
    int last = 0;
    int from = 0;
    int usedAnchors = 0;
    int tagStart = -1;
    int tagEnd = -1;
    while (lessonExporterParts::findAnchorTag(lower, from, tagStart, tagEnd)) {
        zebUI::cHTMLAnchor* anchor = usedAnchors < anchors->size() ? anchors->get(usedAnchors) : nullptr;
        bool rewritten = false;
        if (usedAnchors < anchors->size()) {
            ++usedAnchors;
            const int href = lower.indexOf(zebCore::cStringBase("href"), tagStart);
            const zebCore::cString address =
                anchor != nullptr && anchor->getHref() != nullptr ? zebCore::cString(anchor->getHref()->toString())
                                                                  : zebCore::cString("");
            if (href >= 0 && href < tagEnd && lessonLinks::namesState(address, true)) {
                const int open = lessonExporterParts::findQuote(text, href, tagEnd);
                if (open >= 0) {
                    int close = lessonExporterParts::findQuote(text, open + 1, tagEnd);
                    if (close < 0)
                        close = tagEnd - 1;
                    output->write(text.substring(last, open));
                    output->write(address);
                    output->write(text.substring(close, tagEnd));
                    rewritten = true;
                }
            }
        }
        if (!rewritten)
            output->write(text.substring(last, tagEnd));
        last = from = tagEnd + 1;
    }
    if (last < text.length())
        output->write(text.substring(last));
    output->flush();
    if (usedAnchors != anchors->size()) {
        mErrorMessage = localizedText(347);
        return false;
    }
    return true;
}

bool cLessonExporter::exportFavoritesPage(cScript* script, zebIO::cInputStream* templateInput)
{
    if (script == nullptr || templateInput == nullptr || !mOutputStream)
        return false;
    zebTypes::tPointer<zebUtilities::cBufferedDocument> document(
        new zebUtilities::cBufferedDocument(templateInput, nullptr));
    zebTypes::tPointer<zebCore::cString> read(document->getText());
    const zebCore::cString text =
        zebCore::cString::normalizeLineEndings(read ? zebCore::cString(*read) : zebCore::cString(""), zebCore::cString("\n"));
    int start = 0;
    int end = -1;
    zebUtilities::cMLParser::findTag(text, zebCore::cString("!--#favorites"), start, end);
    if (start < 0 || end < 0)
        return false;
    zebCore::cString list = text.substring(0, start - 1) + "\n<ul class=\"pln_favorites\">\n";
    zebTypes::tPointer<tAnchors> anchors(new tAnchors(0));
    cScript::tLessonStates* states = script->getLessonStates();
    for (int i = 0; states != nullptr && i < states->size(); ++i) {
        cLessonState* state = states->get(i);
        if (state == nullptr)
            continue;
        list = list + "<li class=\"pln_favorite\"><a class=\"pln\" href=\"#\">" +
               (state->getName() != nullptr ? zebCore::cString(*state->getName()) : zebCore::cString("")) +
               "</a></li>\n";
        const int identifier = state->getId() != nullptr ? state->getId()->get() : 0;
        anchors->add(new zebUI::cHTMLAnchor(zebIO::cURI(lessonLinks::stateLink(identifier))));
    }
    list = list + "</ul>\n" + text.substring(end + 1);

    zebTypes::tPointer<zebIO::cFile> temporary(zebIO::cFile::createTemporaryFile(zebCore::cStringBase("html")));
    if (!temporary)
        return false;
    {
        zebTypes::tPointer<zebIO::cFileOutputStream> file(
            new zebIO::cFileOutputStream(*temporary, zebIO::cOpenMode::TRUNCATE));
        zebTypes::tPointer<zebIO::cTextOutput> output(
            new zebIO::cTextOutput(new zebIO::cEncodedOutputStreamPassthrough(file.get())));
        output->setEncoding(document->getEncoding());
        output->writeByteOrderMark();
        output->write(list);
        output->flush();
        file->close();
    }
    zebTypes::tPointer<zebIO::cFileInputStream> input(new zebIO::cFileInputStream(*temporary));
    const bool result = exportLesson(script, input.get(), anchors.get(), nullptr);
    input->close();
    temporary->remove();
    return result;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonExporter, ZEB_FACTORY(Pelorin::cLessonExporter), zebCore::cObject)

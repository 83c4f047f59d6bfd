#include "Pelorin/Scripts/cScriptLoader.h"

#include "Core/Text/cStringTokenizer.h"
#include "Core/Values/cVersion.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cEncodedOutputStream.h"
#include "IO/Streams/cTextOutput.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"
#include "Pelorin/Scripts/cScriptXMLSerializerHandlerV5.h"
#include "Utilities/Text/cMLParser.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace Pelorin {

cScript* cScriptLoader::loadScript(const zebCore::cString& page)
{
    const zebCore::cString text = findXMLScript(page);
    if (text.isEmpty())
        return nullptr;
    zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(text));
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return nullptr;
    zebTypes::tPointer<cScriptXMLDeserializerHandlerV5> reader(new cScriptXMLDeserializerHandlerV5());
    zebTypes::tPointer<zebCore::cList<zebIO::cNamedObject*>> results(
        reader->deserialize(nullptr, document.get(), false, nullptr));
    if (!results || results->size() == 0 || results->get(0) == nullptr)
        return nullptr;
    return dynamic_cast<cScript*>(results->get(0)->getObject());
}

zebCore::cString cScriptLoader::findXMLScript(const zebCore::cString& page)
{
    int start = -1;
    int end = -1;
    const zebCore::cString element = findHTMLScript(page, start, end);
    if (element.isEmpty())
        return zebCore::cString("");
    int from = element.indexOfIgnoreCase(zebCore::cStringBase("<?xml"));
    if (from < 0)
        from = element.indexOfIgnoreCase(zebCore::cStringBase("<PelorinScript"));
    if (from < 0)
        return zebCore::cString("");
    const zebCore::cStringBase closing("</PelorinScript>");
    const int to = element.indexOfIgnoreCase(closing);
    if (to < from)
        return zebCore::cString("");
    return element.substring(from, to + closing.length() - 1);
}

zebCore::cString cScriptLoader::findHTMLScript(const zebCore::cString& page, int& start, int& end)
{
    const zebCore::cString lower = page.toLowerCase();
    int from = 0;
    while (true) {
        int open = from;
        int openEnd = -1;
        zebUtilities::cMLParser::findTag(lower, zebCore::cString("script"), open, openEnd);
        if (open < 0 || openEnd < 0)
            break;
        int close = openEnd + 1;
        int closeEnd = -1;
        zebUtilities::cMLParser::findTag(lower, zebCore::cString("/script"), close, closeEnd);
        if (close < 0 || closeEnd < 0)
            break;
        if (isScriptTag(page.substring(open, openEnd))) {
            start = open;
            end = closeEnd;
            return page.substring(open, closeEnd);
        }
        from = closeEnd + 1;
    }
    start = -1;
    end = -1;
    return zebCore::cString("");
}

bool cScriptLoader::isScriptTag(const zebCore::cString& tag)
{
    zebCore::cStringTokenizer tokens(tag, zebCore::cString(" =\"<>"), false);
    zebCore::cString language;
    zebCore::cString type;
    while (tokens.hasMoreTokens()) {
        const zebCore::cString token = tokens.nextToken();
        if (token.equals(zebCore::cString("language")) && tokens.hasMoreTokens())
            language = tokens.nextToken();
        else if (token.equals(zebCore::cString("type")) && tokens.hasMoreTokens())
            type = tokens.nextToken();
    }
    return language.equalsIgnoreCase(zebCore::cString("PLNScript")) &&
           type.equalsIgnoreCase(zebCore::cString("text/PLNScript"));
}

void cScriptLoader::writeHTMLScript(zebCore::cString& page, cScript* script, zebIO::cOutputStream* stream,
                                    const zebCore::cVersion* version, const zebIO::cTextEncodingType* encoding,
                                    const zebCore::cString& lineSeparator)
{
    if (stream == nullptr)
        return;
    int head = 0;
    zebUtilities::cMLParser::findTag(page.toLowerCase(), zebCore::cString("/head"), head);
    if (head < 0) {
        int html = 0;
        int htmlEnd = -1;
        zebUtilities::cMLParser::findTag(page.toLowerCase(), zebCore::cString("html"), html, htmlEnd);
        if (html < 0 || htmlEnd < 0) {
            page = zebCore::cString("<html>") + lineSeparator + page + (page.isEmpty() ? zebCore::cString("") : lineSeparator) +
                   "</html>";
            html = 0;
            htmlEnd = 5;
        }
        page = page.substring(0, htmlEnd) + lineSeparator + "<head>" + lineSeparator + "</head>" +
               page.substring(htmlEnd + 1);
        head = 0;
        zebUtilities::cMLParser::findTag(page.toLowerCase(), zebCore::cString("/head"), head);
    }
    if (script == nullptr || head < 0)
        return;
    zebTypes::tPointer<zebIO::cTextOutput> output(
        new zebIO::cTextOutput(new zebIO::cEncodedOutputStreamPassthrough(stream)));
    output->setEncoding(encoding);
    if (head > 0)
        output->write(page.substring(0, head - 1));
    output->write(zebCore::cString("<script language=\"PLNScript\" type=\"text/PLNScript\">") + lineSeparator + "<!--" +
                  lineSeparator + "<![CDATA[" + lineSeparator);
    output->flush();
    if (version != nullptr && version->equals(zebCore::cVersion(zebCore::cString("5")))) {
        zebTypes::tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> objects(new zebCore::cArrayList<zebIO::cNamedObject*>(0));
        objects->add(new zebIO::cNamedObject(script, zebCore::cStringBase("")));
        zebTypes::tPointer<cScriptXMLSerializerHandlerV5> writer(new cScriptXMLSerializerHandlerV5());
        writer->serialize(stream, objects.get(), encoding, lineSeparator);
    }
    output->write(zebCore::cString("]]>") + lineSeparator + "//-->" + lineSeparator + "</script>" + lineSeparator);
    output->flush();
    page = page.substring(head);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptLoader, ZEB_NO_FACTORY, zebCore::cObject)

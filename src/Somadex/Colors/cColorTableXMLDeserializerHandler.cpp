/*
 * Turns a parsed document into a single cColorTable wrapped in a named object. deserialize repeats
 * the root check of accepts, walks the root's children once, lets readColorTableEntry fill a map
 * and remembers the colour space, and builds the table only after the walk. Entries and the space
 * may therefore stand in any order in the document.
 */
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"

#include "Core/Collections/cArrayList.h"
#include "XML/DOM/XMLElementReading.h"

namespace zebSomadex {

using xercesc::DOMNode;
using tTableColor = zebMath::cColor4<unsigned char>;

namespace {

// Up to four fields of the text, split at commas (empty fields are no fields), each the low
// eight bits of its integer; missing fields are 0.
void readComponents(const zebCore::cString& text, unsigned char components[4])
{
    const unsigned short* units = text.getCharacters();
    const int length = text.length();
    int count = 0;
    // "10,,300" gives 10, 44, 0, 0: the empty field takes no slot, 300 keeps its low byte (300 -
    // 256 = 44) and the other slots are filled below. The loop ends at four values, so a fifth
    // field is not read.
    for (int start = 0; start < length && count < 4;) {
        int end = start;
        while (end < length && units[end] != ',')
            ++end;
        // substring takes the index of the last character, hence end - 1; for an empty field that
        // would lie before start.
        if (end > start)
            components[count++] =
                static_cast<unsigned char>(zebCore::cString::toNumber<int>(text.substring(start, end - 1), false));
        start = end + 1;
    }
    for (; count < 4; ++count)
        components[count] = 0;
}

const zebImaging::cColorSpace* colorSpaceNamed(const zebCore::cString& name)
{
    // Grayscale is looked up first, so a name known to both families gives the grayscale space.
    if (const zebImaging::cColorSpace* gray = zebImaging::cColorSpaceGrayscale::getValue(name))
        return gray;
    return zebImaging::cColorSpaceRGB::getValue(name);
}

} // namespace

cColorTableXMLDeserializerHandler::cColorTableXMLDeserializerHandler() = default;

cColorTableXMLDeserializerHandler::~cColorTableXMLDeserializerHandler() = default;

bool cColorTableXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    return zebXML::isElement(zebXML::rootElement(document), u"ColorTable");
}

zebCore::cList<zebIO::cNamedObject*>* cColorTableXMLDeserializerHandler::deserialize(
    zebIO::cInputStreamProducer*, zebXML::cDOMDocument* document, const bool&, zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    auto* map = new zebCore::cIndexedMap<tTableColor*>(100);
    const zebImaging::cColorSpace* colorSpace = nullptr;
    for (const DOMNode* child = zebXML::rootElement(document)->getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        if (zebXML::isElement(child, u"ColorTableEntry"))
            readColorTableEntry(child, map);
        else if (zebXML::isElement(child, u"ColorSpace"))
            colorSpace = colorSpaceNamed(zebXML::firstChildText(child));
    }
    if (map->size() == 0)
        return nullptr;
    auto* table = new cColorTable();
    // The new table has neither a previous space nor a map yet, so this call converts nothing and
    // the bytes stay as read.
    table->setColorSpace(colorSpace);
    table->setColorMap(map);
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    results->add(new zebIO::cNamedObject(table, zebCore::cStringBase("color table"), certificate));
    return results;
}

void cColorTableXMLDeserializerHandler::readColorTableEntry(const DOMNode* entry,
                                                            zebCore::cIndexedMap<tTableColor*>* map)
{
    // -1 stands for no key and fails the range test after the loop. Storing only after the loop
    // lets the value come before the key; if either is repeated, the last one counts.
    int key = -1;
    zebTypes::tPointer<tTableColor> color;
    for (const DOMNode* child = entry->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (zebXML::isElement(child, u"key")) {
            key = zebCore::cString::toNumber<int>(zebXML::firstChildText(child), false);
        } else if (zebXML::isElement(child, u"value")) {
            unsigned char components[4];
            readComponents(zebXML::firstChildText(child), components);
            color = new tTableColor();
            color->setValues(components, 4);
        }
    }
    if (color.get() != nullptr && key >= 0 && key <= MAXIMUM_KEY)
        map->put(key, color.get());
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cColorTableXMLDeserializerHandler,
                 ZEB_FACTORY(zebSomadex::cColorTableXMLDeserializerHandler), zebXML::cXMLDeserializerHandler)

/*
 * Reads a box store from an XML document. deserialize checks the root element, passes each
 * matching child to readEntry, which adds one box to the map, and wraps the finished map in a
 * store and a named object. readPoint parses the corner texts, three whole numbers separated by
 * commas.
 */
#include "Datasets/Data/cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler.h"

#include "Core/Collections/cArrayList.h"
#include "XML/DOM/XMLElementReading.h"

namespace zebImaging {

using xercesc::DOMNode;
using zebXML::childTexts;
using zebXML::isElement;
using tBoxMap = zebCore::cHashMap<int, zebGeometry::cBoundingBox*>;

namespace {

int integerOf(const zebCore::cString& text)
{
    return zebCore::cString::toNumber<int>(text, false);
}

} // namespace

cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler::cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler() =
    default;

cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler::~cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler() =
    default;

bool cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    return isElement(zebXML::rootElement(document), u"IdentifiableObjectBoundingBoxStore");
}

// The stream producer and the flag are not used. Null stands both for a document of another kind
// and for one without a usable entry, so a caller can't tell these apart.
zebCore::cList<zebIO::cNamedObject*>* cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler::deserialize(
    zebIO::cInputStreamProducer*, zebXML::cDOMDocument* document, const bool&, zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    auto* map = new tBoxMap(100, 0.75f);
    // The root can be used without a null test because accepts has already matched its name.
    // Children of other kinds, such as the white space between elements, are skipped.
    for (const DOMNode* child = zebXML::rootElement(document)->getFirstChild(); child != nullptr;
         child = child->getNextSibling())
        if (isElement(child, u"IdentifiableObjectBoundingBox"))
            readEntry(child, map);
    if (map->size() == 0)
        return nullptr;
    auto* store = new cIdentifiableObjectBoundingBoxStore();
    store->setIdentifiableObjectBoundingBoxMap(map);
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    results->add(
        new zebIO::cNamedObject(store, zebCore::cStringBase("identifiable object bounding box store"), certificate));
    return results;
}

void cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler::readEntry(const DOMNode* entry, tBoxMap* map)
{
    // The start value marks a missing key, which the test at the end then rejects along with
    // negative keys.
    int key = -1;
    zebTypes::tPointer<zebGeometry::cBoundingBox> box;
    for (const DOMNode* child = entry->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (isElement(child, u"key")) {
            key = integerOf(childTexts(child));
        } else if (isElement(child, u"value")) {
            // Key and value may come in either order. If value occurs twice, the later one starts
            // a new box and replaces the earlier. A corner that is not given stays as the box's
            // constructor left it.
            box = new zebGeometry::cBoundingBox();
            for (const DOMNode* corner = child->getFirstChild(); corner != nullptr; corner = corner->getNextSibling()) {
                if (isElement(corner, u"minimum"))
                    box->setMinimumPoint(readPoint(childTexts(corner)));
                else if (isElement(corner, u"maximum"))
                    box->setMaximumPoint(readPoint(childTexts(corner)));
            }
        }
    }
    // An entry without a value or a usable key is dropped silently and the rest of the document is
    // still read. Key 0 is valid.
    if (box.get() != nullptr && key >= 0)
        map->put(key, box.get());
}

// Returns a new point, which readEntry hands on to the box.
zebMath::cPoint3<float>* cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler::readPoint(
    const zebCore::cString& text)
{
    const int first = text.indexOf(static_cast<unsigned short>(','));
    const int second = text.indexOf(static_cast<unsigned short>(','), first + 1);
    // The end index of substring is inclusive, hence the - 1. For "12,34,56" the commas are at 2
    // and 5, so the parts are 0 to 1, 3 to 4 and from 6 on.
    const int x = integerOf(text.substring(0, first - 1));
    const int y = integerOf(text.substring(first + 1, second - 1));
    const int z = integerOf(text.substring(second + 1));
    return new zebMath::cPoint3<float>(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler,
                 ZEB_FACTORY(zebImaging::cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)

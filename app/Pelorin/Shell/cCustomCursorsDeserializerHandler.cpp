/*
 * Walks the child elements of a cursor document and turns each definition into calls on the static
 * cursor registries. deserialize checks the root with accepts, then passes the "CustomCursor"
 * children one by one, in document order, to applyDefinition. That function first collects all the
 * parts of a definition and acts afterwards, so the order of elements inside a definition does not
 * matter, while the order of the definitions does.
 */
#include "Pelorin/Shell/cCustomCursorsDeserializerHandler.h"

#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Component/cComponent.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "XML/DOM/XMLElementReading.h"

namespace Pelorin {

namespace {

using xercesc::DOMNode;

// An "x" or "y" text: a decimal integer, 0 when empty or not a number.
int coordinate(const DOMNode* element)
{
    return zebCore::cString::toNumber<int>(zebXML::childTexts(element), false);
}

// One "CustomCursor": the last of each child element counts.
void applyDefinition(const DOMNode* definition)
{
    zebCore::cString name;
    zebCore::cString image;
    zebCore::cString alias;
    bool hasHotPoint = false;
    zebMath::cPoint2<int> hotPoint(0, 0);
    for (const DOMNode* child = definition->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (zebXML::isElement(child, u"Name")) {
            name = zebXML::childTexts(child);
        } else if (zebXML::isElement(child, u"Image")) {
            image = zebXML::childTexts(child);
        } else if (zebXML::isElement(child, u"CursorName")) {
            alias = zebXML::childTexts(child);
        } else if (zebXML::isElement(child, u"HotPoint")) {
            hasHotPoint = true;
            // Each "HotPoint" starts again from the origin, so nothing carries over from an
            // earlier one: x 3 and y 4 followed by a second element with just x 5 gives (5, 0),
            // not (5, 4).
            hotPoint.x = 0;
            hotPoint.y = 0;
            for (const DOMNode* axis = child->getFirstChild(); axis != nullptr; axis = axis->getNextSibling()) {
                if (zebXML::isElement(axis, u"x"))
                    hotPoint.x = coordinate(axis);
                else if (zebXML::isElement(axis, u"y"))
                    hotPoint.y = coordinate(axis);
            }
        }
    }
    // Without a name there is no type to look up or create, so the whole definition is dropped.
    if (name.isEmpty())
        return;
    const zebUI::cMouseCursorType* type = zebUI::cMouseCursorType::forName(name);
    if (type == nullptr)
        type = zebUI::cMouseCursorType::create(name);
    if (type == nullptr)
        return;
    // An alias takes precedence: when one is given, picture and hot spot are ignored. Without an
    // alias both are required, and a definition with just one of them leaves the type without a
    // picture from here.
    if (alias.isEmpty()) {
        if (hasHotPoint && !image.isEmpty())
            zebUI::cComponent::addCustomMouseCursor(type, image, &hotPoint);
        return;
    }
    // The target is looked up but not created, so it must exist by now. An alias to a type that is
    // first defined further down the document has no effect, though the type named by this
    // definition has already been created.
    if (const zebUI::cMouseCursorType* target = zebUI::cMouseCursorType::forName(alias))
        type->setAlias(target);
}

} // namespace

cCustomCursorsDeserializerHandler::cCustomCursorsDeserializerHandler() = default;

cCustomCursorsDeserializerHandler::~cCustomCursorsDeserializerHandler() = default;

bool cCustomCursorsDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    return zebXML::isElement(zebXML::rootElement(document), u"CustomCursorLoader");
}

zebCore::cList<zebIO::cNamedObject*>* cCustomCursorsDeserializerHandler::deserialize(zebIO::cInputStreamProducer*,
                                                                                    zebXML::cDOMDocument* document,
                                                                                    const bool&, zebCore::cString*)
{
    if (!accepts(document))
        return nullptr;
    for (const DOMNode* child = zebXML::rootElement(document)->getFirstChild(); child != nullptr;
         child = child->getNextSibling())
        if (zebXML::isElement(child, u"CustomCursor"))
            applyDefinition(child);
    // Null is the result for an applied document as well as for a refused one, so a caller cannot
    // tell the two apart by it.
    return nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCustomCursorsDeserializerHandler, ZEB_FACTORY(Pelorin::cCustomCursorsDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)

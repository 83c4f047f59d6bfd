/*
 * Keeps colour bytes in step with the colour space they are expressed in. setColorSpace swaps the
 * space and then runs convertColorMap over the map already held, whereas setColorMap only swaps
 * the map. Once a space is held, a new pair must therefore go in space first and map second, or
 * the new bytes get converted. The generic property methods end in the same two setters.
 */
#include "Somadex/Colors/cColorTable.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Collections/cSet.h"
#include "Core/Events/cEventProducer.h"
#include "Imaging/Color/cPixelConversion.h"

namespace zebSomadex {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

cColorTable::cColorTable() = default;

cColorTable::~cColorTable()
{
    mColorMap = nullptr;
    mColorSpace = nullptr;
}

bool cColorTable::setColorSpace(const zebImaging::cColorSpace* colorSpace)
{
    // Holds the previous space past the swap below, since convertColorMap still reads it as the
    // source.
    const zebTypes::tPointer<const zebImaging::cColorSpace> old(mColorSpace.get());
    tSetter::setObjectProperty(this, COLOR_SPACE_PROPERTY, mColorSpace, colorSpace);
    convertColorMap(old.get(), colorSpace);
    return true;
}

bool cColorTable::setColorMap(tColorMap* colorMap)
{
    return tSetter::setObjectProperty(this, COLOR_MAP_PROPERTY, mColorMap, colorMap);
}

cColorTable::tColor* cColorTable::getColor(const int& key) const
{
    return mColorMap ? mColorMap->get(key) : nullptr;
}

void cColorTable::convertColorMap(const zebImaging::cColorSpace* from, const zebImaging::cColorSpace* to)
{
    // isEquivalent comes last because it needs both pointers to be non-null.
    if (from == to || from == nullptr || to == nullptr || mColorMap.get() == nullptr || to->isEquivalent(from))
        return;
    const zebImaging::cPixelConversion::tConverter converter = zebImaging::cPixelConversion::getConverter(to, from);
    if (converter == nullptr)
        return;
    for (auto it = mColorMap->entrySet()->begin(); it.isValid(); it.next()) {
        tColor* color = it.current() != nullptr ? it.current()->getValue() : nullptr;
        if (color == nullptr)
            continue;
        const unsigned char* values = color->getValues();
        // The converter reads one copy and writes another, so no output byte can disturb an input
        // still to be read. The output starts as the old bytes: with 10, 20, 30, 40 stored, a byte
        // the converter does not write goes back unchanged.
        const unsigned char source[4] = {values[0], values[1], values[2], values[3]};
        unsigned char destination[4] = {values[0], values[1], values[2], values[3]};
        converter(destination, source, 255);
        color->setValues(destination, 4);
    }
}

zebCore::cObject* cColorTable::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == COLOR_MAP_PROPERTY)
        return mColorMap.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cColorTable::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == COLOR_MAP_PROPERTY)
        return setColorMap(castElement<tColorMap*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

const zebCore::cObject* cColorTable::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property != nullptr && property == COLOR_SPACE_PROPERTY)
        return mColorSpace.get();
    return zebCore::cObject::getConstPropertyValue(property);
}

// The space is held as a pointer to const, so it goes through the const pair of property methods,
// while the mutable map uses the other pair.
bool cColorTable::setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value)
{
    if (property != nullptr && property == COLOR_SPACE_PROPERTY)
        return setColorSpace(castElement<const zebImaging::cColorSpace*>(value));
    return zebCore::cObject::setConstPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cColorTable, ZEB_FACTORY(zebSomadex::cColorTable), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebSomadex::cColorTable, COLOR_SPACE_PROPERTY, "color space", zebImaging::cColorSpace, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cColorTable, COLOR_MAP_PROPERTY, "color map", zebSomadex::cColorTable::tColorMap,
                    nullptr, nullptr)

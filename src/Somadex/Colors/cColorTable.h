#pragma once

#include "Core/Collections/cMap.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Math/Tuples/cColor.h"

namespace zebSomadex {

// A colour per structure identifier: a colour space and a map from key to a four-byte colour
// whose bytes are one pixel of that space. Setting another space converts the stored colours
// in place. No event producer.
class cColorTable : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cColorTable)
    static const zebCore::cProperty* COLOR_SPACE_PROPERTY;
    static const zebCore::cProperty* COLOR_MAP_PROPERTY;

    using tColor = zebMath::cColor4<unsigned char>;
    using tColorMap = zebCore::cMap<int, tColor*>;

    cColorTable();
    ~cColorTable() override;

    const zebImaging::cColorSpace* getColorSpace() const { return mColorSpace.get(); }
    // Stores the space and converts every colour from the old one into it (nothing when
    // either is missing, they are equivalent or no converter exists). Null clears it.
    bool setColorSpace(const zebImaging::cColorSpace* colorSpace);
    tColorMap* getColorMap() const { return mColorMap.get(); }
    // Converts nothing: the colours are taken as pixels of the current space.
    bool setColorMap(tColorMap* colorMap);
    // The stored colour object itself, or null.
    tColor* getColor(const int& key) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

private:
    void convertColorMap(const zebImaging::cColorSpace* from, const zebImaging::cColorSpace* to);

    zebTypes::tPointer<const zebImaging::cColorSpace> mColorSpace;
    zebTypes::tPointer<tColorMap> mColorMap;
};

} // namespace zebSomadex

#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Layout/cLayoutManager.h"

namespace zebUI {

// The region of a border layout a child asks for through its constraint.
class cBorderLayoutLocation : public zebCore::cEnumeration<cBorderLayoutLocation>
{
public:
    ZEB_DECLARE_CLASS(cBorderLayoutLocation)
    static tConstant CENTER;
    static tConstant EAST;
    static tConstant NORTH;
    static tConstant SOUTH;
    static tConstant WEST;

private:
    explicit cBorderLayoutLocation(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// Up to five children in regions: north and south rows across the whole width at their
// preferred heights, between them west and east at their preferred widths and the centre
// with the rest. The border size is the gap between neighbouring regions. With clamp to
// smallest (the default) the middle row is as high as its lowest maximum allows and children
// fill their slots; without it a child whose maximum is smaller than its slot is centred in it.
// The manager does not follow its two values: a change counts from the next pass.
class cBorderLayoutManager : public cLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cBorderLayoutManager)
    static const zebCore::cProperty* BORDER_SIZE_PROPERTY;
    static const zebCore::cProperty* CLAMP_TO_SMALLEST_PROPERTY;

    cBorderLayoutManager();
    explicit cBorderLayoutManager(const int& borderSize);
    ~cBorderLayoutManager() override;

    zebCore::cNumber<int>* getBorderSize() const { return mBorderSize.get(); }
    bool setBorderSize(zebCore::cNumber<int>* borderSize);
    zebCore::cBoolean* getClampToSmallest() const { return mClampToSmallest.get(); }
    bool setClampToSmallest(zebCore::cBoolean* clampToSmallest);
    // The first laid-out child with that region, or null.
    cComponent* getLocationComponent(const cBorderLayoutLocation* location) const;

    void layoutContainer() override;
    void updateMaximumSize() override;
    void updateMinimumSize() override;
    void updatePreferredSize() override;
    void childPreferredSizeChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    struct sRegions;
    sRegions findRegions() const;

    zebTypes::tPointer<zebCore::cNumber<int>> mBorderSize;
    zebTypes::tPointer<zebCore::cBoolean> mClampToSmallest;
};

} // namespace zebUI

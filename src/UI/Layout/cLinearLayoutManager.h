#pragma once

#include <utility>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Layout/cLayoutManager.h"

namespace zebUI {

// What the row and column layouts share: children in a line along one axis, a border size
// between neighbours and the preferred-size mode (each child at its preferred length) or the
// shared mode (lengths by fractions). Neither value is followed: a change counts from the next
// pass. A child's limits are computed again and laid out; its preferred length sets off
// everything in preferred-size mode and only the preferred size otherwise.
class cLinearLayoutManager : public cLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cLinearLayoutManager)
    static const zebCore::cProperty* BORDER_SIZE_PROPERTY;
    static const zebCore::cProperty* PREFERRED_SIZE_MODE_PROPERTY;

    ~cLinearLayoutManager() override;

    zebCore::cNumber<int>* getBorderSize() const { return mBorderSize.get(); }
    bool setBorderSize(zebCore::cNumber<int>* borderSize);
    zebCore::cBoolean* getPreferredSizeMode() const { return mPreferredSizeMode.get(); }
    bool setPreferredSizeMode(zebCore::cBoolean* preferredSizeMode);

    // In preferred-size mode the children one after another at their preferred lengths;
    // otherwise as the derived layout shares the length out.
    void layoutContainer() override;
    void childMaximumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void childMinimumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void childPreferredSizeChanged(zebCore::cPropertyChangeEvent* event) override;

protected:
    // The tuple index of the line's axis (0: a row, 1: a column).
    cLinearLayoutManager(const int& axis, const int& borderSize);
    // The pass of the shared mode, inside the layout bracket, with n laid-out children.
    virtual void layoutShares(int n, int border) = 0;
    // Places the child from `at` along the axis, `length` long, over the inner area's cross
    // extent; a child whose maximum is smaller is centred in that slot.
    void placeAlong(cComponent* child, int at, int length);
    // The sum of the laid-out children's fractions (float-number constraints), and how many
    // children have one.
    std::pair<float, int> sumFractions() const;
    // Where the inner area starts along the axis, and how long it is.
    int areaStart() const;
    int areaLength() const;

private:
    int mAxis;
    zebTypes::tPointer<zebCore::cNumber<int>> mBorderSize;
    zebTypes::tPointer<zebCore::cBoolean> mPreferredSizeMode;
};

} // namespace zebUI

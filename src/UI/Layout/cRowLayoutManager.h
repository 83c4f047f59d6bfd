#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Layout/cLinearLayoutManager.h"

namespace zebUI {

// The laid-out children side by side from left to right, each over the full inner height, a
// border size apart. In preferred-size mode each child is as wide as it prefers. Otherwise
// the inner width is shared: a child whose constraint is a float number takes that fraction
// of it, the others share what the fractions leave equally, and a child that cannot grow to
// its share is held at its maximum while the rest is shared again. Its maximum size limits
// only preferred-size mode's width: a child is centred in a slot larger than its maximum, so a
// row of buttons does not keep its container (or window) from growing.
class cRowLayoutManager : public cLinearLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cRowLayoutManager)

    cRowLayoutManager();
    explicit cRowLayoutManager(const int& borderSize);
    ~cRowLayoutManager() override;

    void updateMaximumSize() override;
    void updateMinimumSize() override;
    void updatePreferredSize() override;

protected:
    void layoutShares(int n, int border) override;
};

} // namespace zebUI

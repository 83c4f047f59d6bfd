#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Layout/cLinearLayoutManager.h"

namespace zebUI {

// The laid-out children from top to bottom, each as wide as the inner area, a border size
// apart. In preferred-size mode each child is as high as it prefers; otherwise a child whose
// constraint is a float number takes that fraction of the height left by the borders, and the
// others share what the fractions leave equally. Its maximum size limits only preferred-size
// mode's height: a child is centred in a slot larger than its maximum. The manager does not
// follow its two values: a change counts from the next pass.
class cColumnLayoutManager : public cLinearLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cColumnLayoutManager)

    cColumnLayoutManager();
    explicit cColumnLayoutManager(const int& borderSize);
    ~cColumnLayoutManager() override;

    void updateMaximumSize() override;
    void updateMinimumSize() override;
    void updatePreferredSize() override;

protected:
    void layoutShares(int n, int border) override;
};

} // namespace zebUI

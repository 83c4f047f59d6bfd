#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Layout/cLayoutManager.h"

namespace zebUI {

// The laid-out children side by side from left to right, each over the full inner height, a
// border size apart. In preferred-size mode each child is as wide as it prefers. Otherwise
// the inner width is shared: a child whose constraint is a float number takes that fraction
// of it, the others share what the fractions leave equally, and a child that cannot grow to
// its share is held at its maximum while the rest is shared again. The manager does not
// follow its two values: a change counts from the next pass.
class cRowLayoutManager : public cLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cRowLayoutManager)
    static const zebCore::cProperty* BORDER_SIZE_PROPERTY;
    static const zebCore::cProperty* PREFERRED_SIZE_MODE_PROPERTY;

    cRowLayoutManager();
    explicit cRowLayoutManager(const int& borderSize);
    ~cRowLayoutManager() override;

    zebCore::cNumber<int>* getBorderSize() const { return mBorderSize.get(); }
    bool setBorderSize(zebCore::cNumber<int>* borderSize);
    zebCore::cBoolean* getPreferredSizeMode() const { return mPreferredSizeMode.get(); }
    bool setPreferredSizeMode(zebCore::cBoolean* preferredSizeMode);

    void layoutContainer() override;
    void updateMaximumSize() override;
    void updateMinimumSize() override;
    void updatePreferredSize() override;
    void childMaximumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void childMinimumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void childPreferredSizeChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    void layoutProportionally(int n, int x0, int y0, int width, int height, int border);

    zebTypes::tPointer<zebCore::cNumber<int>> mBorderSize;
    zebTypes::tPointer<zebCore::cBoolean> mPreferredSizeMode;
};

} // namespace zebUI

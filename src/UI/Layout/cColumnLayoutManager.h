#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Layout/cLayoutManager.h"

namespace zebUI {

// The laid-out children from top to bottom, each as wide as the inner area, a border size
// apart. In preferred-size mode each child is as high as it prefers; otherwise a child whose
// constraint is a float number takes that fraction of the height left by the borders, and the
// others share what the fractions leave equally. The manager does not follow its two values:
// a change counts from the next pass.
class cColumnLayoutManager : public cLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cColumnLayoutManager)
    static const zebCore::cProperty* BORDER_SIZE_PROPERTY;
    static const zebCore::cProperty* PREFERRED_SIZE_MODE_PROPERTY;

    cColumnLayoutManager();
    explicit cColumnLayoutManager(const int& borderSize);
    ~cColumnLayoutManager() override;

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
    zebTypes::tPointer<zebCore::cNumber<int>> mBorderSize;
    zebTypes::tPointer<zebCore::cBoolean> mPreferredSizeMode;
};

} // namespace zebUI

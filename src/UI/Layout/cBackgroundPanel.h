#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cColor.h"
#include "UI/Component/cPanel.h"

namespace zebUI {

// A panel that fills its area with a background colour and frames it with an outline
// colour; either may be null.
class cBackgroundPanel : public cPanel
{
public:
    ZEB_DECLARE_CLASS(cBackgroundPanel)
    static const zebCore::cProperty* BACKGROUND_COLOR_PROPERTY;
    static const zebCore::cProperty* OUTLINE_COLOR_PROPERTY;

    cBackgroundPanel();
    ~cBackgroundPanel() override;

    zebMath::cColor4<unsigned char>* getBackgroundColor() const { return mBackgroundColor.get(); }
    bool setBackgroundColor(zebMath::cColor4<unsigned char>* color);
    zebMath::cColor4<unsigned char>* getOutlineColor() const { return mOutlineColor.get(); }
    bool setOutlineColor(zebMath::cColor4<unsigned char>* color);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebMath::cColor4<unsigned char>> mBackgroundColor;
    zebTypes::tPointer<zebMath::cColor4<unsigned char>> mOutlineColor;
};

} // namespace zebUI

#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "UI/Component/cComponent.h"

namespace zebUI {

// A long text shown whole and read only: its lines wrapped to the component's width, scrolled
// by the wheel, a vertical bar and the keys while they are higher than it. Its peer draws it.
class cTextView : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cTextView)
    static const zebCore::cProperty* TEXT_PROPERTY;

    cTextView();
    explicit cTextView(const zebCore::cString& text);
    ~cTextView() override;

    zebCore::cString* getText() const { return mText.get(); }
    // Null is refused (false).
    bool setText(zebCore::cString* text);

private:
    zebTypes::tPointer<zebCore::cString> mText;
};

} // namespace zebUI

#pragma once

#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cString.h"

namespace zebUI {

// The standard controls dialogs share: the OK, Cancel, Browse and Apply buttons and the light
// and dark stop buttons of progress views. Each carries the number of its localised text, -1
// for none.
class cStandardButtonType : public zebCore::cEnumeration<cStandardButtonType>
{
public:
    ZEB_DECLARE_CLASS(cStandardButtonType)
    static tConstant OK;
    static tConstant CANCEL;
    static tConstant BROWSE;
    static tConstant APPLY;
    static tConstant STOP_LIGHT;
    static tConstant STOP_DARK;

    int getTextId() const { return mTextId; }
    // A new string: the localised text of the id, or the name for an id below 0.
    zebCore::cString* getText() const;

private:
    cStandardButtonType(const zebCore::cStringBase& name, int textId)
        : cEnumeration(name)
        , mTextId(textId)
    {
    }
    int mTextId;
};

} // namespace zebUI

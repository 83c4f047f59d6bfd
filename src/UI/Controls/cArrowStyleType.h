#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// Which side a slider's knob points to: the side its tick marks are drawn on ("none" draws
// them as "down right" does; whether they show is the slider's ticks-visible switch).
class cArrowStyleType : public zebCore::cEnumeration<cArrowStyleType>
{
public:
    ZEB_DECLARE_CLASS(cArrowStyleType)
    static tConstant UP_LEFT;
    static tConstant DOWN_RIGHT;
    static tConstant NONE;

private:
    explicit cArrowStyleType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI

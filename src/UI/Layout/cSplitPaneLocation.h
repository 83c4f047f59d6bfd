#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// Which of a split pane's two places a child takes: the split pane stores the constant as the
// child's constraint and finds its children by it.
class cSplitPaneLocation : public zebCore::cEnumeration<cSplitPaneLocation>
{
public:
    ZEB_DECLARE_CLASS(cSplitPaneLocation)
    static tConstant BOTTOM_RIGHT;
    static tConstant TOP_LEFT;

private:
    explicit cSplitPaneLocation(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI

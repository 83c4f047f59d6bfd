#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "UI/Controls/cImageSet.h"
#include "UI/Overlay/cOverlayControlContainer.h"

namespace zebUI {

class cOverlayControlDock;
class cOverlayControlDockButton;
class cOverlayControlDockSeparator;

// A column of dock controls inside a dock's row, as wide as its widest visible button; the
// dock layout stacks its children.
class cOverlayControlDockVerticalContainer : public cOverlayControlContainer
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlDockVerticalContainer)

    explicit cOverlayControlDockVerticalContainer(cOverlayControlDock* dock);
    ~cOverlayControlDockVerticalContainer() override;

    cOverlayControlDock* getDock() const { return mDock.get(); }
    // A dock button for the dock, sized to its picture times the scale; appended for a
    // negative index. Null without an image set.
    cOverlayControlDockButton* addButton(const int& index, const zebCore::cString& text, cImageSet* imageSet,
                                         const int& type, const float& scale);
    cOverlayControlDockSeparator* addSeparator();

private:
    zebTypes::tSoftPointer<cOverlayControlDock> mDock;
};

} // namespace zebUI

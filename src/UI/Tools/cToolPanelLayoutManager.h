#pragma once

#include <utility>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "UI/Layout/cLayoutManager.h"

namespace zebUI {

class cToolPanel;

// Places the groups of a tool panel: the group aligned left at the left edge, the one aligned
// right at the right edge, the centred one in the middle but clear of the other two (the left
// edge winning when it does not fit), each at its preferred size and centred vertically.
// Other children are neither moved nor resized; of two groups with one alignment the later
// child is placed. Upwards it reports the children's preferred sizes side by side as the
// panel's preferred size and no upper limit; its smallest size is that less what the groups'
// buttons can give up. A bar narrower than its groups narrows their buttons alike, none below
// what its picture and title need (so that a window fits a small screen). It does not keep
// its panel alive and finds no groups once the panel is gone.
class cToolPanelLayoutManager : public cLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cToolPanelLayoutManager)

    explicit cToolPanelLayoutManager(cToolPanel* panel);
    ~cToolPanelLayoutManager() override;

    cToolPanel* getToolPanel() const { return mToolPanel.get(); }

    void layoutContainer() override;
    void updateMaximumSize() override;
    void updateMinimumSize() override;
    void updatePreferredSize() override;
    // The preferred size again (and the smallest size brought down to the content, when that
    // shrank below it), then a pass.
    void childPreferredSizeChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    // The laid-out children's preferred widths summed, the largest preferred height.
    std::pair<int, int> contentSize() const;
    // The content's width less what the groups' buttons can give up.
    int leastWidth() const;

    zebTypes::tSoftPointer<cToolPanel> mToolPanel;
};

} // namespace zebUI

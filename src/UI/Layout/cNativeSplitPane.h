#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Layout/cSplitPaneListener.h"

namespace zebUI {

class cSplitPane;

// The peer of a split pane: a kit split view that draws the divider and lets the user drag
// it, with a delegate that reports the drop to the model. It owns the divider thickness
// (0 until the view is made) and follows the model's orientation.
class cNativeSplitPane : public cNativeContainer, public cSplitPaneListener
{
public:
    ZEB_DECLARE_CLASS(cNativeSplitPane)

    explicit cNativeSplitPane(cSplitPane* splitPane);
    ~cNativeSplitPane() override;

    zebCore::cNumber<int>* getDividerThickness() const { return mDividerThickness.get(); }

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void orientationChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mDividerThickness;
};

} // namespace zebUI

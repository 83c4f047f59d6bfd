#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Layout/cTabbedPaneListener.h"

namespace zebUI {

class cTabbedPane;

// The peer of a tabbed pane: a kit tab view with one tab per page, labelled with the page's
// title; the pages' views lie in the tab view and the card layout shows one of them. The tab
// view reaches beyond the model bounds by its border; the pane keeps the tabs and border free
// through its inset. Selection runs both ways; the model's index wins.
class cNativeTabbedPane : public cNativeContainer, public cTabbedPaneListener
{
public:
    ZEB_DECLARE_CLASS(cNativeTabbedPane)

    explicit cNativeTabbedPane(cTabbedPane* tabbedPane);
    ~cNativeTabbedPane() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    zebPlatform::KitRect modelBoundsToFrame() const override;
    // The tab view reaches beyond the model bounds: its pages keep the model's places.
    zebPlatform::KitPoint getChildFrameOrigin() const override { return {7, 10}; }
    void componentsInserted(zebCore::cListEvent<cComponent*>* event) override;
    void componentsRemoved(zebCore::cListEvent<cComponent*>* event) override;
    void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) override;
};

} // namespace zebUI

#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitView.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cBackgroundPanel;

// Follows one background panel: the replacement of its background and outline colours and
// the changes of the colour objects themselves, each colour switched by its own bit.
class cBackgroundPanelListener : public virtual zebCore::cEventListener,
                                 public cListenerAdaptor<cBackgroundPanelListener, cBackgroundPanel>
{
public:
    ZEB_DECLARE_CLASS(cBackgroundPanelListener)
    class cBackgroundPanelListenerChangeListener;
    using Adaptor = cListenerAdaptor<cBackgroundPanelListener, cBackgroundPanel>;
    enum : std::uint32_t
    {
        BACKGROUND_COLOR = 1u << 0,
        OUTLINE_COLOR = 1u << 1,
    };

    cBackgroundPanelListener();
    ~cBackgroundPanelListener() override;

    cBackgroundPanel* getBackgroundPanel() const { return Adaptor::getObserved(); }
    void setBackgroundPanel(cBackgroundPanel* panel);
    ZEB_LISTENER_FLAG(BackgroundColor, BACKGROUND_COLOR)
    ZEB_LISTENER_FLAG(OutlineColor, OUTLINE_COLOR)

    virtual void backgroundColorChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void outlineColorChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

// The peer of a background panel: a view that draws the panel's colours.
class cNativeBackgroundPanel : public cNativePanel, public cBackgroundPanelListener
{
public:
    ZEB_DECLARE_CLASS(cNativeBackgroundPanel)

    explicit cNativeBackgroundPanel(cBackgroundPanel* panel);
    ~cNativeBackgroundPanel() override;

    cBackgroundPanel* getBackgroundPanel() const;
    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    // The view draws whatever the panel holds when it is redrawn.
    void backgroundColorChanged(zebCore::cPropertyChangeEvent*) override {}
    void outlineColorChanged(zebCore::cPropertyChangeEvent*) override {}
};

// Draws a background panel: the dirty area in the background colour, a one-point frame in
// the outline colour (device RGB). A panel with a background of its own keeps the light look
// for what it holds, whose words and pictures are then drawn for that background.
class cMacBackgroundView : public zebPlatform::KitView
{
public:
    cMacBackgroundView(cBackgroundPanel* panel, const zebPlatform::KitRect& frame);
    void drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty) override;
    bool keepsLightLook() const override;

private:
    cBackgroundPanel* mBackgroundPanel;
};

// A view with its origin at the top left; no peer of the framework makes one.
class cMacFlippedView : public zebPlatform::KitView
{
public:
    using KitView::KitView;
    bool isFlipped() const override { return true; }
};

} // namespace zebUI

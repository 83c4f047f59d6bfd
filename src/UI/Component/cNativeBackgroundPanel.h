#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitView.h"
#include "UI/Component/cNativeContainer.h"

namespace zebUI {

class cBackgroundPanel;

// Follows one background panel: the replacement of its two colours (always) and, when
// asked, the changes of the colour objects themselves.
class cBackgroundPanelListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cBackgroundPanelListener)

    cBackgroundPanelListener();
    ~cBackgroundPanelListener() override;

    cBackgroundPanel* getBackgroundPanel() const { return mPanel; }
    void setBackgroundPanel(cBackgroundPanel* panel);
    void setBackgroundColorListenerEnabled(bool on);
    bool isBackgroundColorListenerEnabled() const { return mFlags & 1; }
    void setOutlineColorListenerEnabled(bool on);
    bool isOutlineColorListenerEnabled() const { return mFlags & 2; }

    virtual void backgroundColorChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void outlineColorChanged(zebCore::cPropertyChangeEvent* event) {}

    class cBackgroundPanelListenerChangeListener;

private:
    friend class cBackgroundPanelListenerChangeListener;
    void follow(zebCore::cEventProducer* color, bool on);

    cBackgroundPanel* mPanel = nullptr;
    unsigned mFlags = 0;
    zebTypes::tPointer<cBackgroundPanelListenerChangeListener> mChangeListener;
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
// the outline colour (device RGB).
class cMacBackgroundView : public zebPlatform::KitView
{
public:
    cMacBackgroundView(cBackgroundPanel* panel, const zebPlatform::KitRect& frame);
    void drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty) override;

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

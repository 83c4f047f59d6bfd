#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Controls/cFontListener.h"

namespace zebUI {

class cComponent;

// Follows one component: replacements of its properties and the changes of its bounds,
// displayable, enabled and visible values become typed callbacks, each behind its own
// switch. It never retains the component and lets go of it when it is destroyed.
class cComponentListener : public virtual zebCore::cEventListener, public cFontListener
{
public:
    ZEB_DECLARE_CLASS(cComponentListener)

    cComponentListener();
    ~cComponentListener() override;

    cComponent* getComponent() const { return mComponent; }
    void setComponent(cComponent* component);

    void setLocationListenerEnabled(const bool& on) { setBit(LOCATION, on); }
    void setSizeListenerEnabled(const bool& on) { setBit(SIZE, on); }
    void setDisplayableListenerEnabled(const bool& on) { setBit(DISPLAYABLE, on); }
    void setDisplayableVetoListenerEnabled(const bool& on) { setBit(DISPLAYABLE_VETO, on); }
    void setEnabledListenerEnabled(const bool& on) { setBit(ENABLED, on); }
    void setVisibleListenerEnabled(const bool& on) { setBit(VISIBLE, on); }
    void setToolTipTextListenerEnabled(const bool& on) { setBit(TOOL_TIP_TEXT, on); }
    void setMouseCursorListenerEnabled(const bool& on) { setBit(MOUSE_CURSOR, on); }
    void setParentListenerEnabled(const bool& on) { setBit(PARENT, on); }

    virtual void locationChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void sizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void displayableChanged(zebCore::cPropertyChangeEvent* event) {}
    // Asked before the displayable value changes; true vetoes.
    virtual bool displayableChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void displayableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void enabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void visibleChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void toolTipTextChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void mouseCursorChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void parentChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    enum : unsigned
    {
        LOCATION = 1,
        SIZE = 2,
        DISPLAYABLE = 4,
        DISPLAYABLE_VETO = 8,
        ENABLED = 16,
        VISIBLE = 32,
        TOOL_TIP_TEXT = 64,
        MOUSE_CURSOR = 128,
        PARENT = 256,
    };
    class cChangeListener;
    class cBoundsListener;
    friend class cChangeListener;
    friend class cBoundsListener;

    void setBit(unsigned bit, bool on);
    void subscribeValues(unsigned bits, bool on);
    void propertyChanged(zebCore::cPropertyChangeEvent* event);
    bool vetoableChanged(zebCore::cPropertyChangeEvent* event);
    void vetoCancelled(zebCore::cPropertyChangeEvent* event);
    void componentReleased();

    cComponent* mComponent = nullptr;
    unsigned mBits = 0;
    zebTypes::tPointer<cChangeListener> mChange;
    zebTypes::tPointer<cBoundsListener> mBounds;
};

} // namespace zebUI

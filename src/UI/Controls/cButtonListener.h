#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cButton;

// Follows one button: its title string, its title colour (while it has one) and its default-
// button boolean, each changed and modifiable kind switched by its own bit, and their
// replacement. It never retains the button.
class cButtonListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cButtonListener, cButton>
{
public:
    ZEB_DECLARE_CLASS(cButtonListener)
    class cButtonListenerChangeListener;
    using Adaptor = cListenerAdaptor<cButtonListener, cButton>;
    enum : std::uint32_t
    {
        TEXT = 1u << 0,
        TEXT_MODIFIABLE = 1u << 1,
        TEXT_COLOR = 1u << 2,
        TEXT_COLOR_MODIFIABLE = 1u << 3,
        FOCUSED = 1u << 4,
        FOCUSED_MODIFIABLE = 1u << 5,
    };

    cButtonListener();
    ~cButtonListener() override;

    cButton* getButton() const { return Adaptor::getObserved(); }
    void setButton(cButton* button);

    ZEB_LISTENER_FLAG(Text, TEXT)
    ZEB_LISTENER_FLAG(TextModifiable, TEXT_MODIFIABLE)
    ZEB_LISTENER_FLAG(TextColor, TEXT_COLOR)
    ZEB_LISTENER_FLAG(TextColorModifiable, TEXT_COLOR_MODIFIABLE)
    ZEB_LISTENER_FLAG(Focused, FOCUSED)
    ZEB_LISTENER_FLAG(FocusedModifiable, FOCUSED_MODIFIABLE)

    virtual void textChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool textModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void textColorChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool textColorModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void focusedChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool focusedModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI

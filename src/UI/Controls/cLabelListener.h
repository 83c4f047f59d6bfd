/*
 * Offers empty handlers that a subclass overrides to react to one label. Change handlers return
 * nothing, whereas the modifiable and vetoable ones answer with a bool that is false by default. A
 * kind consists of a bit, a flag line for it, its virtual handlers and an entry in the table's
 * rows, and these have to be kept in step when one is added or removed.
 */
#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

// A forward declaration is enough because this header only passes pointers to the label; the
// source file includes the full class for its getters and properties.
class cLabel;

// Follows one label: its text, transparent-background and wrap booleans and text colour
// (their own changes and their replacement) and its two alignments, each kind switched by
// its own bit. The embossed flag is not followed.
class cLabelListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cLabelListener, cLabel>
{
public:
    ZEB_DECLARE_CLASS(cLabelListener)
    class cLabelListenerChangeListener;
    using Adaptor = cListenerAdaptor<cLabelListener, cLabel>;
    // The bits of the table.
    enum : std::uint32_t
    {
        // Every kind has a bit of its own, so kinds combine with a bitwise or: TEXT (1) with
        // TEXT_COLOR (64) gives 65.
        TEXT = 1u << 0,
        TEXT_MODIFIABLE = 1u << 1,
        HORIZONTAL_TEXT_ALIGNMENT = 1u << 2,
        VERTICAL_TEXT_ALIGNMENT = 1u << 3,
        TRANSPARENT_BACKGROUND_ENABLED = 1u << 4,
        // One bit covers two handlers, the veto question and the notice that the change was
        // cancelled, because the row passes both with it.
        TRANSPARENT_BACKGROUND_ENABLED_VETO = 1u << 5,
        TEXT_COLOR = 1u << 6,
        TEXT_COLOR_MODIFIABLE = 1u << 7,
        TEXT_WRAP_ENABLED = 1u << 8,
        TEXT_WRAP_ENABLED_VETO = 1u << 9,
    };

    cLabelListener();
    ~cLabelListener() override;

    cLabel* getLabel() const { return Adaptor::getObserved(); }
    void setLabel(cLabel* label);

    ZEB_LISTENER_FLAG(Text, TEXT)
    ZEB_LISTENER_FLAG(TextModifiable, TEXT_MODIFIABLE)
    ZEB_LISTENER_FLAG(HorizontalTextAlignment, HORIZONTAL_TEXT_ALIGNMENT)
    ZEB_LISTENER_FLAG(VerticalTextAlignment, VERTICAL_TEXT_ALIGNMENT)
    ZEB_LISTENER_FLAG(TransparentBackgroundEnabled, TRANSPARENT_BACKGROUND_ENABLED)
    ZEB_LISTENER_FLAG(TransparentBackgroundEnabledVeto, TRANSPARENT_BACKGROUND_ENABLED_VETO)
    ZEB_LISTENER_FLAG(TextColor, TEXT_COLOR)
    ZEB_LISTENER_FLAG(TextColorModifiable, TEXT_COLOR_MODIFIABLE)
    ZEB_LISTENER_FLAG(TextWrapEnabled, TEXT_WRAP_ENABLED)
    ZEB_LISTENER_FLAG(TextWrapEnabledVeto, TEXT_WRAP_ENABLED_VETO)

    virtual void textChanged(zebCore::cPropertyChangeEvent* event) {}
    // The table holds pointers to these virtual members, and a call through such a pointer reaches
    // the subclass's override, so overriding needs no change to the table.
    virtual bool textModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    // The alignments have a change handler alone: their rows are plain and name no getter, so no
    // held object is listened to.
    virtual void horizontalTextAlignmentChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void verticalTextAlignmentChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void transparentBackgroundEnabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool transparentBackgroundEnabledVetoableChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void transparentBackgroundEnabledVetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void textColorChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool textColorModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void textWrapEnabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool textWrapEnabledVetoableChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void textWrapEnabledVetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}

private:
    // Shared by all listeners of this class and constant, so nothing that differs between two
    // listeners can be kept in it.
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI

#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cTextField;

// Follows one text field: its text, caret, selection anchor and active positions and
// placeholder (each changed and modifiable, each bit governing only its own subscription), and
// the replacement of its drop options and line-break mode.
class cTextFieldListener : public virtual zebCore::cEventListener,
                           public cListenerAdaptor<cTextFieldListener, cTextField>
{
public:
    ZEB_DECLARE_CLASS(cTextFieldListener)
    class cTextFieldListenerChangeListener;
    using Adaptor = cListenerAdaptor<cTextFieldListener, cTextField>;
    enum : std::uint32_t
    {
        TEXT = 1u << 0,
        TEXT_MODIFIABLE = 1u << 1,
        CARET_POSITION = 1u << 2,
        CARET_POSITION_MODIFIABLE = 1u << 3,
        SELECTION_ANCHOR_POSITION = 1u << 4,
        SELECTION_ANCHOR_POSITION_MODIFIABLE = 1u << 5,
        SELECTION_ACTIVE_POSITION = 1u << 6,
        SELECTION_ACTIVE_POSITION_MODIFIABLE = 1u << 7,
        PLACE_HOLDER_TEXT = 1u << 8,
        PLACE_HOLDER_TEXT_MODIFIABLE = 1u << 9,
        DRAG_DROP_OPTIONS = 1u << 10,
        LINE_BREAK_MODE = 1u << 11,
    };

    cTextFieldListener();
    ~cTextFieldListener() override;

    cTextField* getTextField() const { return Adaptor::getObserved(); }
    void setTextField(cTextField* field);

    ZEB_LISTENER_FLAG(Text, TEXT)
    ZEB_LISTENER_FLAG(TextModifiable, TEXT_MODIFIABLE)
    ZEB_LISTENER_FLAG(CaretPosition, CARET_POSITION)
    ZEB_LISTENER_FLAG(CaretPositionModifiable, CARET_POSITION_MODIFIABLE)
    ZEB_LISTENER_FLAG(SelectionAnchorPosition, SELECTION_ANCHOR_POSITION)
    ZEB_LISTENER_FLAG(SelectionAnchorPositionModifiable, SELECTION_ANCHOR_POSITION_MODIFIABLE)
    ZEB_LISTENER_FLAG(SelectionActivePosition, SELECTION_ACTIVE_POSITION)
    ZEB_LISTENER_FLAG(SelectionActivePositionModifiable, SELECTION_ACTIVE_POSITION_MODIFIABLE)
    ZEB_LISTENER_FLAG(PlaceHolderText, PLACE_HOLDER_TEXT)
    ZEB_LISTENER_FLAG(PlaceHolderTextModifiable, PLACE_HOLDER_TEXT_MODIFIABLE)
    ZEB_LISTENER_FLAG(DragDropOptions, DRAG_DROP_OPTIONS)
    ZEB_LISTENER_FLAG(LineBreakMode, LINE_BREAK_MODE)

    virtual void textChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifiableTextChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void caretPositionChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifiableCaretPositionChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void selectionAnchorPositionChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifiableSelectionAnchorPositionChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void selectionActivePositionChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifiableSelectionActivePositionChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void placeHolderTextChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifiablePlaceHolderTextChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void dragDropOptionsChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void lineBreakModeChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI

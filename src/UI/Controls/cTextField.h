#pragma once

#include "Core/Events/EventBase.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cDragDropOptions.h"
#include "UI/Controls/cLineBreakModeType.h"

namespace zebUI {

// A one-line editable text: the text, a placeholder shown while it is empty, caret and
// selection positions (character indices, kept for the application), the options that let
// it take a dropped file, and its line-break mode. Every edit in its view is written into the
// text string at once. Its peer shows it.
class cTextField : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cTextField)
    static const zebCore::cProperty* TEXT_PROPERTY;
    static const zebCore::cProperty* CARET_POSITION_PROPERTY;
    static const zebCore::cProperty* SELECTION_ANCHOR_POSITION_PROPERTY;
    static const zebCore::cProperty* SELECTION_ACTIVE_POSITION_PROPERTY;
    static const zebCore::cProperty* PLACE_HOLDER_TEXT_PROPERTY;
    static const zebCore::cProperty* DRAG_DROP_OPTIONS_PROPERTY;
    static const zebCore::cProperty* LINE_BREAK_MODE_PROPERTY;

    // Empty text and placeholder, caret 0, no selection (-1, -1), no drops, word wrapping;
    // with its peer.
    cTextField();
    // The same, with a peer only when asked (a derived field makes its own).
    explicit cTextField(const bool& createPeer);
    ~cTextField() override;

    zebCore::cString* getText() const { return mText.get(); }
    zebCore::cNumber<int>* getCaretPosition() const { return mCaretPosition.get(); }
    zebCore::cNumber<int>* getSelectionAnchorPosition() const { return mSelectionAnchorPosition.get(); }
    zebCore::cNumber<int>* getSelectionActivePosition() const { return mSelectionActivePosition.get(); }
    zebCore::cString* getPlaceHolderText() const { return mPlaceHolderText.get(); }
    cDragDropOptions* getDragDropOptions() const { return mDragDropOptions.get(); }
    const cLineBreakModeType* getLineBreakMode() const { return mLineBreakMode.get(); }

    // Typed events with the new value, fired when a setter takes another value object (not for
    // the value objects' own changes): text, drag-and-drop options (null when cleared), line
    // break mode.
    zebCore::EventBase<const zebCore::cString&> textChanged;
    zebCore::EventBase<cDragDropOptions*> dragDropOptionsChanged;
    zebCore::EventBase<const cLineBreakModeType*> lineBreakModeChanged;

    // Null is refused (false) but for the drag-drop options, where it takes no drops; the
    // object held already fires nothing.
    bool setText(zebCore::cString* text);
    bool setCaretPosition(zebCore::cNumber<int>* position);
    bool setSelectionAnchorPosition(zebCore::cNumber<int>* position);
    bool setSelectionActivePosition(zebCore::cNumber<int>* position);
    bool setPlaceHolderText(zebCore::cString* text);
    bool setDragDropOptions(cDragDropOptions* options);
    bool setLineBreakMode(const cLineBreakModeType* mode);

    // The six properties above but the line-break mode; a value of another class is null.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mText;
    zebTypes::tPointer<zebCore::cNumber<int>> mCaretPosition;
    zebTypes::tPointer<zebCore::cNumber<int>> mSelectionAnchorPosition;
    zebTypes::tPointer<zebCore::cNumber<int>> mSelectionActivePosition;
    zebTypes::tPointer<zebCore::cString> mPlaceHolderText;
    zebTypes::tPointer<cDragDropOptions> mDragDropOptions;
    zebTypes::tPointer<const cLineBreakModeType> mLineBreakMode;
};

} // namespace zebUI

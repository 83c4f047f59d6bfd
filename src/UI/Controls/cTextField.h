#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cDragDropOptions.h"
#include "UI/Controls/cLineBreakModeType.h"

namespace zebUI {

// A one-line editable text: the text and its editing state as observable values (caret,
// selection anchor and active end, placeholder), the drop options for dropped file names and
// the line-break mode. Each value is an object of its own; none but the drop options may be
// null. The line-break mode is reached through its accessors only.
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

    // Empty text and placeholder, caret 0, selection -1 and -1, no drop options, word wrapping.
    cTextField();
    ~cTextField() override;

    zebCore::cString* getText() const { return mText.get(); }
    zebCore::cNumber<int>* getCaretPosition() const { return mCaretPosition.get(); }
    zebCore::cNumber<int>* getSelectionAnchorPosition() const { return mSelectionAnchorPosition.get(); }
    zebCore::cNumber<int>* getSelectionActivePosition() const { return mSelectionActivePosition.get(); }
    zebCore::cString* getPlaceHolderText() const { return mPlaceHolderText.get(); }
    cDragDropOptions* getDragDropOptions() const { return mDragDropOptions.get(); }
    const cLineBreakModeType* getLineBreakMode() const { return mLineBreakMode.get(); }

    // Null is refused but for the drop options.
    bool setText(zebCore::cString* text);
    bool setCaretPosition(zebCore::cNumber<int>* position);
    bool setSelectionAnchorPosition(zebCore::cNumber<int>* position);
    bool setSelectionActivePosition(zebCore::cNumber<int>* position);
    bool setPlaceHolderText(zebCore::cString* text);
    bool setDragDropOptions(cDragDropOptions* options);
    bool setLineBreakMode(const cLineBreakModeType* mode);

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

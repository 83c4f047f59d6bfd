#include "UI/Controls/cTextField.h"

#include "UI/Controls/cNativeTextField.h"

namespace zebUI {

cTextField::cTextField()
    : cTextField(true)
{
}

cTextField::cTextField(const bool& createPeer)
    : cComponent(false)
    , mText(new zebCore::cString())
    , mCaretPosition(new zebCore::cNumber<int>(0))
    , mSelectionAnchorPosition(new zebCore::cNumber<int>(-1))
    , mSelectionActivePosition(new zebCore::cNumber<int>(-1))
    , mPlaceHolderText(new zebCore::cString())
    , mLineBreakMode(cLineBreakModeType::WORD_WRAPPING.get())
{
    if (createPeer)
        setNativeComponent(new cNativeTextField(this));
}

cTextField::~cTextField() = default;

bool cTextField::setText(zebCore::cString* text)
{
    const zebCore::cString* before = mText.get();
    if (!setNonNullObjectProperty(this, TEXT_PROPERTY, mText, text))
        return false;
    if (mText.get() != before)
        textChanged.fire(*mText);
    return true;
}

bool cTextField::setCaretPosition(zebCore::cNumber<int>* position)
{
    return setNonNullObjectProperty(this, CARET_POSITION_PROPERTY, mCaretPosition, position);
}

bool cTextField::setSelectionAnchorPosition(zebCore::cNumber<int>* position)
{
    return setNonNullObjectProperty(this, SELECTION_ANCHOR_POSITION_PROPERTY, mSelectionAnchorPosition, position);
}

bool cTextField::setSelectionActivePosition(zebCore::cNumber<int>* position)
{
    return setNonNullObjectProperty(this, SELECTION_ACTIVE_POSITION_PROPERTY, mSelectionActivePosition, position);
}

bool cTextField::setPlaceHolderText(zebCore::cString* text)
{
    return setNonNullObjectProperty(this, PLACE_HOLDER_TEXT_PROPERTY, mPlaceHolderText, text);
}

bool cTextField::setDragDropOptions(cDragDropOptions* options)
{
    const cDragDropOptions* before = mDragDropOptions.get();
    setObjectProperty(this, DRAG_DROP_OPTIONS_PROPERTY, mDragDropOptions, options);
    if (mDragDropOptions.get() != before)
        dragDropOptionsChanged.fire(mDragDropOptions.get());
    return true;
}

bool cTextField::setLineBreakMode(const cLineBreakModeType* mode)
{
    const cLineBreakModeType* before = mLineBreakMode.get();
    if (!setNonNullObjectProperty(this, LINE_BREAK_MODE_PROPERTY, mLineBreakMode, mode))
        return false;
    if (mLineBreakMode.get() != before)
        lineBreakModeChanged.fire(mLineBreakMode.get());
    return true;
}

zebCore::cObject* cTextField::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == TEXT_PROPERTY)
        return mText.get();
    if (p == CARET_POSITION_PROPERTY)
        return mCaretPosition.get();
    if (p == SELECTION_ANCHOR_POSITION_PROPERTY)
        return mSelectionAnchorPosition.get();
    if (p == SELECTION_ACTIVE_POSITION_PROPERTY)
        return mSelectionActivePosition.get();
    if (p == PLACE_HOLDER_TEXT_PROPERTY)
        return mPlaceHolderText.get();
    if (p == DRAG_DROP_OPTIONS_PROPERTY)
        return mDragDropOptions.get();
    return cComponent::getPropertyValue(p);
}

bool cTextField::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    if (p == TEXT_PROPERTY)
        return setText(dynamic_cast<zebCore::cString*>(v));
    if (p == CARET_POSITION_PROPERTY)
        return setCaretPosition(dynamic_cast<zebCore::cNumber<int>*>(v));
    if (p == SELECTION_ANCHOR_POSITION_PROPERTY)
        return setSelectionAnchorPosition(dynamic_cast<zebCore::cNumber<int>*>(v));
    if (p == SELECTION_ACTIVE_POSITION_PROPERTY)
        return setSelectionActivePosition(dynamic_cast<zebCore::cNumber<int>*>(v));
    if (p == PLACE_HOLDER_TEXT_PROPERTY)
        return setPlaceHolderText(dynamic_cast<zebCore::cString*>(v));
    if (p == DRAG_DROP_OPTIONS_PROPERTY)
        return setDragDropOptions(dynamic_cast<cDragDropOptions*>(v));
    return cComponent::setPropertyValue(p, v);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTextField, ZEB_FACTORY(zebUI::cTextField), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cTextField, TEXT_PROPERTY, "text", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextField, CARET_POSITION_PROPERTY, "caret position", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextField, SELECTION_ANCHOR_POSITION_PROPERTY, "selection anchor position",
                    zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextField, SELECTION_ACTIVE_POSITION_PROPERTY, "selection active position",
                    zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextField, PLACE_HOLDER_TEXT_PROPERTY, "place holder text", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextField, DRAG_DROP_OPTIONS_PROPERTY, "drag drop options", zebUI::cDragDropOptions,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTextField, LINE_BREAK_MODE_PROPERTY, "line break mode", zebUI::cLineBreakModeType, nullptr,
                    nullptr)

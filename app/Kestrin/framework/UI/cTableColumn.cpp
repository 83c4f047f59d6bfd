/*
 * Describes one table column and passes cell reads and writes to its accessor, together with the
 * row object and the column's property. The column stores no cell values, so one column serves all
 * rows. Table panes pick the call by the column's kind, which is not checked here: a read of the
 * wrong kind still goes to the accessor. Button columns use the stored action instead.
 */
#include "Kestrin/framework/UI/cTableColumn.h"

#include "Kestrin/framework/Core/cPropertyAccessor.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"

namespace zebUI {

// Leaves both property and accessor null, so cells read as defaults until setAccessor is called.
cTableColumn::cTableColumn(const int& kind, const zebCore::cString& title, const float& floatValue)
    : cTableColumn(kind, title, nullptr, nullptr, floatValue)
{
}

// Unlike the form without a property, this one makes a default accessor for the column, even when
// the property passed is null.
cTableColumn::cTableColumn(const int& kind, const zebCore::cString& title, const zebCore::cProperty* property,
                           const float& floatValue)
    : cTableColumn(kind, title, property, new zebCore::cDefaultPropertyAccessor(), floatValue)
{
}

cTableColumn::cTableColumn(const int& kind, const zebCore::cString& title, const zebCore::cProperty* property,
                           zebCore::cPropertyAccessor* accessor, const float& floatValue)
    : mKind(kind)
    , mTitle(new zebCore::cString(title))
    , mFloatValue(floatValue)
    , mProperty(property)
    , mAccessor(accessor)
{
}

// Sets no property or accessor; only performAction has an effect on a row.
cTableColumn::cTableColumn(const zebCore::cString& title, const zebCore::cString& buttonText, tAction action,
                           const float& floatValue)
    : mKind(BUTTON)
    , mTitle(new zebCore::cString(title))
    , mFloatValue(floatValue)
    , mButtonText(new zebCore::cString(buttonText))
    , mAction(std::move(action))
{
}

cTableColumn::~cTableColumn() = default;

// Keeps the string object passed in, whereas the constructors copy theirs.
void cTableColumn::setTitle(zebCore::cString* title)
{
    if (title != mTitle.get())
        mTitle = title;
}

void cTableColumn::setButtonText(zebCore::cString* text)
{
    if (text != mButtonText.get())
        mButtonText = text;
}

void cTableColumn::setAccessor(zebCore::cPropertyAccessor* accessor)
{
    if (accessor != mAccessor.get())
        mAccessor = accessor;
}

void cTableColumn::setButtonImageSet(cImageButtonImageSet* images)
{
    if (images != mButtonImageSet.get())
        mButtonImageSet = images;
}

void cTableColumn::setToggleImageSet(cImageToggleButtonImageSet* images)
{
    if (images != mToggleImageSet.get())
        mToggleImageSet = images;
}

bool cTableColumn::getBoolean(zebCore::cObject* row) const
{
    // Preset so that the result is defined when there is no accessor or it leaves the value alone.
    bool value = false;
    if (mAccessor)
        mAccessor->getBoolean(row, mProperty, value);
    return value;
}

void cTableColumn::setBoolean(zebCore::cObject* row, const bool& value) const
{
    if (mAccessor)
        mAccessor->setBoolean(row, mProperty, value);
}

int cTableColumn::getIndeterminateBoolean(zebCore::cObject* row) const
{
    int state = 0;
    if (mAccessor)
        mAccessor->getIndeterminateBoolean(row, mProperty, state);
    return state;
}

void cTableColumn::setIndeterminateBoolean(zebCore::cObject* row, const int& state) const
{
    if (mAccessor)
        mAccessor->setIndeterminateBoolean(row, mProperty, state);
}

zebCore::cString cTableColumn::getString(zebCore::cObject* row, const zebCore::cStringFormatter* formatter) const
{
    zebCore::cString text("");
    if (mAccessor)
        mAccessor->getString(row, mProperty, text, formatter);
    return text;
}

// False without an accessor, so the caller can tell that nothing was written.
bool cTableColumn::setString(zebCore::cObject* row, const zebCore::cString& text) const
{
    return mAccessor && mAccessor->setString(row, mProperty, text);
}

void cTableColumn::addValueListener(zebCore::cObject* row, zebCore::cPropertyChangeListener* listener) const
{
    if (mAccessor)
        mAccessor->addPropertyChangeListener(row, mProperty, listener);
}

// Must run with the accessor and property that were set when the listener was added, since both
// are read afresh here.
void cTableColumn::removeValueListener(zebCore::cObject* row, zebCore::cPropertyChangeListener* listener) const
{
    if (mAccessor)
        mAccessor->removePropertyChangeListener(row, mProperty, listener);
}

void cTableColumn::performAction(zebCore::cObject* row) const
{
    // Calling an empty std::function throws, and columns built by the other constructors have no
    // action.
    if (mAction)
        mAction(row);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTableColumn, ZEB_NO_FACTORY, zebCore::cObject)

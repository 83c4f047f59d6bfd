#pragma once

#include <functional>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace zebCore {
class cPropertyAccessor;
class cPropertyChangeListener;
class cStringFormatter;
} // namespace zebCore

namespace zebUI {

class cImageButtonImageSet;
class cImageToggleButtonImageSet;

// How a table column's cells look and behave.
enum TableColumnKind
{
    BUTTON = 0,
    CHECK_BOX = 1,
    TRI_STATE_CHECK_BOX = 2,
    TEXT = 3,
    CUSTOM_VIEW = 4,
};

// One column of the installer framework's table panes: its kind, title, the row property it
// shows and the accessor that reads and writes it on a row object, and for a button column the
// action invoked with the row. Without an accessor the reads give false, 0 or the empty text and
// the writes do nothing. No property records: nothing here fires a change.
class cTableColumn : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cTableColumn)

    using tAction = std::function<void(zebCore::cObject*)>;

    cTableColumn(const int& kind, const zebCore::cString& title, const float& floatValue);
    cTableColumn(const int& kind, const zebCore::cString& title, const zebCore::cProperty* property,
                 const float& floatValue);
    cTableColumn(const int& kind, const zebCore::cString& title, const zebCore::cProperty* property,
                 zebCore::cPropertyAccessor* accessor, const float& floatValue);
    // A button column.
    cTableColumn(const zebCore::cString& title, const zebCore::cString& buttonText, tAction action,
                 const float& floatValue);
    ~cTableColumn() override;

    int getKind() const { return mKind; }
    zebCore::cString* getTitle() const { return mTitle.get(); }
    void setTitle(zebCore::cString* title);
    zebCore::cString* getButtonText() const { return mButtonText.get(); }
    void setButtonText(zebCore::cString* text);
    float getFloatValue() const { return mFloatValue; }
    void setFloatValue(const float& value) { mFloatValue = value; }
    const zebCore::cProperty* getProperty() const { return mProperty; }
    void setProperty(const zebCore::cProperty* property) { mProperty = property; }
    zebCore::cPropertyAccessor* getAccessor() const { return mAccessor.get(); }
    void setAccessor(zebCore::cPropertyAccessor* accessor);
    cImageButtonImageSet* getButtonImageSet() const { return mButtonImageSet.get(); }
    void setButtonImageSet(cImageButtonImageSet* images);
    cImageToggleButtonImageSet* getToggleImageSet() const { return mToggleImageSet.get(); }
    void setToggleImageSet(cImageToggleButtonImageSet* images);

    bool getBoolean(zebCore::cObject* row) const;
    void setBoolean(zebCore::cObject* row, const bool& value) const;
    int getIndeterminateBoolean(zebCore::cObject* row) const;
    void setIndeterminateBoolean(zebCore::cObject* row, const int& state) const;
    zebCore::cString getString(zebCore::cObject* row, const zebCore::cStringFormatter* formatter) const;
    bool setString(zebCore::cObject* row, const zebCore::cString& text) const;
    void addValueListener(zebCore::cObject* row, zebCore::cPropertyChangeListener* listener) const;
    void removeValueListener(zebCore::cObject* row, zebCore::cPropertyChangeListener* listener) const;
    void performAction(zebCore::cObject* row) const;

private:
    int mKind;
    zebTypes::tPointer<zebCore::cString> mTitle;
    float mFloatValue;
    const zebCore::cProperty* mProperty = nullptr;
    zebTypes::tPointer<zebCore::cPropertyAccessor> mAccessor;
    zebTypes::tPointer<zebCore::cString> mButtonText;
    zebTypes::tPointer<cImageButtonImageSet> mButtonImageSet;
    tAction mAction;
    zebTypes::tPointer<cImageToggleButtonImageSet> mToggleImageSet;
};

} // namespace zebUI

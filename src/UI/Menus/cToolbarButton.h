#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cToolbarItem.h"

namespace zebUI {

// A clickable toolbar entry and a named action: it shows its text, and fires its action when
// clicked; with a toggled boolean it is an on/off button whose state is that boolean. Its
// action is enabled exactly when the entry is (the entry's enabled boolean is the first
// operand of the action's).
class cToolbarButton : public cToolbarItem, public cActionEventProducer
{
public:
    ZEB_DECLARE_CLASS(cToolbarButton)
    static const zebCore::cProperty* TEXT_PROPERTY;
    static const zebCore::cProperty* TOGGLED_PROPERTY;

    // Title and text: two new empty strings; two copies of the text (the command gets its
    // characters); or the string object itself, shared by both (the command gets a copy).
    cToolbarButton();
    explicit cToolbarButton(const zebCore::cString& text);
    explicit cToolbarButton(zebCore::cString* text);
    ~cToolbarButton() override;

    using cToolbarItem::getEnabled;
    // The entry's setter, then the action's first operand; refuses null.
    bool setEnabled(zebCore::cBoolean* enabled) override;

    bool isBordered() const { return mBordered; }
    void setBordered(const bool& bordered) { mBordered = bordered; }
    zebCore::cString* getText() const { return mText.get(); }
    // Refuses null. A command that is the text object itself moves to the new text (and that
    // answers); a command of equal characters stays.
    bool setText(zebCore::cString* text);
    zebCore::cBoolean* getToggled() const { return mToggled.get(); }
    // Null allowed (a push button); true.
    bool setToggled(zebCore::cBoolean* toggled);

private:
    // Title and text, before the peer.
    struct sNoPeer
    {
    };
    cToolbarButton(zebCore::cString* title, zebCore::cString* text, sNoPeer);

    bool mBordered = true;
    zebTypes::tPointer<zebCore::cString> mText;
    zebTypes::tPointer<zebCore::cBoolean> mToggled;
};

} // namespace zebUI

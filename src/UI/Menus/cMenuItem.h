#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cKeyType.h"
#include "UI/Menus/cMenuComponent.h"
#include "UI/Menus/cMenuItemListener.h"

namespace zebUI {

// A leaf of a menu tree and a named action: choosing it fires its action command to its action
// listeners (the action store connects them by name). Besides the menu component's state it
// carries its enabled value (the action's derived boolean, whose first operand it makes), a
// toggled boolean, an optional shortcut key with an optional shift modifier, a flag for actions
// that need administrator rights, and whether it is a separator. The action command starts
// with the menu text's characters but is a string of its own.
class cMenuItem : public cMenuComponent, public cActionEventProducer, public cMenuItemListener
{
public:
    ZEB_DECLARE_CLASS(cMenuItem)
    static const zebCore::cProperty* ENABLED_PROPERTY;
    static const zebCore::cProperty* TOGGLED_PROPERTY;
    static const zebCore::cProperty* SHORTCUT_PROPERTY;
    static const zebCore::cProperty* SHIFT_MODIFIER_PROPERTY;
    static const zebCore::cProperty* ELEVATION_REQUIRED_PROPERTY;

    // A separator (an empty text).
    cMenuItem();
    // A text is copied, a text object shared; a key is a key type (null: none) or a key name
    // (one no key has: none). The last forms make the native peer only when asked.
    explicit cMenuItem(const zebCore::cString& text);
    explicit cMenuItem(zebCore::cString* text);
    cMenuItem(const zebCore::cString& text, const cKeyType* key);
    cMenuItem(zebCore::cString* text, const cKeyType* key);
    cMenuItem(const zebCore::cString& text, const zebCore::cString& keyName);
    cMenuItem(const zebCore::cString& text, const cKeyType* key, const bool& shift);
    cMenuItem(zebCore::cString* text, const cKeyType* key, const bool& shift);
    cMenuItem(const zebCore::cString& text, const zebCore::cString& keyName, const bool& shift);
    cMenuItem(const zebCore::cString& text, const cKeyType* key, const bool& shift, const bool& createPeer);
    cMenuItem(zebCore::cString* text, const cKeyType* key, const bool& shift, const bool& createPeer);
    ~cMenuItem() override;

    zebUtilities::cBooleanOperators* getEnabled() const { return cActionEventProducer::getEnabled(); }
    // Puts the boolean in place of the first operand of the enabled value (null is ignored);
    // always true.
    bool setEnabled(zebCore::cBoolean* enabled);
    zebCore::cBoolean* getToggled() const { return mToggled.get(); }
    // Replaces the boolean object (the application binds an item to its own this way): null is
    // refused, the object held already fires nothing.
    bool setToggled(zebCore::cBoolean* toggled);
    const cKeyType* getShortcut() const { return mShortcut.get(); }
    // Stores the key (null allowed) and fires SHORTCUT, also when it is the same; true.
    bool setShortcut(const cKeyType* key);
    zebCore::cBoolean* getShiftModifier() const { return mShiftModifier.get(); }
    bool setShiftModifier(zebCore::cBoolean* shift);
    zebCore::cBoolean* getElevationRequired() const { return mElevationRequired.get(); }
    bool setElevationRequired(zebCore::cBoolean* required);
    bool isSeparator() const { return mSeparator; }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

protected:
    // The separator form without a peer, for items that make another peer.
    struct sNoPeer
    {
    };
    explicit cMenuItem(sNoPeer);

private:
    void initialize(const cKeyType* key, bool shift, bool separator, bool createPeer);

    zebTypes::tPointer<zebCore::cBoolean> mToggled;
    zebTypes::tPointer<const cKeyType> mShortcut;
    zebTypes::tPointer<zebCore::cBoolean> mShiftModifier;
    zebTypes::tPointer<zebCore::cBoolean> mElevationRequired;
    bool mSeparator = false;
};

} // namespace zebUI

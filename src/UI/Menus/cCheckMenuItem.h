#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Menus/cMenuItem.h"

namespace zebUI {

// A menu item that shows its toggled value as a check mark. Its radio-check flag says that it
// is one of a group of exclusive choices; keeping the group exclusive is its builder's task.
class cCheckMenuItem : public cMenuItem
{
public:
    ZEB_DECLARE_CLASS(cCheckMenuItem)
    static const zebCore::cProperty* RADIO_CHECK_PROPERTY;

    cCheckMenuItem();
    explicit cCheckMenuItem(const zebCore::cString& text);
    explicit cCheckMenuItem(zebCore::cString* text);
    cCheckMenuItem(const zebCore::cString& text, const cKeyType* key);
    cCheckMenuItem(zebCore::cString* text, const cKeyType* key);
    cCheckMenuItem(const zebCore::cString& text, const cKeyType* key, const bool& shift);
    cCheckMenuItem(zebCore::cString* text, const cKeyType* key, const bool& shift);
    ~cCheckMenuItem() override;

    zebCore::cBoolean* getRadioCheck() const { return mRadioCheck.get(); }
    // Replaces the boolean object: null is refused, the object held already fires nothing.
    bool setRadioCheck(zebCore::cBoolean* radioCheck);

private:
    void initialize();

    zebTypes::tPointer<zebCore::cBoolean> mRadioCheck;
};

} // namespace zebUI

/*
 * Adds a type, a list of choices and a selected index to the common toolbar entry. Each
 * constructor lets the base take the title and then runs initialize, which fills in the values and
 * makes the native peer. Replacing one of those three objects goes through a property, while the
 * no-selection title is simply stored.
 */
#include "UI/Menus/cToolbarPopupButton.h"

#include "UI/Menus/cNativeToolbarPopupButton.h"
#include "UI/Menus/cToolbarButton.h"

namespace zebUI {

cToolbarPopupButton::cToolbarPopupButton()
{
    initialize();
}

cToolbarPopupButton::cToolbarPopupButton(const zebCore::cString& title)
    : cToolbarItem(title)
{
    initialize();
}

cToolbarPopupButton::cToolbarPopupButton(zebCore::cString* title)
    : cToolbarItem(title)
{
    initialize();
}

void cToolbarPopupButton::initialize()
{
    mButtonType = cToolbarPopupButtonType::POP_UP.get();
    mButtons = new tButtonList(0);
    mSelectedIndex = new zebCore::cNumber<int>(-1);
    // Comes last: the peer is given this object and follows its values, so the type, list and
    // index must already exist.
    setNativeToolbarItem(new cNativeToolbarPopupButton(this));
}

// The base destructor clears the peer too, but only after this class's own members are gone, which
// would be too late.
cToolbarPopupButton::~cToolbarPopupButton()
{
    // The peer follows the values held here.
    setNativeToolbarItem(nullptr);
}

bool cToolbarPopupButton::setButtonType(const cToolbarPopupButtonType* type)
{
    return setNonNullObjectProperty(this, BUTTON_TYPE_PROPERTY, mButtonType, type);
}

bool cToolbarPopupButton::setButtons(tButtonList* buttons)
{
    return setNonNullObjectProperty(this, BUTTONS_PROPERTY, mButtons, buttons);
}

// A value set on the number already held does not pass through here; only swapping in another
// number does.
bool cToolbarPopupButton::setSelectedIndex(zebCore::cNumber<int>* index)
{
    return setNonNullObjectProperty(this, SELECTED_INDEX_PROPERTY, mSelectedIndex, index);
}

// No property is declared for this title, so a new one is seen only when getNoSelectionTitle is
// called again.
bool cToolbarPopupButton::setNoSelectionTitle(zebCore::cString* title)
{
    mNoSelectionTitle = title;
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbarPopupButton, ZEB_FACTORY(zebUI::cToolbarPopupButton), zebUI::cToolbarItem)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarPopupButton, BUTTON_TYPE_PROPERTY, "button type", zebUI::cToolbarPopupButtonType,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarPopupButton, BUTTONS_PROPERTY, "buttons", zebCore::cList<zebUI::cToolbarButton*>,
                    &typeid(zebCore::cArrayList<zebUI::cToolbarButton*>), nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolbarPopupButton, SELECTED_INDEX_PROPERTY, "selected index", zebCore::cNumber<int>,
                    nullptr, nullptr)

/*
 * Prepares a text field for searching, with a preset placeholder and no option menu, and makes its
 * peer after both are in place.
 */
#include "UI/Controls/cSearchField.h"

#include "UI/Controls/cNativeSearchField.h"

namespace zebUI {

cSearchField::cSearchField()
    : cTextField(false)
{
    setSearchOptionMenu(nullptr);
    getPlaceHolderText()->set("Search");
    setNativeComponent(new cNativeSearchField(this));
}

cSearchField::~cSearchField() = default;

bool cSearchField::setSearchOptionMenu(cMenu* menu)
{
    // Uses the helper that lets null through, so passing null takes the menu away.
    return setObjectProperty(this, SEARCH_OPTION_MENU_PROPERTY, mSearchOptionMenu, menu);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cSearchField, ZEB_FACTORY(zebUI::cSearchField), zebUI::cTextField)
ZEB_DEFINE_PROPERTY(zebUI::cSearchField, SEARCH_OPTION_MENU_PROPERTY, "search option menu", zebUI::cMenu, nullptr,
                    nullptr)

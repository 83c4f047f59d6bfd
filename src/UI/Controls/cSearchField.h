#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Controls/cTextField.h"
#include "UI/Menus/cMenu.h"

namespace zebUI {

// A text field for a search, with the placeholder "Search" and a menu of search options that
// it holds for the application (its view does not show it).
class cSearchField : public cTextField
{
public:
    ZEB_DECLARE_CLASS(cSearchField)
    static const zebCore::cProperty* SEARCH_OPTION_MENU_PROPERTY;

    cSearchField();
    ~cSearchField() override;

    cMenu* getSearchOptionMenu() const { return mSearchOptionMenu.get(); }
    // Null allowed.
    bool setSearchOptionMenu(cMenu* menu);

private:
    zebTypes::tPointer<cMenu> mSearchOptionMenu;
};

} // namespace zebUI

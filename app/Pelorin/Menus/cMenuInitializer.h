#pragma once

#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebUI {
class cMenu;
}

namespace Pelorin {

// Builds the application's menus. The menus come with their own work; until then it builds the
// favourites menu alone: its fixed items "Add Favorite", "Organize Favorites" and, while lesson
// development is a feature, "Export Favorites", as the first part of a concatenated list of
// components to which the favourites manager appends its own part.
class cMenuInitializer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cMenuInitializer)

    cMenuInitializer();
    ~cMenuInitializer() override;

    zebUI::cMenu* getFavoritesMenu() const { return mFavoritesMenu.get(); }

private:
    zebTypes::tPointer<zebUI::cMenu> mFavoritesMenu;
};

} // namespace Pelorin

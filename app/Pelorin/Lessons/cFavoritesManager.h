#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Values/cBoolean.h"
#include "UI/HTML/cJavascriptObject.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {
class cComponent;
class cMenuComponent;
class cMenuItem;
class cTextDialog;
} // namespace zebUI
namespace zebUtilities {
class cPreferences;
}

namespace Pelorin {

class cState;

// The user's favourite views: named states kept in the preferences under "favorites", shown
// as items of the favourites menu, applied as one undoable step, exported as a lesson page and
// offered to page scripts as "PelorinFavoritesAPI" ("getFavorites", "applyFavorite"). Every
// change of the list, or of a favourite's name or description, stores the whole list at once.
class cFavoritesManager : public zebCore::cEventProducer,
                          public zebUI::cJavascriptObject,
                          public zebCore::cListListener<cState*>,
                          public zebCore::cObservablePropertyListener,
                          public zebCore::cPropertyChangeListener,
                          public zebCore::cVetoableChangeListener,
                          public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cFavoritesManager)
    static const zebCore::cProperty* CURRENTLY_LOADING_FAVORITE_PROPERTY;
    using tStates = zebCore::cArrayList<cState*>;
    using tComponents = zebCore::cArrayList<zebUI::cMenuComponent*>;

    cFavoritesManager();
    ~cFavoritesManager() override;

    void addFavorite();
    void organizeFavorites();
    // Asks for a file (the save panel over the owner, else the main window) and writes the
    // favourites as a lesson page.
    void exportFavorites(zebCore::cList<cState*>* favorites, zebUI::cComponent* owner);
    static void saveFavorites(zebUtilities::cPreferences* preferences, const zebCore::cString& key,
                              zebCore::cList<cState*>* favorites);
    void storeFavorites();

    cState* findFavoriteByName(const zebCore::cString& name) const;
    cState* findFavoriteById(const zebCore::cString& identifier) const;
    void applyFavorite(cState* favorite);
    void applyFavoriteByName(const zebCore::cString& name);
    void applyFavoriteById(const zebCore::cString& identifier);
    void replaceFavorite(cState* favorite, const zebCore::cString& name);
    void updateFavorite(cState* favorite);
    tStates* getFavoriteStates() const { return mFavorites.get(); }
    zebCore::cBoolean* getEmpty() const { return mEmpty.get(); }
    tComponents* getMenuComponents() const { return mMenuComponents.get(); }
    // Whether a favourite of that name may be replaced: asks when one exists.
    bool confirmFavoriteName(const zebCore::cString& name, zebUI::cTextDialog* dialog);

    zebCore::cObject* callFunction(zebUI::cJavascriptFunction* function, tArguments* arguments) override;
    void listAdded(zebCore::cListEvent<cState*>* event) override;
    void listRemoving(zebCore::cListEvent<cState*>* event) override;
    void listRemoved(zebCore::cListEvent<cState*>* event) override;
    void listElementChanging(zebCore::cListEvent<cState*>* event) override;
    void listElementChanged(zebCore::cListEvent<cState*>* event) override;
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // Refuses an empty name.
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;
    void actionPerformed(const zebUI::cActionEvent* event) override;

private:
    void loadFavorites();
    void buildFavoritesMenu();
    bool hasMenu() const { return mMenuAttached; }
    void watch(cState* favorite);
    void unwatch(cState* favorite);
    zebUI::cMenuItem* makeMenuItem(cState* favorite);
    void insertMenuItem(cState* favorite, const int& index);
    void updateMenuItem(cState* favorite, const int& index);
    void removeMenuItem(cState* favorite, const int& index);
    void updateEmpty();

    zebTypes::tPointer<tStates> mFavorites;
    zebTypes::tPointer<zebCore::cBoolean> mEmpty;
    zebTypes::tPointer<tComponents> mMenuComponents;
    bool mMenuAttached = false;
};

} // namespace Pelorin

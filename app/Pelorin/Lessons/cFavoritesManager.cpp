/*
 * Keeps the user's saved states in one list, stores that list in the application preferences, and
 * mirrors it in a menu and a script interface. Changes to the list come back as list events, whose
 * handlers save it and bring the menu into step, so code that adds a favorite need only change the
 * list. In the menu components a blank leading item holds index 0 while there are favorites, which
 * puts favorite i at index i + 1. Commands from menus, overlay buttons and scripts all end in
 * applyFavorite, which runs the state inside one undo group.
 */
#include "Pelorin/Lessons/LessonsParts.h"
#include "Pelorin/Lessons/cFavoritesManager.h"

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cCastList.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Producers/cInputStreamProducerFactory.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cLessonExporter.h"
#include "Pelorin/Lessons/cOrganizeFavoritesDialog.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/States/cLessonState.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cExtensionFileFilter.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/Dialogs/cTextDialog.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Overlay/cOverlayControlButton.h"
#include "Utilities/Collections/cConcatenatedList.h"
#include "Utilities/Operators/cBooleanOperationType.h"
#include "Utilities/Operators/cBooleanOperators.h"
#include "Utilities/Preferences/cPreferences.h"
#include "Utilities/Text/cDerivedStrings.h"
#include "Utilities/Undo/cUndoManager.h"

namespace Pelorin {

namespace favoritesParts {

// Shared by loading and storing; if the two used different keys, saved favorites would not be
// found at the next start.
const char* const KEY = "favorites";

// A null favorite or one without a name gives an empty string, so callers can compare and join
// names without null checks.
zebCore::cString nameOf(const cState* favorite)
{
    return favorite != nullptr && favorite->getName() != nullptr ? zebCore::cString(*favorite->getName())
                                                                 : zebCore::cString("");
}

} // namespace favoritesParts

cFavoritesManager::cFavoritesManager()
    : zebUI::cJavascriptObject(zebCore::cString("PelorinFavoritesAPI"))
    , mFavorites(new tStates(0))
    , mEmpty(new zebCore::cBoolean(true))
    , mMenuComponents(new tComponents(0))
{
    // Loading and building the menu come before setList attaches this object as a listener.
    // Otherwise the loaded favorites would come back through listAdded, which would store them
    // again and insert second menu items.
    loadFavorites();
    buildFavoritesMenu();
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* actions = lessonsParts::actionStore(holder)) {
        for (const char* command : {"Add Favorite", "Organize Favorites", "Export Favorites"})
            actions->addActionEventListener(zebCore::cString(command), this, false);
        // Ties the enabled state of the organise command to mEmpty, which updateEmpty keeps
        // current after the list grows or shrinks.
        if (zebUI::cActionEventProducer* organize =
                actions->getActionEventProducer(zebCore::cString("Organize Favorites"), 0, false))
            organize->getEnabled()->addOperation(mEmpty.get(), zebUtilities::cBooleanOperationType::AND_OPERATION, true);
    }
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToRemoved(true);
    setListensToElementChanging(true);
    setListensToElementChanged(true);
    setList(mFavorites.get());
    getFunctions()->add(new zebUI::cJavascriptFunction(zebCore::cString("getFavorites"), false));
    getFunctions()->add(new zebUI::cJavascriptFunction(zebCore::cString("applyFavorite"), false));
    zebCore::cObservablePropertyStore::getInstance()->addObservablePropertyListener(
        cObservedObjectType::JAVASCRIPT_ENVIRONMENT, this, false);
    // Called once by hand, because a pane that was put in the store before this listener was added
    // raises no event for it.
    observablePropertyChanged(cObservedObjectType::JAVASCRIPT_ENVIRONMENT, nullptr);
}

cFavoritesManager::~cFavoritesManager()
{
    zebCore::cObservablePropertyStore::getInstance()->removeObservablePropertyListener(
        cObservedObjectType::JAVASCRIPT_ENVIRONMENT, this);
    // Detaches from the list first, so no list event reaches the manager while the rest is taken
    // apart. The favorites and menu items may outlive it, so its listeners are removed from them
    // as well.
    setList(nullptr);
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* actions = lessonsParts::actionStore(holder))
        for (const char* command : {"Add Favorite", "Organize Favorites", "Export Favorites"})
            actions->removeActionEventListener(zebCore::cString(command), this);
    for (int i = 0; i < mFavorites->size(); ++i)
        unwatch(mFavorites->get(i));
    for (int i = 0; i < mMenuComponents->size(); ++i)
        if (auto* item = dynamic_cast<zebUI::cMenuItem*>(mMenuComponents->get(i)))
            item->removeActionEventListener(this);
}

void cFavoritesManager::loadFavorites()
{
    zebTypes::tPointer<tStates> loaded(
        cInitializer::loadStates(zebUtilities::cPreferences::getApplicationPreferences(), zebCore::cString(favoritesParts::KEY)));
    // With nothing stored, mEmpty keeps the true it was constructed with.
    if (!loaded || loaded->size() == 0)
        return;
    mFavorites->addAll(loaded.get());
    mEmpty->set(false);
}

void cFavoritesManager::buildFavoritesMenu()
{
    cPelorin* application = cPelorin::getInstance();
    cMenuInitializer* menus = application != nullptr ? application->getMenuInitializer() : nullptr;
    zebUI::cMenu* menu = menus != nullptr ? menus->getFavoritesMenu() : nullptr;
    auto* components =
        menu != nullptr ? dynamic_cast<zebUtilities::cConcatenatedList<zebUI::cMenuComponent*>*>(menu->getMenuComponents())
                        : nullptr;
    if (components == nullptr)
        return;
    // The manager's own component list is joined to the menu as a further part, so later changes
    // to mMenuComponents need no other access to the menu.
    components->getLists()->add(static_cast<zebCore::cList<zebUI::cMenuComponent*>*>(mMenuComponents.get()));
    mMenuAttached = true;
    if (mFavorites->size() == 0)
        return;
    // The blank leading item is added only when there are favorites. With two of them the
    // components are blank, first, second, at indexes 0, 1 and 2.
    mMenuComponents->add(new zebUI::cMenuItem());
    for (int i = 0; i < mFavorites->size(); ++i) {
        watch(mFavorites->get(i));
        mMenuComponents->add(makeMenuItem(mFavorites->get(i)));
    }
}

// The veto listener guards the name against becoming empty, and the change listeners save edits
// made to the name or description. A favorite without a name is not watched at all, not even its
// description.
void cFavoritesManager::watch(cState* favorite)
{
    if (favorite == nullptr || favorite->getName() == nullptr)
        return;
    favorite->getName()->addVetoableChangeListener(this);
    favorite->getName()->addPropertyChangeListener(this);
    if (favorite->getDescription() != nullptr)
        favorite->getDescription()->addPropertyChangeListener(this);
}

// Undoes watch, but checks the name and description separately, so the description's listener is
// removed even if the name is null.
void cFavoritesManager::unwatch(cState* favorite)
{
    if (favorite == nullptr)
        return;
    if (favorite->getName() != nullptr) {
        favorite->getName()->removeVetoableChangeListener(this);
        favorite->getName()->removePropertyChangeListener(this);
    }
    if (favorite->getDescription() != nullptr)
        favorite->getDescription()->removePropertyChangeListener(this);
}

zebUI::cMenuItem* cFavoritesManager::makeMenuItem(cState* favorite)
{
    // A single "&" in menu text marks the shortcut letter, so it is doubled to be shown: "Heart &
    // Lungs" becomes "Heart && Lungs".
    auto* text = new zebUtilities::cReplaceString(favorite->getName(), zebCore::cString("&"), zebCore::cString("&&"));
    auto* item = new zebUI::cMenuItem(text);
    // Each item carries the same bare command, so actionPerformed finds the favorite by the item's
    // position and not by its text.
    item->getActionCommand()->set(zebCore::cString("Favorite"));
    item->addActionEventListener(this);
    return item;
}

void cFavoritesManager::insertMenuItem(cState* favorite, const int& index)
{
    watch(favorite);
    if (!hasMenu())
        return;
    // The first favorite to enter an empty menu part brings the blank leading item with it. The
    // favorite at index 0 then lands at menu index 1.
    if (mFavorites->size() == 1 && mMenuComponents->size() == 0)
        mMenuComponents->add(new zebUI::cMenuItem());
    mMenuComponents->insert(index + 1, makeMenuItem(favorite));
}

void cFavoritesManager::updateMenuItem(cState* favorite, const int& index)
{
    watch(favorite);
    if (!hasMenu())
        return;
    if (auto* item = dynamic_cast<zebUI::cMenuItem*>(mMenuComponents->get(index + 1))) {
        // Gives the existing item a new text built from the favorite's present name. The command
        // is set again afterwards, since a change of text can carry the command with it.
        item->setMenuText(new zebUtilities::cReplaceString(favorite->getName(), zebCore::cString("&"), zebCore::cString("&&")));
        item->getActionCommand()->set(zebCore::cString("Favorite"));
    }
}

void cFavoritesManager::removeMenuItem(cState* favorite, const int& index)
{
    unwatch(favorite);
    if (!hasMenu())
        return;
    if (auto* item = dynamic_cast<zebUI::cMenuItem*>(mMenuComponents->get(index + 1))) {
        // The listener goes before the item does, because the item can no longer be looked up by
        // index once it has left the list.
        item->removeActionEventListener(this);
        mMenuComponents->removeAt(index + 1);
    }
}

void cFavoritesManager::updateEmpty()
{
    mEmpty->set(mFavorites->size() == 0);
}

void cFavoritesManager::listAdded(zebCore::cListEvent<cState*>* event)
{
    // Saves first, then inserts in ascending order, so each insertion position already has its
    // predecessors in the menu.
    storeFavorites();
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        insertMenuItem(mFavorites->get(i), i);
    updateEmpty();
}

void cFavoritesManager::listRemoving(zebCore::cListEvent<cState*>* event)
{
    // Runs before the favorites leave the list, so they can still be read by index. It goes from
    // high to low because each removal shifts the later items down. Removing favorites 1 to 2
    // takes out menu indexes 3 and then 2; in ascending order, removing index 2 first would leave
    // the wrong item at index 3.
    for (int i = event->getToIndex(); i >= event->getFromIndex(); --i)
        removeMenuItem(mFavorites->get(i), i);
}

void cFavoritesManager::listRemoved(zebCore::cListEvent<cState*>*)
{
    // Saving waits for this event, as the list still held the removed favorites during
    // listRemoving.
    storeFavorites();
    // Once the last favorite has gone, the component left at index 0 is the blank leading item,
    // which goes too.
    if (mFavorites->size() == 0 && hasMenu() && mMenuComponents->size() > 0)
        mMenuComponents->removeAt(0);
    updateEmpty();
}

void cFavoritesManager::listElementChanging(zebCore::cListEvent<cState*>* event)
{
    // The outgoing favorites are still in the list at this point, so this is the moment to remove
    // the listeners from them. listElementChanged then watches their replacements.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        unwatch(mFavorites->get(i));
}

void cFavoritesManager::listElementChanged(zebCore::cListEvent<cState*>* event)
{
    storeFavorites();
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        updateMenuItem(mFavorites->get(i), i);
}

// Reached when a watched name or description changes. The list itself raises no event for such an
// edit, so it is saved here.
void cFavoritesManager::propertyChange(zebCore::cPropertyChangeEvent*)
{
    storeFavorites();
}

bool cFavoritesManager::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return false;
    // Objects, by returning true, to a new name that is null or empty. A value that is not a
    // string is left unjudged and gives false.
    auto* proposed = dynamic_cast<zebCore::cString*>(event->getNewValue());
    if (event->getNewValue() != nullptr && proposed == nullptr)
        return false;
    return proposed == nullptr || proposed->isEmpty();
}

// Writes the whole list each time, with each favorite wrapped in a named object. An empty list is
// written as well, so removing the last favorite is remembered; a null list or null preferences
// writes nothing.
void cFavoritesManager::saveFavorites(zebUtilities::cPreferences* preferences, const zebCore::cString& key,
                                      zebCore::cList<cState*>* favorites)
{
    if (favorites == nullptr || preferences == nullptr)
        return;
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> list(new zebCore::cArrayList<zebIO::cNamedObject*>(0));
    for (int i = 0; i < favorites->size(); ++i)
        list->add(new zebIO::cNamedObject(favorites->get(i), zebCore::cStringBase("")));
    preferences->setObject(key, list.get());
}

void cFavoritesManager::storeFavorites()
{
    saveFavorites(zebUtilities::cPreferences::getApplicationPreferences(), zebCore::cString(favoritesParts::KEY),
                  mFavorites.get());
}

cState* cFavoritesManager::findFavoriteByName(const zebCore::cString& name) const
{
    // If several favorites share a name, the first in list order is found.
    for (int i = 0; i < mFavorites->size(); ++i)
        if (cState* favorite = mFavorites->get(i); favorite != nullptr && favoritesParts::nameOf(favorite).equals(name))
            return favorite;
    return nullptr;
}

cState* cFavoritesManager::findFavoriteById(const zebCore::cString& identifier) const
{
    for (int i = 0; i < mFavorites->size(); ++i)
        if (cState* favorite = mFavorites->get(i); favorite != nullptr && favorite->getIdentifier().equals(identifier))
            return favorite;
    return nullptr;
}

void cFavoritesManager::applyFavorite(cState* favorite)
{
    if (favorite == nullptr)
        return;
    // Holds a reference for the whole call, so the favorite stays alive even if applying it leads
    // to its removal from the list.
    zebTypes::tPointer<cState> held(favorite);
    cPelorin* application = cPelorin::getInstance();
    zebTypes::tPointer<cUndoManager> undo(application != nullptr ? application->getUndoManager() : nullptr);
    const zebCore::cString name = favoritesParts::nameOf(favorite);
    // Everything the state changes falls into one group, so a single undo takes it all back.
    // Without an undo manager the favorite is still applied, only ungrouped.
    if (undo)
        undo->beginUndoGroup(new zebCore::cString(localizedText(158) + " " + name),
                             new zebCore::cString(localizedText(197) + " " + name));
    // The property goes from null to the favorite before applying and back to null after it, so
    // listeners can tell changes made by loading from others.
    firePropertyChange(CURRENTLY_LOADING_FAVORITE_PROPERTY, nullptr, favorite);
    favorite->apply();
    firePropertyChange(CURRENTLY_LOADING_FAVORITE_PROPERTY, favorite, nullptr);
    if (undo)
        undo->endUndoGroup();
}

void cFavoritesManager::applyFavoriteByName(const zebCore::cString& name)
{
    applyFavorite(findFavoriteByName(name));
}

void cFavoritesManager::applyFavoriteById(const zebCore::cString& identifier)
{
    applyFavorite(findFavoriteById(identifier));
}

// Overwrites an existing favorite with the present state under the given name, keeping its object
// and its place in the list.
void cFavoritesManager::replaceFavorite(cState* favorite, const zebCore::cString& name)
{
    if (favorite == nullptr)
        return;
    favorite->setName(new zebCore::cString(name));
    updateFavorite(favorite);
}

void cFavoritesManager::updateFavorite(cState* favorite)
{
    if (favorite == nullptr)
        return;
    // Capturing must come before storing, or the old content would be saved. Both are called
    // directly because changing a favorite in place raises no list event. The menu is touched only
    // if the favorite is in the list.
    favorite->capture();
    storeFavorites();
    const int index = mFavorites->indexOf(favorite);
    if (index >= 0)
        updateMenuItem(favorite, index);
}

// A free name is accepted without a question. A taken one needs the user's consent to overwrite,
// and counts as refused when there is no application to ask through.
bool cFavoritesManager::confirmFavoriteName(const zebCore::cString& name, zebUI::cTextDialog* dialog)
{
    if (findFavoriteByName(name) == nullptr)
        return true;
    cPelorin* application = cPelorin::getInstance();
    if (application == nullptr)
        return false;
    zebTypes::tPointer<zebUI::cOptionPaneOptions> options(new zebUI::cOptionPaneOptions(
        dialog, localizedText(320) + " " + localizedText(322), localizedText(303), zebUI::cOptionType::YES_NO_OPTION,
        zebUI::cOptionPaneMessageType::WARNING_MESSAGE));
    return zebUI::cUserOptionType::isAffirmative(application->ask(options.get()));
}

void cFavoritesManager::addFavorite()
{
    zebTypes::tPointer<zebUI::cTextDialog> dialog(new zebUI::cTextDialog(localizedText(300), lessonsParts::mainWindow()));
    dialog->getCentered()->set(true);
    // An empty name is refused at any time. The question about a taken name is put only on the
    // final check, so it does not interrupt earlier ones.
    dialog->setValidator([this](zebUI::cTextDialog* asking, zebCore::cString text, bool final) {
        if (text.isEmpty())
            return false;
        return !final || confirmFavoriteName(text, asking);
    });
    dialog->getDisplayable()->set(true);
    if (dialog->runModal() != zebCore::cExitStatus::ZEB_EXIT_SUCCESS)
        return;
    const zebCore::cString name(*dialog->getText());
    // The user has already agreed to overwrite in the validator, so the favorite is replaced in
    // place and no second one with that name is added.
    if (cState* existing = findFavoriteByName(name)) {
        replaceFavorite(existing, name);
        return;
    }
    zebTypes::tPointer<cState> favorite(new cState());
    favorite->setName(new zebCore::cString(name));
    // Name and content are set before the favorite joins the list, because adding it makes
    // listAdded store it and build its menu item from the name.
    favorite->capture();
    mFavorites->add(favorite.get());
}

void cFavoritesManager::organizeFavorites()
{
    zebTypes::tPointer<cOrganizeFavoritesDialog> dialog(new cOrganizeFavoritesDialog(this));
    // The dialog gets the live list, not a copy, so changes made to that list come back through
    // the list handlers and are saved there.
    dialog->setFavorites(mFavorites.get());
    dialog->getDisplayable()->set(true);
    dialog->runModal();
}

// Writes the favorites as one HTML page made from a built-in template. An empty list, a cancelled
// dialog or an unavailable template ends it without a message.
void cFavoritesManager::exportFavorites(zebCore::cList<cState*>* favorites, zebUI::cComponent* owner)
{
    if (favorites == nullptr || favorites->size() == 0)
        return;
    zebTypes::tPointer<zebUI::cFileChooser> chooser(new zebUI::cFileChooser());
    chooser->getFilters()->add(new zebUI::cExtensionFileFilter(zebCore::cString("html,htm"), zebCore::cString("HTML Files")));
    if (!zebUI::cUserOptionType::isAffirmative(
            chooser->showSaveDialog(owner != nullptr ? owner : lessonsParts::mainWindow(), nullptr)))
        return;
    zebCore::cArrayList<zebIO::cFile*>* files = chooser->getSelectedFiles();
    if (files == nullptr || files->size() == 0 || files->get(0) == nullptr)
        return;
    const zebIO::cURI templateURI(zebCore::cString("resource:///DefaultLessonTemplate.html"));
    zebIO::cInputStreamProducer* producer = nullptr;
    if (!zebIO::cInputStreamProducerFactory::createInputStreamProducer(templateURI, producer) || producer == nullptr)
        return;
    zebTypes::tPointer<zebIO::cInputStream> input(producer->openInputStream(templateURI));
    if (!input)
        return;
    // Opened only after the template is, because opening truncates the chosen file. If the
    // template cannot be opened, an existing file keeps its content.
    zebTypes::tPointer<zebIO::cFileOutputStream> output(
        new zebIO::cFileOutputStream(*files->get(0), zebIO::cOpenMode::TRUNCATE));
    zebTypes::tPointer<cScript> script(new cScript());
    // Null entries are skipped but still use up their number: if the second of three is null, the
    // lesson states get 0 and 2.
    for (int i = 0; i < favorites->size(); ++i)
        if (cState* favorite = favorites->get(i))
            script->getLessonStates()->add(new cLessonState(*favorite, i));
    zebTypes::tPointer<cLessonExporter> exporter(new cLessonExporter());
    exporter->setOutputStream(output.get());
    exporter->exportFavoritesPage(script.get(), input.get());
    output->close();
    input->close();
}

// A function is matched by name and argument count together, so a call with the wrong number of
// arguments returns null and does nothing.
zebCore::cObject* cFavoritesManager::callFunction(zebUI::cJavascriptFunction* function, tArguments* arguments)
{
    if (function == nullptr)
        return nullptr;
    const int count = getArgumentCount(arguments);
    if (function->hasName(zebCore::cString("getFavorites")) && count == 0) {
        // The list is returned as JSON text, not as script objects, for example [{"id": "7",
        // "name": "Heart"}]. The id is what applyFavorite expects back.
        json11::Json::array entries;
        for (int i = 0; i < mFavorites->size(); ++i)
            if (cState* favorite = mFavorites->get(i))
                entries.push_back(json11::Json::object{{"id", favorite->getIdentifier().toStdString()},
                                                       {"name", favoritesParts::nameOf(favorite).toStdString()}});
        return new zebCore::cString(json11::Json(entries).dump());
    }
    if (function->hasName(zebCore::cString("applyFavorite")) && count == 1) {
        applyFavoriteById(getStringArgument(arguments, 0));
        return nullptr;
    }
    return nullptr;
}

void cFavoritesManager::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent*)
{
    if (key != static_cast<const zebCore::cObject*>(cObservedObjectType::JAVASCRIPT_ENVIRONMENT.get()))
        return;
    auto* pane = zebCore::cObservablePropertyStore::getInstance()->getValueAs<zebUI::cHTMLPane>(key);
    // The same pane can be reported more than once, by the constructor's own call and by later
    // events, so the object is added only if it is not there yet.
    if (pane != nullptr && pane->getJavascriptObjects()->indexOf(this) < 0)
        pane->getJavascriptObjects()->add(this);
}

void cFavoritesManager::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event == nullptr || event->getActionCommand() == nullptr)
        return;
    const zebCore::cString& command = *event->getActionCommand();
    if (command.equals(zebCore::cString("Add Favorite"))) {
        addFavorite();
    } else if (command.equals(zebCore::cString("Organize Favorites"))) {
        organizeFavorites();
    } else if (command.equals(zebCore::cString("Export Favorites"))) {
        exportFavorites(mFavorites.get(), nullptr);
    } else if (command.startsWith(zebCore::cStringBase("Favorite"))) {
        // "Favorite" has 8 characters and a separator takes the ninth, so the name starts at index
        // 9: "Favorite Heart" gives "Heart". The bare command gives an empty rest, and the source
        // decides instead.
        const zebCore::cString rest = command.length() > 9 ? command.substring(9) : zebCore::cString("");
        if (!rest.isEmpty()) {
            applyFavoriteByName(rest);
            return;
        }
        zebCore::cEventProducer* source = event->getSource();
        if (auto* item = dynamic_cast<zebUI::cMenuItem*>(source)) {
            const int index = mMenuComponents->indexOf(item);
            // Index 0 is the blank leading item and -1 means the item is not ours. Menu index 3
            // therefore applies favorite 2.
            if (index >= 1)
                applyFavorite(mFavorites->get(index - 1));
        } else if (auto* button = dynamic_cast<zebUI::cOverlayControlButton*>(source)) {
            // An overlay button has no position in the menu, so its text is taken as the
            // favorite's name.
            if (button->getText() != nullptr)
                applyFavoriteByName(*button->getText());
        }
    }
}

} // namespace Pelorin

// The listener types named here match the sources the manager attaches to: the favorites list, the
// property store, names and descriptions, and action events.
ZEB_DEFINE_CLASS(Pelorin::cFavoritesManager, ZEB_FACTORY(Pelorin::cFavoritesManager), zebCore::cEventProducer,
                 zebUI::cJavascriptObject, zebCore::cListListener<Pelorin::cState*>,
                 zebCore::cObservablePropertyListener, zebCore::cPropertyChangeListener,
                 zebCore::cVetoableChangeListener, zebUI::cActionEventListener)
ZEB_DEFINE_PROPERTY(Pelorin::cFavoritesManager, CURRENTLY_LOADING_FAVORITE_PROPERTY, "currently loading favorite",
                    Pelorin::cState, nullptr, nullptr)

/*
 * Connects the share action, shared-state links and the stored list of addresses to the exchange
 * dialog. Sharing captures the view, runs the dialog modally and, on success, adds the new address
 * to the list and saves it at once. Opening unwraps the link, tries to apply the state, fetches it
 * through the dialog if it is not loaded, and applies it again. The link tests are static and need
 * no manager; mSharedURLs stays null until addresses are loaded or a view is shared.
 */
#include "Pelorin/Lessons/LessonsParts.h"
#include "Pelorin/Lessons/cSharedStateManager.h"

#include "Core/Application/cExitStatus.h"
#include "IO/Serialization/cNamedObject.h"
#include "Networking/Downloads/cDownloadState.h"
#include "Pelorin/Lessons/LessonLinks.h"
#include "Pelorin/Lessons/cSharedLessonState.h"
#include "Pelorin/Lessons/cSharedStateDialog.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Preferences/cPreferences.h"

namespace Pelorin {

namespace sharedStateManagerParts {

const char* const SHARE_ACTION = "Share Lesson State";
const char* const PREFERENCES_KEY = "shared states";

} // namespace sharedStateManagerParts

cSharedStateManager::cSharedStateManager()
{
    loadSharedStates();
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* actions = lessonsParts::actionStore(holder))
        actions->addActionEventListener(zebCore::cString(sharedStateManagerParts::SHARE_ACTION), this, false);
}

// Removes the same name and listener pair the constructor added, so the store does not call a
// destroyed manager.
cSharedStateManager::~cSharedStateManager()
{
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* actions = lessonsParts::actionStore(holder))
        actions->removeActionEventListener(zebCore::cString(sharedStateManagerParts::SHARE_ACTION), this);
}

// With nothing stored, mSharedURLs is left as it is. Otherwise a new list replaces it, so
// addresses not yet saved would be lost; share() saves right after adding.
void cSharedStateManager::loadSharedStates()
{
    zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences();
    auto* stored = preferences != nullptr ? preferences->getObject<zebCore::cList<zebIO::cNamedObject*>>(
                                                zebCore::cString(sharedStateManagerParts::PREFERENCES_KEY))
                                          : nullptr;
    if (stored == nullptr)
        return;
    mSharedURLs = new tURIs(0);
    for (int i = 0; i < stored->size(); ++i)
        if (zebIO::cNamedObject* entry = stored->get(i); entry != nullptr && entry->getObject() != nullptr)
            mSharedURLs->add(dynamic_cast<zebIO::cURI*>(entry->getObject()));
}

// Writes the whole list each time, each address wrapped in a named object with an empty name, the
// form loadSharedStates unwraps. A null list writes nothing, so the stored preference is kept.
void cSharedStateManager::saveSharedStates()
{
    if (!mSharedURLs)
        return;
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> list(new zebCore::cArrayList<zebIO::cNamedObject*>(0));
    for (int i = 0; i < mSharedURLs->size(); ++i)
        list->add(new zebIO::cNamedObject(mSharedURLs->get(i), zebCore::cStringBase("")));
    if (zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences())
        preferences->setObject(zebCore::cString(sharedStateManagerParts::PREFERENCES_KEY), list.get());
}

void cSharedStateManager::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event != nullptr && event->getActionCommand() != nullptr &&
        event->getActionCommand()->equals(zebCore::cString(sharedStateManagerParts::SHARE_ACTION)))
        share();
}

bool cSharedStateManager::share()
{
    zebTypes::tPointer<cSharedLessonState> state(new cSharedLessonState());
    // Capturing also requests the post, so it must come before the dialog, which reads that
    // request to choose between SHARING and OPENING and to handle the worker's end.
    state->capture();
    zebTypes::tPointer<cSharedStateDialog> dialog(new cSharedStateDialog(state.get()));
    dialog->getCentered()->set(true);
    dialog->getDisplayable()->set(true);
    if (dialog->runModal() != zebCore::cExitStatus::ZEB_EXIT_SUCCESS || state->getSharedURL() == nullptr)
        return false;
    if (!mSharedURLs)
        mSharedURLs = new tURIs(0);
    // No search for duplicates: sharing twice adds two entries.
    mSharedURLs->add(state->getSharedURL());
    saveSharedStates();
    return true;
}

bool cSharedStateManager::openSharedState(const zebIO::cURI& link)
{
    zebTypes::tPointer<cSharedLessonState> state(new cSharedLessonState());
    zebTypes::tPointer<zebIO::cURI> shared(unwrapSearchRedirectLink(link));
    state->setSharedURL(shared.get());
    // The first apply() on a fresh state returns -1 and requests the fetch, which the worker's
    // run() depends on. Only after the fetch does a second apply() change the view.
    int result = state->apply();
    if (result == -1) {
        zebTypes::tPointer<cSharedStateDialog> dialog(new cSharedStateDialog(state.get()));
        dialog->getCentered()->set(true);
        // Waits up to two seconds, so a quick fetch opens the view without a dialog appearing.
        const zebNetworking::cDownloadState* outcome = dialog->runWithGracePeriod(2000);
        if (outcome == zebNetworking::cDownloadState::FINISHED_STATE) {
            result = state->apply();
        } else {
            // Still fetching, or failed and offered again: a fetch that succeeds meanwhile (the
            // dialog closes with success) is applied too.
            if (dialog->runModal() != zebCore::cExitStatus::ZEB_EXIT_SUCCESS || !state->isLoaded())
                return false;
            result = state->apply();
        }
    }
    return result > 0;
}

// The first path component must be the whole word, in any case: "/Share/12" matches and
// "/shared/12" does not. Other links are tested as redirects, which calls back here with the
// target; the recursion ends because each target is cut from the query of the link before it.
bool cSharedStateManager::isSharedStateLink(const zebIO::cURI& link)
{
    if (link.getHost().equalsIgnoreCase(zebCore::cString(lessonLinks::PRODUCT_HOST))) {
        zebTypes::tPointer<zebCore::cList<zebCore::cString*>> components(link.getPath().getComponents());
        if (components && components->size() > 0 && components->get(0) != nullptr &&
            components->get(0)->equalsIgnoreCase(zebCore::cString("share")))
            return true;
    }
    return isSearchRedirectLink(link);
}

namespace sharedStateManagerParts {

// The redirect's target text: the query after "q=" up to the first "&", unescaped.
bool redirectTarget(const zebIO::cURI& link, zebCore::cString& target)
{
    // The host and the path must both match as a whole, and "q=" must open the query: "x=1&q=abc"
    // is not taken as a redirect.
    if (!link.getHost().equalsIgnoreCase(zebCore::cString(lessonLinks::SEARCH_HOST)) ||
        !zebCore::cString(link.getPath().toString()).equalsIgnoreCase(zebCore::cString("/url")))
        return false;
    const zebCore::cString query = link.getQuery();
    if (!query.startsWithIgnoreCase(zebCore::cStringBase("q=")))
        return false;
    zebCore::cString value = query.substring(2);
    const int amp = value.indexOf(static_cast<unsigned short>('&'));
    if (amp >= 0)
        value = value.substring(0, amp - 1);
    // Decoding follows the cut, so an escaped "&" inside the target survives: "a%26b&c=1" is cut
    // to "a%26b" and becomes "a&b".
    target = zebIO::cURI::decode(value);
    return !target.isEmpty();
}

} // namespace sharedStateManagerParts

bool cSharedStateManager::isSearchRedirectLink(const zebIO::cURI& link)
{
    zebCore::cString target;
    return sharedStateManagerParts::redirectTarget(link, target) && isSharedStateLink(zebIO::cURI(target));
}

// Both paths return a new object that the caller must hold, as openSharedState does with its
// pointer. A redirect to some other site is copied unchanged, because isSearchRedirectLink also
// checks the target.
zebIO::cURI* cSharedStateManager::unwrapSearchRedirectLink(const zebIO::cURI& link)
{
    zebCore::cString target;
    if (isSearchRedirectLink(link) && sharedStateManagerParts::redirectTarget(link, target))
        return new zebIO::cURI(target);
    return new zebIO::cURI(link);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cSharedStateManager, ZEB_FACTORY(Pelorin::cSharedStateManager), zebCore::cObject,
                 zebUI::cActionEventListener)

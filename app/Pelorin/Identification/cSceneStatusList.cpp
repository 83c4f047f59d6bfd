/*
 * Keeps a live list of the objects that are highlighted or removed, depending on the mode. A
 * dataset change runs through observablePropertyChanged into the setters, which empty the list and
 * refill it with rebuild; from then on the state model's events change it through list and unlist.
 * Between stateChangeBegin and stateChangeEnd these two only fill the pending lists, which the end
 * applies together. New entries are appended to mEntries, and mShown presents that list inverted.
 */
#include "Pelorin/Identification/cSceneStatusList.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"

namespace Pelorin {

using tType = zebSomadex::cIdentifiableObjectStateModelEventType;

cSceneStatusList::cSceneStatusList(const int& mode)
    : mMode(mode)
    , mName(new zebCore::cString())
    , mFormatter(new zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter())
    , mEntries(new tEntries(0))
    , mPendingAdditions(new tEntries(0))
    , mPendingRemovals(new tEntries(0))
{
    // mShown is made once over this mEntries object, so later code changes the contents of
    // mEntries and does not replace the list itself.
    mShown = new zebUtilities::cInvertedList<zebCore::cObject*>(mEntries);
    // Comes last because a dataset taken over here reaches the setters, which use mEntries and
    // mFormatter.
    identificationActions::followCurrentDataset(this);
}

cSceneStatusList::~cSceneStatusList()
{
    if (mStateModel)
        mStateModel->removeIdentifiableObjectStateModelEventListener(this);
}

zebCore::cStringBase cSceneStatusList::toString() const
{
    return *mName;
}

bool cSceneStatusList::setName(zebCore::cString* name)
{
    if (name == nullptr)
        return false;
    mName = name;
    return true;
}

bool cSceneStatusList::setIdentifiableObjectStateModel(tStateModel* model)
{
    zebTypes::tPointer<tStateModel> old(mStateModel.get());
    mStateModel = model;
    // Removing the listener before it is added below keeps a single registration when the old and
    // the new model are the same.
    if (old)
        old->removeIdentifiableObjectStateModelEventListener(this);
    mEntries->clear();
    if (mStateModel) {
        mStateModel->addIdentifiableObjectStateModelEventListener(this);
        rebuild();
    }
    return true;
}

bool cSceneStatusList::setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model)
{
    mStructureStateModel = model;
    return true;
}

bool cSceneStatusList::setAnatomicalStructureIdentifiableObjectDatabase(
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    mDatabase = database;
    mEntries->clear();
    rebuild();
    if (mDatabase && mDatabase->getAnatomicalStructureDatabase() != nullptr)
        mFormatter->setAnatomicalTermDatabase(mDatabase->getAnatomicalStructureDatabase()->getAnatomicalTermDatabase());
    return true;
}

zebCore::cObject* cSceneStatusList::entryOf(const int& id) const
{
    zebSomadex::cAnatomicalStructureIdentifiableObject* object = mDatabase ? mDatabase->getIdentifiableObject(id) : nullptr;
    if (object == nullptr || object->getAnatomicalStructure() == nullptr || !object->getAnatomicalStructure()->isEnabled())
        return nullptr;
    return object;
}

// Appends without clearing, so callers empty mEntries first. Does nothing until both the state
// model and the database are set, which lets their setters run in either order.
void cSceneStatusList::rebuild()
{
    if (!mStateModel || !mDatabase)
        return;
    zebTypes::tPointer<tEntries> found(new tEntries(0));
    for (int id = 0; id < mStateModel->getStateCount(); ++id) {
        // Removed means registered but not added; an id that is not registered is left out of the
        // removed list.
        const bool member = mMode == HIGHLIGHTED_MODE ? mStateModel->isSelected(id)
                                                      : mStateModel->isRegistered(id) && !mStateModel->isAdded(id);
        if (member)
            if (zebCore::cObject* entry = entryOf(id))
                found->add(entry);
    }
    mEntries->addAll(found);
}

// The caller owns the returned list and wraps it in a tPointer. A null event or one without ids
// gives an empty list, not null.
cSceneStatusList::tEntries* cSceneStatusList::entriesOf(const tEvent* event) const
{
    auto* entries = new tEntries(0);
    if (event == nullptr)
        return entries;
    zebCore::cSimpleArrayList<int>* ids = event->getIds();
    for (int i = 0; ids != nullptr && i < ids->size(); ++i)
        if (zebCore::cObject* entry = entryOf(ids->get(i)))
            entries->add(entry);
    return entries;
}

void cSceneStatusList::list(const tEvent* event)
{
    zebTypes::tPointer<tEntries> entries(entriesOf(event));
    if (!mInStateChange) {
        mEntries->addAll(entries);
        return;
    }
    for (int i = 0; i < entries->size(); ++i) {
        mPendingAdditions->add(entries->get(i));
        mPendingRemovals->remove(entries->get(i));
    }
}

void cSceneStatusList::unlist(const tEvent* event)
{
    zebTypes::tPointer<tEntries> entries(entriesOf(event));
    if (!mInStateChange) {
        mEntries->removeAll(entries);
        return;
    }
    // The later event wins. If 7 is removed and then added back within one change in REMOVED_MODE,
    // it moves from mPendingAdditions to mPendingRemovals, and the end takes it out if it was
    // listed before.
    for (int i = 0; i < entries->size(); ++i) {
        mPendingAdditions->remove(entries->get(i));
        mPendingRemovals->add(entries->get(i));
    }
}

void cSceneStatusList::clearAll()
{
    // Takes effect at once, even inside a state change, and drops what was held so far, so that
    // only later events count at the end.
    mEntries->clear();
    mPendingAdditions->clear();
    mPendingRemovals->clear();
}

void cSceneStatusList::objectsSelected(tEvent* event)
{
    if (mDatabase && mMode == HIGHLIGHTED_MODE)
        list(event);
}

void cSceneStatusList::objectsDeselected(tEvent* event)
{
    if (!mDatabase || mMode != HIGHLIGHTED_MODE || event == nullptr)
        return;
    if (event->getType() == tType::ALL_OBJECTS_DESELECTED.get())
        clearAll();
    else
        unlist(event);
}

void cSceneStatusList::objectsAdded(tEvent* event)
{
    if (!mDatabase || mMode != REMOVED_MODE || event == nullptr)
        return;
    if (event->getType() == tType::ALL_OBJECTS_ADDED.get())
        clearAll();
    else
        unlist(event);
}

void cSceneStatusList::objectsRemoved(tEvent* event)
{
    if (mDatabase && mMode == REMOVED_MODE)
        list(event);
}

void cSceneStatusList::stateChangeBegin(tEvent*)
{
    mInStateChange = true;
}

void cSceneStatusList::stateChangeEnd(tEvent*)
{
    // An object that left and came back within the change (added, then removed again) is still
    // listed: it is taken out with the removals and listed once, as the newest.
    for (int i = 0; i < mPendingAdditions->size(); ++i)
        if (mEntries->contains(mPendingAdditions->get(i)) && !mPendingRemovals->contains(mPendingAdditions->get(i)))
            mPendingRemovals->add(mPendingAdditions->get(i));
    // Removals go first, or an entry in both pending lists would be lost right after its
    // insertion. With [7, 9] in mEntries and 7 in both, the result is [9, 7], shown as 7, 9.
    if (mPendingRemovals->size() > 0)
        mEntries->removeAll(mPendingRemovals);
    if (mPendingAdditions->size() > 0)
        mEntries->addAll(mPendingAdditions);
    mPendingRemovals->clear();
    mPendingAdditions->clear();
    mInStateChange = false;
}

void cSceneStatusList::performRenderingAction(const int& type, const zebCore::cList<zebCore::cObject*>* objects)
{
    cRenderingAction::performIdentifiableObjectRenderingAction(type, objects, mDatabase, mStructureStateModel);
}

void cSceneStatusList::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent*)
{
    cPelorinDataset* dataset = identificationActions::currentDatasetOf(key);
    if (dataset == nullptr)
        return;
    // The database is set last on purpose of the result: this first call may refill the list from
    // the new model with the previous database, and the last call clears that and refills it with
    // both from the new dataset.
    setIdentifiableObjectStateModel(dataset->getIdentifiableObjectStateModel());
    setAnatomicalStructureStateModel(dataset->getAnatomicalStructureStateModel());
    setAnatomicalStructureIdentifiableObjectDatabase(dataset->getAnatomicalStructureIdentifiableObjectDatabase());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cSceneStatusList, ZEB_NO_FACTORY, zebCore::cObject, zebCore::cObservablePropertyListener)

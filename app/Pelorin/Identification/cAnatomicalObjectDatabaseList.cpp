/*
 * Keeps one database tree supplied from two directions: the owner sets the object database, while
 * the current dataset brings the state model and the identifiable objects. The setters store their
 * value before passing it to the tree, so a tree made later can be given the same values. For an
 * action, the side flags are read and passed to cRenderingAction together with the state model.
 */
#include "Pelorin/Identification/cAnatomicalObjectDatabaseList.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"

namespace Pelorin {

namespace {

// Null without an options instance. The constructor keeps the flag object itself, not its value,
// so a later change by the user is seen at the next action.
zebCore::cBoolean* option(const cOptionType* type)
{
    cOptions* options = cOptions::getInstance();
    return options != nullptr ? options->getBooleanOption(type) : nullptr;
}

// A missing option counts as switched off.
bool valueOf(const zebCore::cBoolean* flag)
{
    return flag != nullptr && flag->get();
}

} // namespace

cAnatomicalObjectDatabaseList::cAnatomicalObjectDatabaseList()
    : mName(new zebCore::cString())
    , mFormatter(new zebSomadex::cAnatomicalObjectStringFormatter())
    , mTree(new zebSomadex::cAnatomicalObjectDatabaseTree())
    , mLeft(option(cOptionType::LEFT_STRUCTURES_ENABLED))
    , mRight(option(cOptionType::RIGHT_STRUCTURES_ENABLED))
    , mUnilateral(option(cOptionType::UNILATERAL_STRUCTURES_ENABLED))
{
    // Registration comes last because the listener may be called at once, and the setters it runs
    // use the members initialized above.
    identificationActions::followCurrentDataset(this);
}

cAnatomicalObjectDatabaseList::~cAnatomicalObjectDatabaseList() = default;

zebCore::cStringBase cAnatomicalObjectDatabaseList::toString() const
{
    return *mName;
}

bool cAnatomicalObjectDatabaseList::setAnatomicalObjectDatabase(zebSomadex::cAnatomicalObjectDatabase* database)
{
    mDatabase = database;
    if (!mDatabase) {
        // Without a tree the other setters only update their members, which wait there for the
        // next database.
        mTree = nullptr;
        return true;
    }
    // After a null database a tree is made again.
    if (!mTree) {
        mTree = new zebSomadex::cAnatomicalObjectDatabaseTree();
        // A new tree knows nothing of the dataset: it gets the state model here and the
        // identifiable objects below, where an existing tree receives them too.
        mTree->setAnatomicalStructureStateModel(mStateModel);
    }
    mTree->setAnatomicalObjectDatabase(mDatabase);
    mTree->setAnatomicalStructureIdentifiableObjectDatabase(mObjectDatabase);
    return true;
}

bool cAnatomicalObjectDatabaseList::setAnatomicalStructureIdentifiableObjectDatabase(
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    mObjectDatabase = database;
    if (mTree)
        mTree->setAnatomicalStructureIdentifiableObjectDatabase(mObjectDatabase);
    return true;
}

bool cAnatomicalObjectDatabaseList::setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model)
{
    mStateModel = model;
    if (mTree)
        mTree->setAnatomicalStructureStateModel(mStateModel);
    return true;
}

cAnatomicalObjectDatabaseList::tCastTree* cAnatomicalObjectDatabaseList::createTree() const
{
    return mTree ? new tCastTree(mTree.get()) : nullptr;
}

void cAnatomicalObjectDatabaseList::performRenderingAction(const int& type,
                                                           const zebCore::cList<zebSomadex::cAnatomicalObject*>* objects)
{
    const bool left = valueOf(mLeft);
    const bool right = valueOf(mRight);
    const bool unilateral = valueOf(mUnilateral);
    cRenderingAction::performAnatomicalObjectRenderingAction(type, objects, mStateModel, left, right, unilateral);
}

void cAnatomicalObjectDatabaseList::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent*)
{
    cPelorinDataset* dataset = identificationActions::currentDatasetOf(key);
    // Null also stands for no current dataset, so the model and objects of the previous dataset
    // stay in place then.
    if (dataset == nullptr)
        return;
    setAnatomicalStructureStateModel(dataset->getAnatomicalStructureStateModel());
    setAnatomicalStructureIdentifiableObjectDatabase(dataset->getAnatomicalStructureIdentifiableObjectDatabase());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cAnatomicalObjectDatabaseList, ZEB_FACTORY(Pelorin::cAnatomicalObjectDatabaseList),
                 zebCore::cObject, zebCore::cObservablePropertyListener)

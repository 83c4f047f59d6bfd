/*
 * Answers two kinds of question about one object database: how its nodes are arranged and what
 * colour a row gets. The tree methods read the containers directly and keep no copy. getColor
 * first asks isAvailable, which looks for a usable structure in the subtree, and then getState,
 * which combines visibility over the same subtree. No result is cached, so an answer reflects the
 * models at the time of the call. State model events merely lead to fireColorsChanged.
 */
#include "Somadex/Databases/cAnatomicalObjectDatabaseTree.h"

#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/States/cAnatomicalStructureIdentifiableObjectColorModel.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"

namespace zebSomadex {

using tColor = zebMath::cColor4<float>;
using tColorModel = cAnatomicalStructureIdentifiableObjectColorModel;

namespace {

// The numeric order of these values is not their rank. When states are combined, SHOWN beats
// HIDDEN and HIDDEN beats UNKNOWN, so a maximum or minimum of the numbers would give wrong
// results.
constexpr int SHOWN = 2;
constexpr int HIDDEN = 1;
constexpr int UNKNOWN = 3;

} // namespace

cAnatomicalObjectDatabaseTree::cAnatomicalObjectDatabaseTree() = default;

cAnatomicalObjectDatabaseTree::~cAnatomicalObjectDatabaseTree()
{
    // Takes the tree off the model's listeners, so that no later event goes to a destroyed object.
    cAnatomicalStructureStateModel::moveListener(mStateModel.get(), nullptr, this);
}

const tColor& cAnatomicalObjectDatabaseTree::getDimmedColor()
{
    static const tColor dimmed(0.6f, 0.6f, 0.6f, 1.0f);
    return dimmed;
}

bool cAnatomicalObjectDatabaseTree::setAnatomicalObjectDatabase(cAnatomicalObjectDatabase* database)
{
    return zebCore::cEventProducer::setObjectProperty(this, ANATOMICAL_OBJECT_DATABASE_PROPERTY, mDatabase, database);
}

bool cAnatomicalObjectDatabaseTree::setAnatomicalStructureIdentifiableObjectDatabase(
    cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    return zebCore::cEventProducer::setObjectProperty(this, ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY,
                                                      mObjectDatabase, database);
}

bool cAnatomicalObjectDatabaseTree::setAnatomicalStructureStateModel(cAnatomicalStructureStateModel* model)
{
    // Holds the outgoing model until the listener has been moved off it; the swap below replaces
    // the member's own hold on it.
    zebTypes::tPointer<cAnatomicalStructureStateModel> old(mStateModel);
    zebCore::cEventProducer::setObjectProperty(this, ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY, mStateModel, model);
    cAnatomicalStructureStateModel::moveListener(old.get(), mStateModel.get(), this);
    fireColorsChanged();
    return true;
}

// ------------------------------------------------------------------------------ tree

cAnatomicalObjectDatabaseTree::tNode cAnatomicalObjectDatabaseTree::getRoot() const
{
    return mDatabase.get();
}

cAnatomicalObjectDatabaseTree::tNode cAnatomicalObjectDatabaseTree::getParent(tNode node) const
{
    // The root is a container but no anatomical object, so the cast gives null and the root has no
    // parent.
    const cAnatomicalObject* object = kindOf<cAnatomicalObject>(node);
    return object != nullptr ? object->getParentContainer() : nullptr;
}

int cAnatomicalObjectDatabaseTree::getChildCount(tNode node) const
{
    if (node == nullptr || !mDatabase || node->getAnatomicalObjects() == nullptr)
        return 0;
    return node->getAnatomicalObjects()->size();
}

cAnatomicalObjectDatabaseTree::tNode cAnatomicalObjectDatabaseTree::getChild(const int& index, tNode parent) const
{
    if (parent == nullptr || !mDatabase || parent->getAnatomicalObjects() == nullptr)
        return nullptr;
    // The index goes straight to the list, so callers keep it between 0 and getChildCount(parent)
    // - 1.
    return parent->getAnatomicalObjects()->get(index);
}

int cAnatomicalObjectDatabaseTree::getIndexOfChild(tNode child) const
{
    const tNode parent = getParent(child);
    // The root ends here with -1, as getParent gives null for it.
    if (parent == nullptr || !mDatabase || parent->getAnatomicalObjects() == nullptr)
        return -1;
    return parent->getAnatomicalObjects()->indexOf(kindOf<cAnatomicalObject>(child));
}

cAnatomicalObjectDatabaseTree::tNode cAnatomicalObjectDatabaseTree::removeChild(const int&, tNode)
{
    return nullptr;
}

// ------------------------------------------------------------------------------ colours

tColor cAnatomicalObjectDatabaseTree::getColor(const zebCore::cObject* object)
{
    // An object that is no container becomes null here; isAvailable lets null through, getState
    // answers UNKNOWN, and the default branch dims the row. Availability is tested before state,
    // so a structure that the state model reports as visible is still dimmed when the object
    // database has nothing for it or for the nodes below it.
    const cAnatomicalObjectContainer* container = kindOf<const cAnatomicalObjectContainer>(object);
    if (!isAvailable(container))
        return tColor(getDimmedColor());
    switch (getState(container)) {
    case SHOWN:
        return tColor(tColorModel::getShownColor());
    case HIDDEN:
        return tColor(tColorModel::getHiddenColor());
    default:
        return tColor(getDimmedColor());
    }
}

bool cAnatomicalObjectDatabaseTree::isAvailable(const cAnatomicalObjectContainer* container) const
{
    if (container == nullptr || !mObjectDatabase || container == mDatabase.get() ||
        kindOf<const cAnatomicalObject>(container) == nullptr)
        return true;
    return hasIdentifiableObjects(container);
}

// Searches depth first and stops at the first hit. A structure counts only when it is enabled, has
// an id and is found in the object database. One that fails still has its children searched, so a
// disabled parent with a usable child is available.
bool cAnatomicalObjectDatabaseTree::hasIdentifiableObjects(const cAnatomicalObjectContainer* object) const
{
    if (object == nullptr || !mObjectDatabase)
        return false;
    const cAnatomicalStructure* structure = kindOf<const cAnatomicalStructure>(object);
    if (structure != nullptr && structure->isEnabled() && structure->getId() != nullptr &&
        mObjectDatabase->hasStructureIdentifiableObject(structure->getId()->get(), 0))
        return true;
    if (const cAnatomicalObjectContainer::tObjects* children = object->getAnatomicalObjects())
        for (int i = 0; i < children->size(); ++i)
            if (hasIdentifiableObjects(children->get(i)))
                return true;
    return false;
}

int cAnatomicalObjectDatabaseTree::getState(const cAnatomicalObjectContainer* container) const
{
    return computeState(container);
}

// Starts from the node's own state and lets the children only raise it. Below a node that is no
// structure, children UNKNOWN, HIDDEN, SHOWN take it from UNKNOWN to HIDDEN to SHOWN, and a
// further HIDDEN child changes nothing. If either model is missing, the answer is UNKNOWN for
// every node.
int cAnatomicalObjectDatabaseTree::computeState(const cAnatomicalObjectContainer* object) const
{
    if (object == nullptr || !mObjectDatabase || !mStateModel)
        return UNKNOWN;
    int state = UNKNOWN;
    const cAnatomicalStructure* structure = kindOf<const cAnatomicalStructure>(object);
    if (structure != nullptr && structure->getId() != nullptr) {
        const int id = structure->getId()->get();
        constexpr int ALL = cAnatomicalStructureIdentifiableObject::ALL_SIDES;
        // Visibility is asked first, so a structure shown on one side and hidden on another counts
        // as SHOWN. A state on some side with none visible gives HIDDEN, and no state at all gives
        // UNKNOWN.
        state = mStateModel->isAnyVisible(id, ALL) ? SHOWN : mStateModel->hasAnyState(id, ALL) ? HIDDEN : UNKNOWN;
    }
    if (const cAnatomicalObjectContainer::tObjects* children = object->getAnatomicalObjects())
        for (int i = 0; i < children->size(); ++i) {
            const int child = computeState(children->get(i));
            if ((state == UNKNOWN && (child == HIDDEN || child == SHOWN)) || (state == HIDDEN && child == SHOWN))
                state = child;
        }
    return state;
}

// ------------------------------------------------------------------------------ listening

void cAnatomicalObjectDatabaseTree::objectsSelected(cIdentifiableObjectStateModelEvent<int>*)
{
}

void cAnatomicalObjectDatabaseTree::objectsDeselected(cIdentifiableObjectStateModelEvent<int>*)
{
}

// Outside a begin and end pair each addition fires at once. Inside one it stays silent, because
// stateChangeEnd fires for the whole batch: 500 addition events within a pair lead to one colour
// change instead of 500. Removals follow the same rule.
void cAnatomicalObjectDatabaseTree::objectsAdded(cIdentifiableObjectStateModelEvent<int>*)
{
    if (!mInStateChange)
        fireColorsChanged();
}

void cAnatomicalObjectDatabaseTree::objectsRemoved(cIdentifiableObjectStateModelEvent<int>*)
{
    if (!mInStateChange)
        fireColorsChanged();
}

void cAnatomicalObjectDatabaseTree::stateChangeBegin(cIdentifiableObjectStateModelEvent<int>*)
{
    mInStateChange = true;
}

void cAnatomicalObjectDatabaseTree::stateChangeEnd(cIdentifiableObjectStateModelEvent<int>*)
{
    // Fires while the flag is still set, so additions or removals that a listener causes during
    // this call do not fire again.
    fireColorsChanged();
    mInStateChange = false;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalObjectDatabaseTree, ZEB_FACTORY(zebSomadex::cAnatomicalObjectDatabaseTree),
                 zebCore::cTree<zebSomadex::cAnatomicalObjectContainer*>, zebUtilities::cColorModel,
                 zebSomadex::cIdentifiableObjectStateModelEventListener<int>)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectDatabaseTree, ANATOMICAL_OBJECT_DATABASE_PROPERTY,
                    "anatomical object database", zebSomadex::cAnatomicalObjectDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectDatabaseTree, ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY,
                    "anatomical structure identifiable object database",
                    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectDatabaseTree, ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY,
                    "anatomical structure state model", zebSomadex::cAnatomicalStructureStateModel, nullptr, nullptr)

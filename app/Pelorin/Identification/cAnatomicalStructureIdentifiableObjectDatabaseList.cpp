/*
 * Offers the identifiable objects of a database as a sorted list, limited to enabled structures
 * and, if the feature is on, extended by entries for parent structures. Entries pass through a
 * chain: mAllEntries joins the sources, mFilteredList drops what the filter refuses, mSortedList
 * orders the rest and mObjectList presents them as plain objects. Setting a database, directly or
 * through a dataset notification, runs rebuild, which refills the start of the chain. There visit
 * walks the structure tree and decides which parents get an entry.
 */
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseList.h"

#include "Core/Application/cSystem.h"
#include "Core/Collections/cComparator.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"

namespace Pelorin {

using tList = cAnatomicalStructureIdentifiableObjectDatabaseList;

// Parent entries pass this filter too, so one made for a disabled structure does not show.
bool tList::cEnabledFilter::accept(tObject* object) const
{
    return object != nullptr && object->getAnatomicalStructure() != nullptr &&
           object->getAnatomicalStructure()->isEnabled();
}

tList::cAnatomicalStructureIdentifiableObjectDatabaseList(const bool& withColorModel, const bool& lineBreakSeparator)
    : mName(new zebCore::cString(""))
    , mFormatter(new zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter())
{
    // The comparator below works with this formatter, so the separator is set before the first
    // sort.
    if (lineBreakSeparator)
        mFormatter->getSeparator()->set(zebCore::cSystem::getLineSeparator());
    if (withColorModel)
        mColorModel = new zebSomadex::cAnatomicalStructureIdentifiableObjectColorModel();
    // Each stage takes the one before it as its source, which fixes the order of these lines.
    mAllEntries = new zebUtilities::cConcatenatedList<tObject*>();
    mFilteredList = new zebUtilities::cFilteredList<tObject*>(mAllEntries);
    mFilteredList->setFilter(new cEnabledFilter());
    mSortedList = new zebUtilities::cSortedList<tObject*>(mFilteredList);
    mObjectList = new zebUtilities::cConcatenatedList<zebCore::cObject*>();
    mObjectList->getLists()->add(new zebCore::cCastList<zebCore::cObject*, tObject*>(mSortedList.get()));
    mSortedList->setComparator(new zebCore::cLocalizedObjectComparator<tObject*>(mFormatter));
    mSortedList->sort();
    // Last, because a current dataset may be delivered at once and its setters need the whole
    // chain.
    identificationActions::followCurrentDataset(this);
}

tList::~cAnatomicalStructureIdentifiableObjectDatabaseList()
{
    // The chain is released from its end to its start, each stage before the source it reads.
    mObjectList = nullptr;
    mParentEntries = nullptr;
    mSortedList = nullptr;
    mFilteredList = nullptr;
    mAllEntries = nullptr;
}

zebCore::cStringBase tList::toString() const
{
    return *mName;
}

bool tList::setName(zebCore::cString* name)
{
    // Refusing null keeps mName set, so toString can use it unchecked.
    if (name == nullptr)
        return false;
    mName = name;
    return true;
}

bool tList::setAnatomicalStructureStateModel(zebSomadex::cAnatomicalStructureStateModel* model)
{
    mStateModel = model;
    if (mColorModel)
        mColorModel->setAnatomicalStructureStateModel(mStateModel);
    return true;
}

bool tList::setAnatomicalStructureIdentifiableObjectDatabase(
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    mDatabase = database;
    rebuild();
    return true;
}

void tList::rebuild()
{
    if (!mDatabase) {
        mAllEntries->getLists()->clear();
        mParentEntries = nullptr;
        return;
    }
    zebSomadex::cAnatomicalStructureDatabase* structures = mDatabase->getAnatomicalStructureDatabase();
    // The terms are set before the refill because sorting uses the formatter. Without a structure
    // database the formatter keeps its earlier terms.
    if (structures != nullptr)
        mFormatter->setAnatomicalTermDatabase(structures->getAnatomicalTermDatabase());
    // Detached, the chain sees one emptying and one refill however many entries change.
    mFilteredList->setSource(nullptr);
    mAllEntries->getLists()->clear();
    if (tObjects* objects = mDatabase->getAnatomicalStructureIdentifiableObjects())
        mAllEntries->getLists()->add(objects);
    // Must go with the cleared lists: addParentEntry joins its list to mAllEntries only when it
    // makes a new one, so entries added to a kept list would never reach the chain.
    mParentEntries = nullptr;
    if (structures != nullptr && cFeatures::isOn(cFeatureType::SHOW_PARENTS_IN_INDEX))
        makeParentEntries();
    mFilteredList->setSource(mAllEntries);
}

void tList::makeParentEntries()
{
    zebSomadex::cAnatomicalStructureDatabase* structures = mDatabase->getAnatomicalStructureDatabase();
    zebSomadex::cAnatomicalObjectContainer::tObjects* top = structures->getAnatomicalObjects();
    if (top == nullptr)
        return;
    // Top-level objects that are not structures are skipped with all they contain.
    for (int i = 0; i < top->size(); ++i)
        if (auto* structure = dynamic_cast<zebSomadex::cAnatomicalStructure*>(top->get(i))) {
            // A top structure has no parent to report to, so its counts are thrown away.
            sCounts dropped;
            visit(structure, dropped);
        }
}

// Works from the leaves upward. A structure adds one to its parent's counter for a side when it
// has an entry there, its own or one added here; without an entry it adds nothing, so its
// descendants do not count further up.
void tList::visit(zebSomadex::cAnatomicalStructure* structure, sCounts& parent)
{
    const int id = structure->getId() != nullptr ? structure->getId()->get() : -1;
    const bool unilateral = structure->isUnilateral();
    // Own entries are looked up only for the sides a structure can have: left and right for a
    // paired one, the unilateral side for the other kind.
    const bool ownLeft = !unilateral && mDatabase->getStructureIdentifiableObject(id, tObject::LEFT_SIDE) != nullptr;
    const bool ownRight = !unilateral && mDatabase->getStructureIdentifiableObject(id, tObject::RIGHT_SIDE) != nullptr;
    const bool ownUnilateral =
        unilateral && mDatabase->getStructureIdentifiableObject(id, tObject::UNILATERAL_SIDE) != nullptr;

    // Children first: how many of them have an entry on each side.
    sCounts children;
    int childCount = 0;
    if (zebSomadex::cAnatomicalStructure::tStructures* list = structure->getAnatomicalStructures())
        for (int i = 0; i < list->size(); ++i)
            if (zebSomadex::cAnatomicalStructure* child = list->get(i)) {
                // Counts children with or without entries, so onlyChild describes the structure
                // tree and not the list.
                ++childCount;
                visit(child, children);
            }
    const bool onlyChild = childCount == 1;

    if (!unilateral) {
        // With three children, two having a left entry and one a right entry, the left count 2
        // adds a left parent entry, while the right count 1 adds none. If that one were the only
        // child, 1 would be enough.
        const auto side = [&](bool own, int count, int& counter, int which) {
            if (own) {
                ++counter;
            } else if (count > 1 || (count == 1 && onlyChild)) {
                addParentEntry(structure, which);
                ++counter;
            }
        };
        side(ownLeft, children.left, parent.left, tObject::LEFT_SIDE);
        side(ownRight, children.right, parent.right, tObject::RIGHT_SIDE);
        return;
    }
    // A unilateral child counts for both sides. One unilateral and one left child give 2 and 1, so
    // an entry is added; one left and one right child give 1 and 1, and with two children none is
    // added.
    const int withLeft = children.unilateral + children.left;
    const int withRight = children.unilateral + children.right;
    if (ownUnilateral) {
        ++parent.unilateral;
    } else if (withLeft > 1 || withRight > 1 || ((withLeft == 1 || withRight == 1) && onlyChild)) {
        addParentEntry(structure, tObject::UNILATERAL_SIDE);
        ++parent.unilateral;
    }
}

void tList::addParentEntry(zebSomadex::cAnatomicalStructure* structure, const int& side)
{
    zebTypes::tPointer<tObject> entry(new tObject());
    // Without the structure the filter would refuse the entry.
    entry->setAnatomicalStructureId(structure->getId());
    entry->setAnatomicalStructure(structure);
    entry->setSide(side);
    // The list is made and joined with the first parent entry, so without any the chain holds just
    // the database's objects.
    if (!mParentEntries) {
        mParentEntries = new zebCore::cArrayList<tObject*>(0);
        mAllEntries->getLists()->add(mParentEntries.get());
    }
    mParentEntries->add(entry.get());
}

void tList::performRenderingAction(const int& type, const zebCore::cList<zebCore::cObject*>* objects)
{
    cRenderingAction::performIdentifiableObjectRenderingAction(type, objects, mDatabase, mStateModel);
}

void tList::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent*)
{
    cPelorinDataset* dataset = identificationActions::currentDatasetOf(key);
    if (dataset == nullptr)
        return;
    // The state model goes first, so the colour model already has it when the next call refills
    // the chain.
    setAnatomicalStructureStateModel(dataset->getAnatomicalStructureStateModel());
    setAnatomicalStructureIdentifiableObjectDatabase(dataset->getAnatomicalStructureIdentifiableObjectDatabase());
}

} // namespace Pelorin

// The list has no factory, as its constructor takes two flags; the filter has one.
ZEB_DEFINE_CLASS(Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseList, ZEB_NO_FACTORY, zebCore::cObject,
                 zebCore::cObservablePropertyListener)
ZEB_DEFINE_CLASS(Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseList::cEnabledFilter,
                 ZEB_FACTORY(Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseList::cEnabledFilter),
                 zebUtilities::cFilter<zebSomadex::cAnatomicalStructureIdentifiableObject*>)

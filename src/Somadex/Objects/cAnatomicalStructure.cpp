/*
 * Adds an id, a laterality, an enabled flag and a structure-only look at parent and children to
 * the anatomical object. Parent and children are derived from the inherited container link and
 * object list, so these stay the single source of the tree's shape. Enabling can run down the tree
 * through that child view, and new structures take their starting flag from a process-wide
 * default.
 */
#include "Somadex/Objects/cAnatomicalStructure.h"

#include <atomic>

namespace zebSomadex {

namespace {

std::atomic<bool>& defaultEnabled()
{
    // A local static is initialised on first use, so structures created during static
    // initialisation elsewhere already find it set. It is atomic because threads may read and
    // write it at the same time.
    static std::atomic<bool> enabled{true};
    return enabled;
}

} // namespace

cAnatomicalStructure::cAnatomicalStructure(const int& id, zebCore::cNumber<int>* termId)
    : cAnatomicalObject(termId)
    , mId(new zebCore::cNumber<int>(id))
    , mLaterality(new zebCore::cString("unilateral"))
    , mEnabled(defaultEnabled().load())
{
}

cAnatomicalStructure::~cAnatomicalStructure() = default;

bool cAnatomicalStructure::setId(zebCore::cNumber<int>* id)
{
    return setNonNullObjectProperty(this, ID_PROPERTY, mId, id);
}

bool cAnatomicalStructure::setLaterality(zebCore::cString* laterality)
{
    setObjectProperty(this, LATERALITY_PROPERTY, mLaterality, laterality);
    // The comparison result is kept so that the text need not be compared on each query. A null
    // laterality counts as not unilateral.
    mUnilateral = mLaterality && mLaterality->equals(zebCore::cString("unilateral"));
    return true;
}

cAnatomicalStructure* cAnatomicalStructure::getParentAnatomicalStructure() const
{
    // A parent container that is not registered as a structure gives null here, although
    // getParentContainer() still returns it.
    return kindOf<cAnatomicalStructure>(getParentContainer());
}

bool cAnatomicalStructure::setParentAnatomicalStructure(cAnatomicalStructure* parent)
{
    // The parent link is weak, so this pointer keeps the old parent alive until the event has been
    // fired.
    zebTypes::tPointer<cAnatomicalStructure> old(getParentAnatomicalStructure());
    // Only the child's link moves; neither the old nor the new parent's object list is touched.
    setParentContainer(parent);
    firePropertyChange(PARENT_ANATOMICAL_STRUCTURE_PROPERTY, old.get(), parent);
    return true;
}

cAnatomicalStructure::tStructures* cAnatomicalStructure::getAnatomicalStructures()
{
    tObjects* objects = getAnatomicalObjects();
    if (objects == nullptr)
        return nullptr;
    // The view is cached for one source list and rebuilt once setAnatomicalObjects() has put
    // another in place. The structure owns it, so a caller's pointer may end with that rebuild.
    if (!mStructures || mStructures->getSource() != objects)
        mStructures = new tStructuresView(objects);
    return mStructures.get();
}

void cAnatomicalStructure::setEnabled(const bool& enabled, const bool& recursive)
{
    mEnabled = enabled;
    if (!recursive)
        return;
    tStructures* children = getAnatomicalStructures();
    if (children == nullptr)
        return;
    // Disabling a structure with child A, which itself has child B, reaches A and then B through
    // A's own call. Null entries of the view are passed over.
    for (int i = 0; i < children->size(); ++i)
        if (cAnatomicalStructure* child = children->get(i))
            child->setEnabled(enabled, true);
}

void cAnatomicalStructure::setDefaultEnabled(const bool& enabled)
{
    defaultEnabled().store(enabled);
}

bool cAnatomicalStructure::getDefaultEnabled()
{
    return defaultEnabled().load();
}

zebCore::cObject* cAnatomicalStructure::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ID_PROPERTY)
        return getId();
    if (property == LATERALITY_PROPERTY)
        return getLaterality();
    if (property == PARENT_ANATOMICAL_STRUCTURE_PROPERTY)
        return getParentAnatomicalStructure();
    return cAnatomicalObject::getPropertyValue(property);
}

bool cAnatomicalStructure::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ID_PROPERTY)
        return setId(dynamic_cast<zebCore::cNumber<int>*>(value));
    if (property == LATERALITY_PROPERTY)
        return setLaterality(dynamic_cast<zebCore::cString*>(value));
    // A value of another type becomes null in the cast and so clears the parent link.
    if (property == PARENT_ANATOMICAL_STRUCTURE_PROPERTY)
        return setParentAnatomicalStructure(dynamic_cast<cAnatomicalStructure*>(value));
    return cAnatomicalObject::setPropertyValue(property, value);
}

} // namespace zebSomadex

// The bases named here are what kindOf() goes by, so the list has to match the class's real
// inheritance.
ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructure, ZEB_FACTORY(zebSomadex::cAnatomicalStructure),
                 zebSomadex::cAnatomicalObject, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructure, ID_PROPERTY, "id", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructure, LATERALITY_PROPERTY, "laterality", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalStructure, PARENT_ANATOMICAL_STRUCTURE_PROPERTY,
                    "parent anatomical structure", zebSomadex::cAnatomicalStructure, nullptr, nullptr)

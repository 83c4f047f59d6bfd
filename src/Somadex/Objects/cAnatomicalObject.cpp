#include "Somadex/Objects/cAnatomicalObject.h"

#include "Core/Collections/cCollectionEventType.h"

namespace zebSomadex {

cAnatomicalObject::cAnatomicalObject(zebCore::cNumber<int>* termId)
    : mAnatomicalTermId(termId)
    , mUseExtendedName(new zebCore::cBoolean(true))
{
}

cAnatomicalObject::~cAnatomicalObject() = default;

zebCore::cStringBase cAnatomicalObject::toString() const
{
    return getDisplayName(mUseExtendedName && mUseExtendedName->get());
}

bool cAnatomicalObject::setAnatomicalTermId(zebCore::cNumber<int>* termId)
{
    return setObjectProperty(this, ANATOMICAL_TERM_ID_PROPERTY, mAnatomicalTermId, termId);
}

bool cAnatomicalObject::setAnatomicalTermDatabase(cAnatomicalTermDatabase* database)
{
    setObjectProperty(this, ANATOMICAL_TERM_DATABASE_PROPERTY, mAnatomicalTermDatabase, database);
    if (tObjects* children = getAnatomicalObjects()) {
        cAnatomicalTermDatabase* held = mAnatomicalTermDatabase.get();
        for (int i = 0; i < children->size(); ++i)
            if (cAnatomicalObject* child = children->get(i))
                child->setAnatomicalTermDatabase(held);
    }
    return true;
}

void cAnatomicalObject::listChanging(tListEvent* event)
{
    tObjects* children = getAnatomicalObjects();
    if (children != nullptr &&
        isOfType(event, zebCore::cCollectionEventType::REMOVE.get(), zebCore::cCollectionEventType::CHANGE.get()))
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            if (cAnatomicalObject* child = children->get(i))
                child->setAnatomicalTermDatabase(nullptr);
    cAnatomicalObjectContainer::listChanging(event);
}

void cAnatomicalObject::listChanged(tListEvent* event)
{
    tObjects* children = getAnatomicalObjects();
    if (children != nullptr &&
        isOfType(event, zebCore::cCollectionEventType::ADD.get(), zebCore::cCollectionEventType::CHANGE.get())) {
        cAnatomicalTermDatabase* database = getAnatomicalTermDatabase();
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            if (cAnatomicalObject* child = children->get(i))
                child->setAnatomicalTermDatabase(database);
    }
    cAnatomicalObjectContainer::listChanged(event);
}

bool cAnatomicalObject::setParentContainer(cAnatomicalObjectContainer* container)
{
    mParentContainer = container;
    return true;
}

cAnatomicalTerm* cAnatomicalObject::getAnatomicalTerm() const
{
    const zebCore::cNumber<int>* termId = getAnatomicalTermId();
    const cAnatomicalTermDatabase* database = getAnatomicalTermDatabase();
    if (termId == nullptr || database == nullptr)
        return nullptr;
    return database->getAnatomicalTerm(termId->get());
}

zebCore::cString cAnatomicalObject::getName() const
{
    const cAnatomicalTerm* term = getAnatomicalTerm();
    return term != nullptr && term->getName() != nullptr ? zebCore::cString(*term->getName()) : zebCore::cString();
}

zebCore::cString cAnatomicalObject::getExtendedName() const
{
    const cAnatomicalTerm* term = getAnatomicalTerm();
    return term != nullptr && term->getExtendedName() != nullptr ? zebCore::cString(*term->getExtendedName())
                                                                   : zebCore::cString();
}

bool cAnatomicalObject::setUseExtendedName(zebCore::cBoolean* useExtendedName)
{
    if (useExtendedName == nullptr)
        return false;
    mUseExtendedName = useExtendedName;
    return true;
}

zebCore::cString cAnatomicalObject::getDisplayName(const bool& useExtendedName) const
{
    if (useExtendedName) {
        zebCore::cString extended = getExtendedName();
        if (!extended.isEmpty())
            return extended;
    }
    zebCore::cString name = getName();
    if (!name.isEmpty())
        return name;
    return zebCore::cString(cObject::toString());
}

zebCore::cObject* cAnatomicalObject::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ANATOMICAL_TERM_ID_PROPERTY)
        return getAnatomicalTermId();
    if (property == ANATOMICAL_TERM_DATABASE_PROPERTY)
        return getAnatomicalTermDatabase();
    return cAnatomicalObjectContainer::getPropertyValue(property);
}

bool cAnatomicalObject::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ANATOMICAL_TERM_ID_PROPERTY)
        return setAnatomicalTermId(dynamic_cast<zebCore::cNumber<int>*>(value));
    if (property == ANATOMICAL_TERM_DATABASE_PROPERTY)
        return setAnatomicalTermDatabase(dynamic_cast<cAnatomicalTermDatabase*>(value));
    return cAnatomicalObjectContainer::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalObject, ZEB_FACTORY(zebSomadex::cAnatomicalObject),
                 zebSomadex::cAnatomicalObjectContainer)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObject, ANATOMICAL_TERM_ID_PROPERTY, "anatomical term id",
                    zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObject, ANATOMICAL_TERM_DATABASE_PROPERTY, "anatomical term database",
                    zebSomadex::cAnatomicalTermDatabase, nullptr, nullptr)

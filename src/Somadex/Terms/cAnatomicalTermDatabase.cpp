/*
 * Holds a list of terms and a hash map from identifier to term, and answers lookups from the map
 * alone. Installing a list subscribes to its events and fills the map. From then on listChanging
 * takes old entries out before the list is altered and listChanged files the new ones afterwards.
 * Identifiers are read at the moment of filing and a term announces no changes, so a term needs
 * its id before it joins the list.
 */
#include "Somadex/Terms/cAnatomicalTermDatabase.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEventProducer.h"

namespace zebSomadex {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;
using tTermList = zebCore::cList<cAnatomicalTerm*>;

// The initial list has no listener, so terms added to it are not found by identifier until a list
// is installed. Passing this same list to setAnatomicalTerms is enough.
cAnatomicalTermDatabase::cAnatomicalTermDatabase()
    : mLanguage(zebCore::cLanguage::ENGLISH.get())
    , mAnatomicalTerms(new zebCore::cArrayList<cAnatomicalTerm*>(0))
    , mTermMap(new zebCore::cHashMap<int, cAnatomicalTerm*>(100, 0.75f))
{
}

// Members go in reverse order: the map first, the name last.
cAnatomicalTermDatabase::~cAnatomicalTermDatabase() = default;

zebCore::cStringBase cAnatomicalTermDatabase::toString() const
{
    // The name is null until one is set, hence the check.
    const zebCore::cString* name = getName();
    return name != nullptr ? zebCore::cStringBase(*name) : zebCore::cStringBase();
}

// Runs before the list is altered, while the indices still lead to the terms that are about to go.
// Additions are ignored here, as there is nothing to take out yet.
void cAnatomicalTermDatabase::listChanging(zebCore::cListEvent<cAnatomicalTerm*>* event)
{
    const zebCore::cCollectionEventType* type = event != nullptr ? event->getType() : nullptr;
    if (mAnatomicalTerms.get() == nullptr ||
        (type != zebCore::cCollectionEventType::REMOVE.get() && type != zebCore::cCollectionEventType::CHANGE.get()))
        return;
    // Both ends of the range are included: from 2 to 4 handles three terms.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        cAnatomicalTerm* term = mAnatomicalTerms->get(i);
        if (term != nullptr && term->getId() != nullptr)
            mTermMap->remove(term->getId()->get());
    }
}

// Runs after the list is altered, so the same indices now lead to the new terms. A replacement
// passes through both methods: if id 9 takes the place of id 7, listChanging removes key 7 and
// this method files key 9.
void cAnatomicalTermDatabase::listChanged(zebCore::cListEvent<cAnatomicalTerm*>* event)
{
    const zebCore::cCollectionEventType* type = event != nullptr ? event->getType() : nullptr;
    if (mAnatomicalTerms.get() == nullptr ||
        (type != zebCore::cCollectionEventType::ADD.get() && type != zebCore::cCollectionEventType::CHANGE.get()))
        return;
    // Goes upwards, so if two terms in the range share an id, the later one is the one that stays
    // filed.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        cAnatomicalTerm* term = mAnatomicalTerms->get(i);
        if (term != nullptr && term->getId() != nullptr)
            mTermMap->put(term->getId()->get(), term);
    }
}

zebCore::cString* cAnatomicalTermDatabase::getName() const
{
    return mName.get();
}

bool cAnatomicalTermDatabase::setName(zebCore::cString* name)
{
    // Null is refused, so a name can be replaced but not cleared again.
    return tSetter::setNonNullObjectProperty(this, NAME_PROPERTY, mName, name);
}

zebCore::cString* cAnatomicalTermDatabase::getIdentifier() const
{
    return mIdentifier.get();
}

bool cAnatomicalTermDatabase::setIdentifier(zebCore::cString* identifier)
{
    // Unlike the name, the identifier may be set back to null.
    return tSetter::setObjectProperty(this, IDENTIFIER_PROPERTY, mIdentifier, identifier);
}

const zebCore::cLanguage* cAnatomicalTermDatabase::getLanguage() const
{
    return mLanguage.get();
}

bool cAnatomicalTermDatabase::setLanguage(const zebCore::cLanguage* language)
{
    // Together with the English default from the constructor, this keeps getLanguage from
    // returning null.
    if (language == nullptr)
        return false;
    mLanguage = language;
    return true;
}

zebCore::cString* cAnatomicalTermDatabase::getLeft() const
{
    return mLeft.get();
}

bool cAnatomicalTermDatabase::setLeft(zebCore::cString* left)
{
    // Plain assignment: null is accepted and clears the word, and the result is true in every
    // case. The word for right works the same way.
    mLeft = left;
    return true;
}

zebCore::cString* cAnatomicalTermDatabase::getRight() const
{
    return mRight.get();
}

bool cAnatomicalTermDatabase::setRight(zebCore::cString* right)
{
    mRight = right;
    return true;
}

tTermList* cAnatomicalTermDatabase::getAnatomicalTerms() const
{
    return mAnatomicalTerms.get();
}

bool cAnatomicalTermDatabase::setAnatomicalTerms(tTermList* terms)
{
    // Remembered before the setter replaces it, because the listener still has to be taken off the
    // old list.
    const zebTypes::tPointer<tTermList> old(mAnatomicalTerms.get());
    tSetter::setObjectProperty(this, ANATOMICAL_TERMS_PROPERTY, mAnatomicalTerms, terms);
    // Removal comes before adding. If the same list is installed again, the reverse order would
    // add the listener and then take it off, and the map would stop following the list.
    if (old.get() != nullptr)
        old->removeListEventListener(this);
    if (mAnatomicalTerms.get() != nullptr)
        mAnatomicalTerms->addListEventListener(this);
    // Terms already in the list raise no event on installation, so they are filed here.
    rebuildTermMap();
    return true;
}

cAnatomicalTerm* cAnatomicalTermDatabase::getAnatomicalTerm(const int& identifier) const
{
    return mTermMap->get(identifier);
}

void cAnatomicalTermDatabase::rebuildTermMap()
{
    // Cleared before the null test, so that removing the list also empties the map.
    mTermMap->clear();
    if (mAnatomicalTerms.get() == nullptr)
        return;
    // Terms without an id carry no identifier: like null elements, they are never filed.
    for (auto it = mAnatomicalTerms->begin(); it.isValid(); it.next()) {
        cAnatomicalTerm* term = it.current();
        if (term != nullptr && term->getId() != nullptr)
            mTermMap->put(term->getId()->get(), term);
    }
}

zebCore::cObject* cAnatomicalTermDatabase::getPropertyValue(const zebCore::cProperty* property)
{
    // The language has no property key, so it can be reached only through its own getter and
    // setter.
    if (property == nullptr)
        return zebCore::cObject::getPropertyValue(property);
    if (property == NAME_PROPERTY)
        return getName();
    if (property == IDENTIFIER_PROPERTY)
        return getIdentifier();
    if (property == ANATOMICAL_TERMS_PROPERTY)
        return getAnatomicalTerms();
    if (property == LEFT_PROPERTY)
        return getLeft();
    if (property == RIGHT_PROPERTY)
        return getRight();
    return zebCore::cObject::getPropertyValue(property);
}

bool cAnatomicalTermDatabase::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == nullptr)
        return zebCore::cObject::setPropertyValue(property, value);
    if (property == NAME_PROPERTY)
        return setName(castElement<zebCore::cString*>(value));
    if (property == IDENTIFIER_PROPERTY)
        return setIdentifier(castElement<zebCore::cString*>(value));
    // Uses the full setter, so a list installed by property key is followed and filed as well.
    if (property == ANATOMICAL_TERMS_PROPERTY)
        return setAnatomicalTerms(castElement<tTermList*>(value));
    if (property == LEFT_PROPERTY)
        return setLeft(castElement<zebCore::cString*>(value));
    if (property == RIGHT_PROPERTY)
        return setRight(castElement<zebCore::cString*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalTermDatabase, ZEB_FACTORY(zebSomadex::cAnatomicalTermDatabase),
                 zebCore::cObject, zebCore::cListEventListener<zebSomadex::cAnatomicalTerm*>)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermDatabase, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermDatabase, IDENTIFIER_PROPERTY, "identifier", zebCore::cString,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermDatabase, ANATOMICAL_TERMS_PROPERTY, "anatomical terms",
                    zebCore::cList<zebSomadex::cAnatomicalTerm*>,
                    &typeid(zebCore::cArrayList<zebSomadex::cAnatomicalTerm*>), nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermDatabase, LEFT_PROPERTY, "left", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermDatabase, RIGHT_PROPERTY, "right", zebCore::cString, nullptr, nullptr)

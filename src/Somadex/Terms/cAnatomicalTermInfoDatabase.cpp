/*
 * Keeps a list of infos with a name, an identifier and a language, and finds an info by walking
 * that list. Changes go through static helpers of cEventProducer, whether they come from a typed
 * setter or from a generic property call. The language points to a const object and so has its own
 * pair of generic calls, beside the pair for the other three properties.
 */
#include "Somadex/Terms/cAnatomicalTermInfoDatabase.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebSomadex {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;
using tInfoList = zebCore::cList<cAnatomicalTermInfo*>;

// The language must be set here, because setLanguage refuses null and the getter relies on there
// being one. The name and identifier stay null until set.
cAnatomicalTermInfoDatabase::cAnatomicalTermInfoDatabase()
    : mLanguage(zebCore::cLanguage::ENGLISH.get())
    , mAnatomicalTermInfos(new zebCore::cArrayList<cAnatomicalTermInfo*>(0))
{
}

cAnatomicalTermInfoDatabase::~cAnatomicalTermInfoDatabase() = default;

bool cAnatomicalTermInfoDatabase::setName(zebCore::cString* name)
{
    return tSetter::setObjectProperty(this, NAME_PROPERTY, mName, name);
}

bool cAnatomicalTermInfoDatabase::setIdentifier(zebCore::cString* identifier)
{
    return tSetter::setObjectProperty(this, IDENTIFIER_PROPERTY, mIdentifier, identifier);
}

// Uses the non-null helper, unlike the other setters, so that the language is never lost once
// constructed.
bool cAnatomicalTermInfoDatabase::setLanguage(const zebCore::cLanguage* language)
{
    return tSetter::setNonNullObjectProperty(this, LANGUAGE_PROPERTY, mLanguage, language);
}

bool cAnatomicalTermInfoDatabase::setAnatomicalTermInfos(tInfoList* infos)
{
    return tSetter::setObjectProperty(this, ANATOMICAL_TERM_INFOS_PROPERTY, mAnatomicalTermInfos, infos);
}

// Walks the list from the front at each call, so the cost grows with its length. With infos of ids
// 7, 3 and 7, asking for 7 returns the first entry at once; asking for 5 visits all three and
// returns null.
cAnatomicalTermInfo* cAnatomicalTermInfoDatabase::getAnatomicalTermInfo(const int& identifier) const
{
    // The list can be replaced through its setter, so a null list is treated like an empty one.
    if (mAnatomicalTermInfos.get() == nullptr)
        return nullptr;
    for (auto it = mAnatomicalTermInfos->begin(); it.isValid(); it.next()) {
        cAnatomicalTermInfo* info = it.current();
        // The order of the tests matters: the entry and its id may each be null and must be
        // checked before the number is read.
        if (info != nullptr && info->getId() != nullptr && info->getId()->get() == identifier)
            return info;
    }
    return nullptr;
}

zebCore::cObject* cAnatomicalTermInfoDatabase::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == NAME_PROPERTY)
        return mName.get();
    if (property != nullptr && property == IDENTIFIER_PROPERTY)
        return mIdentifier.get();
    // Hands out the held list itself, so entries added through it are found by the next search.
    if (property != nullptr && property == ANATOMICAL_TERM_INFOS_PROPERTY)
        return mAnatomicalTermInfos.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cAnatomicalTermInfoDatabase::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == NAME_PROPERTY)
        return setName(castElement<zebCore::cString*>(value));
    if (property != nullptr && property == IDENTIFIER_PROPERTY)
        return setIdentifier(castElement<zebCore::cString*>(value));
    if (property != nullptr && property == ANATOMICAL_TERM_INFOS_PROPERTY)
        return setAnatomicalTermInfos(castElement<tInfoList*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

const zebCore::cObject* cAnatomicalTermInfoDatabase::getConstPropertyValue(const zebCore::cProperty* property) const
{
    // A const object cannot be returned as the plain pointer of getPropertyValue, so the language
    // is answered only here.
    if (property != nullptr && property == LANGUAGE_PROPERTY)
        return mLanguage.get();
    return zebCore::cObject::getConstPropertyValue(property);
}

bool cAnatomicalTermInfoDatabase::setConstPropertyValue(const zebCore::cProperty* property,
                                                        const zebCore::cObject* value)
{
    // Goes through setLanguage, so null is refused on this route too.
    if (property != nullptr && property == LANGUAGE_PROPERTY)
        return setLanguage(castElement<const zebCore::cLanguage*>(value));
    return zebCore::cObject::setConstPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalTermInfoDatabase, ZEB_FACTORY(zebSomadex::cAnatomicalTermInfoDatabase),
                 zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfoDatabase, NAME_PROPERTY, "name", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfoDatabase, IDENTIFIER_PROPERTY, "identifier", zebCore::cString,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfoDatabase, LANGUAGE_PROPERTY, "language", zebCore::cLanguage,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermInfoDatabase, ANATOMICAL_TERM_INFOS_PROPERTY,
                    "anatomical term infos", zebCore::cList<zebSomadex::cAnatomicalTermInfo*>,
                    &typeid(zebCore::cArrayList<zebSomadex::cAnatomicalTermInfo*>), nullptr)

/*
 * Passes calls on to the target database, which is looked up anew on each call, so a replaced
 * target takes effect at once. Without a target, getters give null and setters give false. The
 * list and map inherited from the base class play no part in these calls, while the language is
 * not forwarded and comes from the base class.
 */
#include "Somadex/Terms/cAnatomicalTermDatabaseProxy.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebSomadex {

using tTermList = zebCore::cList<cAnatomicalTerm*>;

cAnatomicalTermDatabaseProxy::cAnatomicalTermDatabaseProxy() = default;

cAnatomicalTermDatabaseProxy::~cAnatomicalTermDatabaseProxy()
{
    mAnatomicalTermDatabase = nullptr;
}

bool cAnatomicalTermDatabaseProxy::setAnatomicalTermDatabase(cAnatomicalTermDatabase* database)
{
    // A chain of targets that came back here would forward every call for ever.
    for (cAnatomicalTermDatabase* target = database; target != nullptr;) {
        // Catches the proxy itself on the first round and longer loops later. If A targets B and B
        // is then given A, the walk goes from A to B, meets this object and returns false, leaving
        // the old target in place.
        if (target == this)
            return false;
        // A database that is not a proxy ends the chain. The walk itself comes to an end because
        // each link was checked here when it was set.
        auto* proxy = dynamic_cast<cAnatomicalTermDatabaseProxy*>(target);
        target = proxy != nullptr ? proxy->getAnatomicalTermDatabase() : nullptr;
    }
    return zebCore::cEventProducer::setObjectProperty(this, ANATOMICAL_TERM_DATABASE_PROPERTY,
                                                      mAnatomicalTermDatabase, database);
}

zebCore::cStringBase cAnatomicalTermDatabaseProxy::toString() const
{
    if (mAnatomicalTermDatabase.get() != nullptr)
        return mAnatomicalTermDatabase->toString();
    // The base version asks the virtual getName, which gives null here without a target, so the
    // text is empty.
    return cAnatomicalTermDatabase::toString();
}

zebCore::cString* cAnatomicalTermDatabaseProxy::getName() const
{
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->getName() : nullptr;
}

bool cAnatomicalTermDatabaseProxy::setName(zebCore::cString* name)
{
    // False therefore means either that there is no target or that the target refused the name.
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->setName(name) : false;
}

zebCore::cString* cAnatomicalTermDatabaseProxy::getIdentifier() const
{
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->getIdentifier() : nullptr;
}

bool cAnatomicalTermDatabaseProxy::setIdentifier(zebCore::cString* identifier)
{
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->setIdentifier(identifier) : false;
}

zebCore::cString* cAnatomicalTermDatabaseProxy::getLeft() const
{
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->getLeft() : nullptr;
}

bool cAnatomicalTermDatabaseProxy::setLeft(zebCore::cString* left)
{
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->setLeft(left) : false;
}

zebCore::cString* cAnatomicalTermDatabaseProxy::getRight() const
{
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->getRight() : nullptr;
}

bool cAnatomicalTermDatabaseProxy::setRight(zebCore::cString* right)
{
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->setRight(right) : false;
}

tTermList* cAnatomicalTermDatabaseProxy::getAnatomicalTerms() const
{
    // This is the target's own list, so changing it changes the target.
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->getAnatomicalTerms() : nullptr;
}

bool cAnatomicalTermDatabaseProxy::setAnatomicalTerms(tTermList* terms)
{
    // The target subscribes to the list and files the terms; the proxy never listens to it.
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->setAnatomicalTerms(terms) : false;
}

cAnatomicalTerm* cAnatomicalTermDatabaseProxy::getAnatomicalTerm(const int& identifier) const
{
    // Answered from the target's map, or by the next proxy in a chain.
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->getAnatomicalTerm(identifier) : nullptr;
}

zebCore::cObject* cAnatomicalTermDatabaseProxy::getPropertyValue(const zebCore::cProperty* property)
{
    // The proxy's own key is answered here, even without a target. In a chain, the outermost proxy
    // answers it, so inner targets are not reached this way.
    if (property != nullptr && property == ANATOMICAL_TERM_DATABASE_PROPERTY)
        return mAnatomicalTermDatabase.get();
    // Other keys, null included, go to the target. Without one the result is null and the base
    // class is not asked.
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->getPropertyValue(property) : nullptr;
}

bool cAnatomicalTermDatabaseProxy::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // Goes through the setter, so the loop check applies here too.
    if (property != nullptr && property == ANATOMICAL_TERM_DATABASE_PROPERTY)
        return setAnatomicalTermDatabase(
            zebCore::collectionDetail::castElement<cAnatomicalTermDatabase*>(value));
    return mAnatomicalTermDatabase ? mAnatomicalTermDatabase->setPropertyValue(property, value) : false;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalTermDatabaseProxy, ZEB_FACTORY(zebSomadex::cAnatomicalTermDatabaseProxy),
                 zebSomadex::cAnatomicalTermDatabase)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalTermDatabaseProxy, ANATOMICAL_TERM_DATABASE_PROPERTY,
                    "anatomical term database", zebSomadex::cAnatomicalTermDatabase, nullptr, nullptr)

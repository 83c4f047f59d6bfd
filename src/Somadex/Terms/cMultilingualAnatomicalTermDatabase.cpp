/*
 * Joins two term databases by term id into one list, which it holds as a term database of its own.
 * Each way of setting a source ends in join, which rebuilds the whole list as soon as both sources
 * are present. The list is a snapshot: terms added to a source later appear only after the next
 * join. Only the terms are joined; the name, identifier and language of the sources are not
 * carried over.
 */
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"

#include <map>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"
#include "Somadex/Terms/cMultilingualAnatomicalTerm.h"

namespace zebSomadex {

using tSetter = zebCore::cEventProducer;

cMultilingualAnatomicalTermDatabase::cMultilingualAnatomicalTermDatabase() = default;

cMultilingualAnatomicalTermDatabase::cMultilingualAnatomicalTermDatabase(cAnatomicalTermDatabase* database1,
                                                                         cAnatomicalTermDatabase* database2)
    : mAnatomicalTermDatabase1(database1)
    , mAnatomicalTermDatabase2(database2)
{
    // Both pointers are already stored by the initialisers, so a single join sees both.
    join();
}

cMultilingualAnatomicalTermDatabase::~cMultilingualAnatomicalTermDatabase()
{
    mAnatomicalTermDatabase2 = nullptr;
    mAnatomicalTermDatabase1 = nullptr;
}

bool cMultilingualAnatomicalTermDatabase::setAnatomicalTermDatabase1(cAnatomicalTermDatabase* database)
{
    tSetter::setObjectProperty(this, ANATOMICAL_TERM_DATABASE_1, mAnatomicalTermDatabase1, database);
    // Runs even when the same database is set again, which brings the list up to date with its
    // source.
    join();
    return true;
}

bool cMultilingualAnatomicalTermDatabase::setAnatomicalTermDatabase2(cAnatomicalTermDatabase* database)
{
    tSetter::setObjectProperty(this, ANATOMICAL_TERM_DATABASE_2, mAnatomicalTermDatabase2, database);
    join();
    return true;
}

void cMultilingualAnatomicalTermDatabase::join()
{
    cAnatomicalTermDatabase* database1 = mAnatomicalTermDatabase1.get();
    cAnatomicalTermDatabase* database2 = mAnatomicalTermDatabase2.get();
    // With one source missing the current list stays as it is, so the sources can be set one after
    // the other in either order.
    if (database1 == nullptr || database2 == nullptr)
        return;
    // The localised file read a second time (no English copy) is no English fallback.
    const bool sameLanguage = database2 == database1 ||
                              (database2->getLanguage() == database1->getLanguage() &&
                               database1->getLanguage() != zebCore::cLanguage::ENGLISH.get());

    // Terms without an id cannot be joined by id: they are left out.
    std::map<int, zebTypes::tPointer<cMultilingualAnatomicalTerm>> joined;
    // Database 1 goes first because its terms become term 1. If an id occurs twice in it, the
    // later term replaces the earlier one.
    if (zebCore::cList<cAnatomicalTerm*>* terms = database1->getAnatomicalTerms())
        for (auto it = terms->begin(); it.isValid(); it.next()) {
            cAnatomicalTerm* term = it.current();
            if (term != nullptr && term->getId() != nullptr)
                joined[term->getId()->get()] = new cMultilingualAnatomicalTerm(term);
        }
    // Skipping the second source here keeps a term from being paired with itself and shown twice,
    // as in "Herz - Herz". Two separate English databases are still joined.
    zebCore::cList<cAnatomicalTerm*>* english = sameLanguage ? nullptr : database2->getAnatomicalTerms();
    if (english != nullptr)
        for (auto it = english->begin(); it.isValid(); it.next()) {
            cAnatomicalTerm* term = it.current();
            if (term == nullptr || term->getId() == nullptr)
                continue;
            // Looking up an unknown id inserts a null entry, which shows that database 1 lacks the
            // id; the reference lets the new term be stored in place. With ids 2 and 5 in database
            // 1 and 5 and 9 in database 2, term 2 stays alone, 5 gets both, and 9 has the English
            // term as its term 1.
            zebTypes::tPointer<cMultilingualAnatomicalTerm>& entry = joined[term->getId()->get()];
            if (entry.get() != nullptr)
                entry->setAnatomicalTerm2(term);
            else
                entry = new cMultilingualAnatomicalTerm(term);
        }

    // The map runs through its keys in rising order, so the list is sorted by id, whatever the
    // order in the sources. A new list is filled first and then set as a whole, so the former list
    // is not altered.
    auto* list = new zebCore::cArrayList<cAnatomicalTerm*>(0);
    for (const auto& [id, term] : joined)
        list->add(term.get());
    setAnatomicalTerms(list);
}

zebCore::cObject* cMultilingualAnatomicalTermDatabase::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == ANATOMICAL_TERM_DATABASE_1)
        return mAnatomicalTermDatabase1.get();
    if (property != nullptr && property == ANATOMICAL_TERM_DATABASE_2)
        return mAnatomicalTermDatabase2.get();
    return cAnatomicalTermDatabase::getPropertyValue(property);
}

bool cMultilingualAnatomicalTermDatabase::setPropertyValue(const zebCore::cProperty* property,
                                                           zebCore::cObject* value)
{
    using zebCore::collectionDetail::castElement;
    // Goes through the setter so that a generic change rebuilds the list as well.
    if (property != nullptr && property == ANATOMICAL_TERM_DATABASE_1)
        return setAnatomicalTermDatabase1(castElement<cAnatomicalTermDatabase*>(value));
    if (property != nullptr && property == ANATOMICAL_TERM_DATABASE_2)
        return setAnatomicalTermDatabase2(castElement<cAnatomicalTermDatabase*>(value));
    return cAnatomicalTermDatabase::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cMultilingualAnatomicalTermDatabase,
                 ZEB_FACTORY(zebSomadex::cMultilingualAnatomicalTermDatabase), zebSomadex::cAnatomicalTermDatabase)
ZEB_DEFINE_PROPERTY(zebSomadex::cMultilingualAnatomicalTermDatabase, ANATOMICAL_TERM_DATABASE_1,
                    "anatomical term database 1", zebSomadex::cAnatomicalTermDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cMultilingualAnatomicalTermDatabase, ANATOMICAL_TERM_DATABASE_2,
                    "anatomical term database 2", zebSomadex::cAnatomicalTermDatabase, nullptr, nullptr)

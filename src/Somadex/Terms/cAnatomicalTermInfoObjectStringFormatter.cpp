/*
 * Follows a chain from the object to its structure, to the structure's term id, to the matching
 * info and to its text, and stops with an empty string at the first missing link. The database is
 * read at each call, so a replaced or edited one takes effect with the next format.
 */
#include "Somadex/Terms/cAnatomicalTermInfoObjectStringFormatter.h"

#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"
#include "Somadex/Objects/cAnatomicalObjectContainer.h"
#include "Somadex/Objects/cAnatomicalStructure.h"

namespace zebSomadex {

cAnatomicalTermInfoObjectStringFormatter::cAnatomicalTermInfoObjectStringFormatter() = default;

cAnatomicalTermInfoObjectStringFormatter::cAnatomicalTermInfoObjectStringFormatter(
    cAnatomicalTermInfoDatabase* database)
    : mAnatomicalTermInfoDatabase(database)
{
}

cAnatomicalTermInfoObjectStringFormatter::~cAnatomicalTermInfoObjectStringFormatter() = default;

bool cAnatomicalTermInfoObjectStringFormatter::setAnatomicalTermInfoDatabase(cAnatomicalTermInfoDatabase* database)
{
    if (database != mAnatomicalTermInfoDatabase.get())
        mAnatomicalTermInfoDatabase = database;
    return true;
}

zebCore::cString cAnatomicalTermInfoObjectStringFormatter::format(const zebCore::cObject* object) const
{
    if (object == nullptr || !mAnatomicalTermInfoDatabase)
        return zebCore::cString();
    const auto* side = kindOf<cAnatomicalStructureIdentifiableObject>(object);
    // Each step passes a null on to the next, so one test of the term covers the class, the
    // structure and the id.
    cAnatomicalStructure* structure = side != nullptr ? side->getAnatomicalStructure() : nullptr;
    zebCore::cNumber<int>* term = structure != nullptr ? structure->getAnatomicalTermId() : nullptr;
    if (term == nullptr)
        return zebCore::cString();
    cAnatomicalTermInfo* info = mAnatomicalTermInfoDatabase->getAnatomicalTermInfo(term->get());
    // Only the first matching info counts: if it has no text, a later info with the same id is not
    // tried.
    if (info == nullptr || info->getInfo() == nullptr)
        return zebCore::cString();
    return zebCore::cString(*info->getInfo());
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalTermInfoObjectStringFormatter,
                 ZEB_FACTORY(zebSomadex::cAnatomicalTermInfoObjectStringFormatter), zebCore::cStringFormatter)

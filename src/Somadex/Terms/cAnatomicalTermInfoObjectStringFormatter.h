#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "Somadex/Terms/cAnatomicalTermInfoDatabase.h"

namespace zebSomadex {

// The explanatory text a term-information database holds for the anatomical term of an
// identifiable object's structure: both sides of a structure, and every structure sharing a
// term, get the same text. Every missing piece (object, database, class, structure, term,
// info, text) gives the empty text. Nothing is cached: each call searches the database anew.
class cAnatomicalTermInfoObjectStringFormatter : public zebCore::cStringFormatter
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalTermInfoObjectStringFormatter)

    cAnatomicalTermInfoObjectStringFormatter();
    explicit cAnatomicalTermInfoObjectStringFormatter(cAnatomicalTermInfoDatabase* database);
    ~cAnatomicalTermInfoObjectStringFormatter() override;

    cAnatomicalTermInfoDatabase* getAnatomicalTermInfoDatabase() const { return mAnatomicalTermInfoDatabase.get(); }
    // Null accepted; always true; tells no one.
    bool setAnatomicalTermInfoDatabase(cAnatomicalTermInfoDatabase* database);

    zebCore::cString format(const zebCore::cObject* object) const override;

private:
    zebTypes::tPointer<cAnatomicalTermInfoDatabase> mAnatomicalTermInfoDatabase;
};

} // namespace zebSomadex

#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"

namespace zebSomadex {

class cAnatomicalStructureDatabase;

// The process-wide registry of structure databases: every structure database enters it when
// it is made and stays until the end of the run, so that other databases can name it by its
// identifier instead of containing it.
class cAnatomicalStructureDatabaseStore : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureDatabaseStore)

    // Called by the structure database's constructor.
    static void addAnatomicalStructureDatabase(cAnatomicalStructureDatabase* database);
    // The first database added whose identifier, read now, equals the text exactly (case
    // matters); null when none does, and for a null text.
    static cAnatomicalStructureDatabase* getAnatomicalStructureDatabase(const zebCore::cString* identifier);

private:
    cAnatomicalStructureDatabaseStore() = default;
};

} // namespace zebSomadex

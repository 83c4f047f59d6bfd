#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "UI/Component/cPanel.h"

namespace Pelorin {

// One object database's hierarchy panel (regions, systems or tissues). Its tree and commands
// come with the identification's own work; until then it holds the database it shows.
class cAnatomicalObjectDatabaseView : public zebUI::cPanel
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectDatabaseView)

    cAnatomicalObjectDatabaseView();
    ~cAnatomicalObjectDatabaseView() override;

    zebSomadex::cAnatomicalObjectDatabase* getAnatomicalObjectDatabase() const { return mDatabase.get(); }
    // True; null shows none.
    bool setAnatomicalObjectDatabase(zebSomadex::cAnatomicalObjectDatabase* database);

private:
    zebTypes::tPointer<zebSomadex::cAnatomicalObjectDatabase> mDatabase;
};

} // namespace Pelorin

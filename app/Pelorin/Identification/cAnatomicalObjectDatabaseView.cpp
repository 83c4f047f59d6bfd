#include "Pelorin/Identification/cAnatomicalObjectDatabaseView.h"

namespace Pelorin {

cAnatomicalObjectDatabaseView::cAnatomicalObjectDatabaseView() = default;

cAnatomicalObjectDatabaseView::~cAnatomicalObjectDatabaseView() = default;

bool cAnatomicalObjectDatabaseView::setAnatomicalObjectDatabase(zebSomadex::cAnatomicalObjectDatabase* database)
{
    mDatabase = database;
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cAnatomicalObjectDatabaseView, ZEB_FACTORY(Pelorin::cAnatomicalObjectDatabaseView),
                 zebUI::cPanel)

#include "Pelorin/Areas/cControlArea.h"

#include "Pelorin/Identification/cAnatomicalObjectDatabaseView.h"
#include "Pelorin/Identification/cIndexView.h"
#include "UI/Layout/cBorderLayoutManager.h"

namespace Pelorin {

cControlArea::cControlArea()
    : mIndexView(new cIndexView())
    , mObjectDatabaseViews(new tObjectDatabaseViews(0))
{
    setLayoutManager(new zebUI::cBorderLayoutManager(0));
    mIndexView->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    getComponents()->add(mIndexView.get());
}

cControlArea::~cControlArea() = default;

void cControlArea::showLessonView()
{
    // The tabbed pane and its lesson view plug in here.
}

cIndexView* cControlArea::getIndexView() const
{
    return static_cast<cIndexView*>(mIndexView.get());
}

cAnatomicalObjectDatabaseView* cControlArea::getShownObjectDatabaseView() const
{
    for (int i = 0; i < mObjectDatabaseViews->size(); ++i)
        if (cAnatomicalObjectDatabaseView* view = mObjectDatabaseViews->get(i))
            if (view->getEffectiveVisible()->get())
                return view;
    return nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cControlArea, ZEB_NO_FACTORY, zebUI::cPanel)

#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cPanel.h"

namespace Pelorin {

class cAnatomicalObjectDatabaseView;
class cIndexView;

// The control area of the main window: the side panel with the structure lists and the lesson
// view. Its tabbed pane, object database views and lesson view come with the control area's own
// work; until then it shows the index view alone.
class cControlArea : public zebUI::cPanel
{
public:
    ZEB_DECLARE_CLASS(cControlArea)

    using tObjectDatabaseViews = zebCore::cArrayList<cAnatomicalObjectDatabaseView*>;

    cControlArea();
    ~cControlArea() override;

    // Brings the lesson view's tab to the front when the area has its tabbed pane and lesson
    // view; nothing before they exist.
    void showLessonView();

    cIndexView* getIndexView() const;
    // The object database views, in the order of their databases.
    tObjectDatabaseViews* getObjectDatabaseViews() const { return mObjectDatabaseViews.get(); }
    // The first object database view that is shown; null when none is.
    cAnatomicalObjectDatabaseView* getShownObjectDatabaseView() const;

private:
    zebTypes::tPointer<zebUI::cPanel> mIndexView;
    zebTypes::tPointer<tObjectDatabaseViews> mObjectDatabaseViews;
};

} // namespace Pelorin

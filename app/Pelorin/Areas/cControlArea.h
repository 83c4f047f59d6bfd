#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Areas/cAuthoringView.h"
#include "Pelorin/Identification/cAnatomicalObjectDatabaseView.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "UI/Component/cPanel.h"
#include "UI/Layout/cTabbedPane.h"

namespace Pelorin {

// The side panel of the main window: one tabbed pane with the structure index, a panel per
// object database (regions, systems, tissues), the lessons and, for lesson authors, the
// authoring view; the lessons tab is selected at first. With the table layout or the views in
// the toolbar there is no tabbed pane: the area shows the lesson view alone and the toolbar
// places the index and database views itself. The database panels are made again whenever the
// published database manager changes. Built on the start-up thread with the UI manager; the
// feature switches are read only then.
class cControlArea : public zebUI::cPanel, public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cControlArea)

    using tObjectDatabases = zebCore::cList<zebSomadex::cAnatomicalObjectDatabase*>;
    using tDatabaseViews = zebCore::cArrayList<cAnatomicalObjectDatabaseView*>;

    cControlArea();
    ~cControlArea() override;

    cIndexView* getIndexView() const { return mIndexView.get(); }
    // The database panels in tab order.
    tDatabaseViews* getAnatomicalObjectDatabaseViews() const { return mDatabaseViews.get(); }
    cLessonView* getLessonView() const { return mLessonView.get(); }
    // Null unless the feature ADVANCED_LESSON_DEVELOPMENT was on.
    cAuthoringView* getAuthoringView() const { return mAuthoringView.get(); }
    // Null with the table layout or the views in the toolbar.
    zebUI::cTabbedPane* getTabbedPane() const { return mTabbedPane.get(); }
    tObjectDatabases* getAnatomicalObjectDatabases() const { return mObjectDatabases.get(); }
    // Keeps the collection (null: none) and makes the database panels again in any case; true.
    bool setAnatomicalObjectDatabases(tObjectDatabases* databases);
    // The first database panel that is shown (the selected tab's, or the one the toolbar
    // shows), or null.
    cAnatomicalObjectDatabaseView* getVisibleAnatomicalObjectDatabaseView() const;
    // Selects the lessons tab; nothing without a tabbed pane.
    void showLessonView();

    // DATABASE_MANAGER: the published manager's object databases (none without a manager).
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

private:
    void rebuildDatabaseViews();

    zebTypes::tPointer<tObjectDatabases> mObjectDatabases;
    zebTypes::tPointer<zebUI::cTabbedPane> mTabbedPane;
    zebTypes::tPointer<cIndexView> mIndexView;
    zebTypes::tPointer<tDatabaseViews> mDatabaseViews;
    zebTypes::tPointer<cLessonView> mLessonView;
    zebTypes::tPointer<cAuthoringView> mAuthoringView;
};

} // namespace Pelorin

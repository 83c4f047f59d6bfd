/*
 * Builds the side panel and keeps its database panels matched to the published database manager.
 * The constructor chooses between tabs and a lone lesson view, registers for the manager's key and
 * then runs the handler once by hand, so that a manager published earlier is taken up too. The
 * handler passes the databases to setAnatomicalObjectDatabases, which rebuilds the list of panels
 * and, where there is a tabbed pane, their tabs.
 */
#include "Pelorin/Areas/cControlArea.h"

#include <array>

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cPelorin.h"

namespace Pelorin {

cControlArea::cControlArea()
    : mDatabaseViews(new tDatabaseViews(0))
{
    const bool tableLayout = cFeatures::isOn(cFeatureType::TABLE_LAYOUT);
    mIndexView = new cIndexView();
    cPelorin* application = cPelorin::getInstance();
    cLessonManager* lessons = application != nullptr ? application->getLessonManager() : nullptr;
    // Without a lesson manager the view is still made, with null for both addresses.
    mLessonView = new cLessonView(lessons != nullptr ? lessons->getWebServicesDomain() : nullptr,
                                  lessons != nullptr ? lessons->getLessonIndexURI() : nullptr);
    mLessonView->setQuestion(application);
    if (lessons != nullptr)
        lessons->setHTMLPane(mLessonView->getHTMLPane());

    // The index tab must come first and the lessons tab second: rebuildDatabaseViews inserts its
    // tabs from index 1, between the two.
    if (!tableLayout && !cFeatures::isOn(cFeatureType::VIEWS_IN_TOOLBAR)) {
        mTabbedPane = new zebUI::cTabbedPane();
        mTabbedPane->getInset()->setValues(std::array<int, 4>{4, 4, 4, 4}.data(), 4);
        mTabbedPane->addTab(mIndexView, localizedText(272));
        mTabbedPane->addTab(mLessonView, localizedText(273));
        getComponents()->add(mTabbedPane);
    } else {
        getComponents()->add(mLessonView);
    }
    if (cFeatures::isOn(cFeatureType::ADVANCED_LESSON_DEVELOPMENT)) {
        mAuthoringView = new cAuthoringView();
        // No message number of its own: the missing-localisation line names the key.
        if (mTabbedPane)
            mTabbedPane->addTab(mAuthoringView,
                                *zebTypes::tPointer<zebCore::cString>(
                                    zebCore::cNativeLocalization::reportMissingLocalization("Authoring")));
    }
    // Selected by component, not by number, because the lessons tab moves right as database tabs
    // are inserted before it.
    if (mTabbedPane)
        mTabbedPane->setSelectedComponent(mLessonView);

    zebCore::cObservablePropertyStore::getInstance()->addObservablePropertyListener(
        cObservedObjectType::DATABASE_MANAGER, this, false);
    // The handler reads the value from the store and ignores the event, so null will do.
    observablePropertyChanged(cObservedObjectType::DATABASE_MANAGER, nullptr);
}

cControlArea::~cControlArea()
{
    // The store is shared and can outlive this panel, so the registration has to end here.
    zebCore::cObservablePropertyStore::getInstance()->removeObservablePropertyListener(
        cObservedObjectType::DATABASE_MANAGER, this);
}

bool cControlArea::setAnatomicalObjectDatabases(tObjectDatabases* databases)
{
    // Only the storing is skipped for the same pointer; the rebuild still runs, as the collection
    // may hold other databases by now.
    if (databases != mObjectDatabases.get())
        mObjectDatabases = databases;
    rebuildDatabaseViews();
    return true;
}

void cControlArea::rebuildDatabaseViews()
{
    // Read before the list is cleared, because it tells how many tabs belong to the old panels.
    const int count = mDatabaseViews->size();
    // The old panels go in every case, with or without tabs: the list holds this rebuild's.
    mDatabaseViews->clear();
    // Goes from the highest index down so that the remaining ones stay valid. With three panels it
    // removes 3, 2 and 1; the index view stays at 0 and the lessons tab moves from 4 back to 1.
    if (mTabbedPane)
        for (int index = count; index >= 1; --index)
            mTabbedPane->getComponents()->removeAt(index);
    if (!mObjectDatabases)
        return;
    int tab = 1;
    for (int i = 0; i < mObjectDatabases->size(); ++i) {
        zebSomadex::cAnatomicalObjectDatabase* database = mObjectDatabases->get(i);
        zebTypes::tPointer<cAnatomicalObjectDatabaseView> view(new cAnatomicalObjectDatabaseView());
        view->setAnatomicalObjectDatabase(database);
        // A null database still gets a panel, under an empty title, so panels and databases keep
        // the same indices. Without tabs the panel goes into the list only.
        if (mTabbedPane)
            mTabbedPane->insertTab(tab++, view, database != nullptr ? database->getName() : zebCore::cString());
        mDatabaseViews->add(view);
    }
}

cAnatomicalObjectDatabaseView* cControlArea::getVisibleAnatomicalObjectDatabaseView() const
{
    for (int i = 0; i < mDatabaseViews->size(); ++i) {
        cAnatomicalObjectDatabaseView* view = mDatabaseViews->get(i);
        if (view != nullptr && view->getEffectiveVisible()->get())
            return view;
    }
    return nullptr;
}

void cControlArea::showLessonView()
{
    if (mTabbedPane && mLessonView)
        mTabbedPane->setSelectedComponent(mLessonView);
}

void cControlArea::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent*)
{
    // Keys are compared by identity, so only the shared key object itself matches.
    if (key != cObservedObjectType::DATABASE_MANAGER.get())
        return;
    auto* manager = zebCore::cObservablePropertyStore::getInstance()->getValueAs<cDatabaseManager>(
        cObservedObjectType::DATABASE_MANAGER);
    if (manager != nullptr)
        setAnatomicalObjectDatabases(manager->getObjectDatabases());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cControlArea, ZEB_FACTORY(Pelorin::cControlArea), zebUI::cPanel,
                 zebCore::cObservablePropertyListener)

#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Menus/cFontMenu.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cCheckMenuItem.h"
#include "UI/Menus/cEditMenu.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cTextToggleMenuItem.h"

namespace Pelorin {

// Builds the whole menu bar once, at start-up, and owns it: File, Edit (not with the table
// layout), Structure, Favourites, Lesson, View, Help and, with the developer options, Debug.
// It handles no command itself: every command item is registered with the application's action
// store under its command, where the listener that registered the same name picks it up; check
// and toggle items share the option's own boolean, so choosing one flips the option and a
// change of the option moves its mark. The view-switching item of the Lesson menu joins when a
// UI manager with at least two templates is published.
//
// Made on the start-up thread before the main window; items are chosen on the main thread.
class cMenuInitializer : public virtual zebCore::cObject,
                         public zebCore::cPropertyChangeListener,
                         public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cMenuInitializer)

    cMenuInitializer();
    ~cMenuInitializer() override;

    zebUI::cMenuBar* getMenuBar() const { return mMenuBar.get(); }
    zebUI::cMenu* getFavoritesMenu() const { return mFavoritesMenu.get(); }
    // The Edit menu's items; null without an Edit menu.
    zebUI::cMenuItem* getUndoMenuItem() const;
    zebUI::cMenuItem* getRedoMenuItem() const;

    zebUI::cMenu* getFileMenu() const { return mFileMenu.get(); }
    zebUI::cEditMenu* getEditMenu() const { return mEditMenu.get(); }
    zebUI::cMenu* getStructureMenu() const { return mStructureMenu.get(); }
    zebUI::cMenu* getLessonMenu() const { return mLessonMenu.get(); }
    zebUI::cMenu* getViewMenu() const { return mViewMenu.get(); }
    zebUI::cMenu* getHelpMenu() const { return mHelpMenu.get(); }
    zebUI::cMenu* getDebugMenu() const { return mDebugMenu.get(); }
    cFontMenu* getFontMenu() const { return mFontMenu.get(); }
    zebUI::cCheckMenuItem* getViewSwitchingItem() const { return mViewSwitchingItem.get(); }

    // Whether the program's web engine is recent enough for lesson development: the pages
    // are shown by WebKitGTK, which every build of the program carries, so always true.
    static bool isWebEngineRecentEnough();

    // Nothing.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override {}
    // UI_MANAGER: adds the view-switching item once a manager with two templates or more is
    // published (never with the table layout).
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

private:
    cMenuInitializer(const cMenuInitializer&) = delete;
    cMenuInitializer& operator=(const cMenuInitializer&) = delete;

    void buildFileMenu();
    void buildStructureMenu();
    void buildFavoritesMenu();
    void buildLessonMenu();
    void buildViewMenu();
    void buildHelpMenu();
    void buildDebugMenu();

    // What the builders share while they build.
    zebTypes::tPointer<zebUI::cActionEventProducerStore> mStore;

    zebTypes::tPointer<zebUI::cMenuBar> mMenuBar;

    zebTypes::tPointer<zebUI::cMenu> mFileMenu;
    zebTypes::tPointer<zebUI::cMenuItem> mOpenLessonItem;
    zebTypes::tPointer<zebUI::cMenuItem> mInstallLessonPackItem;
    zebTypes::tPointer<zebUI::cMenuItem> mSaveLessonItem;
    zebTypes::tPointer<zebUI::cMenuItem> mSaveLessonAsItem;
    zebTypes::tPointer<zebUI::cMenuItem> mSaveDissectionImageItem;
    zebTypes::tPointer<zebUI::cMenu> mCrossSectionImageMenu;
    zebTypes::tPointer<zebUI::cMenuItem> mSaveAxialImageItem;
    zebTypes::tPointer<zebUI::cMenuItem> mSaveCoronalImageItem;
    zebTypes::tPointer<zebUI::cMenuItem> mSaveSagittalImageItem;

    zebTypes::tPointer<zebUI::cEditMenu> mEditMenu;

    zebTypes::tPointer<zebUI::cMenu> mStructureMenu;
    zebTypes::tPointer<zebUI::cMenuItem> mRotateLeftItem;
    zebTypes::tPointer<zebUI::cMenuItem> mRotateLeftOrthogonalItem;
    zebTypes::tPointer<zebUI::cMenuItem> mRotateRightItem;
    zebTypes::tPointer<zebUI::cMenuItem> mRotateRightOrthogonalItem;
    zebTypes::tPointer<zebUI::cMenuItem> mClearItem;
    zebTypes::tPointer<zebUI::cMenuItem> mResetItem;
    zebTypes::tPointer<zebUI::cMenuItem> mInvertItem;
    zebTypes::tPointer<zebUI::cMenuItem> mStep10SuperiorItem;
    zebTypes::tPointer<zebUI::cMenuItem> mStepSuperiorItem;
    zebTypes::tPointer<zebUI::cMenuItem> mStepInferiorItem;
    zebTypes::tPointer<zebUI::cMenuItem> mStep10InferiorItem;
    zebTypes::tPointer<zebUI::cMenuItem> mAddItem;
    zebTypes::tPointer<zebUI::cMenuItem> mRemoveItem;
    zebTypes::tPointer<zebUI::cMenuItem> mHighlightItem;
    zebTypes::tPointer<zebUI::cMenuItem> mDeHighlightItem;
    zebTypes::tPointer<zebUI::cMenuItem> mAddAndHighlightItem;
    zebTypes::tPointer<zebUI::cCheckMenuItem> mLeftStructuresItem;
    zebTypes::tPointer<zebUI::cCheckMenuItem> mRightStructuresItem;
    zebTypes::tPointer<zebUI::cCheckMenuItem> mUnilateralStructuresItem;

    zebTypes::tPointer<zebUI::cMenu> mFavoritesMenu;
    zebTypes::tPointer<zebUI::cMenuItem> mAddFavoriteItem;
    zebTypes::tPointer<zebUI::cMenuItem> mOrganizeFavoritesItem;
    zebTypes::tPointer<zebUI::cMenuItem> mExportFavoritesItem;

    zebTypes::tPointer<zebUI::cMenu> mLessonMenu;
    zebTypes::tPointer<zebUI::cMenuItem> mGoBackItem;
    zebTypes::tPointer<zebUI::cMenuItem> mGoForwardItem;
    zebTypes::tPointer<zebUI::cMenuItem> mGoToIndexItem;
    zebTypes::tPointer<zebUI::cMenuItem> mNavigateURLItem;
    zebTypes::tPointer<zebUI::cMenuItem> mOrganizeLessonsItem;
    zebTypes::tPointer<zebUI::cMenuItem> mNextLinkedStateItem;
    zebTypes::tPointer<zebUI::cMenuItem> mPreviousLinkedStateItem;
    zebTypes::tPointer<zebUI::cTextToggleMenuItem> mLessonDevelopmentItem;
    zebTypes::tPointer<zebUI::cMenuItem> mCopyCurrentAddressItem;
    zebTypes::tPointer<zebUI::cCheckMenuItem> mViewSwitchingItem;

    zebTypes::tPointer<zebUI::cMenu> mViewMenu;
    zebTypes::tPointer<cFontMenu> mFontMenu;
    zebTypes::tPointer<zebUI::cTextToggleMenuItem> mIdentificationTextItem;
    zebTypes::tPointer<zebUI::cCheckMenuItem> mCrossSectionNumberItem;
    zebTypes::tPointer<zebUI::cMenuItem> mRestoreFactoryStateItem;
    zebTypes::tPointer<zebUI::cTextToggleMenuItem> mGLGraphicsItem;

    zebTypes::tPointer<zebUI::cMenu> mHelpMenu;
    zebTypes::tPointer<zebUI::cMenu> mDebugMenu;
};

} // namespace Pelorin

#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarPopupButton.h"
#include "UI/Menus/cToolbarPopupWindowButton.h"

namespace Pelorin {

// Builds the main window's toolbar at start-up and keeps it in step with the managers published
// later: the view templates' chooser (sharing the UI manager's selected index) and, with the
// views in the toolbar, the buttons that open the index and database panels in popup windows;
// the datasets' chooser; the term information sets' chooser (as the info manager is at
// construction); Clear and Reset; Undo and Redo, enabled while the undo manager can undo or
// redo; and, with state sharing, Share. The command buttons handle nothing: each is registered
// with the action store under its command. Not made with the table gestures.
//
// Made on the start-up thread; the published managers reach it on the thread that publishes.
class cToolbarInitializer : public virtual zebCore::cObject, public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cToolbarInitializer)

    cToolbarInitializer();
    ~cToolbarInitializer() override;

    zebUI::cToolbar* getToolbar() const { return mToolbar.get(); }
    zebUI::cToolbarPopupButton* getViewTemplatePopupButton() const { return mViewTemplatePopupButton.get(); }
    zebUI::cToolbarPopupButton* getDatasetPopupButton() const { return mDatasetPopupButton.get(); }
    zebUI::cToolbarPopupButton* getAnatomicalInfoSetPopupButton() const { return mAnatomicalInfoSetPopupButton.get(); }
    zebUI::cToolbarButton* getClearButton() const { return mClearButton.get(); }
    zebUI::cToolbarButton* getResetButton() const { return mResetButton.get(); }
    zebUI::cToolbarButton* getUndoButton() const { return mUndoButton.get(); }
    zebUI::cToolbarButton* getRedoButton() const { return mRedoButton.get(); }
    zebUI::cToolbarButton* getShareButton() const { return mShareButton.get(); }
    zebUI::cToolbarPopupWindowButton* getListButton() const { return mListButton.get(); }

    // UI_MANAGER: the templates' chooser again (and the panel buttons); DATASET_MANAGER: the
    // datasets' chooser again; UNDO_MANAGER: Undo and Redo follow its booleans.
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

    void initializeToolbar();
    void updateViewTemplatePopupButton();
    void updateViewButtons();
    // Whether the chooser was made or refilled.
    bool updateDatasetPopupButton();
    bool initializeAnatomicalInfoSetPopupButton();

private:
    cToolbarInitializer(const cToolbarInitializer&) = delete;
    cToolbarInitializer& operator=(const cToolbarInitializer&) = delete;

    zebUI::cToolbarButton* addCommandButton(zebTypes::tPointer<zebUI::cToolbarButton>& member, const int& text,
                                            const char* command, const char* image, const char* disabledImage);

    zebTypes::tPointer<zebUI::cToolbar> mToolbar;
    zebTypes::tPointer<zebUI::cToolbarPopupButton> mViewTemplatePopupButton;
    zebTypes::tPointer<zebUI::cToolbarPopupButton> mDatasetPopupButton;
    zebTypes::tPointer<zebUI::cToolbarPopupButton> mAnatomicalInfoSetPopupButton;
    zebTypes::tPointer<zebUI::cToolbarButton> mClearButton;
    zebTypes::tPointer<zebUI::cToolbarButton> mResetButton;
    zebTypes::tPointer<zebUI::cToolbarButton> mUndoButton;
    zebTypes::tPointer<zebUI::cToolbarButton> mRedoButton;
    zebTypes::tPointer<zebUI::cToolbarButton> mShareButton;
    zebTypes::tPointer<zebUI::cToolbarPopupWindowButton> mListButton;
    // The panel buttons of the last run, taken out before a new UI manager adds its own.
    zebTypes::tPointer<zebCore::cArrayList<zebUI::cToolbarItem*>> mTreeButtons;
    zebTypes::tPointer<zebUI::cActionEventProducerStore> mStore;
};

} // namespace Pelorin

/*
 * Assembles the toolbar item by item and refreshes parts of it when a manager is published in the
 * property store. The constructor fetches the action store, builds the items and only then
 * registers as a listener, so the buttons exist before a notification can touch them. The update
 * methods serve both the first build and later notifications: each reads its manager from the
 * store anew, creates its button if it is missing and otherwise refills the one it has. The
 * information sets' chooser is the exception, built once and left alone.
 */
#include "Pelorin/Menus/cToolbarInitializer.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Identification/cAnatomicalInfoManager.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "UI/Application/cApplication.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Menus/cToolbarDisplayMode.h"
#include "UI/Menus/cToolbarPopupButtonType.h"
#include "UI/Menus/cToolbarSpacer.h"
#include "UI/Menus/cToolbarSpacerType.h"
#include "UI/Windows/cPopupWindow.h"

namespace Pelorin {

namespace toolbarBuilding {

zebCore::cString* text(const int& message)
{
    return zebCore::cNativeLocalization::getLocalizedString(message);
}

// The result can be null, since a manager may not be published yet when the toolbar is built; the
// callers test for it.
template <class T>
T* published(const cObservedObjectType* key)
{
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<T>(key);
}

// The order is up, down, disabled, over. Callers differ in where the toggled picture goes: command
// and panel buttons give it as the down image, chooser entries as the over image.
zebUI::cImageButtonImageSet* images(const char* up, const char* down, const char* disabled, const char* over)
{
    return new zebUI::cImageButtonImageSet(zebCore::cString(up), zebCore::cString(down), zebCore::cString(disabled),
                                           zebCore::cString(over));
}

zebUI::cToolbarSpacer* spacer(const zebUI::cToolbarSpacerType* type)
{
    return new zebUI::cToolbarSpacer(type);
}

// Male and female bodies carry their sign; any other identifier none.
zebUI::cImageButtonImageSet* datasetImages(const cPelorinDataset* dataset)
{
    // Each link from dataset to identifier may be missing, and a gap at any point ends in a null
    // identifier and so in no image set. updateDatasetPopupButton then leaves the entry with its
    // name alone.
    const zebImaging::cDataset* description = dataset != nullptr ? dataset->getDataset() : nullptr;
    const zebImaging::cDatasetReference* reference =
        description != nullptr ? description->getDatasetReference() : nullptr;
    const zebCore::cString* identifier = reference != nullptr ? reference->getIdentifier() : nullptr;
    if (identifier == nullptr)
        return nullptr;
    // Only the beginning is compared, ignoring case, so an identifier with further text after this
    // prefix still gets the male sign.
    if (identifier->startsWithIgnoreCase(zebCore::cString("net.halvane.plm")))
        return images("male", "", "", "maleToggled");
    if (identifier->startsWithIgnoreCase(zebCore::cString("net.halvane.plf")))
        return images("female", "", "", "femaleToggled");
    return nullptr;
}

// A popup window holding one side panel, at least 500 by 500.
zebUI::cPopupWindow* panelWindow(zebUI::cComponent* panel)
{
    auto* window = new zebUI::cPopupWindow();
    const int inset[] = {6, 6, 6, 6};
    window->getInset()->setValues(inset, 4);
    window->getComponents()->add(panel);
    // The minimum is set on the panel itself rather than on the window, and the panel must not be
    // null.
    panel->setUserMinimumSize(zebTypes::tPointer<zebMath::cDimension2<int>>(new zebMath::cDimension2<int>(500, 500)));
    return window;
}

} // namespace toolbarBuilding

cToolbarInitializer::cToolbarInitializer()
    : mTreeButtons(new zebCore::cArrayList<zebUI::cToolbarItem*>(0))
{
    // The store has to be fetched before initializeToolbar, because addCommandButton registers a
    // button only if mStore is set at that moment. With no application instance mStore stays null,
    // and the command buttons are made without being registered.
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(mStore);
    initializeToolbar();
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    // The info manager's key is not among these, so information sets published later do not change
    // their chooser.
    for (const cObservedObjectType* key : {cObservedObjectType::UI_MANAGER.get(), cObservedObjectType::DATASET_MANAGER.get(),
                                           cObservedObjectType::UNDO_MANAGER.get()})
        store->addObservablePropertyListener(key, this, false);
    // Brings Undo and Redo in line with an undo manager that is already published. The handler
    // does not use its event argument, so null will do.
    observablePropertyChanged(cObservedObjectType::UNDO_MANAGER, nullptr);
}

cToolbarInitializer::~cToolbarInitializer()
{
    // These keys must match the ones registered in the constructor; one left out would leave the
    // store with an entry for a destroyed listener.
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    for (const cObservedObjectType* key : {cObservedObjectType::UI_MANAGER.get(), cObservedObjectType::DATASET_MANAGER.get(),
                                           cObservedObjectType::UNDO_MANAGER.get()})
        store->removeObservablePropertyListener(key, this);
}

// Makes a button, keeps it in the caller's member, registers it and appends it to the toolbar. The
// member holds the button, so the returned pointer is only a view of the same object. mToolbar
// must exist already.
zebUI::cToolbarButton* cToolbarInitializer::addCommandButton(zebTypes::tPointer<zebUI::cToolbarButton>& member,
                                                            const int& message, const char* command,
                                                            const char* image, const char* disabledImage)
{
    member = new zebUI::cToolbarButton(toolbarBuilding::text(message));
    member->getActionCommand()->set(zebCore::cString(command));
    // The pressed picture's name is derived, while the disabled one is passed in full: for Undo,
    // "undo" gives "undoToggled" as the down image and "undoDisabled" comes from the caller.
    const std::string toggled = std::string(image) + "Toggled";
    member->setImageSet(zebTypes::tPointer<zebUI::cImageButtonImageSet>(
                            toolbarBuilding::images(image, toggled.c_str(), disabledImage, "")),
                        true);
    if (mStore)
        mStore->addActionEventProducer(member);
    mToolbar->getItems()->add(member);
    return member;
}

// Apart from the template chooser and the tree buttons, which are inserted by index, each item is
// appended, so the order of the calls here is the order on the toolbar.
void cToolbarInitializer::initializeToolbar()
{
    using zebUI::cToolbarSpacerType;
    mToolbar = new zebUI::cToolbar();
    mToolbar->setDisplayMode(zebUI::cToolbarDisplayMode::TEXT_AND_LARGE_ICON);
    zebUI::cToolbar::tItemList* items = mToolbar->getItems();

    updateViewTemplatePopupButton();
    if (cFeatures::isOn(cFeatureType::VIEWS_IN_TOOLBAR))
        updateViewButtons();
    items->add(zebTypes::tPointer<zebUI::cToolbarSpacer>(toolbarBuilding::spacer(cToolbarSpacerType::FLEXIBLE)));
    // The spacer depends on the result, so a chooser that was not made leaves no gap: with one
    // dataset and no information sets, Clear comes straight after the flexible spacer.
    if (updateDatasetPopupButton())
        items->add(zebTypes::tPointer<zebUI::cToolbarSpacer>(toolbarBuilding::spacer(cToolbarSpacerType::FIXED)));
    if (initializeAnatomicalInfoSetPopupButton())
        items->add(zebTypes::tPointer<zebUI::cToolbarSpacer>(toolbarBuilding::spacer(cToolbarSpacerType::FIXED)));
    addCommandButton(mClearButton, 283, "Clear", "clear", "");
    addCommandButton(mResetButton, 284, "Reset", "reset", "");
    items->add(zebTypes::tPointer<zebUI::cToolbarSpacer>(toolbarBuilding::spacer(cToolbarSpacerType::FIXED)));
    addCommandButton(mUndoButton, 470, "Undo", "undo", "undoDisabled");
    addCommandButton(mRedoButton, 471, "Redo", "redo", "redoDisabled");
    // Without state sharing mShareButton stays null, and so does the result of getShareButton.
    if (cFeatures::isOn(cFeatureType::STATE_SHARING)) {
        items->add(zebTypes::tPointer<zebUI::cToolbarSpacer>(toolbarBuilding::spacer(cToolbarSpacerType::FIXED)));
        addCommandButton(mShareButton, 549, "Share Lesson State", "share", "");
    }
}

void cToolbarInitializer::updateViewTemplatePopupButton()
{
    auto* manager = toolbarBuilding::published<cUIManager>(cObservedObjectType::UI_MANAGER);
    if (manager == nullptr)
        return;
    cUIManager::tTemplateList* templates = manager->getViewTemplates();
    // A chooser needs at least two templates to offer a choice; with none or one it is not
    // created.
    if (templates == nullptr || templates->size() < 2)
        return;
    // Refilling the same button keeps its place on the toolbar and keeps pointers handed out by
    // getViewTemplatePopupButton valid.
    if (mViewTemplatePopupButton) {
        mViewTemplatePopupButton->getButtons()->clear();
    } else {
        mViewTemplatePopupButton = new zebUI::cToolbarPopupButton(toolbarBuilding::text(472));
        mViewTemplatePopupButton->setButtonType(zebUI::cToolbarPopupButtonType::PULL_DOWN);
        // Fixed indexes put the chooser and its spacer in front of whatever is there, also when
        // the UI manager is published after construction: a list button that was at 0 then moves
        // to 2.
        mToolbar->getItems()->insert(0, mViewTemplatePopupButton);
        mToolbar->getItems()->insert(
            1, zebTypes::tPointer<zebUI::cToolbarSpacer>(toolbarBuilding::spacer(zebUI::cToolbarSpacerType::FIXED)));
    }
    for (int i = 0; i < templates->size(); ++i) {
        // Entries are added in template order without skipping, so a position in the popup is also
        // a position in the template list. The selected index set after the loop relies on this.
        const cViewTemplateType* type = templates->get(i)->getType();
        zebTypes::tPointer<zebUI::cToolbarButton> button(new zebUI::cToolbarButton(toolbarBuilding::text(type->getTextId())));
        const std::string image = type->getImageName()->toStdString();
        button->setImageSet(zebTypes::tPointer<zebUI::cImageButtonImageSet>(
                                toolbarBuilding::images(image.c_str(), "", "", (image + "Toggled").c_str())),
                            true);
        // The tooltip gets a string object of its own with the same words as the label.
        button->setToolTip(zebTypes::tPointer<zebCore::cString>(new zebCore::cString(*button->getText())));
        mViewTemplatePopupButton->getButtons()->add(button);
    }
    mViewTemplatePopupButton->setSelectedIndex(templates->getSelectedIndex());
}

void cToolbarInitializer::updateViewButtons()
{
    zebUI::cToolbar::tItemList* items = mToolbar->getItems();
    // The button is made even while no UI manager is published. That settles its place during the
    // first build, and its popup window follows once there is a control area.
    if (!mListButton) {
        mListButton = new zebUI::cToolbarPopupWindowButton(toolbarBuilding::text(272));
        mListButton->setImageSet(
            zebTypes::tPointer<zebUI::cImageButtonImageSet>(toolbarBuilding::images("list", "listToggled", "", "")),
            true);
        items->add(mListButton);
    }
    auto* manager = toolbarBuilding::published<cUIManager>(cObservedObjectType::UI_MANAGER);
    cControlArea* area = manager != nullptr ? manager->getControlArea() : nullptr;
    if (area == nullptr)
        return;
    mListButton->setPopupWindow(
        zebTypes::tPointer<zebUI::cPopupWindow>(toolbarBuilding::panelWindow(area->getIndexView())));
    // A UI manager published again replaces the tree buttons of the earlier one.
    for (int i = 0; i < mTreeButtons->size(); ++i)
        items->remove(mTreeButtons->get(i));
    // The list is emptied only after the loop above has used it to take the old buttons off the
    // toolbar; it then records the new ones for the next run.
    mTreeButtons->clear();
    // Looked up after the removal, so that it is the current place of the list button. Each tree
    // button goes one place further: with the list button at 2 and two views, they land at 3 and 4
    // in the order of the views.
    int index = items->indexOf(mListButton);
    cControlArea::tDatabaseViews* views = area->getAnatomicalObjectDatabaseViews();
    for (int i = 0; i < views->size(); ++i) {
        cAnatomicalObjectDatabaseView* view = views->get(i);
        // A view without a database still gets its button, under an empty name.
        zebSomadex::cAnatomicalObjectDatabase* database = view->getAnatomicalObjectDatabase();
        zebTypes::tPointer<zebUI::cToolbarPopupWindowButton> tree(new zebUI::cToolbarPopupWindowButton(
            database != nullptr ? database->getName() : zebCore::cString()));
        tree->setImageSet(
            zebTypes::tPointer<zebUI::cImageButtonImageSet>(toolbarBuilding::images("tree", "treeToggled", "", "")),
            true);
        tree->setPopupWindow(zebTypes::tPointer<zebUI::cPopupWindow>(toolbarBuilding::panelWindow(view)));
        items->insert(++index, tree);
        mTreeButtons->add(tree);
    }
}

// The result serves initializeToolbar, which adds a spacer after the chooser; the call on a newly
// published dataset manager ignores it.
bool cToolbarInitializer::updateDatasetPopupButton()
{
    auto* manager = toolbarBuilding::published<cDatasetManager>(cObservedObjectType::DATASET_MANAGER);
    if (manager == nullptr || manager->getDatasets() == nullptr || manager->getDatasets()->size() < 2)
        return false;
    zebCore::cSelectionList<cPelorinDataset*>* datasets = manager->getDatasets();
    if (mDatasetPopupButton) {
        mDatasetPopupButton->getButtons()->clear();
    } else {
        mDatasetPopupButton = new zebUI::cToolbarPopupButton(toolbarBuilding::text(473));
        mDatasetPopupButton->setButtonType(zebUI::cToolbarPopupButtonType::PULL_DOWN);
        mToolbar->getItems()->add(mDatasetPopupButton);
    }
    for (int i = 0; i < datasets->size(); ++i) {
        cPelorinDataset* dataset = datasets->get(i);
        // A null dataset, or one without a description or name, gets an entry with an empty name
        // instead of being skipped. With three datasets and a null in the middle, the third entry
        // still sits at index 2, as the selected index expects.
        const zebImaging::cDataset* description = dataset != nullptr ? dataset->getDataset() : nullptr;
        zebCore::cString name =
            description != nullptr && description->getName() != nullptr ? *description->getName() : zebCore::cString();
        zebTypes::tPointer<zebUI::cToolbarButton> button(new zebUI::cToolbarButton(name));
        zebTypes::tPointer<zebUI::cImageButtonImageSet> images(toolbarBuilding::datasetImages(dataset));
        if (images)
            button->setImageSet(images, true);
        mDatasetPopupButton->getButtons()->add(button);
    }
    mDatasetPopupButton->setSelectedIndex(datasets->getSelectedIndex());
    return true;
}

bool cToolbarInitializer::initializeAnatomicalInfoSetPopupButton()
{
    auto* manager = toolbarBuilding::published<cAnatomicalInfoManager>(cObservedObjectType::ANATOMICAL_INFO_MANAGER);
    // A required set leaves the user nothing to choose, so the chooser is left out.
    if (manager == nullptr || manager->getRequiredAnatomicalTermInfoSet() != nullptr)
        return false;
    zebCore::cSelectionList<zebSomadex::cAnatomicalTermInfoSet*>* sets = manager->getAnatomicalTermInfoSets();
    // Unlike the other two choosers, this one is made even for a single entry.
    if (sets == nullptr || sets->size() == 0)
        return false;
    mAnatomicalInfoSetPopupButton = new zebUI::cToolbarPopupButton();
    mAnatomicalInfoSetPopupButton->setNoSelectionTitle(zebTypes::tPointer<zebCore::cString>(new zebCore::cString("---")));
    for (int i = 0; i < sets->size(); ++i) {
        zebSomadex::cAnatomicalTermInfoSet* set = sets->get(i);
        // A null or unnamed set also keeps its entry, so that entry and set indexes agree.
        zebCore::cString name = set != nullptr && set->getName() != nullptr ? *set->getName() : zebCore::cString();
        mAnatomicalInfoSetPopupButton->getButtons()->add(
            zebTypes::tPointer<zebUI::cToolbarButton>(new zebUI::cToolbarButton(name)));
    }
    mAnatomicalInfoSetPopupButton->setSelectedIndex(sets->getSelectedIndex());
    mToolbar->getItems()->add(mAnatomicalInfoSetPopupButton);
    return true;
}

void cToolbarInitializer::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent*)
{
    // Keys are compared by address, so only the very objects held in cObservedObjectType match,
    // and an unknown key has no effect.
    if (key == cObservedObjectType::UI_MANAGER.get()) {
        updateViewTemplatePopupButton();
        if (cFeatures::isOn(cFeatureType::VIEWS_IN_TOOLBAR))
            updateViewButtons();
    } else if (key == cObservedObjectType::DATASET_MANAGER.get()) {
        updateDatasetPopupButton();
    } else if (key == cObservedObjectType::UNDO_MANAGER.get()) {
        auto* undo = toolbarBuilding::published<cUndoManager>(cObservedObjectType::UNDO_MANAGER);
        // With no undo manager published, both buttons keep the state they had.
        if (undo == nullptr)
            return;
        mUndoButton->setEnabled(undo->getCanUndo());
        mRedoButton->setEnabled(undo->getCanRedo());
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cToolbarInitializer, ZEB_FACTORY(Pelorin::cToolbarInitializer), zebCore::cObject,
                 zebCore::cObservablePropertyListener)

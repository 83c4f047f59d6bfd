#include "Pelorin/CrossSections/cCrossSectionAreaContextMenuController.h"

#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cComponent.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin {

cCrossSectionAreaContextMenuController::cCrossSectionAreaContextMenuController()
    : mItemsEnabled(new zebCore::cBoolean(false))
{
    mMenu = new zebUI::cMenu(zebCore::cString("Cross Section Area Context Menu"));
    mDissectionItem = createItem(298, "Swap Current Structure Dissection Cross Section");
    mHighlightingItem = createItem(279, "Swap Current Structure Highlighting Cross Section");
    setContextMenuDisplayedVetoListenerEnabled(true);
    setContextMenuDisplayedListenerEnabled(true);
}

cCrossSectionAreaContextMenuController::~cCrossSectionAreaContextMenuController()
{
    cComponentListener::setComponent(nullptr);
}

zebUI::cMenuItem* cCrossSectionAreaContextMenuController::createItem(const int& message, const char* command)
{
    auto* item = new zebUI::cMenuItem(zebCore::cNativeLocalization::getLocalizedString(message));
    item->getActionCommand()->set(zebCore::cString(command));
    item->getEnabled()->setFirstOperand(mItemsEnabled);
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(store);
    if (store)
        store->addActionEventProducer(item);
    mMenu->getMenuComponents()->add(item);
    return item;
}

bool cCrossSectionAreaContextMenuController::setComponent(zebUI::cComponent* component)
{
    if (zebUI::cComponent* old = getComponent())
        old->setContextMenu(nullptr);
    cComponentListener::setComponent(component);
    if (component != nullptr)
        component->setContextMenu(mMenu);
    return true;
}

bool cCrossSectionAreaContextMenuController::setDataset(cPelorinDataset* dataset)
{
    if (dataset != mDataset.get())
        mDataset = dataset;
    return true;
}

bool cCrossSectionAreaContextMenuController::contextMenuDisplayedVetoableChange(zebCore::cPropertyChangeEvent* event)
{
    const bool overNothing = mDataset && mDataset->getCurrentIdentifiableObjectEventProducer()->get() == 0;
    mItemsEnabled->set(!overNothing);
    return false;
}

void cCrossSectionAreaContextMenuController::contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event)
{
    const auto* shown = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    if (shown == nullptr || !shown->get() || !mDataset)
        return;
    const int id = mDataset->getCurrentIdentifiableObjectEventProducer()->get();
    const cPelorinDataset::tStateModel* model = mDataset->getIdentifiableObjectStateModel();
    int dissection = 298;
    int highlighting = 279;
    if (id != 0 && model != nullptr) {
        if (!model->isAdded(id))
            dissection = 277, highlighting = 281;
        else if (model->isSelected(id))
            highlighting = 280;
    }
    mDissectionItem->setMenuText(zebCore::cNativeLocalization::getLocalizedString(dissection));
    mHighlightingItem->setMenuText(zebCore::cNativeLocalization::getLocalizedString(highlighting));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionAreaContextMenuController,
                 ZEB_FACTORY(Pelorin::cCrossSectionAreaContextMenuController), zebUI::cComponentListener)

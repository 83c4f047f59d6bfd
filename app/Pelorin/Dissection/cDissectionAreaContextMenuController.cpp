#include "Pelorin/Dissection/cDissectionAreaContextMenuController.h"

#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cComponent.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin {

cDissectionAreaContextMenuController::cDissectionAreaContextMenuController()
    : mItemsEnabled(new zebCore::cBoolean(false))
{
    mMenu = new zebUI::cMenu(zebCore::cString("Dissection Area Context Menu"));
    mDissectItem = createItem(298, "Dissect Current Structure Dissection");
    mHighlightItem = createItem(279, "Swap Current Structure Highlighting Dissection");
    setContextMenuDisplayedVetoListenerEnabled(true);
    setContextMenuDisplayedListenerEnabled(true);
}

cDissectionAreaContextMenuController::~cDissectionAreaContextMenuController()
{
    cComponentListener::setComponent(nullptr);
}

zebUI::cMenuItem* cDissectionAreaContextMenuController::createItem(const int& message, const char* command)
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

bool cDissectionAreaContextMenuController::setComponent(zebUI::cComponent* component)
{
    if (zebUI::cComponent* old = getComponent())
        old->setContextMenu(nullptr);
    cComponentListener::setComponent(component);
    if (component != nullptr)
        component->setContextMenu(mMenu);
    return true;
}

bool cDissectionAreaContextMenuController::setDataset(cPelorinDataset* dataset)
{
    if (dataset != mDataset.get())
        mDataset = dataset;
    return true;
}

bool cDissectionAreaContextMenuController::contextMenuDisplayedVetoableChange(zebCore::cPropertyChangeEvent* event)
{
    const bool overNothing = mDataset && mDataset->getCurrentIdentifiableObjectEventProducer()->get() == 0;
    mItemsEnabled->set(!overNothing);
    return false;
}

void cDissectionAreaContextMenuController::contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event)
{
    const auto* shown = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    if (shown == nullptr || !shown->get() || !mDataset)
        return;
    const int id = mDataset->getCurrentIdentifiableObjectEventProducer()->get();
    const cPelorinDataset::tStateModel* model = mDataset->getIdentifiableObjectStateModel();
    const bool selected = id != 0 && model != nullptr && model->isSelected(id);
    mHighlightItem->setMenuText(zebCore::cNativeLocalization::getLocalizedString(selected ? 280 : 279));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDissectionAreaContextMenuController, ZEB_FACTORY(Pelorin::cDissectionAreaContextMenuController),
                 zebUI::cComponentListener)

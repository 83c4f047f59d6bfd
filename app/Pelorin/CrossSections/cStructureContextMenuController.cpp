/*
 * Keeps a context menu whose entries share one enabled state. addItem ties each new entry to
 * mItemsEnabled, and contextMenuDisplayedVetoableChange refreshes that value from the dataset's
 * current object before the menu shows. Subclasses add the entries and can call shownOver to learn
 * which structure the menu was opened on.
 */
#include "Pelorin/CrossSections/cStructureContextMenuController.h"

#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cComponent.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin {

cStructureContextMenuController::cStructureContextMenuController(const char* title)
    : mMenu(new zebUI::cMenu(zebCore::cString(title)))
    , mItemsEnabled(new zebCore::cBoolean(false))
{
    setContextMenuDisplayedVetoListenerEnabled(true);
    setContextMenuDisplayedListenerEnabled(true);
}

cStructureContextMenuController::~cStructureContextMenuController()
{
    cComponentListener::setComponent(nullptr);
}

zebUI::cMenuItem* cStructureContextMenuController::addItem(const int& message, const char* command)
{
    auto* item = new zebUI::cMenuItem(zebCore::cNativeLocalization::getLocalizedString(message));
    item->getActionCommand()->set(zebCore::cString(command));
    // The shared value is an operand of the item's own enabled state, so one set on mItemsEnabled
    // reaches all entries. It starts as false.
    item->getEnabled()->setFirstOperand(mItemsEnabled);
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(store);
    // Without an application or a store the item still joins the menu, but is not registered as an
    // action producer.
    if (store)
        store->addActionEventProducer(item);
    mMenu->getMenuComponents()->add(item);
    return item;
}

bool cStructureContextMenuController::setComponent(zebUI::cComponent* component)
{
    // The menu has to come off first, while getComponent still returns the former component.
    // Passing null just uninstalls it.
    if (zebUI::cComponent* old = getComponent())
        old->setContextMenu(nullptr);
    cComponentListener::setComponent(component);
    if (component != nullptr)
        component->setContextMenu(mMenu);
    return true;
}

bool cStructureContextMenuController::setDataset(cPelorinDataset* dataset)
{
    if (dataset != mDataset.get())
        mDataset = dataset;
    return true;
}

bool cStructureContextMenuController::contextMenuDisplayedVetoableChange(zebCore::cPropertyChangeEvent* event)
{
    // Id 0 stands for no structure. Without a dataset overNothing is false, so the entries are
    // enabled.
    const bool overNothing = mDataset && mDataset->getCurrentIdentifiableObjectEventProducer()->get() == 0;
    mItemsEnabled->set(!overNothing);
    return false;
}

bool cStructureContextMenuController::shownOver(zebCore::cPropertyChangeEvent* event, int& id) const
{
    // A change to hidden, a value that is not a boolean or a missing dataset gives false and
    // leaves id unwritten. A true result can still carry id 0.
    const auto* shown = event != nullptr ? dynamic_cast<const zebCore::cBoolean*>(event->getNewValue()) : nullptr;
    if (shown == nullptr || !shown->get() || !mDataset)
        return false;
    id = mDataset->getCurrentIdentifiableObjectEventProducer()->get();
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cStructureContextMenuController, ZEB_NO_FACTORY, zebUI::cComponentListener)

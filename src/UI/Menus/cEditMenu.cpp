#include "UI/Menus/cEditMenu.h"

#include "Core/Text/cNativeLocalization.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cMenuItem.h"

namespace zebUI {

namespace {

// A slot's default text, key, shift modifier and action command.
struct sStandardItem
{
    int message;
    const cKeyType::tConstant* key;
    bool shift;
    const char* command;
};

const sStandardItem& standardItem(int slot)
{
    static const sStandardItem items[] = {
        {116, &cKeyType::Z, false, "Undo"},
        {117, &cKeyType::Z, true, "Redo"},
        {112, &cKeyType::X, false, "Cut"},
        {113, &cKeyType::C, false, "Copy"},
        {114, &cKeyType::V, false, "Paste"},
        {115, &cKeyType::A, false, "Select All"},
        {534, &cKeyType::FORWARD_DELETE, false, "Delete"},
    };
    return items[slot];
}

} // namespace

cEditMenu::cEditMenu()
    : cMenu(zebCore::cNativeLocalization::getLocalizedString(111))
{
}

cEditMenu::cEditMenu(const zebCore::cString& title)
    : cMenu(title)
{
}

cEditMenu::cEditMenu(zebCore::cString* title)
    : cMenu(title)
{
}

cEditMenu::~cEditMenu()
{
    for (int slot = SLOT_COUNT - 1; slot >= 0; --slot)
        mSlots[slot] = nullptr;
}

cEditMenu* cEditMenu::createEditMenu(const bool& withUndoAndRedo)
{
    auto* menu = new cEditMenu();
    if (withUndoAndRedo) {
        menu->setUndoItem(createUndoMenuItem());
        menu->setRedoItem(createRedoMenuItem());
        menu->addSeparator();
    }
    menu->setCutItem(createCutMenuItem());
    menu->setCopyItem(createCopyMenuItem());
    menu->setPasteItem(createPasteMenuItem());
    menu->setDeleteItem(createDeleteMenuItem());
    menu->addSeparator();
    menu->setSelectAllItem(createSelectAllMenuItem());
    return menu;
}

cMenuItem* cEditMenu::createItem(eSlot slot, zebCore::cString* text)
{
    const sStandardItem& standard = standardItem(slot);
    if (text == nullptr)
        text = zebCore::cNativeLocalization::getLocalizedString(standard.message);
    auto* item = new cMenuItem(text, standard.key->get(), standard.shift);
    item->getActionCommand()->set(zebCore::cString(standard.command));
    // Its listeners find it by its command through the application's store.
    if (cApplication* application = cApplication::getInstance()) {
        zebTypes::tPointer<cActionEventProducerStore> store;
        application->getActionEventProducerStore(store);
        if (store)
            store->addActionEventProducer(item);
    }
    return item;
}

#define ZEB_EDIT_ITEM_FACTORY(Name, Slot)                                                                     \
    cMenuItem* cEditMenu::create##Name##MenuItem(zebCore::cString* text) { return createItem(Slot, text); }      \
    cMenuItem* cEditMenu::create##Name##MenuItem(const zebCore::cString& text)                                   \
    {                                                                                                         \
        return createItem(Slot, new zebCore::cString(text));                                                  \
    }
ZEB_EDIT_ITEM_FACTORY(Undo, UNDO)
ZEB_EDIT_ITEM_FACTORY(Redo, REDO)
ZEB_EDIT_ITEM_FACTORY(Cut, CUT)
ZEB_EDIT_ITEM_FACTORY(Copy, COPY)
ZEB_EDIT_ITEM_FACTORY(Paste, PASTE)
ZEB_EDIT_ITEM_FACTORY(SelectAll, SELECT_ALL)
ZEB_EDIT_ITEM_FACTORY(Delete, DELETE)
#undef ZEB_EDIT_ITEM_FACTORY

bool cEditMenu::setItem(eSlot slot, cMenuItem* item)
{
    zebTypes::tPointer<cMenuItem> keep(item);
    if (cMenuItem* held = mSlots[slot].get())
        getMenuComponents()->remove(held);
    if (item != mSlots[slot].get())
        mSlots[slot] = item;
    if (cMenuItem* now = mSlots[slot].get())
        getMenuComponents()->add(now);
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cEditMenu, ZEB_FACTORY(zebUI::cEditMenu), zebUI::cMenu)

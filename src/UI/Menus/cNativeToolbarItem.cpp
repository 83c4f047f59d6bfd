/*
 * Creates the kit item for a toolbar entry and keeps its label and tooltip up to date.
 * createNativeItem draws a new identifier, has the subclass build the item in createToolbarItem,
 * then applies the size limits and label from the model. Helpers look up the current display mode
 * and named pictures for subclasses, and getBounds works out the item's place from the frames of
 * its view and the views around it.
 */
#include "UI/Menus/cNativeToolbarItem.h"

#include <cmath>

#include "Core/Events/cObservablePropertyStore.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitToolbar.h"
#include "UI/Menus/cToolbarDisplayMode.h"
#include "UI/Menus/cToolbarItem.h"
#include "UI/Menus/cToolbarObservedObject.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"
#include "UI/Application/cApplication.h"

namespace zebUI {

namespace {

// Every kit item gets the next number, never reused: not even a rebuilt toolbar repeats one.
int gNextItemNumber = 0;

} // namespace

cNativeToolbarItem::cNativeToolbarItem(cToolbarItem* item)
{
    setToolbarItem(item);
    setTitleListenerEnabled(true);
    setToolTipListenerEnabled(true);
}

cNativeToolbarItem::~cNativeToolbarItem()
{
    setToolbarItem(nullptr);
}

std::shared_ptr<zebPlatform::KitToolbarItem> cNativeToolbarItem::createNativeItem()
{
    const cToolbarItem* model = getToolbarItem();
    // The first item made is "ZEB_0", the next "ZEB_1". The delegate of the toolbar returns the
    // first item with a matching identifier, so a repeated one would hide the later item.
    mIdentifier = new zebCore::cString("ZEB_" + std::to_string(gNextItemNumber++));
    mNativeItem = createToolbarItem(mIdentifier.get());
    if (!mNativeItem || model == nullptr)
        return mNativeItem;
    // Read after the item was made, which may have filled them.
    const zebMath::cDimension2<int>* minimum = model->getMinimumSize();
    // A limit applies only when both sides are set: 50 by -1 leaves the kit item's own minimum as
    // it is.
    if (minimum->x != -1 && minimum->y != -1)
        mNativeItem->setMinSize({double(minimum->x), double(minimum->y)});
    const zebMath::cDimension2<int>* maximum = model->getMaximumSize();
    if (maximum->x != -1 && maximum->y != -1)
        mNativeItem->setMaxSize({double(maximum->x), double(maximum->y)});
    mNativeItem->setLabel(model->getTitle() != nullptr ? model->getTitle()->toStdString() : std::string());
    return mNativeItem;
}

zebMath::cRectangle<int>* cNativeToolbarItem::getBounds() const
{
    if (!mNativeItem)
        return nullptr;
    zebPlatform::KitRect frame = mNativeItem->view() ? mNativeItem->view()->frame() : zebPlatform::KitRect();
    int x = int(std::trunc(frame.minX()));
    int y = int(std::trunc(frame.minY()));
    const int width = int(std::trunc(frame.size.width));
    const int height = int(std::trunc(frame.size.height));
    // Each frame's origin is relative to its superview, so adding the origins up to the topmost
    // view gives a position in the window. Each is truncated before it is added: 10.6 and 5.7 give
    // 15, not 16.
    for (const zebPlatform::KitView* up = mNativeItem->view() ? mNativeItem->view()->superview() : nullptr;
         up != nullptr; up = up->superview()) {
        x += int(std::trunc(up->frame().minX()));
        y += int(std::trunc(up->frame().minY()));
    }
    // Only x keeps its place in the window: y is taken below the main window's content.
    cApplication* application = cApplication::getInstance();
    cWindow* mainWindow = application != nullptr ? application->getMainWindow() : nullptr;
    auto* peer = mainWindow != nullptr ? dynamic_cast<cNativeWindow*>(mainWindow->getNativeComponent()) : nullptr;
    // Replaces the sum from the loop: with the content starting at 100 and an item 23 high, y is
    // 100 - 23 - 10 = 67. Without a main window that has a kit window, the sum stands.
    if (const cMacWindow* kit = peer != nullptr ? peer->getNSWindow() : nullptr)
        y = int(std::trunc(kit->contentRect().minY())) - height - 10;
    return new zebMath::cRectangle<int>(x, y, width, height);
}

const cToolbarDisplayMode* cNativeToolbarItem::getCurrentDisplayMode()
{
    // Null when the store has no value or one of another type, so callers must compare the result
    // rather than dereference it unchecked.
    return dynamic_cast<const cToolbarDisplayMode*>(
        zebCore::cObservablePropertyStore::getInstance()->getAnyValue(cToolbarObservedObject::TOOLBAR_DISPLAY_MODE.get()));
}

std::shared_ptr<const zebPlatform::KitPicture> cNativeToolbarItem::getImageNamed(const zebCore::cString& name, bool small)
{
    // For the name "Open" with small set, "OpenSmall" is tried first, then "OpenSmallTemplate";
    // the result is null when neither picture exists.
    const std::string base = name.toStdString() + (small ? "Small" : "");
    std::shared_ptr<const zebPlatform::KitPicture> picture = zebPlatform::KitPicture::named(base);
    return picture ? picture : zebPlatform::KitPicture::named(base + "Template");
}

void cNativeToolbarItem::titleChanged(zebCore::cPropertyChangeEvent*)
{
    if (mNativeItem && getToolbarItem() != nullptr && getToolbarItem()->getTitle() != nullptr)
        mNativeItem->setLabel(getToolbarItem()->getTitle()->toStdString());
}

void cNativeToolbarItem::toolTipChanged(zebCore::cPropertyChangeEvent*)
{
    if (!mNativeItem || getToolbarItem() == nullptr)
        return;
    // Unlike a null title, which leaves the label alone, a null tooltip clears the one on the kit
    // item.
    const zebCore::cString* toolTip = getToolbarItem()->getToolTip();
    mNativeItem->setToolTip(toolTip != nullptr ? toolTip->toStdString() : std::string());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeToolbarItem, ZEB_NO_FACTORY, zebCore::cObject)

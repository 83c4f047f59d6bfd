/*
 * Keeps a pop-up button in step with a combo box model. createNativeView fills the button from the
 * selection list, selects the model's index and derives the size limits from the result; the
 * listener methods then patch the items or rebuild them. Titles come from itemTitle, which reads
 * the list as it is at the call, so the handlers that fetch titles need the list to have changed
 * already.
 */
#include "UI/Controls/cNativeComboBox.h"

#include <climits>
#include <cmath>

#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cMacComboBoxActionTarget.h"

namespace zebUI {

cNativeComboBox::cNativeComboBox(cComboBox* comboBox)
    : cNativeComponent(comboBox, false)
{
    setListensToAdded(true);
    setListensToElementChanged(true);
    setListensToRemoved(true);
    setListensToSelectedIndexChanged(true);
    setStringFormatterListenerEnabled(true);
    setComboBox(comboBox);
}

cNativeComboBox::~cNativeComboBox()
{
    setComboBox(nullptr);
}

zebPlatform::KitPopUpButton* cNativeComboBox::popUpButton() const
{
    return dynamic_cast<zebPlatform::KitPopUpButton*>(getNativeView().get());
}

std::string cNativeComboBox::itemTitle(int index) const
{
    cComboBox* comboBox = getComboBox();
    if (comboBox == nullptr)
        return {};
    return comboBox->getStringFormatter()->format(comboBox->getSelectionList()->get(index)).toStdString();
}

zebPlatform::KitRect cNativeComboBox::modelBoundsToFrame() const
{
    zebPlatform::KitRect frame = cNativeComponent::modelBoundsToFrame();
    // A model rectangle 100 by 22 at y 50 becomes 103 by 28 at y 46: the bottom edge drops by 4
    // and the top edge, from 72 to 74, rises by 2.
    frame.origin.y -= zebPlatform::KitMetrics::POP_UP_INSET_BOTTOM;
    frame.size.width += zebPlatform::KitMetrics::POP_UP_INSET_LEFT + zebPlatform::KitMetrics::POP_UP_INSET_RIGHT;
    frame.size.height += zebPlatform::KitMetrics::POP_UP_INSET_BOTTOM + zebPlatform::KitMetrics::POP_UP_INSET_TOP;
    return frame;
}

std::shared_ptr<zebPlatform::KitView> cNativeComboBox::createNativeView()
{
    cComboBox* comboBox = getComboBox();
    if (comboBox == nullptr)
        return nullptr;
    auto view = std::make_shared<zebPlatform::KitPopUpButton>(modelBoundsToFrame(), false);
    view->setEnabled(comboBox->getEnabled()->get());
    view->setToolTip(comboBox->getToolTipText()->toStdString());
    view->setTarget(std::make_shared<cMacComboBoxActionTarget>(comboBox));
    view->setAction(&zebPlatform::KitTarget::actionPerformed);
    const int count = comboBox->getSelectionList()->getSize()->get();
    for (int i = 0; i < count; ++i)
        view->addItemWithTitle(itemTitle(i));
    view->selectItemAtIndex(comboBox->getSelectionList()->getSelectedIndex()->get());
    // Measured after the items are in, because the cell's width depends on the titles. A width of
    // 87.9 is cut to 87 and serves as both minimum and preferred; the maximum leaves the width
    // open but holds the height.
    const int width = static_cast<int>(std::trunc(view->cell()->cellSize().width));
    const int height = static_cast<int>(zebPlatform::KitMetrics::SINGLE_LINE_HEIGHT);
    const int preferred[2] = {width, height};
    const int maximum[2] = {INT_MAX, height};
    comboBox->getBounds()->getPreferredSize()->setValues(preferred, 2);
    getNativeMinimumSize()->setValues(preferred, 2);
    getNativeMaximumSize()->setValues(maximum, 2);
    return view;
}

void cNativeComboBox::rebuildItems()
{
    zebPlatform::KitPopUpButton* button = popUpButton();
    cComboBox* comboBox = getComboBox();
    if (button == nullptr || comboBox == nullptr)
        return;
    button->removeAllItems();
    const int count = comboBox->getSelectionList()->getSize()->get();
    for (int i = 0; i < count; ++i)
        button->addItemWithTitle(itemTitle(i));
}

void cNativeComboBox::underlyingListChanged(zebCore::cPropertyChangeEvent*) { rebuildItems(); }
void cNativeComboBox::listElementChanged(zebCore::cListEvent<zebCore::cObject*>*) { rebuildItems(); }
void cNativeComboBox::stringFormatterChanged(zebCore::cPropertyChangeEvent*) { rebuildItems(); }

void cNativeComboBox::selectionListReplaced(zebCore::cPropertyChangeEvent* event)
{
    // Items first, since selectedIndexChanged checks the index against the button's item count:
    // going from 3 items to 10 with index 7, the old count would make it ignore the 7.
    rebuildItems();
    selectedIndexChanged(event);
}

void cNativeComboBox::listAdded(zebCore::cListEvent<zebCore::cObject*>* event)
{
    zebPlatform::KitPopUpButton* button = popUpButton();
    if (button == nullptr || event == nullptr)
        return;
    // The range includes both ends, and going up puts each item at its final place: X and Y added
    // at 2 and 3 to A, B, C give A, B, X, C and then A, B, X, Y, C.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        button->insertItemWithTitle(itemTitle(i), i);
}

void cNativeComboBox::listRemoved(zebCore::cListEvent<zebCore::cObject*>* event)
{
    zebPlatform::KitPopUpButton* button = popUpButton();
    if (button == nullptr || event == nullptr)
        return;
    // Going down keeps the lower indices valid: removing 1 to 2 from A, B, C, D takes C, then B.
    // Going up would take B, then D.
    for (int i = event->getToIndex(); i >= event->getFromIndex(); --i)
        button->removeItemAtIndex(i);
}

void cNativeComboBox::selectedIndexChanged(zebCore::cPropertyChangeEvent*)
{
    zebPlatform::KitPopUpButton* button = popUpButton();
    cComboBox* comboBox = getComboBox();
    if (button == nullptr || comboBox == nullptr)
        return;
    const int index = comboBox->getSelectionList()->getSelectedIndex()->get();
    // An index outside the button's items, such as -1, leaves the button's selection alone.
    if (index >= 0 && index < button->numberOfItems())
        button->selectItemAtIndex(index);
}

void cNativeComboBox::refreshItems(int first, int last)
{
    zebPlatform::KitPopUpButton* button = popUpButton();
    if (button == nullptr)
        return;
    // Remembered because the selected item may be among those removed. Each removal is paired with
    // an insertion at the same index, so the position still fits afterwards.
    const int selected = button->indexOfSelectedItem();
    for (int i = last; i >= first; --i) {
        const std::string title = itemTitle(i);
        button->removeItemAtIndex(i);
        button->insertItemWithTitle(title, i);
    }
    button->selectItemAtIndex(selected);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeComboBox, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cComboBoxListener)

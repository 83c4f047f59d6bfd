/*
 * Builds a popup with two labels above three radio buttons and keeps the buttons and a shared
 * index number in step. Events from the buttons, the index and the visible flag all arrive in
 * propertyChange, which picks the direction: updateButtons copies the index to the buttons,
 * updateIndex the buttons to the index. Both raise mUpdating while they write, so their own
 * changes do not come back as new input.
 */
#include "Pelorin/CrossSections/cPlanePopup.h"

#include "Core/Events/cEvent.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/CrossSections/CrossSectionPopupLayout.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cFont.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cColumnLayoutManager.h"
#include "UI/Layout/cComponentListener.h"

namespace Pelorin {

namespace planePopupParts {

// The position in this table is the index value the button stands for, so changing the order
// changes what a stored index selects.
constexpr int BUTTON_MESSAGES[3] = {462, 394, 395};

zebUI::cLabel* popupLabel(const int& message, const int& grey, const zebUI::cVerticalAlignmentType* vertical)
{
    auto* label = new zebUI::cLabel(*zebTypes::tPointer<zebCore::cString>(
        zebCore::cNativeLocalization::getLocalizedString(message)));
    label->getTransparentBackgroundEnabled()->set(true);
    label->setTextColor(new zebMath::cColor3<int>(grey, grey, grey));
    label->setHorizontalTextAlignment(zebUI::cHorizontalAlignmentType::LEFT.get());
    label->setVerticalTextAlignment(vertical);
    return label;
}

} // namespace planePopupParts

cPlanePopup::cPlanePopup()
    : mSelectedIndex(new zebCore::cNumber<int>(0))
{
    // The popup starts with a number of its own, and setSelectedIndex refuses null, so
    // mSelectedIndex can be used without a test.
    mSelectedIndex->addPropertyChangeListener(this);
    applyDarkStyle();

    const int inset[4] = {6, 6, 6, 6};
    getInset()->setValues(inset, 4);
    setLayoutManager(new zebUI::cBorderLayoutManager(8));

    auto* top = new zebUI::cPanel();
    top->setLayoutManager(new zebUI::cColumnLayoutManager(8));
    mTitleLabel = planePopupParts::popupLabel(285, 255, zebUI::cVerticalAlignmentType::CENTER.get());
    top->getComponents()->add(mTitleLabel);
    mHintLabel = planePopupParts::popupLabel(478, 200, zebUI::cVerticalAlignmentType::TOP.get());
    auto* small = new zebUI::cFont();
    small->getSize()->set(9);
    mHintLabel->setFont(small);
    top->getComponents()->add(mHintLabel);
    top->setConstraint(zebUI::cBorderLayoutLocation::NORTH);
    getComponents()->add(top);

    auto* white = new zebMath::cColor4<unsigned char>(255, 255, 255, 255);
    auto* buttons = new zebUI::cPanel();
    buttons->setLayoutManager(new zebUI::cColumnLayoutManager(2));
    mExclusivity = new zebUtilities::cStateExclusivityController();
    for (int i = 0; i < 3; ++i) {
        mButtons[i] = new zebUI::cRadioButton(
            *zebTypes::tPointer<zebCore::cString>(zebCore::cNativeLocalization::getLocalizedString(planePopupParts::BUTTON_MESSAGES[i])));
        mButtons[i]->setTextColor(white);
        mButtons[i]->getToggleState()->addPropertyChangeListener(this);
        mExclusivity->addState(mButtons[i]->getToggleState());
        buttons->getComponents()->add(mButtons[i]);
    }
    placeChoicesAfterInset(this, buttons);

    // The visible boolean may be replaced (a popup button shares its toggle state with it):
    // the listener follows the one held at each change.
    mWatchedVisible = getVisible();
    mWatchedVisible->addPropertyChangeListener(this);
    addPropertyChangeListener(this);
}

// The index and the visible flag can be shared with others and outlive the popup, so the listener
// must leave them here. It leaves the visible flag it joined, mWatchedVisible.
cPlanePopup::~cPlanePopup()
{
    removePropertyChangeListener(this);
    mWatchedVisible->removePropertyChangeListener(this);
    mSelectedIndex->removePropertyChangeListener(this);
    for (const auto& button : mButtons)
        button->getToggleState()->removePropertyChangeListener(this);
}

zebUI::cRadioButton* cPlanePopup::getButton(const int& index) const
{
    return index >= 0 && index < 3 ? mButtons[index].get() : nullptr;
}

bool cPlanePopup::setSelectedIndex(zebCore::cNumber<int>* index)
{
    if (index == nullptr)
        return false;
    // The listener moves from the old number to the new one; passing the same number again only
    // refreshes the buttons.
    if (index != mSelectedIndex.get()) {
        mSelectedIndex->removePropertyChangeListener(this);
        mSelectedIndex = index;
        mSelectedIndex->addPropertyChangeListener(this);
    }
    updateButtons();
    return true;
}

void cPlanePopup::updateButtons()
{
    mUpdating = true;
    const int index = mSelectedIndex->get();
    // An index outside 0 to 2 leaves the buttons as they are.
    if (index >= 0 && index < 3)
        mButtons[index]->getToggleState()->set(true);
    mUpdating = false;
}

void cPlanePopup::updateIndex()
{
    mUpdating = true;
    // The first button found on wins, and with none on the index keeps its value. If a press
    // leaves two buttons on for a moment, the event of the one going off runs this scan again.
    for (int i = 0; i < 3; ++i)
        if (mButtons[i]->getToggleState()->get()) {
            mSelectedIndex->set(i);
            break;
        }
    mUpdating = false;
}

void cPlanePopup::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    const zebCore::cEventProducer* source = event->getSource();
    // Handled before the mUpdating test, so an exchange of the visible flag is followed even while
    // the popup is writing.
    if (source == static_cast<zebCore::cEventProducer*>(this)) {
        if (event->getProperty() == zebUI::cComponent::VISIBLE_PROPERTY && getVisible() != mWatchedVisible.get()) {
            mWatchedVisible->removePropertyChangeListener(this);
            mWatchedVisible = getVisible();
            mWatchedVisible->addPropertyChangeListener(this);
        }
        return;
    }
    if (mUpdating)
        return;
    if (source == mSelectedIndex.get()) {
        updateButtons();
        return;
    }
    // Each showing refreshes the buttons from the index.
    if (source == mWatchedVisible.get() && mWatchedVisible->get()) {
        updateButtons();
        return;
    }
    updateIndex();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlanePopup, ZEB_FACTORY(Pelorin::cPlanePopup), zebUI::cPopupWindow)

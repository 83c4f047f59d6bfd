#include "UI/Dialogs/cTextDialog.h"

#include <climits>

#include "Math/Rectangles/cInset.h"
#include "Math/Tuples/cDimension.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cFont.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cTextField.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Menus/cKeyType.h"

namespace zebUI {

cTextDialog::cTextDialog()
    : cTextDialog(zebCore::cString(), nullptr)
{
}

cTextDialog::cTextDialog(const zebCore::cString& title)
    : cTextDialog(title, nullptr)
{
}

cTextDialog::cTextDialog(const zebCore::cString& title, cWindow* owner)
    : cOKCancelModalFrame(title, owner, true, true)
    , mMessage(new zebCore::cString())
    , mText(new zebCore::cString())
{
    mMessage->addPropertyChangeListener(this);
}

cTextDialog::~cTextDialog()
{
    mMessage->removePropertyChangeListener(this);
    setTextField(nullptr);
}

bool cTextDialog::setText(zebCore::cString* text)
{
    if (text == nullptr)
        return false;
    mText = text;
    if (mTextField)
        mTextField->setText(text);
    return true;
}

bool cTextDialog::setMessage(zebCore::cString* message)
{
    if (message == nullptr)
        return false;
    mMessage->removePropertyChangeListener(this);
    mMessage = message;
    mMessage->addPropertyChangeListener(this);
    if (mMessageLabel)
        mMessageLabel->setText(message);
    return true;
}

bool cTextDialog::validate(bool final)
{
    return !mValidator || mValidator(this, zebCore::cString(*mText), final);
}

void cTextDialog::createButtons()
{
    cOKCancelModalFrame::createButtons();
    setInset(new zebMath::cInset<int>(10, 10, 10, 4));
    const int size[2] = {400, 500};
    getBounds()->getSize()->setValues(size, 2);
    setUserMaximumSize(new zebMath::cDimension2<int>(500, INT_MAX));
    getResizable()->set(false);

    mTitleLabel = new cLabel();
    mTitleLabel->setText(getTitle());
    mTitleLabel->setHorizontalTextAlignment(cHorizontalAlignmentType::CENTER.get());
    mTitleLabel->setVerticalTextAlignment(cVerticalAlignmentType::TOP.get());
    mTitleLabel->getTransparentBackgroundEnabled()->set(true);
    mTitleLabel->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::NORTH.get());
    getComponents()->add(mTitleLabel.get());

    zebTypes::tPointer<cPanel> fieldArea(new cPanel());
    fieldArea->setLayoutManager(new cBorderLayoutManager(0));
    fieldArea->getLayoutManager()->getLayoutNonVisibleComponents()->set(false);

    mMessageLabel = new cLabel();
    mMessageLabel->getTransparentBackgroundEnabled()->set(true);
    zebTypes::tPointer<cFont> font(new cFont());
    font->getSize()->set(18);
    mMessageLabel->setFont(font.get());
    mMessageLabel->getVisible()->set(false);
    mMessageLabel->setText(mMessage.get());
    mMessageLabel->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::WEST.get());
    fieldArea->getComponents()->add(mMessageLabel.get());

    mTextField = new cTextField();
    mTextField->setText(mText.get());
    mTextField->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::CENTER.get());
    getFocusComponents()->add(mTextField.get());
    fieldArea->getComponents()->add(mTextField.get());

    fieldArea->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::CENTER.get());
    getComponents()->add(fieldArea.get());

    getOKButton()->getEnabled()->set(validate(false));
    setTextField(mTextField.get());
    setTextListenerEnabled(true);
    setExitStatus(zebCore::cExitStatus::ZEB_EXIT_CANCEL.get());
}

void cTextDialog::focusOKButton()
{
    cOKCancelModalFrame::focusOKButton();
    if (mTextField)
        mTextField->requestFocus();
}

void cTextDialog::textChanged(zebCore::cPropertyChangeEvent*)
{
    if (mValidator && getOKButton() != nullptr)
        getOKButton()->getEnabled()->set(validate(false));
}

void cTextDialog::exit()
{
    if (!validate(true))
        return;
    cOKCancelModalFrame::exit();
}

bool cTextDialog::keyEventOccurred(const cKeyEvent* event)
{
    if (event != nullptr && event->getType() == cKeyEventType::TYPED.get()) {
        if (event->getKey() == cKeyType::ENTER.get() && getDefaultButton() != nullptr) {
            getDefaultButton()->fireActionPerformed();
            return true;
        }
        if (event->getKey() == cKeyType::ESCAPE.get()) {
            cancel();
            return true;
        }
    }
    return cOKCancelModalFrame::keyEventOccurred(event);
}

void cTextDialog::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mMessageLabel && event != nullptr &&
        event->getSource() == static_cast<zebCore::cEventProducer*>(mMessageLabel->getText()))
        mMessageLabel->getVisible()->set(!mMessageLabel->getText()->equals(zebCore::cString("")));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTextDialog, ZEB_NO_FACTORY, zebUI::cOKCancelModalFrame, zebUI::cTextFieldListener,
                 zebCore::cPropertyChangeListener)

#include "UI/Dialogs/cProgressPanel.h"

#include "Math/Rectangles/cInset.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cColumnLayoutManager.h"

namespace zebUI {

namespace {

const char* const PROGRESS_CANCEL_COMMAND = "Cancel";

} // namespace

cProgressPanel::cProgressPanel()
    : mProgressBar(new cProgressBar())
    , mStatusLabel(new cLabel())
    , mCancelButton(new cButton(PROGRESS_CANCEL_COMMAND))
    , mAutoHide(new zebCore::cBoolean(false))
{
    setInset(new zebMath::cInset<int>(4, 4, 4, 4));
    zebTypes::tPointer<cColumnLayoutManager> layout(new cColumnLayoutManager(4));
    layout->getLayoutNonVisibleComponents()->set(false);
    layout->getPreferredSizeMode()->set(true);
    setLayoutManager(layout.get());

    mStatusLabel->getTransparentBackgroundEnabled()->set(true);
    getComponents()->add(mStatusLabel.get());
    getComponents()->add(mProgressBar.get());

    zebTypes::tPointer<cPanel> row(new cPanel());
    row->setLayoutManager(new cBorderLayoutManager(4));
    mCancelButton->setActionCommand(new zebCore::cString(PROGRESS_CANCEL_COMMAND));
    mCancelButton->addActionEventListener(this);
    mCancelButton->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::EAST.get());
    row->getComponents()->add(mCancelButton.get());
    zebTypes::tPointer<cPanel> rest(new cPanel());
    rest->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::CENTER.get());
    row->getComponents()->add(rest.get());
    getComponents()->add(row.get());

    mAutoHide->addPropertyChangeListener(this);
    listenToCurrentValue(true);
    listenToMaxValue(true);
    listenToStatusString(true);
    listenToCancelable(true);
}

cProgressPanel::~cProgressPanel()
{
    setProgress(nullptr);
    mAutoHide->removePropertyChangeListener(this);
    mCancelButton->removeActionEventListener(this);
}

bool cProgressPanel::setProgress(zebCore::cProgress* progress)
{
    const zebTypes::tPointer<zebCore::cProgress> old(mProgress.get());
    if (progress != old.get())
        mProgress = progress;
    cProgressListener::setProgress(mProgress.get());
    if (mProgress) {
        mProgressBar->setIndeterminate(mProgress->getIndeterminate());
        updateProgressBar();
        updateStatusLabel();
        updateCancelButton();
    }
    return true;
}

bool cProgressPanel::setAutoHideCancelButton(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    mAutoHide->removePropertyChangeListener(this);
    mAutoHide = flag;
    mAutoHide->addPropertyChangeListener(this);
    return true;
}

void cProgressPanel::updateProgressBar()
{
    if (!mProgress)
        return;
    cProgressBar::tRange* range = mProgressBar->getRange();
    range->getMinimum()->set(0);
    range->getMaximum()->set(mProgress->getMaxValue()->get());
    range->getValue()->set(mProgress->getCurrentValue()->get());
}

void cProgressPanel::updateStatusLabel()
{
    if (mProgress && mProgress->getStatusString() != nullptr)
        mStatusLabel->getText()->set(*mProgress->getStatusString());
}

void cProgressPanel::updateCancelButton()
{
    if (!mProgress)
        return;
    const bool cancelable = mProgress->getCancelable()->get();
    mCancelButton->getEnabled()->set(cancelable);
    mCancelButton->getVisible()->set(!mAutoHide->get() || cancelable);
}

void cProgressPanel::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event != nullptr && event->getSource() == static_cast<zebCore::cEventProducer*>(mAutoHide.get()))
        updateCancelButton();
}

void cProgressPanel::currentValueChanged(zebCore::cPropertyChangeEvent*)
{
    updateProgressBar();
}

void cProgressPanel::maxValueChanged(zebCore::cPropertyChangeEvent*)
{
    updateProgressBar();
}

void cProgressPanel::statusStringChanged(zebCore::cPropertyChangeEvent*)
{
    updateStatusLabel();
}

void cProgressPanel::cancelableChanged(zebCore::cPropertyChangeEvent*)
{
    updateCancelButton();
}

void cProgressPanel::actionPerformed(const cActionEvent* event)
{
    if (event != nullptr && event->getActionCommand()->equals(zebCore::cString(PROGRESS_CANCEL_COMMAND)) && mProgress)
        mProgress->cancel();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cProgressPanel, ZEB_FACTORY(zebUI::cProgressPanel), zebUI::cPanel,
                 zebCore::cProgressListener, zebUI::cActionEventListener)

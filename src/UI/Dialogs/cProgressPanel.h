#pragma once

#include "Core/Application/cProgress.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cPanel.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {

class cButton;
class cLabel;
class cProgressBar;

// Shows one progress: its status line, a bar and a Cancel button that asks the progress to
// cancel. Main thread only: give it a progress that changes there (a threaded progress).
// With the auto-hide flag set, Cancel is hidden while the progress cannot be cancelled.
class cProgressPanel : public cPanel,
                       public zebCore::cPropertyChangeListener,
                       public zebCore::cProgressListener,
                       public cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cProgressPanel)

    cProgressPanel();
    ~cProgressPanel() override;

    zebCore::cProgress* getProgress() const override { return mProgress.get(); }
    // Null is accepted: bar, label and button keep what they showed. The progress held
    // already is shown afresh.
    bool setProgress(zebCore::cProgress* progress) override;

    cProgressBar* getProgressBar() const { return mProgressBar.get(); }
    cLabel* getStatusLabel() const { return mStatusLabel.get(); }
    cButton* getCancelButton() const { return mCancelButton.get(); }
    zebCore::cBoolean* getAutoHideCancelButton() const { return mAutoHide.get(); }
    // Refuses null; fires nothing.
    bool setAutoHideCancelButton(zebCore::cBoolean* flag);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void currentValueChanged(zebCore::cPropertyChangeEvent* event) override;
    void maxValueChanged(zebCore::cPropertyChangeEvent* event) override;
    void statusStringChanged(zebCore::cPropertyChangeEvent* event) override;
    void cancelableChanged(zebCore::cPropertyChangeEvent* event) override;
    // "Cancel" cancels the progress shown.
    void actionPerformed(const cActionEvent* event) override;

private:
    void updateProgressBar();
    void updateStatusLabel();
    void updateCancelButton();

    zebTypes::tPointer<zebCore::cProgress> mProgress;
    zebTypes::tPointer<cProgressBar> mProgressBar;
    zebTypes::tPointer<cLabel> mStatusLabel;
    zebTypes::tPointer<cButton> mCancelButton;
    zebTypes::tPointer<zebCore::cBoolean> mAutoHide;
};

} // namespace zebUI

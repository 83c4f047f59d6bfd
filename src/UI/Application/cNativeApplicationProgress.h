#pragma once

#include <atomic>
#include <memory>

#include "Core/Application/cProgress.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"

namespace zebPlatform {
class KitImage;
} // namespace zebPlatform

namespace zebUI {

// Shows a progress as a bar over the application icon. The progress may move on any thread;
// each change of more than a hundredth (and each change of the maximum) asks the main thread,
// without waiting, to draw the bar over a copy of the icon saved at start. Stop restores it.
class cNativeApplicationProgress : public zebCore::cEventProducer,
                                   public zebCore::cThreadBoundaryCallListener,
                                   public zebCore::cProgressListener
{
public:
    ZEB_DECLARE_CLASS(cNativeApplicationProgress)

    // The main-thread call that redraws the icon; its source is the indicator.
    class cNativeApplicationProgressThreadBoundaryCallEvent : public zebCore::cThreadBoundaryCallEvent
    {
    public:
        ZEB_DECLARE_CLASS(cNativeApplicationProgressThreadBoundaryCallEvent)
        explicit cNativeApplicationProgressThreadBoundaryCallEvent(zebCore::cEventProducer* source);
        zebCore::cThreadBoundaryCallEvent* clone() const override;
    };

    explicit cNativeApplicationProgress(zebCore::cProgress* progress);
    ~cNativeApplicationProgress() override;

    void start();
    void stop();
    bool isStarted() const { return mStarted; }
    // Current value over maximum; 0 for a maximum of 0.
    float getFraction() const;
    // The fraction last drawn.
    float getDrawnFraction() const { return mFraction; }
    // Asks the main thread for a redraw (nothing while not started).
    void requestUpdate();

    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override;
    void currentValueChanged(zebCore::cPropertyChangeEvent* event) override;
    void maxValueChanged(zebCore::cPropertyChangeEvent* event) override;

    // The bar over an icon (a grey rounded bar along the bottom, blue to the fraction, a white
    // outline).
    static void drawProgressBar(zebPlatform::KitImage& icon, float fraction);

private:
    void saveIcon();
    void restoreIcon();

    std::shared_ptr<zebPlatform::KitImage> mSavedIcon;
    std::atomic<float> mFraction{0};
    std::atomic<bool> mStarted{false};
};

} // namespace zebUI

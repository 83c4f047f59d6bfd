#pragma once

#include <memory>
#include <mutex>

#include "Core/Objects/cClass.h"
#include "Platform/Kit/KitProgressIndicator.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Controls/cProgressBarListener.h"

namespace zebUI {

// The peer of a progress bar: a small kit progress indicator 12 high showing the range's bounds
// and value, animated while indeterminate. The bar may change on any thread (a worker advancing
// a followed progress): each change is written down and handed to the main thread without
// waiting, the changes that arrive before it runs taken together, so that the indicator is
// only touched there and no thread waits for the main one.
class cNativeProgressBar : public cNativeComponent, public cProgressBarListener
{
public:
    ZEB_DECLARE_CLASS(cNativeProgressBar)

    explicit cNativeProgressBar(cProgressBar* bar);
    ~cNativeProgressBar() override;

    zebPlatform::KitProgressIndicator* getIndicator() const;
    std::shared_ptr<zebPlatform::KitView> createNativeView() override;

    void rangeChanged(zebCore::cPropertyChangeEvent* event) override;
    void intervalChanged(zebCore::cPropertyChangeEvent* event) override;
    void maximumChanged(zebCore::cPropertyChangeEvent* event) override;
    void minimumChanged(zebCore::cPropertyChangeEvent* event) override;
    void valueChanged(zebCore::cPropertyChangeEvent* event) override;
    void valueIsAdjustingChanged(zebCore::cPropertyChangeEvent* event) override {}
    void orientationChanged(zebCore::cPropertyChangeEvent* event) override;
    void indeterminateChanged(zebCore::cPropertyChangeEvent* event) override;

    // How many hand-overs to the main thread were made (changes taken together count once).
    int getPostCount() const;

private:
    // What is still to be shown: the parts set since the main thread last took them.
    struct sPending
    {
        bool bounds = false;
        double minimum = 0;
        double maximum = 0;
        bool value = false;
        double current = 0;
        bool indeterminate = false;
        bool animating = false;
        bool display = false;
    };
    // The range's bounds and value, as an update.
    void updateIndicator();
    void show(const sPending& update);
    // Shows what is pending (on the main thread).
    void flush();
    void apply(const sPending& update);

    mutable std::mutex mMutex;
    sPending mPending;
    bool mPosted = false;
    int mPosts = 0;
};

} // namespace zebUI

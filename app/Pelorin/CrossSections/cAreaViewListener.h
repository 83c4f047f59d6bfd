#pragma once

#include <functional>

#include "Core/Objects/cClass.h"
#include "UI/Layout/cComponentListener.h"

namespace Pelorin {

// Tells an area's controller what happens to its view's bounds (moved, resized, a change of
// their adjusting flag; the flag says whether the size changed) and to its effective
// visibility. Font changes of the size are not the view's size. Detached, it tells nobody.
class cAreaViewListener : public zebUI::cComponentListener
{
public:
    ZEB_DECLARE_CLASS(cAreaViewListener)
    using tBoundsChanged = std::function<void(const bool& resized)>;
    using tVisibilityChanged = std::function<void()>;

    cAreaViewListener(tBoundsChanged boundsChanged, tVisibilityChanged visibilityChanged);
    ~cAreaViewListener() override;

    void locationChanged(zebCore::cPropertyChangeEvent* event) override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void boundsAdjustingChanged(zebCore::cPropertyChangeEvent* event) override;
    void effectiveVisibleChanged(zebCore::cPropertyChangeEvent* event) override;
    void detach();

private:
    tBoundsChanged mBoundsChanged;
    tVisibilityChanged mVisibilityChanged;
};

} // namespace Pelorin

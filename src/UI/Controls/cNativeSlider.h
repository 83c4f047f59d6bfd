#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cMacSliderView.h"
#include "UI/Controls/cSlider.h"
#include "UI/Controls/cSliderListener.h"

namespace zebUI {

// The peer of a slider: a kit slider over the range model's bounds and value, its tick marks
// (one per spacing over the range, snapped to when the range's interval equals the spacing)
// on the arrow style's side, sized by orientation and tick visibility when it is made, and
// turning drags into value changes through its target. A spacing below 1 shows no marks.
class cNativeSlider : public cNativeComponent, public cSliderListener
{
public:
    ZEB_DECLARE_CLASS(cNativeSlider)

    explicit cNativeSlider(cSlider* slider);
    ~cNativeSlider() override;

    cMacSliderView* getSliderView() const;
    std::shared_ptr<zebPlatform::KitView> createNativeView() override;

    void intervalChanged(zebCore::cPropertyChangeEvent* event) override;
    void maximumChanged(zebCore::cPropertyChangeEvent* event) override;
    void minimumChanged(zebCore::cPropertyChangeEvent* event) override;
    void valueChanged(zebCore::cPropertyChangeEvent* event) override;
    void arrowStyleChanged(zebCore::cPropertyChangeEvent* event) override;
    void ticksVisibleChanged(zebCore::cPropertyChangeEvent* event) override;
    void tickSpacingChanged(zebCore::cPropertyChangeEvent* event) override;

    // The tick marks of the slider: (maximum - minimum + extra) / spacing while ticks show, 0
    // otherwise and for a spacing below 1; kept within the int range.
    static int tickMarkCount(const cSlider* slider, int extra);

private:
    int tickMarkPosition() const;
    bool snapsToTicks() const;
};

} // namespace zebUI

/*
 * Maps a slider's events to the callbacks of cSliderListener through a constant table. Arrow style
 * and orientation are watched for replacement; the ticks flag and the tick spacing are watched
 * through their value objects too. The range is left to the hooks of cRangeFollowing, which keep
 * the range-model base on the slider's current range.
 */
#include "UI/Controls/cSliderListener.h"

#include "UI/Controls/cRangeFollowing.h"
#include "UI/Controls/cSlider.h"

namespace zebUI {

// Adds two routes because the rows use both: vetoable for the ticks flag, modifiable for the
// spacing. A row of either kind, its route here and the matching interface in this class's
// definition macro belong together.
class cSliderListener::cSliderListenerChangeListener final
    : public cListenerAdaptorChangeListener<cSliderListener, cSlider>,
      public cModifiableRoute<cSliderListener::cSliderListenerChangeListener>,
      public cVetoableRoute<cSliderListener::cSliderListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cSliderListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace sliderListenerFile {
namespace {

using tRow = cSliderListener::Adaptor::tRow;
using tFollowing = cRangeFollowing<cSliderListener, cSlider, &cSliderListener::getSlider>;

// The vetoable entry puts two callbacks, the request and its cancellation, under the one
// TICKS_VISIBLE_VETO bit, so they are switched on and off together. A range row would be out of
// place here, as the replaced hook already calls rangeChanged.
constexpr tRow ROWS[] = {
    tRow::plain(&cSlider::ARROW_STYLE_PROPERTY).changed(cSliderListener::ARROW_STYLE, &cSliderListener::arrowStyleChanged),
    tRow::plain(&cSlider::ORIENTATION_PROPERTY).changed(cSliderListener::ORIENTATION, &cSliderListener::orientationChanged),
    tRow::value<&cSlider::getTicksVisible>(&cSlider::TICKS_VISIBLE_PROPERTY)
        .changed(cSliderListener::TICKS_VISIBLE, &cSliderListener::ticksVisibleChanged)
        .vetoable(cSliderListener::TICKS_VISIBLE_VETO, &cSliderListener::vetoableTicksVisibleChange,
                  &cSliderListener::ticksVisibleChangeCancelled),
    tRow::value<&cSlider::getTickSpacing>(&cSlider::TICK_SPACING_PROPERTY)
        .changed(cSliderListener::TICK_SPACING, &cSliderListener::tickSpacingChanged)
        .modifiable(cSliderListener::TICK_SPACING_MODIFIABLE, &cSliderListener::modifiableTickSpacingChange),
};

} // namespace
} // namespace sliderListenerFile

// The range-model part follows the slider's range, a replaced one before its callback.
constinit const cSliderListener::Adaptor::tTable cSliderListener::TABLE{
    .rows = sliderListenerFile::ROWS,
    .follow = sliderListenerFile::tFollowing::follow,
    .replaced = sliderListenerFile::tFollowing::replaced<&cSliderListener::isRangeListenerEnabled,
                                                         &cSliderListener::rangeChanged>,
};

cSliderListener::cSliderListener()
    : Adaptor(TABLE, new cSliderListenerChangeListener(this))
{
}

cSliderListener::~cSliderListener()
{
    // Lets go of the slider while the range-model base is still alive, since the follow hook calls
    // setBoundedRangeModel on this object.
    setSlider(nullptr);
}

void cSliderListener::setSlider(cSlider* slider)
{
    // With a null slider the follow hook passes on a null model, so the range is released together
    // with the slider.
    Adaptor::retarget(slider);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cSliderListener, ZEB_NO_FACTORY, zebCore::cEventListener,
                 zebUtilities::cBoundedRangeModelListener<int>)
ZEB_DEFINE_CLASS(zebUI::cSliderListener::cSliderListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener, zebCore::cVetoableChangeListener)

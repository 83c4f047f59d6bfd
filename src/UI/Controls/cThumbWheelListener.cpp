/*
 * Connects a listener to one thumb wheel through a constant table that the shared adaptor works
 * from. The table's row leads an orientation change to orientationChanged under the ORIENTATION
 * flag; its follow and replaced entries come from cRangeFollowing, so the range needs no row here.
 * Choosing a wheel, or null to let go, passes through retarget.
 */
#include "UI/Controls/cThumbWheelListener.h"

#include "UI/Controls/cRangeFollowing.h"
#include "UI/Controls/cThumbWheel.h"

namespace zebUI {

class cThumbWheelListener::cThumbWheelListenerChangeListener final
    : public cListenerAdaptorChangeListener<cThumbWheelListener, cThumbWheel>
{
public:
    ZEB_DECLARE_CLASS(cThumbWheelListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace thumbWheelListenerFile {
namespace {

using tRow = cThumbWheelListener::Adaptor::tRow;
using tFollowing = cRangeFollowing<cThumbWheelListener, cThumbWheel, &cThumbWheelListener::getThumbWheel>;

// The row takes the address of ORIENTATION_PROPERTY, not its value: the pointer is a mutable
// static that a constexpr table cannot read.
constexpr tRow ROWS[] = {
    tRow::plain(&cThumbWheel::ORIENTATION_PROPERTY)
        .changed(cThumbWheelListener::ORIENTATION, &cThumbWheelListener::orientationChanged),
};

} // namespace
} // namespace thumbWheelListenerFile

constinit const cThumbWheelListener::Adaptor::tTable cThumbWheelListener::TABLE{
    .rows = thumbWheelListenerFile::ROWS,
    .follow = thumbWheelListenerFile::tFollowing::follow,
    .replaced = thumbWheelListenerFile::tFollowing::replaced<>,
};

cThumbWheelListener::cThumbWheelListener()
    : Adaptor(TABLE, new cThumbWheelListenerChangeListener(this))
{
}

cThumbWheelListener::~cThumbWheelListener()
{
    // Let go of the wheel while this object is still whole; once the base destructors run, virtual
    // calls no longer reach this class.
    setThumbWheel(nullptr);
}

void cThumbWheelListener::setThumbWheel(cThumbWheel* wheel)
{
    Adaptor::retarget(wheel);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cThumbWheelListener, ZEB_NO_FACTORY, zebCore::cEventListener,
                 zebUtilities::cBoundedRangeModelListener<int>)
ZEB_DEFINE_CLASS(zebUI::cThumbWheelListener::cThumbWheelListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener)

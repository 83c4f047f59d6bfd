/*
 * Describes in a constant table how a progress bar's events reach the callbacks of
 * cProgressBarListener. Rows cover the orientation and the indeterminate flag, while the range
 * goes through two hooks that move the range-model base to the bar's current range. Attaching and
 * detaching a bar both pass through setProgressBar.
 */
#include "UI/Controls/cProgressBarListener.h"

#include "UI/Controls/cProgressBar.h"
#include "UI/Controls/cRangeFollowing.h"

namespace zebUI {

class cProgressBarListener::cProgressBarListenerChangeListener final
    : public cListenerAdaptorChangeListener<cProgressBarListener, cProgressBar>
{
public:
    ZEB_DECLARE_CLASS(cProgressBarListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace progressBarListenerFile {
namespace {

using tRow = cProgressBarListener::Adaptor::tRow;
using tFollowing = cRangeFollowing<cProgressBarListener, cProgressBar, &cProgressBarListener::getProgressBar>;

// A plain row names just the property, whereas a value row also names the getter of the object
// held, so that a change inside the boolean counts as well as its replacement. RANGE has no row
// because the replaced hook checks its bit.
constexpr tRow ROWS[] = {
    tRow::plain(&cProgressBar::ORIENTATION_PROPERTY)
        .changed(cProgressBarListener::ORIENTATION, &cProgressBarListener::orientationChanged),
    tRow::value<&cProgressBar::getIndeterminate>(&cProgressBar::INDETERMINATE_PROPERTY)
        .changed(cProgressBarListener::INDETERMINATE, &cProgressBarListener::indeterminateChanged),
};

} // namespace
} // namespace progressBarListenerFile

constinit const cProgressBarListener::Adaptor::tTable cProgressBarListener::TABLE{
    .rows = progressBarListenerFile::ROWS,
    .follow = progressBarListenerFile::tFollowing::follow,
    .replaced = progressBarListenerFile::tFollowing::replaced<&cProgressBarListener::isRangeListenerEnabled,
                                                              &cProgressBarListener::rangeChanged>,
};

cProgressBarListener::cProgressBarListener()
    : Adaptor(TABLE, new cProgressBarListenerChangeListener(this))
{
}

cProgressBarListener::~cProgressBarListener()
{
    // This cannot wait for the adaptor's destructor: bases are destroyed in reverse order, so the
    // range-model base that the follow hook works on would be gone by then.
    setProgressBar(nullptr);
}

void cProgressBarListener::setProgressBar(cProgressBar* bar)
{
    Adaptor::retarget(bar);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cProgressBarListener, ZEB_NO_FACTORY, zebCore::cEventListener,
                 zebUtilities::cBoundedRangeModelListener<int>)
ZEB_DEFINE_CLASS(zebUI::cProgressBarListener::cProgressBarListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener)

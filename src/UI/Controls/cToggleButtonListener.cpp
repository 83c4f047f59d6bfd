/*
 * Connects a listener to one toggle button through a constant table with a single row for the
 * toggle state. That row serves both the plain change and the vetoable one, each under its own
 * flag, so a user can enable either alone. Retargeting to a button or to null is left to the
 * adaptor.
 */
#include "UI/Controls/cToggleButtonListener.h"

#include "UI/Controls/cToggleButton.h"

namespace zebUI {

// Besides the plain change route it takes the vetoable one; the class registration at the end of
// the file names cVetoableChangeListener to match.
class cToggleButtonListener::cToggleButtonListenerChangeListener final
    : public cListenerAdaptorChangeListener<cToggleButtonListener, cToggleButton>,
      public cVetoableRoute<cToggleButtonListener::cToggleButtonListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cToggleButtonListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace toggleButtonListenerFile {
namespace {

using tRow = cToggleButtonListener::Adaptor::tRow;

// The getter is part of the row because the state is an object that can change in place or be
// replaced, and both have to be followed.
constexpr tRow ROWS[] = {
    tRow::value<&cToggleButton::getToggleState>(&cToggleButton::TOGGLE_STATE_PROPERTY)
        .changed(cToggleButtonListener::TOGGLE_STATE, &cToggleButtonListener::toggleStateChanged)
        .vetoable(cToggleButtonListener::TOGGLE_STATE_VETO, &cToggleButtonListener::vetoableToggleStateChange,
                  &cToggleButtonListener::toggleStateChangeCancelled),
};

} // namespace
} // namespace toggleButtonListenerFile

constinit const cToggleButtonListener::Adaptor::tTable cToggleButtonListener::TABLE{
    .rows = toggleButtonListenerFile::ROWS,
};

cToggleButtonListener::cToggleButtonListener()
    : Adaptor(TABLE, new cToggleButtonListenerChangeListener(this))
{
}

cToggleButtonListener::~cToggleButtonListener()
{
    // Detach before the base destructors run, while this class's overrides can still be called.
    setToggleButton(nullptr);
}

void cToggleButtonListener::setToggleButton(cToggleButton* button)
{
    Adaptor::retarget(button);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToggleButtonListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cToggleButtonListener::cToggleButtonListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)

/*
 * Connects a button's title, title colour and focused value to the listener's hooks through a
 * constant table. Each row joins a property and its getter to the bits and hooks for replacement
 * and modification. The adaptor base works from that table, and setButton only hands it the new
 * target.
 */
#include "UI/Controls/cButtonListener.h"

#include "UI/Controls/cButton.h"

namespace zebUI {

// Adds the modifiable route because each row has a modifiable hook; no row has a veto, so there is
// no vetoable route.
class cButtonListener::cButtonListenerChangeListener final
    : public cListenerAdaptorChangeListener<cButtonListener, cButton>,
      public cModifiableRoute<cButtonListener::cButtonListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cButtonListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace buttonListenerFile {
namespace {

using tRow = cButtonListener::Adaptor::tRow;

// Rows take the address of each static property pointer: the pointer's value is no constant
// expression, but its address is.
constexpr tRow ROWS[] = {
    tRow::value<&cButton::getText>(&cButton::TEXT_PROPERTY)
        .changed(cButtonListener::TEXT, &cButtonListener::textChanged)
        .modifiable(cButtonListener::TEXT_MODIFIABLE, &cButtonListener::textModifiableChange),
    tRow::value<&cButton::getTextColor>(&cButton::TEXT_COLOR_PROPERTY)
        .changed(cButtonListener::TEXT_COLOR, &cButtonListener::textColorChanged)
        .modifiable(cButtonListener::TEXT_COLOR_MODIFIABLE, &cButtonListener::textColorModifiableChange),
    tRow::value<&cButton::getFocused>(&cButton::FOCUSED_PROPERTY)
        .changed(cButtonListener::FOCUSED, &cButtonListener::focusedChanged)
        .modifiable(cButtonListener::FOCUSED_MODIFIABLE, &cButtonListener::focusedModifiableChange),
};

} // namespace
} // namespace buttonListenerFile

// constinit makes the compiler reject run-time initialisation, so even a listener built during
// static start-up finds the table ready.
constinit const cButtonListener::Adaptor::tTable cButtonListener::TABLE{.rows = buttonListenerFile::ROWS};

cButtonListener::cButtonListener()
    : Adaptor(TABLE, new cButtonListenerChangeListener(this))
{
}

cButtonListener::~cButtonListener()
{
    // Detaches while this object is still a complete cButtonListener.
    setButton(nullptr);
}

void cButtonListener::setButton(cButton* button)
{
    Adaptor::retarget(button);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cButtonListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cButtonListener::cButtonListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)

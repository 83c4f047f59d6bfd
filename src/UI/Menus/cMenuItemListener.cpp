#include "UI/Menus/cMenuItemListener.h"

#include "UI/Menus/cMenuItem.h"

namespace zebUI {

class cMenuItemListener::cMenuItemListenerChangeListener final
    : public cListenerAdaptorChangeListener<cMenuItemListener, cMenuItem>,
      public cVetoableRoute<cMenuItemListener::cMenuItemListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cMenuItemListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace menuItemListenerFile {
namespace {

using tRow = cMenuItemListener::Adaptor::tRow;
using L = cMenuItemListener;

constexpr tRow ROWS[] = {
    tRow::value<&cMenuItem::getEnabled>(&cMenuItem::ENABLED_PROPERTY)
        .changed(L::ENABLED, &L::enabledChanged)
        .vetoable(L::ENABLED_VETO, &L::vetoableEnabledChange, &L::enabledChangeCancelled),
    tRow::value<&cMenuItem::getToggled>(&cMenuItem::TOGGLED_PROPERTY)
        .changed(L::TOGGLED, &L::toggledChanged)
        .vetoable(L::TOGGLED_VETO, &L::vetoableToggledChange, &L::toggledChangeCancelled),
    tRow::plain(&cMenuItem::SHORTCUT_PROPERTY).changed(L::SHORTCUT, &L::shortcutChanged),
    tRow::value<&cMenuItem::getShiftModifier>(&cMenuItem::SHIFT_MODIFIER_PROPERTY)
        .changed(L::SHIFT_MODIFIER, &L::shiftModifierChanged)
        .vetoable(L::SHIFT_MODIFIER_VETO, &L::vetoableShiftModifierChange, &L::shiftModifierChangeCancelled),
    tRow::value<&cMenuItem::getElevationRequired>(&cMenuItem::ELEVATION_REQUIRED_PROPERTY)
        .changed(L::ELEVATION_REQUIRED, &L::elevationRequiredChanged),
};

} // namespace
} // namespace menuItemListenerFile

constinit const cMenuItemListener::Adaptor::tTable cMenuItemListener::TABLE{.rows = menuItemListenerFile::ROWS};

cMenuItemListener::cMenuItemListener()
    : Adaptor(TABLE, new cMenuItemListenerChangeListener(this))
{
}

cMenuItemListener::~cMenuItemListener()
{
    setMenuItem(nullptr);
}

void cMenuItemListener::setMenuItem(cMenuItem* item)
{
    Adaptor::retarget(item);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuItemListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cMenuItemListener::cMenuItemListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)

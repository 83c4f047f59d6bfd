#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {

cActionEvent::cActionEvent(zebCore::cEventProducer* source, const zebCore::cString& actionCommand)
    : zebCore::cEvent(source)
    , mActionCommand(actionCommand)
{
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cActionEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebUI::cActionEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)

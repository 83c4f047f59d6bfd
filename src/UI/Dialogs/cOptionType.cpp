#include "UI/Dialogs/cOptionType.h"

namespace zebUI {

cOptionType::cOptionType(const zebCore::cStringBase& name, const int& value)
    : cEnumeration(name)
    , mValue(value)
{
}

const cOptionType* cOptionType::getForValue(const int& value)
{
    return constantOfValue<cOptionType>(value);
}

cOptionPaneMessageType::cOptionPaneMessageType(const zebCore::cStringBase& name, const int& value)
    : cEnumeration(name)
    , mValue(value)
{
}

const cOptionPaneMessageType* cOptionPaneMessageType::getForValue(const int& value)
{
    return constantOfValue<cOptionPaneMessageType>(value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOptionType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cOptionType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, YES_OPTION, "yes option", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, YES_NO_OPTION, "yes no option", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, YES_NO_CANCEL_OPTION, "yes no cancel option", 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, OK_OPTION, "ok option", 4)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, OK_CANCEL_OPTION, "ok cancel option", 5)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, OK_CANCEL_HAVEDISK_OPTION, "ok cancel havedisk option", 7)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, OK_IGNORE_OPTION, "ok ignore option", 9)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, RETRY_CANCEL_OPTION, "retry cancel option", 6)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionType, RETRY_CANCEL_HAVEDISK_OPTION, "retry cancel havedisk option", 8)

ZEB_DEFINE_CLASS(zebUI::cOptionPaneMessageType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cOptionPaneMessageType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionPaneMessageType, PLAIN_MESSAGE, "plain message", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionPaneMessageType, ERROR_MESSAGE, "error message", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionPaneMessageType, INFORMATION_MESSAGE, "information message", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionPaneMessageType, WARNING_MESSAGE, "warning message", 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cOptionPaneMessageType, QUESTION_MESSAGE, "question message", 4)

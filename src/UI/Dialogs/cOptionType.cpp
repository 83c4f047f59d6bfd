#include "UI/Dialogs/cOptionType.h"

namespace zebUI {

namespace {

// The first constant of E with the value, in the order of creation.
template <class E>
const E* findByValue(int value)
{
    const zebCore::cRawArray<const E*>* values = E::getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const E* constant = values->get(i); constant != nullptr && constant->getValue() == value)
            return constant;
    return nullptr;
}

} // namespace

cOptionType::cOptionType(const zebCore::cStringBase& name, const int& value)
    : cEnumeration(name)
    , mValue(value)
{
}

const cOptionType* cOptionType::getForValue(const int& value)
{
    return findByValue<cOptionType>(value);
}

cOptionPaneMessageType::cOptionPaneMessageType(const zebCore::cStringBase& name, const int& value)
    : cEnumeration(name)
    , mValue(value)
{
}

const cOptionPaneMessageType* cOptionPaneMessageType::getForValue(const int& value)
{
    return findByValue<cOptionPaneMessageType>(value);
}

cUserOptionType::cUserOptionType(const zebCore::cStringBase& name, const int& value)
    : cEnumeration(name)
    , mValue(value)
{
}

const cUserOptionType* cUserOptionType::getForValue(const int& value)
{
    return findByValue<cUserOptionType>(value);
}

bool cUserOptionType::isAffirmative(const cUserOptionType* option)
{
    return option != nullptr && (option == YES.get() || option == OK.get() || option == RETRY.get());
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

ZEB_DEFINE_CLASS(zebUI::cUserOptionType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cUserOptionType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, YES, "yes", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, NO, "no", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, CANCEL, "cancel", 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, OK, "ok", 4)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, RETRY, "retry", 5)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, HAVE_DISK, "have disk", 6)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, IGNORE, "ignore", 7)

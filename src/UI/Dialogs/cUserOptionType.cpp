/*
 * Defines the seven answers a dialog can give and turns a number back into its constant. Answers
 * are compared by address, so they must be these very objects.
 */
#include "UI/Dialogs/cUserOptionType.h"

namespace zebUI {

const cUserOptionType* cUserOptionType::getForValue(const int& value)
{
    return constantOfValue<cUserOptionType>(value);
}

bool cUserOptionType::isAffirmative(const cUserOptionType* option)
{
    return option != nullptr && (option == YES.get() || option == OK.get() || option == RETRY.get());
}

} // namespace zebUI

// The numbers travel to the other program, so existing ones must stay as they are: getForValue(4)
// gives OK, getForValue(0) null.
ZEB_DEFINE_CLASS(zebUI::cUserOptionType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cUserOptionType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, YES, "yes", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, NO, "no", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, CANCEL, "cancel", 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, OK, "ok", 4)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, RETRY, "retry", 5)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, HAVE_DISK, "have disk", 6)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cUserOptionType, IGNORE, "ignore", 7)

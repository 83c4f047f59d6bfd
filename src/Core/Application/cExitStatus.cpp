/*
 * Defines the run's end statuses and maps plain exit codes back to them.
 */
#include "Core/Application/cExitStatus.h"

namespace zebCore {

const cExitStatus* cExitStatus::fromValue(int value)
{
    switch (value) {
    case 2:
        return ZEB_EXIT_CANCEL;
    case 1:
        return ZEB_EXIT_ERROR;
    // Codes such as 0, 3 or -1 land here. ZEB_EXIT_CANCEL_SUCCESS has value 0, so it comes back as
    // ZEB_EXIT_SUCCESS.
    default:
        return ZEB_EXIT_SUCCESS;
    }
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cExitStatus, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cExitStatus>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cExitStatus, ZEB_EXIT_SUCCESS, "exit success", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cExitStatus, ZEB_EXIT_ERROR, "exit error", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cExitStatus, ZEB_EXIT_CANCEL, "exit cancel", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cExitStatus, ZEB_EXIT_CANCEL_SUCCESS, "exit cancel success", 0)

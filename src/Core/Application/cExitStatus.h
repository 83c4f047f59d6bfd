#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebCore {

// How a program run ended; the value is the process exit code. Statuses are compared by
// identity of the constant, never by value: a cancel that counts as success also exits with 0.
class cExitStatus : public cEnumeration<cExitStatus>
{
public:
    ZEB_DECLARE_CLASS(cExitStatus)

    static tConstant ZEB_EXIT_SUCCESS;
    static tConstant ZEB_EXIT_ERROR;
    static tConstant ZEB_EXIT_CANCEL;
    static tConstant ZEB_EXIT_CANCEL_SUCCESS;

    // 2 gives ZEB_EXIT_CANCEL, 1 ZEB_EXIT_ERROR, every other value ZEB_EXIT_SUCCESS.
    static const cExitStatus* fromValue(int value);
    int getValue() const { return mValue; }

private:
    cExitStatus(const cStringBase& name, int value)
        : cEnumeration(name)
        , mValue(value)
    {
    }

    int mValue;
};

} // namespace zebCore

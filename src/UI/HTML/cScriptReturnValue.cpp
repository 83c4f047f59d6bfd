/*
 * Keeps a script call's status and value as given, without checking that they agree; error() pairs
 * the error status with a null value.
 */
#include "UI/HTML/cScriptReturnValue.h"

namespace zebUI {

cScriptReturnValue::cScriptReturnValue(const zebCore::cExitStatus* status, zebCore::cObject* value)
    : mStatus(status)
    , mValue(value)
{
}

cScriptReturnValue::~cScriptReturnValue() = default;

cScriptReturnValue* cScriptReturnValue::error()
{
    return new cScriptReturnValue(zebCore::cExitStatus::ZEB_EXIT_ERROR.get(), nullptr);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cScriptReturnValue, ZEB_NO_FACTORY, zebCore::cObject)

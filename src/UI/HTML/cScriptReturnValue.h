#pragma once

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebUI {

// The result of a call into a page's scripts: ZEB_EXIT_SUCCESS with the function's answer as a
// text, or ZEB_EXIT_ERROR with no value.
class cScriptReturnValue : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cScriptReturnValue)

    cScriptReturnValue(const zebCore::cExitStatus* status, zebCore::cObject* value);
    ~cScriptReturnValue() override;

    const zebCore::cExitStatus* getStatus() const { return mStatus.get(); }
    zebCore::cObject* getValue() const { return mValue.get(); }

    // A new result with ZEB_EXIT_ERROR and no value.
    static cScriptReturnValue* error();

private:
    zebTypes::tPointer<const zebCore::cExitStatus> mStatus;
    zebTypes::tPointer<zebCore::cObject> mValue;
};

} // namespace zebUI

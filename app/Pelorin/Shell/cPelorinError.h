#pragma once

#include "Core/Application/cError.h"
#include "Core/Objects/cClass.h"
#include "Utilities/Filters/cFilter.h"

namespace Pelorin {

// An error the user must see: its class alone marks it, so that the application's error
// filter lets it through to the alert while every other error stays on the console. A raiser
// makes one with its own error producer as source, sends it with fireError (flag false) and
// takes its own failure path.
class cPelorinError : public zebCore::cError
{
public:
    ZEB_DECLARE_CLASS(cPelorinError)

    // The localised texts of the message and details numbers; a negative details number
    // leaves the details empty. Code -1.
    cPelorinError(zebCore::cEventProducer* source, const zebCore::cErrorType* type, const int& messageId,
                  const int& detailsId);
    // The texts as given; empty details are not set. Code -1.
    cPelorinError(zebCore::cEventProducer* source, const zebCore::cErrorType* type, const zebCore::cString& message,
                  const zebCore::cString& details);
    // Source, type, message, code, details and handled flag.
    cPelorinError(const cPelorinError& other);
    ~cPelorinError() override;

    zebCore::cError* clone() const override;
};

// The application's error filter: only application errors (and their subclasses) pass.
class cPelorinErrorFilter : public zebUtilities::cFilter<zebCore::cError*>
{
public:
    ZEB_DECLARE_CLASS(cPelorinErrorFilter)

    cPelorinErrorFilter();
    ~cPelorinErrorFilter() override;

    bool isActive() const override { return true; }
    bool accept(zebCore::cError* error) const override;
};

} // namespace Pelorin

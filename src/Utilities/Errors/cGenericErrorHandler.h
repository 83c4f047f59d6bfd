#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {
class cErrorProducer;
}

namespace zebUtilities {

// Keeps the last error a producer reported, for callers that check after the fact.
class cGenericErrorHandler : public virtual zebCore::cObject, public zebCore::cErrorListener
{
public:
    ZEB_DECLARE_CLASS(cGenericErrorHandler)

    // Listens to the producer when one is given.
    explicit cGenericErrorHandler(zebCore::cErrorProducer* producer);
    ~cGenericErrorHandler() override;

    // Null when no error was reported.
    zebCore::cError* getLastError() const { return mLastError.get(); }

    bool errorOccurred(zebCore::cError* error) override;

private:
    cGenericErrorHandler(const cGenericErrorHandler&) = delete;
    cGenericErrorHandler& operator=(const cGenericErrorHandler&) = delete;

    zebTypes::tPointer<zebCore::cError> mLastError;
};

} // namespace zebUtilities

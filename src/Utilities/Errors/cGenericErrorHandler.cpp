#include "Utilities/Errors/cGenericErrorHandler.h"

#include "Core/Application/cErrorProducer.h"

namespace zebUtilities {

cGenericErrorHandler::cGenericErrorHandler(zebCore::cErrorProducer* producer)
{
    if (producer != nullptr)
        producer->addErrorListener(this);
}

cGenericErrorHandler::~cGenericErrorHandler() = default;

bool cGenericErrorHandler::errorOccurred(zebCore::cError* error)
{
    mLastError = error;
    return true;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cGenericErrorHandler, ZEB_NO_FACTORY, zebCore::cObject, zebCore::cErrorListener)

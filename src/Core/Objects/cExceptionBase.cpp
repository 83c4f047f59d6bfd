/*
 * Copies the message into the exception and defines its virtual destructor.
 */
#include "Core/Objects/cExceptionBase.h"

namespace zebCore {

cExceptionBase::cExceptionBase(const cStringBase& message)
    : mMessage(message)
{
}

cExceptionBase::~cExceptionBase() = default;

} // namespace zebCore

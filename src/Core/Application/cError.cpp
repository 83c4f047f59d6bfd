/*
 * Holds what a producer reports about one failure and passes it to listeners as an event. An error
 * is either built whole by a constructor or made empty by its class's factory and then filled
 * through the setters, as cErrorProducer::createError does.
 */
#include "Core/Application/cError.h"

#include "Core/Application/cErrorType.h"

namespace zebCore {

cError::cError()
    : mType(nullptr)
{
}

cError::cError(cEventProducer* source, const cErrorType* type, const cString& message, const int& code,
               const cString& details)
    : cEvent(source)
    , mType(type)
    , mMessage(message)
    , mCode(code)
    , mDetails(details)
{
}

cError::cError(cEventProducer* source, const cErrorType* type, const cString& message, const cString& details)
    : cError(source, type, message, -1, details)
{
}

cError::cError(cEventProducer* source, const cErrorType* type)
    : cEvent(source)
    , mType(type)
{
}

// The event base is built anew from the other's source alone; the handled flag is copied, so a
// copy of a handled error counts as handled too.
cError::cError(const cError& other)
    : cObjectBase()
    , cObject()
    , cEvent(other.getSource())
    , mType(other.mType.get())
    , mMessage(other.mMessage)
    , mCode(other.mCode)
    , mDetails(other.mDetails)
    , mHandled(other.mHandled)
{
}

cError::~cError() = default;

cStringBase cError::toString() const
{
    return mMessage;
}

cError* cError::clone() const
{
    // A subclass that does not override this is cloned as a plain cError, without its own fields.
    return new cError(*this);
}

void cError::setMessage(const cString& message)
{
    mMessage.set(message);
}

bool cError::setCode(const int& code)
{
    mCode = code;
    return true;
}

void cError::setDetails(const cString& details)
{
    mDetails.set(details);
}

bool cError::setType(const cErrorType* type)
{
    // Only this setter refuses null; the constructors take a null type as it is.
    if (type == nullptr)
        return false;
    mType = type;
    return true;
}

cString cError::getMessage() const
{
    return mMessage;
}

cString cError::getDetails() const
{
    return mDetails;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cError, ZEB_NO_FACTORY, zebCore::cEvent)

#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cErrorType;

// A failure reported as an event: level, message, numeric code (-1 when none), details
// and whether someone already dealt with it. The source is the producer that reported it.
class cError : public cEvent
{
public:
    ZEB_DECLARE_CLASS(cError)

    cError();
    cError(cEventProducer* source, const cErrorType* type, const cString& message, const int& code,
           const cString& details);
    cError(cEventProducer* source, const cErrorType* type, const cString& message, const cString& details);
    cError(cEventProducer* source, const cErrorType* type);
    cError(const cError& other);
    ~cError() override;

    // The message.
    cStringBase toString() const override;

    // A new counted error with the same values; subclasses answer their own class.
    virtual cError* clone() const;
    virtual void setMessage(const cString& message);
    virtual bool setCode(const int& code);
    virtual void setDetails(const cString& details);

    const cErrorType* getType() const { return mType.get(); }
    // False for null (the type is kept).
    bool setType(const cErrorType* type);
    cString getMessage() const;
    cString getDetails() const;
    int getCode() const { return mCode; }
    bool isHandled() const { return mHandled; }
    void setHandled(const bool& handled) { mHandled = handled; }

private:
    zebTypes::tPointer<const cErrorType> mType;
    cString mMessage;
    int mCode = -1;
    cString mDetails;
    bool mHandled = false;
};

} // namespace zebCore

/*
 * Copies what Xerces reports about a parse problem into an error object with its own message,
 * line, column and identifiers, so that it can outlive the exception. The handler is called back
 * during a parse: each callback first sets its flags and then goes through send, which builds the
 * error and fires it at the producer. The flags therefore tell the parse's outcome even when
 * nobody listens.
 */
#include "XML/DOM/cXercesError.h"

#include "Core/Application/cErrorType.h"
#include "Core/Application/cSystem.h"
#include "XML/DOM/XMLText.h"

namespace zebXML {

cXercesError::cXercesError(zebCore::cEventProducer* source, const zebCore::cErrorType* type,
                           const xercesc::SAXParseException& exception)
    : cError(source, type, zebXML::toString(exception.getMessage()), zebCore::cString())
    , mColumn(new zebCore::cNumber<int>(static_cast<int>(exception.getColumnNumber())))
    , mLine(new zebCore::cNumber<int>(static_cast<int>(exception.getLineNumber())))
{
    // An absent identifier leaves its pointer null, and the getters turn that into an empty
    // string.
    if (exception.getPublicId() != nullptr)
        mPublicId = new zebCore::cString(zebXML::toString(exception.getPublicId()));
    if (exception.getSystemId() != nullptr)
        mSystemId = new zebCore::cString(zebXML::toString(exception.getSystemId()));
}

cXercesError::cXercesError(zebCore::cEventProducer* source, const zebCore::cErrorType* type,
                           const zebCore::cString& message, const int& line, const int& column,
                           const zebCore::cString& systemId)
    : cError(source, type, message, zebCore::cString())
    , mColumn(new zebCore::cNumber<int>(column))
    , mLine(new zebCore::cNumber<int>(line))
    , mSystemId(new zebCore::cString(systemId))
{
}

// The two bases named before cError are virtual, so this most derived class must initialise them
// itself. Numbers and strings are made anew, so a copy shares none of them with its source.
cXercesError::cXercesError(const cXercesError& other)
    : cObjectBase()
    , cObject(other)
    , cError(other)
    , mColumn(new zebCore::cNumber<int>(other.mColumn->get()))
    , mLine(new zebCore::cNumber<int>(other.mLine->get()))
{
    if (other.mPublicId)
        mPublicId = new zebCore::cString(*other.mPublicId);
    if (other.mSystemId)
        mSystemId = new zebCore::cString(*other.mSystemId);
}

cXercesError::~cXercesError() = default;

zebCore::cError* cXercesError::clone() const
{
    return new cXercesError(*this);
}

zebCore::cString cXercesError::getPublicId() const
{
    return mPublicId ? zebCore::cString(*mPublicId) : zebCore::cString();
}

zebCore::cString cXercesError::getSystemId() const
{
    return mSystemId ? zebCore::cString(*mSystemId) : zebCore::cString();
}

zebCore::cStringBase cXercesError::toString() const
{
    const zebCore::cString separator(zebCore::cSystem::getLineSeparator());
    zebCore::cString text = getMessage();
    text.append(separator + "\tLine #: " + mLine->get());
    text.append(separator + "\tColumn #: " + mColumn->get());
    // The label is written even without a system identifier, so the text has the same lines for
    // each error.
    text.append(separator + "\tSystem ID: ");
    if (mSystemId)
        text.append(*mSystemId);
    return text;
}

cXercesErrorHandler::cXercesErrorHandler(zebCore::cErrorProducer* producer)
    : mProducer(producer)
{
}

void cXercesErrorHandler::send(const zebCore::cErrorType* type, const xercesc::SAXParseException& exception)
{
    // Without a producer or listeners no error object is built, which spares converting the
    // message.
    if (mProducer == nullptr || !mProducer->hasErrorListeners())
        return;
    zebTypes::tPointer<cXercesError> error(new cXercesError(nullptr, type, exception));
    mProducer->fireError(error.get(), false);
}

void cXercesErrorHandler::warning(const xercesc::SAXParseException& exception)
{
    send(zebCore::cErrorType::ZEB_WARNING.get(), exception);
}

void cXercesErrorHandler::error(const xercesc::SAXParseException& exception)
{
    mErrorsSeen = true;
    send(zebCore::cErrorType::ZEB_ERROR.get(), exception);
}

void cXercesErrorHandler::fatalError(const xercesc::SAXParseException& exception)
{
    mErrorsSeen = true;
    mFatalErrorsSeen = true;
    send(zebCore::cErrorType::ZEB_FATAL_ERROR.get(), exception);
}

// A handler used for a second parse would still report the errors of the first.
void cXercesErrorHandler::resetErrors()
{
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cXercesError, ZEB_NO_FACTORY, zebCore::cError)

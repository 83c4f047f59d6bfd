#pragma once

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Values/cNumber.h"

namespace zebXML {

// A parse error, warning or fatal error with its place in the document.
class cXercesError : public zebCore::cError
{
public:
    ZEB_DECLARE_CLASS(cXercesError)

    cXercesError(zebCore::cEventProducer* source, const zebCore::cErrorType* type,
                 const xercesc::SAXParseException& exception);
    // An error of this layer's own (a refused entity, a too deep document) at a place.
    cXercesError(zebCore::cEventProducer* source, const zebCore::cErrorType* type, const zebCore::cString& message,
                 const int& line, const int& column, const zebCore::cString& systemId);
    cXercesError(const cXercesError& other);
    ~cXercesError() override;

    zebCore::cError* clone() const override;
    // The message, then "\tLine #: ", "\tColumn #: " and "\tSystem ID: " lines.
    zebCore::cStringBase toString() const override;

    zebCore::cNumber<int> getLineNumber() const { return zebCore::cNumber<int>(mLine->get()); }
    zebCore::cNumber<int> getColumnNumber() const { return zebCore::cNumber<int>(mColumn->get()); }
    zebCore::cString getPublicId() const;
    zebCore::cString getSystemId() const;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mColumn;
    zebTypes::tPointer<zebCore::cNumber<int>> mLine;
    zebTypes::tPointer<zebCore::cString> mPublicId;
    zebTypes::tPointer<zebCore::cString> mSystemId;
};

// Sends the library's errors of one parse to the parser's error listeners (not a framework
// object). Records whether an error or a fatal error was seen.
class cXercesErrorHandler : public xercesc::ErrorHandler
{
public:
    explicit cXercesErrorHandler(zebCore::cErrorProducer* producer);

    void warning(const xercesc::SAXParseException& exception) override;
    void error(const xercesc::SAXParseException& exception) override;
    void fatalError(const xercesc::SAXParseException& exception) override;
    // Does nothing: the flags stay set.
    void resetErrors() override;

    // An error or a fatal error was seen.
    bool getErrorsSeen() const { return mErrorsSeen; }
    bool getFatalErrorsSeen() const { return mFatalErrorsSeen; }

private:
    void send(const zebCore::cErrorType* type, const xercesc::SAXParseException& exception);

    zebCore::cErrorProducer* mProducer;
    bool mErrorsSeen = false;
    bool mFatalErrorsSeen = false;
};

} // namespace zebXML

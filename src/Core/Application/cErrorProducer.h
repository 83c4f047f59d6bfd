#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/cListenerList.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cError;
class cErrorType;
class cString;

// Base of every class that can fail: it makes cError events and sends them to its error
// listeners, on the thread that fails. A process-wide default listener (the application's
// error chain) joins every producer made after it was set.
class cErrorProducer : public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cErrorProducer)

    cErrorProducer();
    // A copy is a new producer: it gets the default listener, never the other's listeners.
    cErrorProducer(const cErrorProducer& other);
    cErrorProducer& operator=(const cErrorProducer&) { return *this; }
    ~cErrorProducer() override;

    void addErrorListener(cErrorListener* listener);
    void removeErrorListener(cErrorListener* listener);
    bool hasErrorListeners() const;

    const cClass* getErrorClass() const { return mErrorClass; }
    // Null means cError again.
    bool setErrorClass(const cClass* errorClass);

    // A new error of the producer's error class (a plain cError when that class cannot make
    // one), with this producer as source, code -1 and empty details.
    cError* createError(const cErrorType* type, const cString& message, const bool& handled);

    // Marks the error handled when asked, then hands it to every listener registered when
    // the dispatch starts, in the order they were added (one removed meanwhile is not told,
    // one added meanwhile waits for the next error); a handled error reaches none unless
    // handled errors are dispatched.
    // Answers the error's handled flag.
    bool fireError(cError* error, const bool& markHandled);

    void fireInformation(const cString& message, const bool& handled = false);
    void fireWarning(const cString& message, const bool& handled = false);
    void fireError(const cString& message, const bool& handled = false);
    void fireFatalError(const cString& message);
    void fireError(const cString& message, const cErrorType* type, const bool& handled = false);

    // The listener attached to every producer made from now on (retained; null for none).
    static void setDefaultErrorListener(cErrorListener* listener);
    static cErrorListener* getDefaultErrorListener();

    // Whether handled errors still reach listeners (the "verbose" option).
    static void setDispatchHandledErrors(const bool& dispatch);
    static bool getDispatchHandledErrors();

private:
    tLazyListenerList<cErrorListener*> mListeners;
    const cClass* mErrorClass;
};

} // namespace zebCore

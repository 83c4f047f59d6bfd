/*
 * Makes errors and hands them to listeners. The fire methods build an error with createError and
 * pass it to the fireError that takes a cError, where the handled flag decides whether the
 * listeners hear of it. The default listener is shared by the whole process under a mutex, and
 * joins a producer only in its constructors, so changing it leaves existing producers' lists
 * alone.
 */
#include "Core/Application/cErrorProducer.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorType.h"
#include "Core/Text/cString.h"

namespace zebCore {

namespace {

// Made on first use, so it goes at exit before the kernel it relies on.
struct cDefaults
{
    std::mutex mutex;
    zebTypes::tPointer<cErrorListener> listener;
};

cDefaults& defaults()
{
    static cDefaults values;
    return values;
}

// Atomic, since errors are fired on whichever thread fails while another may change the setting.
std::atomic<bool> gDispatchHandledErrors{false};

} // namespace

cErrorProducer::cErrorProducer()
    : mErrorClass(cError::ZEB_CLASS)
{
    if (cErrorListener* listener = getDefaultErrorListener())
        addErrorListener(listener);
}

// The error class is not copied either: the new producer starts again with cError.
cErrorProducer::cErrorProducer(const cErrorProducer& other)
    : cObjectBase()
    , cObject(other)
    , cEventProducer(other)
    , mErrorClass(cError::ZEB_CLASS)
{
    if (cErrorListener* listener = getDefaultErrorListener())
        addErrorListener(listener);
}

cErrorProducer::~cErrorProducer()
{
    if (cErrorListener* listener = getDefaultErrorListener())
        mListeners.remove(listener);
}

void cErrorProducer::addErrorListener(cErrorListener* listener)
{
    mListeners.add(listener);
}

void cErrorProducer::removeErrorListener(cErrorListener* listener)
{
    mListeners.remove(listener);
}

bool cErrorProducer::hasErrorListeners() const
{
    return mListeners.hasListeners();
}

bool cErrorProducer::setErrorClass(const cClass* errorClass)
{
    mErrorClass = errorClass != nullptr ? errorClass : cError::ZEB_CLASS;
    return true;
}

cError* cErrorProducer::createError(const cErrorType* type, const cString& message, const bool& handled)
{
    const cClass* errorClass = mErrorClass != nullptr ? mErrorClass : cError::ZEB_CLASS;
    // A class without a usable factory gives null here, and one that makes some other object fails
    // the cast; both end in the plain cError below.
    if (cObject* made = errorClass != nullptr ? errorClass->createInstance() : nullptr) {
        if (auto* error = dynamic_cast<cError*>(made)) {
            // The factory knows nothing of this failure, so the source, type, message and flag are
            // set afterwards. The code is left as the class's own constructor set it.
            error->setSource(this);
            error->setType(type);
            error->setMessage(message);
            error->setHandled(handled);
            return error;
        }
        // Something other than an error: left to the pool it was made in.
    }
    auto* error = new cError(this, type, message, cString());
    error->setHandled(handled);
    return error;
}

bool cErrorProducer::fireError(cError* error, const bool& markHandled)
{
    if (error == nullptr)
        return false;
    if (markHandled)
        error->setHandled(true);
    // With dispatching off, fireWarning(text, true) stops here: no listener is called and the
    // answer is true.
    if (error->isHandled() && !getDispatchHandledErrors())
        return true;
    mListeners.tell(error, &cErrorListener::errorOccurred);
    // Read again after the dispatch, because a listener may have marked the error handled while it
    // was told.
    return error->isHandled();
}

void cErrorProducer::fireInformation(const cString& message, const bool& handled)
{
    // Passing false for markHandled does not clear the flag; it leaves the one createError has
    // just set.
    fireError(createError(cErrorType::ZEB_INFORMATION, message, handled), false);
}

void cErrorProducer::fireWarning(const cString& message, const bool& handled)
{
    fireError(createError(cErrorType::ZEB_WARNING, message, handled), false);
}

void cErrorProducer::fireError(const cString& message, const bool& handled)
{
    fireError(createError(cErrorType::ZEB_ERROR, message, handled), false);
}

void cErrorProducer::fireFatalError(const cString& message)
{
    fireError(createError(cErrorType::ZEB_FATAL_ERROR, message, false), false);
}

void cErrorProducer::fireError(const cString& message, const cErrorType* type, const bool& handled)
{
    fireError(createError(type, message, handled), false);
}

void cErrorProducer::setDefaultErrorListener(cErrorListener* listener)
{
    cDefaults& values = defaults();
    // Declared outside the locked block so that it outlives the lock. If this is the last
    // reference, the listener's destructor runs on release, and were it to ask for the default
    // listener under the lock, it would wait for a mutex its own thread holds.
    zebTypes::tPointer<cErrorListener> previous;
    {
        std::lock_guard<std::mutex> lock(values.mutex);
        if (values.listener.get() == listener)
            return;
        previous = std::move(values.listener);
        values.listener = listener;
    }
    // The previous listener is released here, outside the lock.
}

cErrorListener* cErrorProducer::getDefaultErrorListener()
{
    cDefaults& values = defaults();
    std::lock_guard<std::mutex> lock(values.mutex);
    return values.listener.get();
}

void cErrorProducer::setDispatchHandledErrors(const bool& dispatch)
{
    gDispatchHandledErrors.store(dispatch);
}

bool cErrorProducer::getDispatchHandledErrors()
{
    return gDispatchHandledErrors.load();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cErrorListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebCore::cErrorProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)

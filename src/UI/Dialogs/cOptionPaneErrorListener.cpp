#include "UI/Dialogs/cOptionPaneErrorListener.h"

#include "Core/Application/cErrorType.h"
#include "Platform/Thread.h"
#include "UI/Application/cApplication.h"
#include "UI/Dialogs/cOptionPane.h"

namespace zebUI {

namespace {

const cOptionPaneMessageType* messageTypeOf(const zebCore::cErrorType* type)
{
    if (type == zebCore::cErrorType::ZEB_FATAL_ERROR.get() || type == zebCore::cErrorType::ZEB_ERROR.get())
        return cOptionPaneMessageType::ERROR_MESSAGE.get();
    if (type == zebCore::cErrorType::ZEB_WARNING.get())
        return cOptionPaneMessageType::WARNING_MESSAGE.get();
    if (type == zebCore::cErrorType::ZEB_INFORMATION.get())
        return cOptionPaneMessageType::INFORMATION_MESSAGE.get();
    return nullptr;
}

} // namespace

// --- the hand-over event ------------------------------------------------------------------

cOptionPaneErrorListener::cOptionPaneErrorListenerThreadBoundaryCallEvent::
    cOptionPaneErrorListenerThreadBoundaryCallEvent(zebCore::cEventProducer* source, zebCore::cError* error)
    : cThreadBoundaryCallEvent(source)
    , mError(error)
{
}

zebCore::cThreadBoundaryCallEvent* cOptionPaneErrorListener::cOptionPaneErrorListenerThreadBoundaryCallEvent::clone()
    const
{
    return new cOptionPaneErrorListenerThreadBoundaryCallEvent(
        getSource(), mError ? zebTypes::tPointer<zebCore::cError>(mError->clone()).get() : nullptr);
}

// --- the listener -------------------------------------------------------------------------

cOptionPaneErrorListener::cOptionPaneErrorListener()
    : cOptionPaneErrorListener(false)
{
}

cOptionPaneErrorListener::cOptionPaneErrorListener(const bool& handOver)
    : mHandOver(handOver)
{
}

cOptionPaneErrorListener::~cOptionPaneErrorListener() = default;

cOptionPaneOptions* cOptionPaneErrorListener::createOptions(const zebCore::cError* error) const
{
    auto* options = mOptionsTemplate ? new cOptionPaneOptions(*mOptionsTemplate) : new cOptionPaneOptions();
    if (options->getMessageType() != nullptr)
        options->setMessageType(messageTypeOf(error->getType()));
    options->setMessage(new zebCore::cString(error->toString()));
    if (const zebCore::cString details = error->getDetails(); !details.equals(zebCore::cString("")))
        options->setTitle(new zebCore::cString(details));
    return options;
}

void cOptionPaneErrorListener::show(const zebCore::cError* error) const
{
    const zebTypes::tPointer<cOptionPaneOptions> options(createOptions(error));
    cOptionPane::show(options.get());
}

bool cOptionPaneErrorListener::errorOccurred(zebCore::cError* error)
{
    if (error == nullptr)
        return false;
    if (!mHandOver || zebPlatform::isMainThread()) {
        show(error);
        return true;
    }
    const zebTypes::tPointer<cApplication> application(cApplication::getInstance());
    if (!application)
        return false;
    beginHandOver(application.get());
    const zebTypes::tPointer<cOptionPaneErrorListenerThreadBoundaryCallEvent> event(
        new cOptionPaneErrorListenerThreadBoundaryCallEvent(this, error));
    application->sendThreadBoundaryCallEvent(event.get(), true);
    endHandOver(application.get());
    return true;
}

void cOptionPaneErrorListener::threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event)
{
    // Every listener hears every hand-over: only this listener's own errors are shown here.
    auto* handOver = dynamic_cast<cOptionPaneErrorListenerThreadBoundaryCallEvent*>(event);
    if (handOver == nullptr || handOver->getSource() != static_cast<zebCore::cEventProducer*>(this))
        return;
    if (const zebCore::cError* error = handOver->getError())
        show(error);
}

void cOptionPaneErrorListener::beginHandOver(zebCore::cThreadBoundaryCallEventProducer* application)
{
    std::lock_guard<std::mutex> lock(mHandOverMutex);
    if (mHandOvers++ == 0)
        application->addThreadBoundaryCallListener(this);
}

void cOptionPaneErrorListener::endHandOver(zebCore::cThreadBoundaryCallEventProducer* application)
{
    std::lock_guard<std::mutex> lock(mHandOverMutex);
    if (--mHandOvers == 0)
        application->removeThreadBoundaryCallListener(this);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOptionPaneErrorListener, ZEB_FACTORY(zebUI::cOptionPaneErrorListener), zebCore::cErrorListener,
                 zebCore::cEventProducer, zebCore::cThreadBoundaryCallListener)
ZEB_DEFINE_CLASS(zebUI::cOptionPaneErrorListener::cOptionPaneErrorListenerThreadBoundaryCallEvent, ZEB_NO_FACTORY,
                 zebCore::cThreadBoundaryCallEvent)

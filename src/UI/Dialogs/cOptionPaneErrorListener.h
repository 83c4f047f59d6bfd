#pragma once

#include <mutex>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "UI/Dialogs/cOptionPaneOptions.h"

namespace zebUI {

// Shows every error it hears as an option pane: the error's message as text, its details (when
// it has any) as headline, an alert style by its type, and the buttons of the options template
// (one OK by default). In hand-over mode an error raised on another thread is shown on the main
// thread while the raising thread waits for the user to dismiss it; without hand-over the pane
// is shown on the raising thread, which must then be the main thread.
class cOptionPaneErrorListener : public zebCore::cErrorListener,
                                 public zebCore::cEventProducer,
                                 public zebCore::cThreadBoundaryCallListener
{
public:
    ZEB_DECLARE_CLASS(cOptionPaneErrorListener)

    // One hand-over: the error to show.
    class cOptionPaneErrorListenerThreadBoundaryCallEvent : public zebCore::cThreadBoundaryCallEvent
    {
    public:
        ZEB_DECLARE_CLASS(cOptionPaneErrorListenerThreadBoundaryCallEvent)
        cOptionPaneErrorListenerThreadBoundaryCallEvent(zebCore::cEventProducer* source, zebCore::cError* error);
        zebCore::cError* getError() const { return mError.get(); }
        // The same source and a clone of the error.
        zebCore::cThreadBoundaryCallEvent* clone() const override;

    private:
        zebTypes::tPointer<zebCore::cError> mError;
    };

    cOptionPaneErrorListener();
    explicit cOptionPaneErrorListener(const bool& handOver);
    ~cOptionPaneErrorListener() override;

    cOptionPaneOptions* getOptionsTemplate() const { return mOptionsTemplate.get(); }
    void setOptionsTemplate(cOptionPaneOptions* options) { mOptionsTemplate = options; }

    // Any thread; a null error is ignored. The pane's answer is not used.
    bool errorOccurred(zebCore::cError* error) override;
    // Main thread: shows the errors of this listener's own hand-overs.
    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override;

    // New options for an error: a copy of the template (or defaults), the message type by the
    // error's type, the error's message as text and its details, when not empty, as headline.
    cOptionPaneOptions* createOptions(const zebCore::cError* error) const;

private:
    void show(const zebCore::cError* error) const;
    // Hand-overs from several threads overlap: the listener joins the application's boundary-
    // call listeners with the first and leaves with the last, so that no error queued
    // meanwhile finds it gone.
    void beginHandOver(zebCore::cThreadBoundaryCallEventProducer* application);
    void endHandOver(zebCore::cThreadBoundaryCallEventProducer* application);

    bool mHandOver;
    zebTypes::tPointer<cOptionPaneOptions> mOptionsTemplate;
    std::mutex mHandOverMutex;
    int mHandOvers = 0;
};

} // namespace zebUI

#include "UI/Application/cApplication.h"

#include <string>
#include <vector>

#include "Core/Application/cNativeApplication.h"
#include "Core/Application/cProgress.h"
#include "Core/Collections/cArrayList.h"
#include "Platform/LocalChannel.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cApplicationEvent.h"
#include "UI/Application/cDefaultNativeApplication.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Application/cNativeApplicationProgress.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

cApplication::cApplicationThreadListener::cApplicationThreadListener()
    : zebCore::cThreadEventListener(true)
{
}

void cApplication::cApplicationThreadListener::threadEventOccurred(zebCore::cThreadEvent* event)
{
    if (event == nullptr || event->getType() != zebCore::cThreadEventType::THREAD_END.get())
        return;
    cApplication* application = cApplication::getInstance();
    if (application == nullptr)
        return;
    // Clearing the thread lets go of this listener: it stays whole until the call returns.
    zebTypes::tPointer<cApplicationThreadListener> self(this);
    zebTypes::tPointer<cApplicationEvent> initialized(
        new cApplicationEvent(application, cApplicationEventType::APPLICATION_INITIALIZED, nullptr));
    application->fireApplicationEvent(initialized.get());
    application->setInitializationThread(nullptr);
}

cApplication::cApplication()
    : mQuitRequested(new zebCore::cBoolean(false))
    , mExitStatus(zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get())
    , mQuitCancelable(new zebCore::cBoolean(true))
    , mForceUpdateCheck(new zebCore::cBoolean(false))
    , mActionStore(new cActionEventProducerStore())
{
}

cApplication::~cApplication()
{
    mInstanceServer.reset();
    if (mInitializationThread && mThreadListener)
        mInitializationThread->removeThreadEventListener(mThreadListener.get());
    if (mApplicationProgress)
        mApplicationProgress->stop();
    mActionStore = nullptr;
    mForceUpdateCheck = nullptr;
    mUpdateURL = nullptr;
    mApplicationProgress = nullptr;
    mMainWindow = nullptr;
    mDeferredEvents = nullptr;
    mThreadListener = nullptr;
    mInitializationThread = nullptr;
    mQuitCancelable = nullptr;
    mExitStatus = nullptr;
    mQuitRequested = nullptr;
    mVersion = nullptr;
}

cApplication* cApplication::getInstance()
{
    return dynamic_cast<cApplication*>(zebCore::cApplication::getInstance());
}

zebCore::cVersion* cApplication::getVersion()
{
    if (!mVersion) {
        zebTypes::tPointer<zebCore::cVersion> built(cDefaultNativeApplication::createBundleVersion(mPadsShortVersion));
        mVersion = built.get();
    }
    return mVersion.get();
}

bool cApplication::setExitStatus(const zebCore::cExitStatus* status)
{
    if (status == nullptr)
        return false;
    mExitStatus = status;
    return true;
}

bool cApplication::setInitializationThread(zebCore::cThread* thread)
{
    zebTypes::tPointer<zebCore::cThread> old(mInitializationThread.get());
    if (thread != old.get())
        mInitializationThread = thread;
    if (old) {
        if (mThreadListener)
            old->removeThreadEventListener(mThreadListener.get());
        mThreadListener = nullptr;
        // Delivered (or held back again behind a new thread) once each, in arrival order.
        zebTypes::tPointer<zebCore::cArrayList<const cApplicationEvent*>> deferred(mDeferredEvents.get());
        mDeferredEvents = nullptr;
        if (deferred)
            for (int i = 0; i < deferred->size(); ++i)
                fireApplicationEvent(deferred->get(i));
    }
    if (thread != nullptr) {
        mThreadListener = new cApplicationThreadListener();
        thread->addThreadEventListener(mThreadListener.get());
    }
    return true;
}

void cApplication::fireApplicationEvent(const cApplicationEvent* event)
{
    if (event == nullptr)
        return;
    if (mInitializationThread) {
        if (!mDeferredEvents)
            mDeferredEvents = new zebCore::cArrayList<const cApplicationEvent*>();
        mDeferredEvents->add(event);
        return;
    }
    if (event->getType() == cApplicationEventType::APPLICATION_INITIALIZED.get())
        if (zebCore::cNativeApplication* native = zebCore::cNativeApplication::getInstance())
            native->applicationInitialized();
    applicationEventOccurred(event);
}

bool cApplication::setMainWindow(cWindow* window)
{
    return setMainWindow(window, false);
}

bool cApplication::setMainWindow(cWindow* window, const bool& closeQuits)
{
    if (window != nullptr && closeQuits)
        window->setClosed(mQuitRequested.get());
    if (window != mMainWindow.get()) {
        zebTypes::tPointer<cWindow> old(mMainWindow.get());
        mMainWindow = window;
        firePropertyChange(MAIN_WINDOW_PROPERTY, static_cast<zebCore::cEventProducer*>(old.get()),
                           static_cast<zebCore::cEventProducer*>(window));
    }
    return true;
}

zebCore::cProgress* cApplication::getApplicationProgress() const
{
    return mApplicationProgress ? mApplicationProgress->getProgress() : nullptr;
}

bool cApplication::setApplicationProgress(zebCore::cProgress* progress)
{
    if (progress != nullptr) {
        if (mApplicationProgress)
            return false;
        mApplicationProgress = new cNativeApplicationProgress(progress);
        mApplicationProgress->start();
        return true;
    }
    if (mApplicationProgress) {
        mApplicationProgress->stop();
        mApplicationProgress = nullptr;
    }
    return true;
}

bool cApplication::setUpdateURL(zebIO::cURI* url)
{
    mUpdateURL = url;
    return true;
}

bool cApplication::setForceUpdateCheck(zebCore::cBoolean* check)
{
    if (check == nullptr)
        return false;
    mForceUpdateCheck = check;
    return true;
}

void cApplication::getActionEventProducerStore(zebTypes::tPointer<cActionEventProducerStore>& store) const
{
    store = mActionStore.get();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cApplication, ZEB_NO_FACTORY, zebCore::cApplication)
ZEB_DEFINE_CLASS(zebUI::cApplication::cApplicationThreadListener,
                 ZEB_FACTORY(zebUI::cApplication::cApplicationThreadListener), zebCore::cThreadEventListener)
ZEB_DEFINE_PROPERTY(zebUI::cApplication, MAIN_WINDOW_PROPERTY, "main window", zebUI::cWindow, nullptr, nullptr)

namespace zebUI {

namespace applicationInstances {

std::vector<unsigned char> encode(zebCore::cList<zebCore::cString*>* arguments)
{
    std::vector<unsigned char> block;
    for (int i = 0; arguments != nullptr && i < arguments->size(); ++i) {
        const std::string text = arguments->get(i) != nullptr ? arguments->get(i)->toStdString() : std::string();
        block.insert(block.end(), text.begin(), text.end());
        block.push_back(0);
    }
    return block;
}

std::vector<std::string> decode(const std::vector<unsigned char>& block)
{
    std::vector<std::string> texts;
    std::string text;
    for (const unsigned char byte : block) {
        if (byte == 0) {
            texts.push_back(text);
            text.clear();
        } else {
            text.push_back(static_cast<char>(byte));
        }
    }
    return texts;
}

} // namespace applicationInstances

bool cApplication::listenForInstances(const zebCore::cString& endpoint)
{
    if (mInstanceServer)
        return true;
    mInstanceServer = zebPlatform::LocalChannelServer::listen(
        endpoint.toStdString(), [](std::vector<unsigned char>&& block, bool) -> std::int32_t {
            // Read on the channel's thread; the event belongs to the main thread and to the
            // application running then.
            std::vector<std::string> texts = applicationInstances::decode(block);
            zebPlatform::RunLoop::main().post([texts = std::move(texts)] {
                cApplication* application = cApplication::getInstance();
                if (application == nullptr)
                    return;
                // The user started the program again: what it shows now comes to the front,
                // the agreement or a question of its start as much as its main window.
                cMacApplication::sharedApplication()->activate();
                zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(
                    new zebCore::cArrayList<zebCore::cString*>());
                for (const std::string& text : texts)
                    arguments->add(new zebCore::cString(text.c_str()));
                zebTypes::tPointer<cApplicationEvent> event(
                    new cApplicationEvent(application, cApplicationEventType::INSTANCE_OPENED, arguments.get()));
                application->fireApplicationEvent(event.get());
            });
            return 0;
        });
    return mInstanceServer != nullptr;
}

void cApplication::stopListeningForInstances()
{
    mInstanceServer.reset();
}

bool cApplication::forwardToInstance(const zebCore::cString& endpoint, zebCore::cList<zebCore::cString*>* arguments)
{
    std::unique_ptr<zebPlatform::LocalChannelConnection> connection =
        zebPlatform::LocalChannelConnection::connect(endpoint.toStdString());
    if (!connection)
        return false;
    const std::vector<unsigned char> block = applicationInstances::encode(arguments);
    // Waited for, so that the arguments are known to have arrived before this process ends.
    return connection->call(block.data(), block.size()).has_value();
}

bool cApplication::isInstanceRunning(const zebCore::cString& endpoint)
{
    return zebPlatform::LocalChannelConnection::connect(endpoint.toStdString()) != nullptr;
}

} // namespace zebUI

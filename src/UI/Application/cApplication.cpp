#include "UI/Application/cApplication.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/Application/cNativeApplication.h"
#include "Core/Application/cProgress.h"
#include "Core/Collections/cArrayList.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/QuitSignals.h"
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

cApplication::cApplicationThreadListener::cApplicationThreadListener(cApplication* application)
    : zebCore::cThreadEventListener(true)
    , mApplication(application)
{
}

void cApplication::cApplicationThreadListener::threadEventOccurred(zebCore::cThreadEvent* event)
{
    if (event == nullptr || event->getType() != zebCore::cThreadEventType::THREAD_END.get())
        return;
    zebTypes::tPointer<cApplication> application(mApplication.get());
    if (!application)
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
        mThreadListener = new cApplicationThreadListener(this);
        thread->addThreadEventListener(mThreadListener.get());
    }
    return true;
}

bool cApplication::awaitInitializationEnd(std::chrono::steady_clock::time_point deadline)
{
    zebTypes::tPointer<zebCore::cThread> thread(mInitializationThread.get());
    if (!thread)
        return true;
    thread->requestStop();
    cMacApplication* mac = cMacApplication::sharedApplication();
    const bool atOnce = mac->setModalSessionsEndAtOnce(true);
    const auto left = std::max(deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero());
    const bool ended = zebPlatform::RunLoop::main().runUntil([this] { return !mInitializationThread; }, left);
    mac->setModalSessionsEndAtOnce(atOnce);
    if (!ended) {
        thread->leaveBehind();
        // The application's objects stay for the thread, which the process ends without.
        retain();
    }
    return ended;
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

bool cApplication::quitAsked()
{
    cMacApplication::sharedApplication()->closeModalSessions();
    if (mQuitRequested)
        mQuitRequested->set(true);
    return true;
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

namespace {

bool isStartupNotification(const std::string& text)
{
    return !text.empty() && text.size() <= MAXIMUM_STARTUP_NOTIFICATION &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; });
}

} // namespace

std::vector<unsigned char> encode(zebCore::cList<zebCore::cString*>* arguments, const std::string& startupNotification)
{
    std::vector<unsigned char> block;
    for (int i = 0; arguments != nullptr && i < arguments->size(); ++i) {
        const std::string text = arguments->get(i) != nullptr ? arguments->get(i)->toStdString() : std::string();
        block.insert(block.end(), text.begin(), text.end());
        block.push_back(0);
    }
    // After the last zero, where a program that reads only the arguments sees none.
    if (isStartupNotification(startupNotification))
        block.insert(block.end(), startupNotification.begin(), startupNotification.end());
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

std::string startupNotificationOf(const std::vector<unsigned char>& block)
{
    const auto lastZero = std::find(block.rbegin(), block.rend(), 0);
    const std::string tail(lastZero.base(), block.end());
    return isStartupNotification(tail) ? tail : std::string();
}

} // namespace applicationInstances

namespace {

std::atomic<long long> gInstanceWaitOverride{0};

// A later start's hand-over, taken on the main thread: answered once the program has taken it
// or, when it has begun to quit, told so; a start whose sender gave up waiting is dropped (it
// said that it was not taken).
void takeInstance(const std::vector<std::string>& texts, const std::string& startupNotification, bool waiting,
                  const zebPlatform::LocalChannelReply& reply)
{
    // A quit asked meanwhile comes first: a flood of starts must not hold it back, each
    // coming to the front through the display.
    zebPlatform::serveQuitSignals();
    cApplication* application = cApplication::getInstance();
    if (application == nullptr || application->getQuitRequested()->get()) {
        reply.send(applicationInstances::QUITTING);
        return;
    }
    if (waiting && !reply.isAwaited())
        return;
    // The user started the program again: what it shows now comes to the front, the agreement
    // or a question of its start as much as its main window.
    cMacApplication::sharedApplication()->activate(startupNotification);
    // Taken now: what the event brings up (a question about a handed archive) may wait for the
    // user, and the later start must not wait for that.
    reply.send(applicationInstances::TAKEN);
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>());
    for (const std::string& text : texts)
        arguments->add(new zebCore::cString(text.c_str()));
    zebTypes::tPointer<cApplicationEvent> event(
        new cApplicationEvent(application, cApplicationEventType::INSTANCE_OPENED, arguments.get()));
    application->fireApplicationEvent(event.get());
}

} // namespace

bool cApplication::listenForInstances(const zebCore::cString& endpoint, zebPlatform::LocalChannelRefusal* refusal)
{
    std::lock_guard<std::mutex> lock(mInstanceServerLock);
    if (refusal != nullptr)
        *refusal = zebPlatform::LocalChannelRefusal();
    if (mInstanceServer)
        return true;
    mInstanceServer = zebPlatform::LocalChannelServer::listen(
        endpoint.toStdString(),
        [](std::vector<unsigned char>&& block, bool waiting,
           const zebPlatform::LocalChannelReply& reply) -> std::optional<std::int32_t> {
            // Read on the channel's thread; the event belongs to the main thread and to the
            // application running then, and so does the answer.
            std::vector<std::string> texts = applicationInstances::decode(block);
            std::string startupNotification = applicationInstances::startupNotificationOf(block);
            const bool posted = zebPlatform::RunLoop::main().post(
                [texts = std::move(texts), startupNotification = std::move(startupNotification), waiting, reply] {
                    takeInstance(texts, startupNotification, waiting, reply);
                });
            if (!posted)
                return applicationInstances::QUITTING;
            return std::nullopt;
        },
        refusal);
    return mInstanceServer != nullptr;
}

bool cApplication::isListeningForInstances() const
{
    std::lock_guard<std::mutex> lock(mInstanceServerLock);
    return mInstanceServer != nullptr;
}

void cApplication::stopListeningForInstances()
{
    std::unique_ptr<zebPlatform::LocalChannelServer> server;
    {
        std::lock_guard<std::mutex> lock(mInstanceServerLock);
        server = std::move(mInstanceServer);
    }
}

std::chrono::milliseconds cApplication::getInstanceWait()
{
    const long long wait = gInstanceWaitOverride.load();
    return wait > 0 ? std::chrono::milliseconds(wait) : INSTANCE_WAIT;
}

void cApplication::setInstanceWait(std::chrono::milliseconds wait)
{
    gInstanceWaitOverride.store(std::max<long long>(0, wait.count()));
}

bool cApplication::forwardToInstance(const zebCore::cString& endpoint, zebCore::cList<zebCore::cString*>* arguments)
{
    const std::chrono::milliseconds wait = getInstanceWait();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::unique_ptr<zebPlatform::LocalChannelConnection> connection =
        zebPlatform::LocalChannelConnection::connect(endpoint.toStdString(), wait);
    if (!connection)
        return false;
    const std::vector<unsigned char> block = applicationInstances::encode(arguments);
    // Waited for, so that the arguments are known to have been taken before this process ends.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return connection->call(block.data(), block.size(), std::max(left, std::chrono::milliseconds(0))) ==
           std::optional<std::int32_t>(applicationInstances::TAKEN);
}

bool cApplication::isInstanceRunning(const zebCore::cString& endpoint)
{
    return zebPlatform::LocalChannelConnection::connect(endpoint.toStdString(), getInstanceWait()) != nullptr;
}

cApplication::InstanceStart cApplication::startInstance(const zebCore::cString& endpoint,
                                                        zebCore::cList<zebCore::cString*>* arguments, bool handOver,
                                                        zebPlatform::LocalChannelRefusal* refusal)
{
    zebPlatform::LocalChannelRefusal refused;
    // Only what kept this process from the name is told: a program that answered was reached.
    const auto ended = [&](InstanceStart start) {
        if (refusal != nullptr)
            *refusal = start == InstanceStart::NO_CHANNEL || (start == InstanceStart::NOT_TAKEN && refused.held)
                           ? refused
                           : zebPlatform::LocalChannelRefusal();
        return start;
    };
    using Clock = std::chrono::steady_clock;
    const std::string name = endpoint.toStdString();
    // With this start's startup notification, which the running program completes.
    const std::vector<unsigned char> block =
        applicationInstances::encode(arguments, cMacApplication::sharedApplication()->startupNotification());
    const Clock::time_point deadline = Clock::now() + getInstanceWait();
    const auto left = [&] {
        return std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()),
                        std::chrono::milliseconds(0));
    };
    // A running program that closed a hand-over unanswered once: one that ended meanwhile has
    // left the name free by the next look, one that refuses starts refuses it again.
    bool closedUnanswered = false;
    for (;;) {
        if (std::unique_ptr<zebPlatform::LocalChannelConnection> connection =
                zebPlatform::LocalChannelConnection::connect(name, left())) {
            refused = zebPlatform::LocalChannelRefusal();
            if (!handOver)
                return ended(InstanceStart::RUNNING);
            const std::optional<std::int32_t> answer = connection->call(block.data(), block.size(), left());
            if (answer == applicationInstances::TAKEN)
                return ended(InstanceStart::HANDED);
            // It did not answer in time: a program that is stopped, or too busy to take a start.
            if (left().count() == 0)
                return ended(InstanceStart::NOT_TAKEN);
            if (answer != applicationInstances::QUITTING) {
                if (closedUnanswered)
                    return ended(InstanceStart::NOT_TAKEN);
                closedUnanswered = true;
                continue;
            }
        }
        // No program runs under the name, or the one that did quits: this one takes the name,
        // unless another holds it (a start taking it, a program giving it back).
        if (listenForInstances(endpoint, &refused))
            return ended(InstanceStart::LISTENING);
        if (!refused.held)
            return ended(InstanceStart::NO_CHANNEL);
        if (left().count() == 0)
            return ended(InstanceStart::NOT_TAKEN);
        std::this_thread::sleep_for(std::min(left(), std::chrono::milliseconds(20)));
    }
}

} // namespace zebUI

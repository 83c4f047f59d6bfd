#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"

#include "Core/support/ClassCheck.h"

using namespace zebCore;
using namespace std::chrono_literals;
using zebPlatform::RunLoop;
using zebTypes::tPointer;

namespace {

// Bounds each wait on the main loop, so an event that does not arrive fails the test instead of
// hanging it.
constexpr auto TIMEOUT = 20s;

// A question for the main thread and the slot for its answer.
class cAskEvent : public cThreadBoundaryCallEvent
{
public:
    cAskEvent(cEventProducer* source, int poster, int question)
        : cThreadBoundaryCallEvent(source)
        , mPoster(poster)
        , mQuestion(question)
    {
        ++alive();
    }
    ~cAskEvent() override { --alive(); }
    // The copy carries the source, poster and question but starts with an answer of 0, and it adds
    // to the live count like any other event.
    cThreadBoundaryCallEvent* clone() const override { return new cAskEvent(getSource(), mPoster, mQuestion); }

    static std::atomic<int>& alive()
    {
        static std::atomic<int> count{0};
        return count;
    }

    const int mPoster;
    const int mQuestion;
    int mAnswer = 0; // written on the main thread, read by the poster after a waiting post
};

class cRecordingListener : public cThreadBoundaryCallListener
{
public:
    explicit cRecordingListener(std::string tag, std::vector<std::string>* log = nullptr)
        : mTag(std::move(tag))
        , mLog(log)
    {
    }
    // The counters and the log are updated before the callback runs. A callback that changes the
    // listener list therefore cannot affect whether its own call was recorded, and a loop waiting
    // on mCalls sees the call already counted.
    void threadBoundaryCallOccurred(cThreadBoundaryCallEvent* event) override
    {
        if (!zebPlatform::isMainThread())
            ++mOffMainThread;
        ++mCalls;
        if (mLog != nullptr)
            mLog->push_back(mTag);
        if (mOnCall)
            mOnCall(event);
    }

    std::string mTag;
    // May be null, in which case nothing is logged. The vector belongs to the test and must
    // outlive the calls.
    std::vector<std::string>* mLog;
    int mCalls = 0;
    int mOffMainThread = 0;
    std::function<void(cThreadBoundaryCallEvent*)> mOnCall;
};

class cApplicationStandIn : public cThreadBoundaryCallEventProducer
{
};

class ThreadBoundaryCallTest : public ::testing::Test
{
protected:
    // Leftovers are cleared before the baseline is taken: the pool is recycled and pending posts
    // are delivered first, so events from an earlier test do not distort the live count.
    void SetUp() override
    {
        manager = cMemoryManager::getInstance();
        manager->recyclePool();
        application = new cApplicationStandIn();
        cThreadBoundaryCallEventProducer::setApplicationProducer(application);
        deliverPending();
        aliveBefore = cAskEvent::alive().load();
    }
    // The order matters. Queued events are delivered while the application is still set, then the
    // producer is unset and released, and only then is the pool recycled, which drops the
    // remaining references to events made on this thread. Counting any earlier would include
    // events that are merely waiting for their release.
    void TearDown() override
    {
        deliverPending();
        cThreadBoundaryCallEventProducer::setApplicationProducer(nullptr);
        application = nullptr;
        manager->recyclePool();
        // Every event was released: the hand-off reference never leaks.
        EXPECT_EQ(cAskEvent::alive().load(), aliveBefore);
    }

    // Posts a marker behind everything already queued and runs the loop until the marker has run,
    // so posts made before this call have had their turn.
    static void deliverPending()
    {
        bool marker = false;
        RunLoop::main().post([&] { marker = true; });
        RunLoop::main().runUntil([&] { return marker; }, TIMEOUT);
    }

    cMemoryManager* manager = nullptr;
    tPointer<cApplicationStandIn> application;
    int aliveBefore = 0;
};

} // namespace

TEST_F(ThreadBoundaryCallTest, ClassesAreRegisteredWithTheirBases)
{
    ASSERT_NO_FATAL_FAILURE(classCheck::expectClasses({
        {"zebCore::cThreadBoundaryCallEvent", "zebCore::cEvent", false},
        {"zebCore::cThreadBoundaryCallListener", "zebCore::cEventListener", false},
        {"zebCore::cThreadBoundaryCallEventProducer", "zebCore::cEventProducer", false},
        {"zebCore::cNativeThreadBoundaryCallEventProducer", "zebCore::cObject", true},
    }));
}

TEST_F(ThreadBoundaryCallTest, ListenersAreKeptOnceInTheirOrder)
{
    std::vector<std::string> log;
    cRecordingListener a("a", &log);
    cRecordingListener b("b", &log);
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
    application->addThreadBoundaryCallListener(nullptr);
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
    application->addThreadBoundaryCallListener(&a);
    application->addThreadBoundaryCallListener(&b);
    // Adding a listener again changes nothing: it keeps its first place and is called once, so the
    // log reads a, b and not a, b, a.
    application->addThreadBoundaryCallListener(&a);
    EXPECT_TRUE(application->hasThreadBoundaryCallListeners());

    // A waiting post on the main thread calls the listeners before it returns, so the log can be
    // checked on the next line.
    application->sendThreadBoundaryCallEvent(new cAskEvent(application, 0, 1), true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    application->removeThreadBoundaryCallListener(&a);
    application->removeThreadBoundaryCallListener(&a); // not present: nothing changes
    log.clear();
    application->sendThreadBoundaryCallEvent(new cAskEvent(application, 0, 2), true);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    application->removeThreadBoundaryCallListener(&b);
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
}

TEST_F(ThreadBoundaryCallTest, OnTheMainThreadAWaitingPostRunsAtOnceAndAnotherIsQueued)
{
    cRecordingListener listener("l");
    application->addThreadBoundaryCallListener(&listener);
    // The raw pointers stay valid because the pool of this thread still refers to the events until
    // the fixture recycles it.
    auto* queued = new cAskEvent(application, 0, 1);
    application->sendThreadBoundaryCallEvent(queued, false);
    EXPECT_EQ(listener.mCalls, 0);
    auto* waited = new cAskEvent(application, 0, 2);
    // Set after the first post but before its delivery, so the queued event gets its answer from
    // this callback too.
    listener.mOnCall = [](cThreadBoundaryCallEvent* event) {
        auto* ask = static_cast<cAskEvent*>(event);
        ask->mAnswer = ask->mQuestion * 10;
    };
    application->sendThreadBoundaryCallEvent(waited, true);
    // The waiting post overtakes the queued one: after it returns there has been one call,
    // question 2 has the answer 20, and the queued event still has 0. Running the loop then
    // delivers question 1, which gets 10.
    EXPECT_EQ(listener.mCalls, 1);
    EXPECT_EQ(waited->mAnswer, 20);
    EXPECT_EQ(queued->mAnswer, 0);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return listener.mCalls == 2; }, TIMEOUT));
    EXPECT_EQ(queued->mAnswer, 10);
    EXPECT_EQ(listener.mOffMainThread, 0);
}

TEST_F(ThreadBoundaryCallTest, EveryEventGoesToTheApplicationsListenersWhateverProducerSendsIt)
{
    cRecordingListener listener("l");
    application->addThreadBoundaryCallListener(&listener);
    tPointer<cApplicationStandIn> other(new cApplicationStandIn());
    cRecordingListener otherListener("o");
    other->addThreadBoundaryCallListener(&otherListener);
    other->sendThreadBoundaryCallEvent(new cAskEvent(other, 0, 1), true);
    EXPECT_EQ(listener.mCalls, 1);
    EXPECT_EQ(otherListener.mCalls, 0);
}

TEST_F(ThreadBoundaryCallTest, WithoutAnApplicationTheEventIsReleasedUnheard)
{
    cRecordingListener listener("l");
    application->addThreadBoundaryCallListener(&listener);
    cThreadBoundaryCallEventProducer::setApplicationProducer(nullptr);
    const int alive = cAskEvent::alive().load();
    tPointer<cAskEvent> event(new cAskEvent(application, 0, 1));
    manager->recyclePool(); // only the test holds it now
    EXPECT_EQ(event->getRetainCount(), 1);
    // Both ways of posting are tried with no application set. The loop runs before the count is
    // read, so a queued hand-off has had its chance to let go.
    application->sendThreadBoundaryCallEvent(event, true);
    application->sendThreadBoundaryCallEvent(event, false);
    deliverPending();
    EXPECT_EQ(listener.mCalls, 0);
    EXPECT_EQ(event->getRetainCount(), 1); // both hand-off references were released
    event = nullptr;
    EXPECT_EQ(cAskEvent::alive().load(), alive);
    cThreadBoundaryCallEventProducer::setApplicationProducer(application);
}

TEST_F(ThreadBoundaryCallTest, AnApplicationWithoutListenersReleasesTheEvent)
{
    tPointer<cAskEvent> event(new cAskEvent(application, 0, 1));
    manager->recyclePool();
    application->sendThreadBoundaryCallEvent(event, false);
    // One reference is the test's and the other is the hand-off's, which lasts until the main loop
    // has dealt with the event.
    EXPECT_EQ(event->getRetainCount(), 2);
    deliverPending();
    EXPECT_EQ(event->getRetainCount(), 1);
}

TEST_F(ThreadBoundaryCallTest, AListenerRemovingItselfMakesTheNextOneMissThisEvent)
{
    std::vector<std::string> log;
    cRecordingListener a("a", &log);
    cRecordingListener b("b", &log);
    cRecordingListener c("c", &log);
    // The result fits a walk by position over the live list. When a at position 0 removes itself,
    // b moves into position 0 and the walk goes on to position 1, which is now c. The second post
    // starts afresh and reaches both b and c.
    a.mOnCall = [&](cThreadBoundaryCallEvent*) { application->removeThreadBoundaryCallListener(&a); };
    for (auto* l : {&a, &b, &c})
        application->addThreadBoundaryCallListener(l);
    application->sendThreadBoundaryCallEvent(new cAskEvent(application, 0, 1), true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    application->sendThreadBoundaryCallEvent(new cAskEvent(application, 0, 2), true);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
}

TEST_F(ThreadBoundaryCallTest, AListenerAddedDuringTheWalkIsCalledInIt)
{
    std::vector<std::string> log;
    cRecordingListener a("a", &log);
    cRecordingListener late("late", &log);
    // The new listener goes to the end of the list while the walk is at a, and the walk still
    // reaches it, so the list is not copied beforehand.
    a.mOnCall = [&](cThreadBoundaryCallEvent*) { application->addThreadBoundaryCallListener(&late); };
    application->addThreadBoundaryCallListener(&a);
    application->sendThreadBoundaryCallEvent(new cAskEvent(application, 0, 1), true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST_F(ThreadBoundaryCallTest, ManyWorkersPostWithAndWithoutWaitingAndGetTheirAnswers)
{
    constexpr int THREADS = 8;
    constexpr int POSTS = 200;
    std::vector<std::vector<int>> seen(THREADS); // main thread only
    int delivered = 0;
    cRecordingListener listener("l");
    // Runs on the main thread, so seen and delivered need no lock. A worker that posted with
    // waiting reads mAnswer after the post returns, when this callback is done with the event.
    listener.mOnCall = [&](cThreadBoundaryCallEvent* event) {
        auto* ask = static_cast<cAskEvent*>(event);
        seen[ask->mPoster].push_back(ask->mQuestion);
        ask->mAnswer = ask->mQuestion + 1;
        ++delivered;
    };
    application->addThreadBoundaryCallListener(&listener);

    std::atomic<int> wrongAnswers{0};
    std::atomic<int> finishedPosters{0};
    // Workers also add and remove listeners while the main thread dispatches. The listeners
    // outlive the dispatch: a walk may still call one it read just before its removal.
    std::deque<cRecordingListener> owns; // in place: not counted objects
    // All listeners are made before any worker starts, because growing the deque while workers
    // index it would be a data race. Elements of a deque do not move when others are appended at
    // the end.
    for (int t = 0; t < THREADS; ++t)
        owns.emplace_back("own");
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        // The index t is captured by value, since the loop goes on changing it while the thread
        // runs; the rest is shared by reference.
        workers.emplace_back([&, t] {
            cRecordingListener& own = owns[t];
            for (int i = 0; i < POSTS; ++i) {
                // Each worker adds its own listener halfway, at i = 100, and removes it after its
                // last post, so the list changes while events are being delivered.
                if (i == POSTS / 2)
                    application->addThreadBoundaryCallListener(&own);
                auto* event = new cAskEvent(application, t, i);
                // Every fourth post waits: 50 of the 200 do and 150 are queued. Mixing them lets
                // the check at the end show that a worker's waiting post does not overtake its
                // earlier queued ones.
                if (i % 4 == 0) {
                    application->sendThreadBoundaryCallEvent(event, true);
                    if (event->mAnswer != i + 1)
                        ++wrongAnswers;
                } else {
                    application->sendThreadBoundaryCallEvent(event, false);
                }
            }
            application->removeThreadBoundaryCallListener(&own);
            ++finishedPosters;
            cMemoryManager::removeInstance(); // the worker's events go; the hand-off keeps them
        });
    }
    // The main thread has to run its loop while the workers post, because a waiting worker is
    // blocked until its event is handled; joining first would deadlock. The loop ends after 8 *
    // 200 = 1600 deliveries and 8 finished posters.
    const bool all = RunLoop::main().runUntil(
        [&] { return delivered == THREADS * POSTS && finishedPosters.load() == THREADS; }, TIMEOUT);
    // Joined before the assertion: a failed ASSERT_TRUE returns from the test, and destroying a
    // std::thread that is still joinable terminates the program.
    for (auto& w : workers)
        w.join();
    ASSERT_TRUE(all);
    EXPECT_EQ(wrongAnswers.load(), 0);
    EXPECT_EQ(listener.mOffMainThread, 0);
    for (int t = 0; t < THREADS; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(POSTS));
        // Each poster's questions must arrive as 0, 1, 2 and so on up to 199. Nothing is required
        // of the order between different posters.
        for (int i = 0; i < POSTS; ++i)
            EXPECT_EQ(seen[t][i], i) << "poster " << t;
    }
}

TEST_F(ThreadBoundaryCallTest, AnEventOutlivesTheThreadThatPostedIt)
{
    int question = 0;
    cRecordingListener listener("l");
    listener.mOnCall = [&](cThreadBoundaryCallEvent* event) { question = static_cast<cAskEvent*>(event)->mQuestion; };
    application->addThreadBoundaryCallListener(&listener);
    std::thread worker([&] {
        application->sendThreadBoundaryCallEvent(new cAskEvent(application, 0, 42), false);
        cMemoryManager::removeInstance(); // drains the worker's pool before the main thread ran
    });
    // The join is possible without running the loop only because the post did not wait. A waiting
    // post would need the main thread, which is blocked here.
    worker.join();
    EXPECT_EQ(listener.mCalls, 0);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return listener.mCalls == 1; }, TIMEOUT));
    EXPECT_EQ(question, 42);
}

TEST_F(ThreadBoundaryCallTest, WaitingPostsAreAnsweredWhileAModalLoopRuns)
{
    std::vector<std::string> log;
    cRecordingListener listener("l");
    std::thread worker;
    int answer = 0;
    listener.mOnCall = [&](cThreadBoundaryCallEvent* event) {
        auto* ask = static_cast<cAskEvent*>(event);
        log.push_back("question " + std::to_string(ask->mQuestion));
        if (ask->mQuestion != 1)
            return;
        // The first question opens a modal dialog; a worker asks while it is up.
        worker = std::thread([&] {
            // Held by a pointer so that the answer can be read after the post, and released before
            // the thread's memory manager is removed.
            tPointer<cAskEvent> second(new cAskEvent(application, 1, 2));
            application->sendThreadBoundaryCallEvent(second, true);
            answer = second->mAnswer;
            second = nullptr;
            cMemoryManager::removeInstance();
        });
        // Runs a nested loop inside the first question's callback. The second question is handled
        // in it, logs its entry and returns early; that makes two entries, so the nested loop ends
        // and the outer callback goes on to log the third.
        RunLoop::main().runUntil([&] { return log.size() == 2; }, TIMEOUT, zebPlatform::RunLoopMode::MODAL);
        ask->mAnswer = 1;
        log.push_back("dialog closed");
    };
    application->addThreadBoundaryCallListener(&listener);
    // Wraps the callback in one that first sets the answer to 7. The old function is copied into
    // inner before the assignment, so the wrapper does not call itself. Question 2 keeps the 7,
    // since the inner callback returns before setting an answer, while question 1 ends with 1.
    listener.mOnCall = [inner = listener.mOnCall](cThreadBoundaryCallEvent* event) {
        static_cast<cAskEvent*>(event)->mAnswer = 7;
        inner(event);
    };
    application->sendThreadBoundaryCallEvent(new cAskEvent(application, 0, 1), false);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return log.size() == 3; }, TIMEOUT));
    // Besides ending the thread, the join makes the worker's write to the plain int answer visible
    // here.
    worker.join();
    EXPECT_EQ(log, (std::vector<std::string>{"question 1", "question 2", "dialog closed"}));
    EXPECT_EQ(answer, 7);
}

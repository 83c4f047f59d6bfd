// Errors raised on worker threads reach the user through the error listener's hand-over: the
// worker waits for the dismissal, and overlapping hand-overs neither lose nor repeat an error.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorType.h"
#include "Core/Objects/cMemoryManager.h"
#include "UI/Dialogs/cOptionPaneErrorListener.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cError;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

constexpr auto TIMEOUT = std::chrono::seconds(20);

class ErrorHandOverTest : public dialogTest::MainWindowFixture
{
protected:
    // A worker that raises the error through the listener and notes when it goes on.
    std::thread raise(cOptionPaneErrorListener* listener, const char* message, std::atomic<bool>* done)
    {
        return std::thread([listener, message, done] {
            zebCore::cMemoryManager::getInstance();
            {
                tPointer<cError> e(
                    new cError(nullptr, zebCore::cErrorType::ZEB_ERROR.get(), cString(message), cString("")));
                listener->errorOccurred(e.get());
            }
            zebCore::cMemoryManager::getInstance()->recyclePool();
            *done = true;
        });
    }
    int timesShown(const std::string& message) const
    {
        int n = 0;
        for (const auto& alert : answers->shown())
            n += alert.informativeText == message ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(ErrorHandOverTest, AWorkersErrorShowsTheApplicationsNameAndTheWorkerGoesOnAfterOK)
{
    tPointer<cOptionPaneErrorListener> listener(new cOptionPaneErrorListener(true));
    listener->setOptionsTemplate(new cOptionPaneOptions(nullptr, cString(""), cString("Pelorin")));
    std::atomic<bool> done{false};
    bool doneWhileShown = true;
    answers->push({zebPlatform::KitAlertResponse::FIRST_BUTTON, false, [&] { doneWhileShown = done; }});
    std::thread worker = raise(listener.get(), "Disk full", &done);
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, TIMEOUT));
    worker.join();
    EXPECT_FALSE(doneWhileShown);
    ASSERT_EQ(answers->shown().size(), 1u);
    EXPECT_EQ(answers->shown()[0].messageText, "Pelorin");
    EXPECT_EQ(answers->shown()[0].informativeText, "Disk full");
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
}

// A second hand-over starts and ends while the first one's pane is open: the listener stays
// registered until the first ends too, so an error still queued for it is not dropped.
TEST_F(ErrorHandOverTest, OverlappingHandOversKeepTheListenerRegisteredUntilTheLastEnds)
{
    tPointer<cOptionPaneErrorListener> listener(new cOptionPaneErrorListener(true));
    std::atomic<bool> firstDone{false}, secondDone{false};
    bool registeredAfterSecond = false;
    std::thread second;
    answers->push({zebPlatform::KitAlertResponse::FIRST_BUTTON, false, [&] {
                       // Inside the first pane: a whole second hand-over.
                       second = raise(listener.get(), "Second", &secondDone);
                       zebPlatform::RunLoop::main().runUntil([&] { return secondDone.load(); }, TIMEOUT);
                       registeredAfterSecond = application->hasThreadBoundaryCallListeners();
                   }});
    std::thread first = raise(listener.get(), "First", &firstDone);
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return firstDone.load(); }, TIMEOUT));
    first.join();
    second.join();
    EXPECT_TRUE(secondDone);
    EXPECT_TRUE(registeredAfterSecond);
    EXPECT_EQ(timesShown("First"), 1);
    EXPECT_EQ(timesShown("Second"), 1);
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
}

// Two listeners hand over at once: each shows only its own error, once.
TEST_F(ErrorHandOverTest, EachListenerShowsOnlyItsOwnHandOvers)
{
    tPointer<cOptionPaneErrorListener> one(new cOptionPaneErrorListener(true));
    tPointer<cOptionPaneErrorListener> other(new cOptionPaneErrorListener(true));
    std::atomic<bool> oneDone{false}, otherDone{false};
    std::thread second;
    answers->push({zebPlatform::KitAlertResponse::FIRST_BUTTON, false, [&] {
                       second = raise(other.get(), "From the other", &otherDone);
                       zebPlatform::RunLoop::main().runUntil([&] { return otherDone.load(); }, TIMEOUT);
                   }});
    std::thread first = raise(one.get(), "From one", &oneDone);
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return oneDone.load(); }, TIMEOUT));
    first.join();
    second.join();
    EXPECT_EQ(timesShown("From one"), 1);
    EXPECT_EQ(timesShown("From the other"), 1);
}

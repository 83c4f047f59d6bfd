#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Platform/RunLoop.h"
#include "Core/Threads/cThreadedBoolean.h"

using namespace zebCore;

namespace {

class cLog : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        log += dynamic_cast<cBoolean*>(event->getSource())->get() ? "+" : "-";
    }
    std::string log;
};

TEST(ThreadedBooleanTest, ChangesFromAWorkerReachTheMainThreadInOrder)
{
    const cPoolScope pool;
    zebTypes::tPointer<cThreadedBoolean> flag(new cThreadedBoolean());
    zebTypes::tPointer<cLog> log(new cLog());
    flag->addPropertyChangeListener(log.get());
    bool seenTrueOnWorker = false;
    std::thread worker([&] {
        cMemoryManager::getInstance();
        flag->set(true);
        seenTrueOnWorker = flag->get();
        flag->set(false);
        flag->set(true);
    });
    worker.join();
    EXPECT_TRUE(seenTrueOnWorker);
    // Not yet applied on the main thread: its value is the old one until the calls run.
    EXPECT_FALSE(flag->get());
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return log->log.size() == 3; }, std::chrono::seconds(10)));
    EXPECT_EQ(log->log, "+-+");
    EXPECT_TRUE(flag->get());
    // On the main thread a change is applied at once.
    flag->set(false);
    EXPECT_EQ(log->log, "+-+-");
}

} // namespace

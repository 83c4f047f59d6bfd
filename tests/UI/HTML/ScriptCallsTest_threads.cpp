#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThread.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"
#include "UI/HTML/cJavascriptInterface.h"

namespace scriptCallsThreadsTest {
namespace {

using namespace std::chrono_literals;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cScriptReturnValue;

// A page whose functions answer their name and whether they ran on the main thread.
class cPage : public zebUI::cJavascriptInterface
{
public:
    explicit cPage(std::string name)
        : mName(std::move(name))
    {
    }
    cScriptReturnValue* callScriptFunction(const cString& name, tTexts* arguments) override
    {
        return answer(name.toStdString() + "(" + std::to_string(arguments != nullptr ? arguments->size() : 0) + ")");
    }
    cScriptReturnValue* callScriptFunction(const cString& name, const json11::Json& argument) override
    {
        return answer(name.toStdString() + argument.dump());
    }

private:
    cScriptReturnValue* answer(const std::string& call)
    {
        const std::string where = zebPlatform::isMainThread() ? "main" : "worker";
        return new cScriptReturnValue(zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get(),
                                      new cString(mName + " " + call + " on " + where));
    }
    std::string mName;
};

// Calls one page from a framework thread and keeps the answers' texts.
class cCaller : public zebCore::cRunnable
{
public:
    explicit cCaller(cPage* page)
        : mPage(page)
    {
    }
    void run() override
    {
        zebCore::cPoolScope pool;
        for (int i = 0; i < 3; ++i) {
            cScriptReturnValue* text = mPage->callScript(cString("show(a, 'b c')"));
            cScriptReturnValue* json = mPage->callScript(cString("set"), json11::Json(i));
            answers.push_back(dynamic_cast<cString*>(text->getValue())->toStdString());
            answers.push_back(dynamic_cast<cString*>(json->getValue())->toStdString());
        }
        done = true;
    }
    std::vector<std::string> answers;
    std::atomic<bool> done{false};

private:
    cPage* mPage;
};

class cApplicationStandIn : public zebCore::cThreadBoundaryCallEventProducer
{
};

TEST(ScriptCallsThreadsTest, CallsFromWorkersAreMadeOnTheMainThreadEachByItsOwnPage)
{
    zebCore::cMemoryManager::getInstance()->recyclePool();
    tPointer<cApplicationStandIn> application(new cApplicationStandIn());
    zebCore::cThreadBoundaryCallEventProducer::setApplicationProducer(application.get());
    tPointer<cPage> first(new cPage("first"));
    tPointer<cPage> second(new cPage("second"));
    tPointer<cCaller> one(new cCaller(first.get()));
    tPointer<cCaller> two(new cCaller(second.get()));
    tPointer<zebCore::cThread> a(new zebCore::cThread(one.get()));
    tPointer<zebCore::cThread> b(new zebCore::cThread(two.get()));
    a->start();
    b->start();
    // The workers wait for the main thread: it runs until both have their answers.
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return one->done && two->done; }, 20s));
    a->join();
    b->join();
    EXPECT_EQ(one->answers.size(), 6u);
    EXPECT_EQ(one->answers[0], "first show(2) on main");
    EXPECT_EQ(one->answers[5], "first set2 on main");
    EXPECT_EQ(two->answers[1], "second set0 on main");
    // Each page registered one listener, however many calls it handed over.
    first = nullptr;
    second = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
    zebCore::cThreadBoundaryCallEventProducer::setApplicationProducer(nullptr);
}

TEST(ScriptCallsThreadsTest, WithoutAnApplicationAWorkerIsAnsweredAtOnceWithAnError)
{
    zebCore::cThreadBoundaryCallEventProducer::setApplicationProducer(nullptr);
    tPointer<cPage> page(new cPage("page"));
    struct cLonely : zebCore::cRunnable
    {
        void run() override
        {
            zebCore::cPoolScope pool;
            failed = mPage->callScript(cString("show")) ->getStatus() == zebCore::cExitStatus::ZEB_EXIT_ERROR.get();
        }
        cPage* mPage = nullptr;
        bool failed = false;
    };
    tPointer<cLonely> work(new cLonely());
    work->mPage = page.get();
    tPointer<zebCore::cThread> thread(new zebCore::cThread(work.get()));
    thread->start();
    thread->join();
    EXPECT_TRUE(work->failed);
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

} // namespace
} // namespace scriptCallsThreadsTest

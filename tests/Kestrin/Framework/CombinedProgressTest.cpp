// Combined runnables and progresses: the walk that stops at the first error or cancel, and the
// weighted value that follows one child after another, nested, with text, flag and cancel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "Kestrin/framework/Utilities/cCombinedProgress.h"
#include "Kestrin/framework/Utilities/cCombinedRunnable.h"

using zebCore::cExitStatus;
using zebCore::cProgress;
using zebTypes::tPointer;
using zebUtilities::cCombinedProgress;
using zebUtilities::cCombinedRunnable;

namespace combinedProgressTest {

class cStep : public zebCore::cRunnable
{
public:
    cStep(std::vector<int>* log, int id, const cExitStatus* status)
        : mLog(log)
        , mId(id)
        , mStatus(status)
    {
    }
    void run() override
    {
        mLog->push_back(mId);
        setExitStatus(mStatus);
    }

private:
    std::vector<int>* mLog;
    int mId;
    const cExitStatus* mStatus;
};

class cWeighted : public cProgress
{
public:
    explicit cWeighted(int weight, std::vector<std::string>* cancels = nullptr, std::string name = "")
        : mWeight(weight)
        , mCancels(cancels)
        , mName(std::move(name))
    {
    }
    int getWeight() const override { return mWeight; }
    void cancel() override
    {
        if (mCancels != nullptr)
            mCancels->push_back(mName);
    }

private:
    int mWeight;
    std::vector<std::string>* mCancels;
    std::string mName;
};

zebCore::cArrayList<cProgress*>* listOf(std::initializer_list<cProgress*> children)
{
    auto* list = new zebCore::cArrayList<cProgress*>(0);
    for (cProgress* child : children)
        list->add(child);
    return list;
}

} // namespace combinedProgressTest

using namespace combinedProgressTest;

TEST(CombinedRunnableTest, TheWalkStopsAtTheFirstErrorOrCancel)
{
    struct Case
    {
        std::vector<const cExitStatus*> statuses;
        std::vector<int> ran;
        const cExitStatus* result;
    } cases[] = {
        {{}, {}, cExitStatus::ZEB_EXIT_SUCCESS},
        {{cExitStatus::ZEB_EXIT_SUCCESS, cExitStatus::ZEB_EXIT_ERROR, cExitStatus::ZEB_EXIT_SUCCESS}, {0, 1}, cExitStatus::ZEB_EXIT_ERROR},
        {{cExitStatus::ZEB_EXIT_CANCEL, cExitStatus::ZEB_EXIT_SUCCESS}, {0}, cExitStatus::ZEB_EXIT_CANCEL},
        {{cExitStatus::ZEB_EXIT_CANCEL_SUCCESS, cExitStatus::ZEB_EXIT_SUCCESS}, {0, 1}, cExitStatus::ZEB_EXIT_SUCCESS},
    };
    for (const Case& c : cases) {
        std::vector<int> log;
        const tPointer<cCombinedRunnable> combined(new cCombinedRunnable());
        for (std::size_t i = 0; i < c.statuses.size(); ++i)
            combined->getRunnables()->add(new cStep(&log, static_cast<int>(i), c.statuses[i]));
        combined->setExitStatus(cExitStatus::ZEB_EXIT_CANCEL_SUCCESS);
        combined->run();
        EXPECT_EQ(log, c.ran);
        EXPECT_EQ(combined->getExitStatus(), c.result);
    }
    const tPointer<cCombinedRunnable> none(new cCombinedRunnable(nullptr));
    none->run();
    EXPECT_EQ(none->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS);
}

TEST(CombinedProgressTest, TwoPlainChildrenCountOneHundredEach)
{
    const tPointer<cProgress> first(new cProgress()), second(new cProgress());
    const tPointer<cCombinedProgress> combined(new cCombinedProgress(listOf({first.get(), second.get()})));
    std::vector<int> values;
    combined->currentValueChanged.connect([&](int v) { values.push_back(v); });
    combined->initialize();
    EXPECT_EQ(combined->getMaxValue()->get(), 200);
    first->getCurrentValue()->set(50);
    EXPECT_EQ(combined->getCurrentValue()->get(), 50);
    first->getCurrentValue()->set(100);
    EXPECT_EQ(combined->getCurrentValue()->get(), 100);
    EXPECT_EQ(combined->getCurrentChild(), second.get());
    // The completed child is let go: its changes count no more.
    first->getCurrentValue()->set(10);
    EXPECT_EQ(combined->getCurrentValue()->get(), 100);
    EXPECT_EQ(first->currentValueChanged.getDelegateCount(), 0u);
    second->getCurrentValue()->set(100);
    EXPECT_EQ(combined->getCurrentValue()->get(), 200);
    EXPECT_EQ(combined->getCurrentChild(), nullptr);
    EXPECT_EQ(values, (std::vector<int>{50, 100, 200}));
}

TEST(CombinedProgressTest, WeightsFractionsAndCompleteChildren)
{
    // After a completed child and an empty one of weight 1 each, a child of weight 2 at 1 of 3:
    // 200 + trunc(2/3*100).
    const tPointer<cProgress> done(new cProgress());
    done->getCurrentValue()->set(100);
    const tPointer<cProgress> empty(new cProgress());
    empty->getMaxValue()->set(0);
    const tPointer<cWeighted> heavy(new cWeighted(2));
    heavy->getMaxValue()->set(3);
    const tPointer<cCombinedProgress> combined(
        new cCombinedProgress(listOf({done.get(), empty.get(), heavy.get()})));
    combined->initialize();
    EXPECT_EQ(combined->getMaxValue()->get(), 400);
    EXPECT_EQ(combined->getCurrentChild(), heavy.get());
    EXPECT_EQ(combined->getCurrentValue()->get(), 200);
    heavy->getCurrentValue()->set(1);
    EXPECT_EQ(combined->getCurrentValue()->get(), 266);

    const tPointer<cCombinedProgress> nothing(new cCombinedProgress());
    nothing->initialize();
    EXPECT_EQ(nothing->getMaxValue()->get(), 0);
    EXPECT_EQ(nothing->getCurrentValue()->get(), 0);
}

TEST(CombinedProgressTest, TextAndFlagFollowTheCurrentChild)
{
    const tPointer<cProgress> first(new cProgress()), second(new cProgress());
    first->getStatusString()->set(zebCore::cString("Downloading"));
    second->getIndeterminate()->set(true);
    const tPointer<cCombinedProgress> combined(new cCombinedProgress(listOf({first.get(), second.get()})));
    combined->initialize();
    EXPECT_EQ(combined->getStatusString()->toStdString(), "Downloading");
    first->getStatusString()->set(zebCore::cString("Downloading 2"));
    EXPECT_EQ(combined->getStatusString()->toStdString(), "Downloading 2");
    EXPECT_FALSE(combined->getIndeterminate()->get());
    second->getStatusString()->set(zebCore::cString("Installing"));
    first->getCurrentValue()->set(100);
    EXPECT_EQ(combined->getStatusString()->toStdString(), "Installing");
    EXPECT_TRUE(combined->getIndeterminate()->get());
    second->getIndeterminate()->set(false);
    EXPECT_FALSE(combined->getIndeterminate()->get());
}

TEST(CombinedProgressTest, CancelGoesFromTheLastChildDownToTheCurrentOne)
{
    std::vector<std::string> cancels;
    const tPointer<cWeighted> a(new cWeighted(1, &cancels, "a")), b(new cWeighted(1, &cancels, "b")),
        c(new cWeighted(1, &cancels, "c"));
    const tPointer<cCombinedProgress> combined(new cCombinedProgress(listOf({a.get(), b.get(), c.get()})));
    combined->cancel();
    EXPECT_EQ(cancels, (std::vector<std::string>{"c", "b", "a"}));
    cancels.clear();
    combined->initialize();
    a->getCurrentValue()->set(100);
    combined->cancel();
    EXPECT_EQ(cancels, (std::vector<std::string>{"c", "b"}));
    cancels.clear();
    b->getCurrentValue()->set(100);
    c->getCurrentValue()->set(100);
    combined->cancel();
    EXPECT_TRUE(cancels.empty());
}

TEST(CombinedProgressTest, NestedProgressesCountWithTheirWeight)
{
    const tPointer<cProgress> x(new cProgress()), y(new cProgress()), z(new cProgress());
    const tPointer<cCombinedProgress> inner(new cCombinedProgress(listOf({x.get(), y.get()})));
    const tPointer<cCombinedProgress> outer(new cCombinedProgress(listOf({inner.get(), z.get()})));
    outer->initialize();
    EXPECT_EQ(inner->getMaxValue()->get(), 200);
    EXPECT_EQ(outer->getMaxValue()->get(), 300);
    x->getCurrentValue()->set(50);
    EXPECT_EQ(outer->getCurrentValue()->get(), 50);
    x->getCurrentValue()->set(100);
    y->getCurrentValue()->set(100);
    EXPECT_EQ(outer->getCurrentValue()->get(), 200);
    EXPECT_EQ(outer->getCurrentChild(), z.get());

    int fired = 0;
    outer->childrenChanged.connect([&](zebCore::cList<cProgress*>*) { ++fired; });
    outer->setChildren(outer->getChildren());
    EXPECT_EQ(fired, 0);
    outer->setChildren(listOf({z.get()}));
    EXPECT_EQ(fired, 1);
}

#include <gtest/gtest.h>

#include "Core/support/ChangeRecorder.h"
#include "UI/Component/cActionEventProducer.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUI;
using zebTypes::tPointer;
using S = std::vector<std::string>;

namespace {

class cHeard : public cActionEventListener
{
public:
    explicit cHeard(S* log, cActionEventProducer* renames = nullptr)
        : mLog(log)
        , mRenames(renames)
    {
    }
    void actionPerformed(const cActionEvent* e) override
    {
        if (mRenames != nullptr)
            mRenames->setActionCommand(new zebCore::cString("Renamed"));
        mLog->push_back(e->getActionCommand()->toStdString());
    }

private:
    S* mLog;
    cActionEventProducer* mRenames;
};

using ActionEventProducerTest = MemoryPoolFixture;

} // namespace

TEST_F(ActionEventProducerTest, FiringTellsEveryListenerTheCommandOfThatMoment)
{
    tPointer<cActionEventProducer> producer(new cActionEventProducer());
    S log;
    producer->fireActionPerformed(); // no list: nothing
    cHeard renamer(&log, producer.get());
    cHeard plain(&log);
    producer->setActionCommand(new zebCore::cString("Undo"));
    producer->addActionEventListener(&renamer);
    producer->addActionEventListener(&plain);
    producer->addActionEventListener(&plain);
    producer->fireActionPerformed();
    EXPECT_EQ(log, (S{"Undo", "Undo"}));
    EXPECT_EQ(producer->getActionCommand()->toStdString(), "Renamed");
    producer->removeActionEventListener(&renamer);
    producer->removeActionEventListener(&plain);
    EXPECT_FALSE(producer->hasActionEventListeners());
    producer->fireActionPerformed();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ActionEventProducerTest, TheCommandSetterComparesObjects)
{
    tPointer<cActionEventProducer> producer(new cActionEventProducer());
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    producer->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(producer->setActionCommand(nullptr));
    EXPECT_TRUE(producer->setActionCommand(producer->getActionCommand()));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(producer->setActionCommand(new zebCore::cString("")));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ActionEventProducerTest, TheEnabledValueFollowsTheWidgets)
{
    tPointer<zebCore::cBoolean> widget(new zebCore::cBoolean(true));
    tPointer<cActionEventProducer> producer(new cActionEventProducer(widget.get()));
    EXPECT_TRUE(producer->getEnabled()->get());
    widget->set(false);
    EXPECT_FALSE(producer->getEnabled()->get());
    tPointer<cActionEventProducer> plain(new cActionEventProducer());
    EXPECT_TRUE(plain->getEnabled()->get());
}

TEST_F(ActionEventProducerTest, TheSelectedIndexTargetFiresOnlyInRange)
{
    S log;
    cHeard heard(&log);
    tPointer<zebCore::cArrayList<cActionEventProducer*>> producers(new zebCore::cArrayList<cActionEventProducer*>(0));
    for (const char* name : {"zero", "one", "two"}) {
        auto* p = new cActionEventProducer();
        p->setActionCommand(new zebCore::cString(name));
        p->addActionEventListener(&heard);
        producers->add(p);
    }
    cMacSelectedIndexActionEventProducerTarget target(producers.get());
    target.actionPerformedSelectedSegment(2);
    target.actionPerformedSelectedIndex(3);
    target.actionPerformedTag(-1);
    EXPECT_EQ(log, (S{"two"}));

    tPointer<zebCore::cNumber<int>> index(new zebCore::cNumber<int>(5));
    cMacSelectedIndexActionEventProducerTarget numberOnly(index.get());
    numberOnly.actionPerformedTag(-1);
    EXPECT_EQ(index->get(), -1);
    numberOnly.actionPerformedSelectedIndex(1);
    EXPECT_EQ(index->get(), 1);
    EXPECT_EQ(log.size(), 1u);

    cMacActionEventProducerTarget single(producers->get(0));
    single.actionPerformed(nullptr);
    EXPECT_EQ(log.back(), "zero");
}

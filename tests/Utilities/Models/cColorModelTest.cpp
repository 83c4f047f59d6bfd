/*
 * Exercises a color model's listener list and the event it fires, using a model of one fixed grey
 * and a listener that counts its calls. The tests add, repeat, remove or release listeners, fire,
 * and look at the counter or at whether listeners are left. The memory manager's pool is recycled
 * around every test, so leftovers of one don't reach the next.
 */
#include <gtest/gtest.h>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Models/cColorModel.h"

using namespace zebUtilities;
using zebCore::cMemoryManager;

namespace {

class cGreyModel : public cColorModel
{
public:
    zebMath::cColor4<float> getColor(const zebCore::cObject*) override { return {0.5f, 0.5f, 0.5f, 1.0f}; }
};

class cCounter : public cColorEventListener
{
public:
    void colorChanged(cColorEvent* event) override
    {
        ++count;
        source = event->getSource();
    }
    int count = 0;
    const zebCore::cEventProducer* source = nullptr;
};

class ColorModelTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

TEST_F(ColorModelTest, WithoutListenersNoEventIsMade)
{
    zebTypes::tPointer<cGreyModel> model(new cGreyModel());
    model->removeColorEventListener(nullptr);
    cMemoryManager* m = cMemoryManager::getInstance();
    // Emptied just before firing, so an object in the pool afterwards could only come from
    // fireColorsChanged.
    m->recyclePool();
    model->fireColorsChanged();
    EXPECT_EQ(m->getPoolObjectCountAt(m->getPoolStackTop()), 0);
    EXPECT_FALSE(model->hasColorEventListeners());
}

TEST_F(ColorModelTest, EachListenerIsToldOnceWithTheModelAsSource)
{
    zebTypes::tPointer<cGreyModel> model(new cGreyModel());
    cCounter counter;
    model->addColorEventListener(nullptr);
    model->addColorEventListener(&counter);
    // Adding the same listener again has no effect: one event gives one call, and one removal ends
    // the calls.
    model->addColorEventListener(&counter);
    EXPECT_TRUE(model->hasColorEventListeners());
    model->fireColorsChanged();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.source, static_cast<const zebCore::cEventProducer*>(model.get()));
    model->removeColorEventListener(&counter);
    model->fireColorsChanged();
    EXPECT_EQ(counter.count, 1);
}

TEST_F(ColorModelTest, AReleasedListenerIsNoLongerCalled)
{
    zebTypes::tPointer<cGreyModel> model(new cGreyModel());
    {
        zebTypes::tPointer<cCounter> counter(new cCounter());
        model->addColorEventListener(counter.get());
    }
    // The model doesn't keep the counter alive; once released, the counter is off the model's
    // list.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_FALSE(model->hasColorEventListeners());
    model->fireColorsChanged();
}

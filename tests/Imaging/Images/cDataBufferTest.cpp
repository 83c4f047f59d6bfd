/*
 * Checks the element storage of cDataBuffer and its update flag. Filling must reach all elements
 * for integer, floating-point and empty buffers. The flag is a separate object whose changes the
 * buffer passes on as its own events, so the tests swap it, copy the buffer, and watch which
 * events arrive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Core/Objects/cMemoryManager.h"
#include "Imaging/Images/cDataBuffer.h"

#include "Imaging/support/PoolFixture.h"

using namespace zebImaging;

namespace {

class DataBufferTest : public cPoolFixture
{
};

// Keeps the source and new value of each event in order of arrival. A new value that is no
// cBoolean is logged as false.
struct cLog : zebCore::cPropertyChangeListener
{
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        sources.push_back(event->getSource());
        const auto* flag = dynamic_cast<zebCore::cBoolean*>(event->getNewValue());
        values.push_back(flag != nullptr && flag->get());
    }
    std::vector<const zebCore::cEventProducer*> sources;
    std::vector<bool> values;
};

} // namespace

TEST_F(DataBufferTest, FillWritesEveryElement)
{
    cDataBuffer<short> shorts(5);
    EXPECT_EQ(shorts.getSize()->get(), 5);
    shorts.fill(-3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shorts.getData()[i], -3);
    shorts.fill(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shorts.getData()[i], 0);

    cDataBuffer<float> floats(3);
    // NaN is unequal to everything, itself included, so it must not be taken for a zero fill and
    // has to be checked with isnan().
    floats.fill(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(floats.getData()[2]));
    // -0.0 compares equal to 0: the zero fill writes +0.0.
    floats.fill(-0.0f);
    EXPECT_FALSE(std::signbit(floats.getData()[1]));

    cDataBuffer<unsigned char> empty;
    empty.fill(7);
    EXPECT_EQ(empty.getCount(), 0);
    EXPECT_EQ(empty.getSize()->get(), 0);
}

TEST_F(DataBufferTest, TheFlagsChangesAreFiredByTheBufferAndFollowAReplacement)
{
    cDataBuffer<unsigned char> buffer(4);
    EXPECT_FALSE(buffer.getUpdateFlag()->get());
    cLog log;
    buffer.addPropertyChangeListener(&log);
    buffer.getUpdateFlag()->set(true);
    buffer.getUpdateFlag()->set(false);
    // The pointer keeps the old flag alive after it is replaced, so it can still be changed below.
    zebTypes::tPointer<zebCore::cBoolean> old(buffer.getUpdateFlag());
    zebTypes::tPointer<zebCore::cBoolean> replacement(new zebCore::cBoolean(false));
    EXPECT_FALSE(buffer.setUpdateFlag(nullptr));
    EXPECT_TRUE(buffer.setUpdateFlag(replacement));
    old->set(true); // no longer followed
    replacement->set(true);
    // Two events come from the first flag and one from the replacement. Swapping one false flag
    // for another adds none, nor does the refused null.
    ASSERT_EQ(log.values.size(), 3u);
    EXPECT_EQ(log.values, (std::vector<bool>{true, false, true}));
    for (const auto* source : log.sources)
        EXPECT_EQ(source, &buffer);
    buffer.removePropertyChangeListener(&log);
}

TEST_F(DataBufferTest, ACopyHasItsOwnElementsAndFlag)
{
    cDataBuffer<unsigned char> buffer(3);
    buffer.getData()[1] = 9;
    buffer.getUpdateFlag()->set(true);
    cDataBuffer<unsigned char> copy(buffer);
    EXPECT_EQ(copy.getData()[1], 9);
    EXPECT_NE(copy.getData(), buffer.getData());
    EXPECT_NE(copy.getUpdateFlag(), buffer.getUpdateFlag());
    // The source flag is true at this point, so false shows that a copy starts with a fresh flag.
    EXPECT_FALSE(copy.getUpdateFlag()->get());
}

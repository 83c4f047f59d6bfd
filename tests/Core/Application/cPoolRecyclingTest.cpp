/*
 * Checks that the static recycling switch tells its hook about real changes only, and finally
 * leaves the switch allowed and without a hook, as other tests may find it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Application/cPoolRecycling.h"

namespace {

std::vector<bool> gHeard;

void hear(bool allowed)
{
    gHeard.push_back(allowed);
}

} // namespace

TEST(PoolRecycling, TheHookHearsChangesOnly)
{
    using zebCore::cPoolRecycling;
    EXPECT_TRUE(cPoolRecycling::isAllowed());
    gHeard.clear();
    cPoolRecycling::setHook(&hear);
    cPoolRecycling::setAllowed(true); // no change
    cPoolRecycling::setAllowed(false);
    cPoolRecycling::setAllowed(false); // no change
    EXPECT_FALSE(cPoolRecycling::isAllowed());
    cPoolRecycling::setAllowed(true);
    EXPECT_EQ(gHeard, (std::vector<bool>{false, true}));

    // Without a hook the value still changes.
    cPoolRecycling::setHook(nullptr);
    cPoolRecycling::setAllowed(false);
    EXPECT_FALSE(cPoolRecycling::isAllowed());
    // Restores the starting value; with the hook gone, the count stays at two.
    cPoolRecycling::setAllowed(true);
    EXPECT_EQ(gHeard.size(), 2u);
}

/*
 * Checks that pending resources are released once and leave both lists, that registered ones stay
 * listed after being released, and that destroying the releaser calls no release at all.
 */
#include <gtest/gtest.h>

#include "Utilities/Resources/cReleaser.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUtilities;

namespace {
class Resource : public zebCore::cReleasable
{
public:
    void releaseResources() override { ++released; }
    int released = 0;
};
} // namespace

class ReleaserTest : public MemoryPoolFixture
{
};

TEST_F(ReleaserTest, PendingResourcesAreReleasedOnceAndForgotten)
{
    zebTypes::tPointer<cReleaser> releaser(new cReleaser());
    // Both calls must cope with empty lists.
    releaser->releasePending();
    releaser->releaseAll();
    zebTypes::tPointer<Resource> both(new Resource()), pendingOnly(new Resource()), registeredOnly(new Resource());
    releaser->getRegisteredList()->add(both.get());
    releaser->getRegisteredList()->add(registeredOnly.get());
    releaser->getPendingList()->add(both.get());
    releaser->getPendingList()->add(pendingOnly.get());
    releaser->releasePending();
    // Listed twice but released once; it also leaves the registered list, whose size drops from 2
    // to 1.
    EXPECT_EQ(both->released, 1);
    EXPECT_EQ(pendingOnly->released, 1);
    EXPECT_EQ(releaser->getPendingList()->size(), 0);
    EXPECT_EQ(releaser->getRegisteredList()->size(), 1);
    releaser->releaseAll();
    EXPECT_EQ(registeredOnly->released, 1);
    EXPECT_EQ(releaser->getRegisteredList()->size(), 1);
}

TEST_F(ReleaserTest, DestroyingReleasesObjectsNotResources)
{
    zebTypes::tPointer<Resource> resource(new Resource());
    {
        zebTypes::tPointer<cReleaser> releaser(new cReleaser());
        releaser->getPendingList()->add(resource.get());
        // One reference each from the pool, the tPointer and the pending list.
        EXPECT_EQ(resource->getRetainCount(), 3);
    }
    // The releaser too is held by the pool until here, so its list lets go of the resource only
    // now.
    manager->recyclePool();
    EXPECT_EQ(resource->getRetainCount(), 1);
    EXPECT_EQ(resource->released, 0);
}

#include <gtest/gtest.h>

#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Utilities/Resources/cReleaser.h"

using zebTypes::tPointer;

namespace {

std::vector<int>& releases()
{
    static std::vector<int> log;
    return log;
}

class cResource : public zebCore::cReleasable
{
public:
    explicit cResource(int tag)
        : mTag(tag)
    {
    }
    void releaseResources() override { releases().push_back(mTag); }
    int mTag;
};

class ReleaserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        releases().clear();
    }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

TEST_F(ReleaserTest, PendingResourcesAreReleasedOnceAndForgotten)
{
    tPointer<zebUtilities::cReleaser> releaser(new zebUtilities::cReleaser());
    releaser->releasePending(); // never given anything
    releaser->releaseAll();
    EXPECT_TRUE(releases().empty());

    auto* registered = new cResource(1);
    auto* loose = new cResource(2);
    auto* staying = new cResource(3);
    releaser->getRegisteredList()->add(registered);
    releaser->getRegisteredList()->add(staying);
    releaser->getPendingList()->add(registered);
    releaser->getPendingList()->add(loose);
    zebCore::cMemoryManager::getInstance()->recyclePool(); // the lists alone hold them
    releaser->releasePending();
    EXPECT_EQ(releases(), (std::vector<int>{1, 2}));
    EXPECT_EQ(releaser->getPendingList()->size(), 0);
    ASSERT_EQ(releaser->getRegisteredList()->size(), 1);
    EXPECT_EQ(releaser->getRegisteredList()->get(0), staying);

    // Everything registered is released and stays registered.
    releaser->releaseAll();
    EXPECT_EQ(releases(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(releaser->getRegisteredList()->size(), 1);
}

TEST_F(ReleaserTest, DestroyingAReleaserReleasesNoResource)
{
    {
        tPointer<zebUtilities::cReleaser> releaser(new zebUtilities::cReleaser());
        releaser->getPendingList()->add(new cResource(1));
        releaser = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    EXPECT_TRUE(releases().empty());
}

#pragma once

#include <gtest/gtest.h>

#include "Core/Objects/cMemoryManager.h"

// Each test starts and ends with the calling thread's pool drained, so what a test made and
// let go of is gone before the next one.
class MemoryPoolFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = zebCore::cMemoryManager::getInstance();
        manager->recyclePool();
    }
    void TearDown() override { manager->recyclePool(); }

    zebCore::cMemoryManager* manager = nullptr;
};

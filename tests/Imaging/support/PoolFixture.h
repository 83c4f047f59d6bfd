#pragma once

#include <gtest/gtest.h>

#include "Core/Objects/cMemoryManager.h"

// Each test starts and ends with the calling thread's pool drained, so what a test made and
// let go of is gone before the next one.
class cPoolFixture : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

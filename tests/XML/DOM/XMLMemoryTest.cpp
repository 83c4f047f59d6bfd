#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "XML/DOM/XMLMemory.h"

using zebXML::documentMemoryManager;

// A freed large block comes back for the next request of its size, aligned and whole; a
// request of another size gets a block of its own.
TEST(XMLMemoryTest, FreedLargeBlocksAreReusedForTheirSizeOnly)
{
    xercesc::MemoryManager* manager = documentMemoryManager();
    ASSERT_EQ(manager, documentMemoryManager());
    EXPECT_EQ(manager->getExceptionMemoryManager(), manager);
    // Sizes no other part of this program asks for.
    constexpr std::size_t SIZE = (20u << 10) + 48;
    constexpr std::size_t OTHER = SIZE + 16;

    void* first = manager->allocate(SIZE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % alignof(std::max_align_t), 0u);
    std::memset(first, 0xAB, SIZE);
    manager->deallocate(first);

    void* other = manager->allocate(OTHER);
    EXPECT_NE(other, first);
    void* again = manager->allocate(SIZE);
    EXPECT_EQ(again, first);
    // The whole block is the caller's.
    std::memset(again, 0xCD, SIZE);
    manager->deallocate(again);
    manager->deallocate(other);
    manager->deallocate(nullptr);

    // Small blocks pass straight through, usable as any.
    void* small = manager->allocate(64);
    ASSERT_NE(small, nullptr);
    std::memset(small, 0, 64);
    manager->deallocate(small);
}

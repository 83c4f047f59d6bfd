#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "Core/Objects/cObject.h"

namespace zebCore {

// One per thread that creates objects. Hands out the memory of objects made with
// `new`, remembers each block until its object's constructor claims it (that is how
// a counted object is told from a stack or member object), and keeps the thread's
// stack of autorelease pools.
//
// The blocks of objects destroyed on the thread are kept for its next objects, one list per
// size class, up to BLOCK_CACHE_LIMIT bytes: a batch drained and made again (the usual life
// of pooled objects) does not go through the heap, which serves all threads and so pays for
// their synchronisation on each block. A block may be taken back by another thread than the
// one it was made on (the last release destroys on the releasing thread); every block is a
// heap block of its class's full size, so any thread may keep it or return it to the heap.
//
// Each manager is used only by its own thread: nothing here locks except the
// thread table.
class cMemoryManager : public cObject
{
public:
    // Threads that may hold a manager at once. Worker threads of the program alone
    // (initializer, slicing and oblique workers, pool, installer, sharing, models)
    // can exceed ten, so the table is wider than that; the overflow still throws 1.
    static constexpr int THREAD_TABLE_CAPACITY = 64;
    static constexpr int CHUNK_SIZE = 2048;
    // Size classes of kept blocks, 16 bytes apart (larger objects always use the heap), and the
    // bytes a thread keeps at most.
    static constexpr int BLOCK_CLASSES = 32;
    static constexpr std::size_t BLOCK_CACHE_LIMIT = 256 * 1024;
    // Under the sanitizers every block goes back to the heap: the address sanitizer then sees
    // each use after the end of an object, and the thread sanitizer forgets the locks of a
    // destroyed object instead of taking a later object's locks at that address for them.
    // A build for valgrind's memcheck turns the keeping off too (-DZEB_KEEP_BLOCKS=OFF, which
    // defines ZEB_KEEP_BLOCKS to 0 for every source): a kept block is memory valgrind counts as
    // in use, so it would not see a read of a destroyed object.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr bool KEEPS_BLOCKS = false;
#elif defined(ZEB_KEEP_BLOCKS) && !ZEB_KEEP_BLOCKS
    static constexpr bool KEEPS_BLOCKS = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    static constexpr bool KEEPS_BLOCKS = false;
#else
    static constexpr bool KEEPS_BLOCKS = true;
#endif
#else
    static constexpr bool KEEPS_BLOCKS = true;
#endif

    static const cClass* ZEB_CLASS;
    const cClass* getClass() const override;

    // The calling thread's manager, created (with its first pool open) on first use.
    // Throws the integer 1 when THREAD_TABLE_CAPACITY threads already hold one.
    static cMemoryManager* getInstance();
    // The calling thread's manager when it has one, else null; never creates.
    static cMemoryManager* peekInstance();
    // At the end of a worker thread: pops its pool, drains, frees its slot and destroys
    // the manager. Throws 1 from a thread without a manager or from the first (main) slot.
    static void removeInstance();
    // Number of threads holding a manager now.
    static int getInstanceCount();

    // A block for an object of `size` bytes, recorded until the object claims it.
    void* allocate(std::size_t size)
    {
        void* block = takeBlock(size);
        if (mLastRecord + 1 >= mRecordCapacity)
            growRecords();
        ++mLastRecord;
        mRecords[mLastRecord].start = reinterpret_cast<std::uintptr_t>(block);
        mRecords[mLastRecord].end = reinterpret_cast<std::uintptr_t>(block) + size;
        return block;
    }
    // Takes back the block of a destroyed object of `size` bytes, made by any thread's allocate.
    void deallocate(void* block, std::size_t size)
    {
        const int c = blockClass(size);
        if (KEEPS_BLOCKS && c < BLOCK_CLASSES && mKeptBytes + blockSize(c) <= BLOCK_CACHE_LIMIT) {
            auto* kept = static_cast<sKeptBlock*>(block);
            kept->next = mKeptBlocks[c];
            mKeptBlocks[c] = kept;
            mKeptBytes += blockSize(c);
            return;
        }
        ::operator delete(block);
    }
    // True when the address lies in a block handed out by allocate and not yet claimed; the
    // record goes. Inline for the usual case, an object built right after its allocation.
    bool claimAllocation(const void* address)
    {
        if (mLastRecord < 0)
            return false;
        const auto a = reinterpret_cast<std::uintptr_t>(address);
        const sRecord& newest = mRecords[mLastRecord];
        if (newest.start <= a && a < newest.end) {
            --mLastRecord;
            return true;
        }
        return claimEarlierAllocation(a);
    }

    void autorelease(const cObject* object)
    {
        sPool* pool = mPools[mPoolTop];
        if (pool->position + 1 < CHUNK_SIZE)
            pool->chunks[pool->chunkIndex][++pool->position] = object;
        else
            autoreleaseInNewChunk(pool, object);
    }
    void pushPool();
    void popPool();
    void drainPools();
    void recyclePool();

    // Introspection for tests and diagnostics.
    int getPoolStackTop() const { return mPoolTop; }
    int getPoolStackCapacity() const { return mPoolCapacity; }
    bool isPoolOpenAt(int index) const;
    bool hasPoolAt(int index) const;
    int getPoolObjectCountAt(int index) const;
    int getPoolChunkCountAt(int index) const;
    // Bytes of destroyed objects' blocks kept for the thread's next objects.
    std::size_t getKeptBytes() const { return mKeptBytes; }

    ~cMemoryManager() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block);

private:
    cMemoryManager();
    // The calling thread's manager from the thread table, made when it has none.
    [[gnu::noinline]] static cMemoryManager* attachThread();

    struct sKeptBlock
    {
        sKeptBlock* next;
    };
    // Class c holds blocks of 16c + 8 bytes: with the heap's word of header, each fills a
    // 16-byte-aligned chunk, as the block the heap would give for the exact size.
    static int blockClass(std::size_t size) { return static_cast<int>((size + 7) >> 4); }
    static std::size_t blockSize(int c) { return (static_cast<std::size_t>(c) << 4) + 8; }
    void* takeBlock(std::size_t size)
    {
        const int c = blockClass(size);
        if (KEEPS_BLOCKS && c < BLOCK_CLASSES && mKeptBlocks[c] != nullptr) {
            sKeptBlock* kept = mKeptBlocks[c];
            mKeptBlocks[c] = kept->next;
            mKeptBytes -= blockSize(c);
            return kept;
        }
        return newBlock(size);
    }
    static void* newBlock(std::size_t size);
    void growRecords();

    struct sRecord
    {
        std::uintptr_t start;
        std::uintptr_t end;
    };
    struct sPool
    {
        const cObject*** chunks;
        int chunkCapacity;
        int chunkIndex;
        int position;
        bool open;
    };

    bool claimEarlierAllocation(std::uintptr_t address);
    void autoreleaseInNewChunk(sPool* pool, const cObject* object);
    sPool* newPool();
    void freePool(sPool* pool);
    static void destroyPool(sPool* pool);
    void removePoolEntry(int index);
    bool releasePoolObjects(sPool* pool, bool& pushedFresh);

    sKeptBlock* mKeptBlocks[BLOCK_CLASSES] = {};
    std::size_t mKeptBytes = 0;

    sRecord* mRecords = nullptr;
    int mRecordCapacity = 0;
    int mLastRecord = -1;

    // Drained pools kept for reuse. A recycle holds two pools at once (the one drained and the
    // fresh one that catches what destructors autorelease meanwhile): with fewer spares every
    // recycle would allocate a 16 KB chunk, and the allocator then merges all the small blocks
    // just freed before it hands them out again.
    static constexpr int SPARE_POOLS = 2;
    sPool* mSparePools[SPARE_POOLS] = {};
    int mSpareCount = 0;

    sPool** mPools = nullptr;
    int mPoolCapacity = 0;
    int mPoolTop = -1;
};

} // namespace zebCore

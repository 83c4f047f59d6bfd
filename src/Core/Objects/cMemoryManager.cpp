/*
 * Gives each thread its own manager, found through a thread-local pointer and, behind that, a
 * fixed table of thread keys shared by the process. A manager keeps autoreleased objects in a
 * stack of pools, each a list of equal chunks filled front to back. popPool only marks a pool as
 * closed; drainPools then releases what closed pools hold and repeats while those releases leave
 * further objects behind. Table slots are claimed and cleared under the mutex, while lookups and
 * counting read the atomics without it.
 */
#include "Core/Objects/cMemoryManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Core/Objects/cClass.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cSimpleMutex.h"
#include "Platform/Process.h"
#include "Platform/Thread.h"

namespace zebCore {

namespace {

// keys[i] and managers[i] together describe one slot. A key of 0 marks the slot free, so a
// thread's own key must never be 0.
struct sThreadTable
{
    cSimpleMutex mutex;
    std::atomic<std::uint64_t> keys[cMemoryManager::THREAD_TABLE_CAPACITY];
    std::atomic<cMemoryManager*> managers[cMemoryManager::THREAD_TABLE_CAPACITY];

    sThreadTable()
    {
        for (int i = 0; i < cMemoryManager::THREAD_TABLE_CAPACITY; ++i) {
            keys[i].store(0, std::memory_order_relaxed);
            managers[i].store(nullptr, std::memory_order_relaxed);
        }
    }
};

std::atomic<sThreadTable*> gTable{nullptr};

sThreadTable* table()
{
    sThreadTable* t = gTable.load(std::memory_order_acquire);
    if (t != nullptr)
        return t;
    // Created on the first need (during static initialisation, on the main thread) and
    // kept for the whole run: managers may still be looked up while statics are destroyed.
    auto* created = new sThreadTable();
    sThreadTable* expected = nullptr;
    // If two threads race here, the loser deletes its table and uses the winner's, which the
    // failed exchange has stored in expected.
    if (!gTable.compare_exchange_strong(expected, created, std::memory_order_acq_rel)) {
        delete created;
        return expected;
    }
    return created;
}

// Fast path: each thread caches its own manager.
thread_local cMemoryManager* tManager = nullptr;

// A thread that ends without removing its manager (a plain std::thread that created
// objects) would keep its slot for ever; its manager is removed at thread exit.
struct sThreadExitGuard
{
    bool armed = false;
    // Does nothing if the thread has already removed its manager, as tManager is then null. The
    // int thrown by removeInstance is caught because an exception leaving a destructor would end
    // the process.
    ~sThreadExitGuard()
    {
        if (armed && tManager != nullptr && !zebPlatform::isMainThread()) {
            try {
                cMemoryManager::removeInstance();
            } catch (int) {
            }
        }
    }
};
thread_local sThreadExitGuard tExitGuard;

// Grows a block with realloc, so T must be trivially copyable. The added entries are zeroed, which
// pushPool relies on to see them as empty: from 10 to 20, entries 10 to 19 are cleared. A null
// block with old capacity 0 is a plain first allocation. On failure the old block is untouched.
template <class T>
T* growArray(T* block, int oldCapacity, int newCapacity)
{
    void* grown = std::realloc(block, sizeof(T) * static_cast<std::size_t>(newCapacity));
    if (grown == nullptr)
        throw std::bad_alloc();
    std::memset(static_cast<T*>(grown) + oldCapacity, 0, sizeof(T) * static_cast<std::size_t>(newCapacity - oldCapacity));
    return static_cast<T*>(grown);
}

// Valgrind's memcheck sees a read of a destroyed object only where its block went back to the
// heap: a run under its eyes of a build that keeps blocks says so once, as the library loads.
struct sValgrindWarning
{
    sValgrindWarning()
    {
        if (cMemoryManager::KEEPS_BLOCKS && zebPlatform::isRunningUnderValgrind())
            std::fputs("zebCore: warning: this build keeps the blocks of destroyed objects for reuse, so valgrind "
                       "cannot see a read of a destroyed object (build with -DZEB_KEEP_BLOCKS=OFF)\n",
                       stderr);
    }
};
const sValgrindWarning gValgrindWarning;

} // namespace

// --- thread table -------------------------------------------------------------------------

cMemoryManager* cMemoryManager::peekInstance()
{
    // Null while the thread has no manager; unlike getInstance this does not create one.
    return tManager;
}

cMemoryManager* cMemoryManager::getInstance()
{
    // Every counted object asks twice (allocation and construction): the slow path stays out
    // of line so that this one saves no registers.
    if (cMemoryManager* manager = tManager)
        return manager;
    return attachThread();
}

cMemoryManager* cMemoryManager::attachThread()
{
    sThreadTable* t = table();
    const std::uint64_t key = zebPlatform::currentThreadKey();
    // Needs no lock: a thread's key is stored and cleared by that thread itself, so its own entry
    // cannot change during the search.
    for (int i = 0; i < THREAD_TABLE_CAPACITY; ++i) {
        if (t->keys[i].load(std::memory_order_acquire) == key) {
            tManager = t->managers[i].load(std::memory_order_acquire);
            return tManager;
        }
    }

    cMemoryManager* manager = nullptr;
    {
        cLockGuard guard(t->mutex);
        int slot = -1;
        for (int i = 0; i < THREAD_TABLE_CAPACITY; ++i) {
            if (t->keys[i].load(std::memory_order_relaxed) == 0) {
                slot = i;
                break;
            }
        }
        // The table does not grow; a thread that finds no free slot gets an int exception.
        if (slot < 0)
            throw 1;
        manager = new cMemoryManager();
        // The manager is stored before the key, so whoever sees the key with an acquire load also
        // sees the manager.
        t->managers[slot].store(manager, std::memory_order_release);
        t->keys[slot].store(key, std::memory_order_release);
    }
    tManager = manager;
    // Touching the guard constructs it for this thread, which is what makes its destructor run at
    // thread exit.
    tExitGuard.armed = true;
    return manager;
}

void cMemoryManager::removeInstance()
{
    sThreadTable* t = gTable.load(std::memory_order_acquire);
    if (t == nullptr)
        return;
    const std::uint64_t key = zebPlatform::currentThreadKey();
    cMemoryManager* manager = nullptr;
    {
        cLockGuard guard(t->mutex);
        int slot = -1;
        for (int i = 0; i < THREAD_TABLE_CAPACITY; ++i) {
            if (t->keys[i].load(std::memory_order_relaxed) == key) {
                slot = i;
                break;
            }
        }
        // -1 means this thread has no slot. Slot 0, taken by the first thread to attach, is
        // refused as well, so that manager stays for the whole run.
        if (slot <= 0)
            throw 1;
        manager = t->managers[slot].load(std::memory_order_relaxed);
        // Drained while tManager is still set: destructors that ask for the manager get this one
        // through the fast path, without entering attachThread and its mutex.
        manager->popPool();
        manager->drainPools();
        // Both stores happen under the mutex, so no other thread can claim the slot between them.
        t->keys[slot].store(0, std::memory_order_release);
        t->managers[slot].store(nullptr, std::memory_order_release);
        tManager = nullptr;
    }
    manager->release();
}

// An unlocked count that may be out of date on return while other threads come and go. It does not
// create the table.
int cMemoryManager::getInstanceCount()
{
    sThreadTable* t = gTable.load(std::memory_order_acquire);
    if (t == nullptr)
        return 0;
    int n = 0;
    for (int i = 0; i < THREAD_TABLE_CAPACITY; ++i)
        if (t->keys[i].load(std::memory_order_relaxed) != 0)
            ++n;
    return n;
}

// --- construction -------------------------------------------------------------------------

void* cMemoryManager::operator new(std::size_t size)
{
    // Counted objects ask getInstance for their memory, and a manager is made inside that very
    // call, so its own memory comes straight from the heap.
    return ::operator new(size);
}

void cMemoryManager::operator delete(void* block)
{
    ::operator delete(block);
}

cMemoryManager::cMemoryManager()
    : cObject(1)
{
    // A new manager starts with one open pool, ready for autoreleased objects.
    pushPool();
}

cMemoryManager::~cMemoryManager()
{
    // Covers the full capacity rather than stopping at mPoolTop, as closed pools may sit above the
    // top. Only the pools' memory is freed; their objects must have been released by drainPools
    // before.
    for (int i = 0; i < mPoolCapacity; ++i)
        if (mPools[i] != nullptr)
            destroyPool(mPools[i]);
    for (int i = 0; i < mSpareCount; ++i)
        destroyPool(mSparePools[i]);
    std::free(mPools);
    std::free(mRecords);
    for (sKeptBlock* list : mKeptBlocks) {
        while (list != nullptr) {
            // The link lies inside the kept block itself, so it is read before the block is
            // deleted.
            sKeptBlock* next = list->next;
            ::operator delete(list);
            list = next;
        }
    }
}

// --- allocation records -------------------------------------------------------------------

void* cMemoryManager::newBlock(std::size_t size)
{
    // A block of its class's full size, so that it can be kept for any object of the class.
    const int c = blockClass(size);
    return ::operator new(KEEPS_BLOCKS && c < BLOCK_CLASSES ? blockSize(c) : size);
}

void cMemoryManager::growRecords()
{
    // The capacity is raised only after the growth succeeded, so a bad_alloc leaves array and
    // capacity in step.
    mRecords = growArray(mRecords, mRecordCapacity, mRecordCapacity + 100);
    mRecordCapacity += 100;
}

// Looks for the record whose range, start included and end excluded, contains the address, and
// removes it. The search starts just below the newest record, which the caller has to check
// itself. With mLastRecord 4 and a hit at 2, records 3 and 4 move to 2 and 3 and mLastRecord
// becomes 3.
bool cMemoryManager::claimEarlierAllocation(std::uintptr_t a)
{
    for (int i = mLastRecord - 1; i >= 0; --i) {
        if (mRecords[i].start <= a && a < mRecords[i].end) {
            if (i < mLastRecord)
                std::memmove(&mRecords[i], &mRecords[i + 1], sizeof(sRecord) * static_cast<std::size_t>(mLastRecord - i));
            --mLastRecord;
            return true;
        }
    }
    return false;
}

// --- pools --------------------------------------------------------------------------------

cMemoryManager::sPool* cMemoryManager::newPool()
{
    // A spare still owns its chunk list and first chunk, so only its state is reset. position is
    // the index of the last entry used in the current chunk, -1 when there is none.
    if (mSpareCount > 0) {
        sPool* pool = mSparePools[--mSpareCount];
        pool->chunkIndex = 0;
        pool->position = -1;
        pool->open = true;
        return pool;
    }
    auto* pool = static_cast<sPool*>(std::malloc(sizeof(sPool)));
    if (pool == nullptr)
        throw std::bad_alloc();
    pool->chunkCapacity = 10;
    pool->chunks = static_cast<const cObject***>(std::calloc(10, sizeof(const cObject**)));
    pool->chunks[0] = static_cast<const cObject**>(std::malloc(sizeof(const cObject*) * CHUNK_SIZE));
    pool->chunkIndex = 0;
    pool->position = -1;
    pool->open = true;
    return pool;
}

// Releases no objects: the pool must have been emptied already.
void cMemoryManager::freePool(sPool* pool)
{
    if (mSpareCount < SPARE_POOLS) {
        // Keep the first chunk with the record; later chunks go back to the heap.
        for (int i = 1; i <= pool->chunkIndex; ++i) {
            std::free(pool->chunks[i]);
            pool->chunks[i] = nullptr;
        }
        pool->chunkIndex = 0;
        mSparePools[mSpareCount++] = pool;
        return;
    }
    destroyPool(pool);
}

void cMemoryManager::destroyPool(sPool* pool)
{
    for (int i = 0; i <= pool->chunkIndex; ++i)
        std::free(pool->chunks[i]);
    std::free(pool->chunks);
    std::free(pool);
}

// Called for a pool whose current chunk is full. With capacity 10 and chunkIndex 9 the list first
// grows to 20, then the new chunk becomes number 10. chunkIndex moves only once the chunk exists,
// so a failed allocation leaves the pool usable.
void cMemoryManager::autoreleaseInNewChunk(sPool* pool, const cObject* object)
{
    if (pool->chunkIndex >= pool->chunkCapacity - 1) {
        pool->chunks = growArray(pool->chunks, pool->chunkCapacity, pool->chunkCapacity + 10);
        pool->chunkCapacity += 10;
    }
    auto* chunk = static_cast<const cObject**>(std::malloc(sizeof(const cObject*) * CHUNK_SIZE));
    if (chunk == nullptr)
        throw std::bad_alloc();
    ++pool->chunkIndex;
    pool->chunks[pool->chunkIndex] = chunk;
    pool->position = 0;
    chunk[0] = object;
}

// Takes the first empty entry above the top, stepping over closed pools that still wait for
// drainPools. With pool 0 open and pool 1 closed, the new pool goes to entry 2. No existing entry
// moves.
void cMemoryManager::pushPool()
{
    int i = mPoolTop + 1;
    for (;;) {
        if (i >= mPoolCapacity) {
            mPools = growArray(mPools, mPoolCapacity, mPoolCapacity + 10);
            mPoolCapacity += 10;
        }
        if (mPools[i] == nullptr)
            break;
        ++i;
    }
    mPools[i] = newPool();
    mPoolTop = i;
}

// Closes the top pool without releasing its objects, then lowers the top past closed or empty
// entries to the next open pool, or to -1. Without an open pool it does nothing.
void cMemoryManager::popPool()
{
    if (mPoolTop < 0)
        return;
    mPools[mPoolTop]->open = false;
    --mPoolTop;
    while (mPoolTop >= 0 && (mPools[mPoolTop] == nullptr || !mPools[mPoolTop]->open))
        --mPoolTop;
}

// Releases the pool's objects newest first and returns false if it held none, which lets
// drainPools stop. pushedFresh is shared by the whole pass, so one catching pool serves all the
// pools drained in it.
bool cMemoryManager::releasePoolObjects(sPool* pool, bool& pushedFresh)
{
    if (pool->chunkIndex == 0 && pool->position < 0)
        return false;
    if (!pushedFresh) {
        // Objects autoreleased by destructors during this pass are caught here.
        pushPool();
        pushedFresh = true;
    }
    for (int c = pool->chunkIndex; c >= 0; --c) {
        const cObject** chunk = pool->chunks[c];
        for (int p = pool->position; p >= 0; --p) {
            // Lowered before the release, so the pool no longer counts an object whose destructor
            // is running.
            pool->position = p - 1;
            chunk[p]->release();
        }
        if (c > 0) {
            std::free(chunk);
            pool->chunks[c] = nullptr;
            pool->chunkIndex = c - 1;
            // Only the last chunk can be partly filled, so the one before it is taken up at its
            // final entry.
            pool->position = CHUNK_SIZE - 1;
        }
    }
    return true;
}

// Above the top the entry is just cleared. At or below it, the later entries close the gap: with
// top 3 and index 1, entries 2 and 3 move to 1 and 2, and the top becomes 2.
void cMemoryManager::removePoolEntry(int index)
{
    if (index > mPoolTop) {
        mPools[index] = nullptr;
        return;
    }
    for (int i = index; i < mPoolTop; ++i)
        mPools[i] = mPools[i + 1];
    mPools[mPoolTop] = nullptr;
    --mPoolTop;
}

void cMemoryManager::drainPools()
{
    while (mPoolCapacity > 0) {
        bool releasedAny = false;
        bool pushedFresh = false;
        // Going downwards is needed because removePoolEntry shifts only entries above i, which
        // this pass has already visited.
        for (int i = mPoolCapacity - 1; i >= 0; --i) {
            if (i >= mPoolCapacity)
                continue;
            sPool* pool = mPools[i];
            if (pool == nullptr || pool->open)
                continue;
            if (releasePoolObjects(pool, pushedFresh))
                releasedAny = true;
            // Releasing only pushes pools, which never moves an entry: the pool is still at i.
            freePool(pool);
            removePoolEntry(i);
        }
        // Closing the pool that caught objects during this pass hands them to the next one. The
        // loop ends with a pass that released nothing.
        if (pushedFresh)
            popPool();
        if (!releasedAny)
            break;
    }
}

// The pool has to be closed before draining, since drainPools skips open ones. Objects that only
// this pool kept alive are gone afterwards; those in enclosing open pools stay.
void cMemoryManager::recyclePool()
{
    popPool();
    drainPools();
    pushPool();
}

// --- introspection ------------------------------------------------------------------------

bool cMemoryManager::hasPoolAt(int index) const
{
    // Bounded by the capacity, not the top, so closed pools waiting to be drained are reported
    // too.
    return index >= 0 && index < mPoolCapacity && mPools[index] != nullptr;
}

bool cMemoryManager::isPoolOpenAt(int index) const
{
    return hasPoolAt(index) && mPools[index]->open;
}

int cMemoryManager::getPoolObjectCountAt(int index) const
{
    if (!hasPoolAt(index))
        return 0;
    const sPool* pool = mPools[index];
    // Chunks before the current one are full and position counts from 0: chunkIndex 2 and position
    // 4 give 2 * CHUNK_SIZE + 5, and an empty pool gives 0 - 1 + 1 = 0.
    return pool->chunkIndex * CHUNK_SIZE + pool->position + 1;
}

int cMemoryManager::getPoolChunkCountAt(int index) const
{
    // At least 1 for an existing pool, as the first chunk is there even when empty.
    return hasPoolAt(index) ? mPools[index]->chunkIndex + 1 : 0;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cMemoryManager, ZEB_NO_FACTORY, zebCore::cObject)

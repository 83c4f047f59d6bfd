#include "Platform/ForcedEnd.h"

#include <atomic>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zebPlatform {

namespace forcedEndParts {

constexpr int ENTRIES = 32;
// A socket's address is shorter, and so is a name in the channel's folder.
constexpr std::size_t NAME_SIZE = 256;

// An entry's life: free, being written by its owner, registered, or taken by a forced end.
enum : int
{
    FREE,
    WRITING,
    REGISTERED,
    TAKEN,
};

struct sEntry
{
    std::atomic<int> state{FREE};
    int folder = -1;
    bool isFolder = false;
    char name[NAME_SIZE] = {};
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler takes the entries");

sEntry gEntries[ENTRIES];

} // namespace forcedEndParts

int removeAtForcedEnd(int folder, const std::string& name, bool isFolder)
{
    using namespace forcedEndParts;
    if (name.empty() || name.size() >= NAME_SIZE || name.find('\0') != std::string::npos)
        return -1;
    for (int i = 0; i < ENTRIES; ++i) {
        sEntry& entry = gEntries[i];
        int expected = FREE;
        if (!entry.state.compare_exchange_strong(expected, WRITING, std::memory_order_acquire))
            continue;
        entry.folder = folder < 0 ? AT_FDCWD : folder;
        entry.isFolder = isFolder;
        std::memcpy(entry.name, name.c_str(), name.size() + 1);
        entry.state.store(REGISTERED, std::memory_order_release);
        return i;
    }
    return -1;
}

void keepFromForcedEnd(int entry)
{
    using namespace forcedEndParts;
    if (entry < 0 || entry >= ENTRIES)
        return;
    int expected = REGISTERED;
    if (gEntries[entry].state.compare_exchange_strong(expected, WRITING, std::memory_order_acquire)) {
        gEntries[entry].state.store(FREE, std::memory_order_release);
        return;
    }
    // A forced end removes it now, and the process ends once it has: the owner must not remove
    // what may by then be another's at that name.
    if (expected == TAKEN)
        for (;;)
            ::pause();
}

void removeForcedEndFiles()
{
    using namespace forcedEndParts;
    bool taken[ENTRIES] = {};
    for (int i = 0; i < ENTRIES; ++i) {
        int expected = REGISTERED;
        taken[i] = gEntries[i].state.compare_exchange_strong(expected, TAKEN, std::memory_order_acquire);
    }
    for (const bool folders : {false, true})
        for (int i = 0; i < ENTRIES; ++i)
            if (taken[i] && gEntries[i].isFolder == folders)
                ::unlinkat(gEntries[i].folder, gEntries[i].name, folders ? AT_REMOVEDIR : 0);
}

} // namespace zebPlatform

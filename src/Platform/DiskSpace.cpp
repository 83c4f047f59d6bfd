/*
 * Answers how many bytes the file system of a path can still take, from statvfs or from a fixed
 * count. Callers reach one shared instance that can be swapped, and spareBytes takes its margin
 * off whatever that instance's freeBytes answers.
 */
#include "Platform/DiskSpace.h"

#include <cerrno>
#include <limits>

#include <sys/statvfs.h>

#include "Platform/SharedService.h"

namespace zebPlatform {

namespace {
SharedService<DiskSpace, SystemDiskSpace> gDiskSpace;
} // namespace

DiskSpace& DiskSpace::getShared()
{
    return gDiskSpace.get();
}

void DiskSpace::setShared(DiskSpace* space)
{
    gDiskSpace.install(space);
}

std::int64_t DiskSpace::spareBytes(const std::string& path)
{
    const std::int64_t free = freeBytes(path);
    if (free < 0)
        return -1;
    // With the 64 MiB margin, 100 MiB free gives 36 MiB and 50 MiB gives 0, so a negative answer
    // still means only "unknown".
    return free > FREE_SPACE_MARGIN ? free - FREE_SPACE_MARGIN : 0;
}

std::int64_t SystemDiskSpace::freeBytes(const std::string& path)
{
    // A folder that is still to be made lies on its nearest existing parent's file system.
    std::string at = path.empty() ? std::string(".") : path;
    // Each round drops the last part: "a/b" is tried, then "a", then "."; an absolute path ends at
    // "/".
    for (;;) {
        struct statvfs counts {};
        if (::statvfs(at.c_str(), &counts) == 0) {
            const unsigned long long bytes =
                static_cast<unsigned long long>(counts.f_bavail) * static_cast<unsigned long long>(counts.f_frsize);
            // Capped, since a larger unsigned count would turn negative and read as a failure.
            const auto most = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
            return static_cast<std::int64_t>(bytes > most ? most : bytes);
        }
        if ((errno != ENOENT && errno != ENOTDIR) || at == "/" || at == ".")
            return -1;
        while (at.size() > 1 && at.back() == '/')
            at.pop_back();
        const std::size_t slash = at.rfind('/');
        if (slash == std::string::npos)
            at = ".";
        else
            at.erase(slash == 0 ? 1 : slash);
    }
}

std::int64_t FixedDiskSpace::freeBytes(const std::string& path)
{
    std::lock_guard<std::mutex> lock(mLock);
    mAsked.push_back(path);
    return answer;
}

std::vector<std::string> FixedDiskSpace::askedAbout()
{
    std::lock_guard<std::mutex> lock(mLock);
    return mAsked;
}

} // namespace zebPlatform

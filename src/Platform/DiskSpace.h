#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// How much a file system can still take, behind an interface so that tests decide the answer.
namespace zebPlatform {

class DiskSpace
{
public:
    virtual ~DiskSpace() = default;
    // The bytes an unprivileged writer can still put on the file system that holds the path
    // (the nearest folder of it that exists); -1 when the system cannot tell.
    virtual std::int64_t freeBytes(const std::string& path) = 0;

    // What a download may still put there and leave the system its margin: the free bytes less
    // FREE_SPACE_MARGIN, not below 0; -1 when the system cannot tell.
    std::int64_t spareBytes(const std::string& path);
    static constexpr std::int64_t FREE_SPACE_MARGIN = std::int64_t{64} << 20;

    // The space in use: the system's, or the one a test installed.
    static DiskSpace& getShared();
    // Installs a space (not owned); null gives the system's back.
    static void setShared(DiskSpace* space);
};

// The file systems' own counts (statvfs).
class SystemDiskSpace : public DiskSpace
{
public:
    std::int64_t freeBytes(const std::string& path) override;
};

// Answers a fixed count and keeps the paths it was asked about (tests; any thread).
class FixedDiskSpace : public DiskSpace
{
public:
    explicit FixedDiskSpace(std::int64_t bytes = 0)
        : answer(bytes)
    {
    }
    std::int64_t freeBytes(const std::string& path) override;
    std::vector<std::string> askedAbout();

    std::int64_t answer;

private:
    std::mutex mLock;
    std::vector<std::string> mAsked;
};

} // namespace zebPlatform

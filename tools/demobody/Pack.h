#pragma once

#include "demobody/Body.h"

#include <filesystem>
#include <string>
#include <vector>
#include <sys/types.h>

// Brick files of a volume, packed by tools/volumepack from the volume's PNG slices. The
// generator stays free of the framework: it runs the packer as a program, started without a
// shell, and waits for it.
namespace demobody {

// The brick files, relative to the dataset folder.
std::string colourBrickName();
std::string labelBrickName();

// A volume id that depends only on the dataset and the kind of volume, so that packing
// again gives the same bytes.
unsigned long long volumeId(const std::string& dataset, const std::string& kind);

// Packs folder/slices/{color,labels}/####.png (the slices of the grid, numbered by their axial
// volume coordinate) into folder/volumes/: both packers start at once and run beside the
// caller's work until wait().
class VolumePacking
{
public:
    VolumePacking(const std::filesystem::path& volumepack, const std::filesystem::path& folder, const Grid& grid,
                  const std::string& dataset);
    // Waits for packers still running, ignoring how they end (wait() reports that).
    ~VolumePacking();
    VolumePacking(const VolumePacking&) = delete;
    VolumePacking& operator=(const VolumePacking&) = delete;

    // Waits for both; throws with the file when a packer could not start or failed.
    void wait();

private:
    struct Child
    {
        pid_t pid = -1;
        std::string output;
    };
    void start(Child& child, const std::filesystem::path& volumepack, const std::vector<std::string>& arguments);
    // The failure of a child, or "" when it ended well.
    static std::string finish(Child& child);

    Child mChildren[2];
    std::string mStartError;
};

} // namespace demobody

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demobody {

struct ZipEntry
{
    std::string name;
    std::vector<std::uint8_t> data;
    // Kept as it is (method 0) rather than deflated.
    bool stored = false;
};

// A zip archive in memory: entries sorted by name, each deflated or stored, with its CRC-32, dated
// 1980-01-01 00:00, no extra fields and no ZIP64 (an entry or archive of 4 GiB or more is
// an error). The same entries always give the same bytes; `threads` deflate in parallel.
std::vector<std::uint8_t> makeZip(std::vector<ZipEntry> entries, int threads);

// Raw deflate (no zlib header) at level 6.
std::vector<std::uint8_t> deflateRaw(const std::vector<std::uint8_t>& data);

} // namespace demobody

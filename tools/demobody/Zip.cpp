/*
 * Builds a zip archive in memory. makeZip sorts the entries, compresses them and takes their
 * checksums in parallel, then writes the archive in one serial pass, so the number of threads has
 * no effect on the bytes. During that pass the central directory grows in a buffer of its own,
 * because it needs the offset of each local header and must follow the last entry.
 */
#include "demobody/Zip.h"

#include "demobody/Bytes.h"

#include "demobody/Parallel.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace demobody {

namespace {

constexpr std::uint32_t kVersion = 20;      // 2.0: deflate
constexpr std::uint32_t kStored = 0;
constexpr std::uint32_t kDeflated = 8;
// The DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day in the low
// five bits, so this is 33. The format has no earlier date.
constexpr std::uint32_t kDate = (0 << 9) | (1 << 5) | 1; // 1980-01-01
constexpr std::uint32_t kTime = 0;

// The largest 32-bit value is refused as well, because zip reserves it to say that the real number
// is in a ZIP64 record.
std::uint32_t checked32(std::size_t size, const char* what)
{
    if (size >= std::numeric_limits<std::uint32_t>::max())
        throw std::runtime_error(std::string("zip: ") + what + " of 4 GiB or more");
    return std::uint32_t(size);
}

} // namespace

std::vector<std::uint8_t> deflateRaw(const std::vector<std::uint8_t>& data)
{
    z_stream z{};
    // The negative window size asks zlib for a raw stream, without header or checksum, which is
    // the form zip entries hold.
    if (deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib: cannot start deflate");
    // deflateBound gives the worst-case size, so a single call with Z_FINISH can complete the
    // stream; any status but Z_STREAM_END is then a failure.
    std::vector<std::uint8_t> out(deflateBound(&z, uLong(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const int status = deflate(&z, Z_FINISH);
    const std::size_t written = out.size() - z.avail_out;
    // Called before the status is tested, so that zlib's memory is released on the failing path
    // too.
    deflateEnd(&z);
    if (status != Z_STREAM_END)
        throw std::runtime_error("zlib: deflate failed");
    out.resize(written);
    return out;
}

std::vector<std::uint8_t> makeZip(std::vector<ZipEntry> entries, int threads)
{
    std::sort(entries.begin(), entries.end(), [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    // Both vectors get their full size first, and task i writes only to slot i, so the tasks need
    // no lock.
    std::vector<std::vector<std::uint8_t>> packed(entries.size());
    std::vector<std::uint32_t> crcs(entries.size());
    parallelFor(int(entries.size()), threads, [&](int i) {
        packed[i] = entries[i].stored ? entries[i].data : deflateRaw(entries[i].data);
        // Zip wants the CRC of the uncompressed data, whichever method the entry uses.
        crcs[i] = std::uint32_t(crc32(0, entries[i].data.data(), uInt(entries[i].data.size())));
    });

    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> directory;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ZipEntry& e = entries[i];
        // Taken before the local header is appended, since the directory must point at that
        // header's first byte. With a stored first entry named "a" of 5 bytes, the second starts
        // at 30 + 1 + 5 = 36.
        const std::uint32_t offset = checked32(out.size(), "archive");
        const std::uint32_t size = checked32(e.data.size(), "entry");
        const std::uint32_t compressed = checked32(packed[i].size(), "entry");
        const std::uint32_t nameLength = std::uint32_t(e.name.size());
        put32(out, 0x04034b50);
        put16(out, kVersion);
        put16(out, 0); // flags
        put16(out, e.stored ? kStored : kDeflated);
        put16(out, kTime);
        put16(out, kDate);
        put32(out, crcs[i]);
        // Packing is finished by now, so the sizes can stand in the local header and no data
        // descriptor has to follow the entry.
        put32(out, compressed);
        put32(out, size);
        put16(out, nameLength);
        put16(out, 0); // extra
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), packed[i].begin(), packed[i].end());

        put32(directory, 0x02014b50);
        put16(directory, kVersion); // made by
        put16(directory, kVersion); // needed
        put16(directory, 0);
        put16(directory, e.stored ? kStored : kDeflated);
        put16(directory, kTime);
        put16(directory, kDate);
        put32(directory, crcs[i]);
        put32(directory, compressed);
        put32(directory, size);
        put16(directory, nameLength);
        put16(directory, 0); // extra
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory.insert(directory.end(), e.name.begin(), e.name.end());
    }
    // The count field has 16 bits, and 0xffff is reserved for ZIP64, so 65534 entries are the most
    // that fit.
    if (entries.size() >= 0xffff)
        throw std::runtime_error("zip: too many entries");
    const std::uint32_t directoryOffset = checked32(out.size(), "archive");
    out.insert(out.end(), directory.begin(), directory.end());
    // Checked again with the directory included, which also shows that the directory's own size
    // fits in 32 bits below.
    checked32(out.size(), "archive");
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The count is written twice: entries on this disk and entries in total, which agree in an
    // archive of one disk.
    put16(out, std::uint32_t(entries.size()));
    put16(out, std::uint32_t(entries.size()));
    put32(out, std::uint32_t(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0); // comment
    return out;
}

} // namespace demobody

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zebIO {

// Bytes that can be read at any offset, from any thread: plain files, stored zip entries
// and memory. Not a framework object: worker threads may use it freely.
class cRandomAccessSource
{
public:
    virtual ~cRandomAccessSource() = default;

    // The number of bytes.
    virtual std::uint64_t size() const = 0;
    // Copies n bytes from offset into dst: true when all n were read, false (and dst
    // undefined) when the range is not inside the source or the bytes could not be had.
    // Thread-safe.
    virtual bool readAt(std::uint64_t offset, void* dst, std::size_t n) const = 0;
    // All the bytes, when the source holds them in memory; null otherwise.
    virtual const unsigned char* mapped() const { return nullptr; }

    // A regular file, read where it is asked for (never mapped: a file cut meanwhile fails the
    // read); null when it cannot be opened.
    static std::shared_ptr<cRandomAccessSource> openFile(const std::string& fileSystemPath);
    // Bytes held in memory.
    static std::shared_ptr<cRandomAccessSource> fromBytes(std::vector<unsigned char> bytes);

protected:
    // Whether [offset, offset + n) lies inside a source of this size.
    static bool inside(std::uint64_t offset, std::size_t n, std::uint64_t size)
    {
        return offset <= size && n <= size - offset;
    }
};

} // namespace zebIO

// Lesson archives made from the input's entry names, flags and declared sizes, with the free
// space of the lessons folder's disk the input gives: the installer must refuse, before it
// writes anything, every archive with a name holding a control character or declared UTF-8
// without being so, every archive with a file entry whose record is damaged, and every archive
// whose files would take more than a lesson may or than the disk has free; what it does install
// has clean names and stays within those sizes.
//
// Input: one byte choosing the free space (bit 7 clear: unknown; else the next four bytes, little
// endian, in units of 16 bytes), then entries: a flags byte (bit 0 the UTF-8 flag, bit 1
// deflated, bit 2 a declared size of its own, bit 3 a folder, bit 4 that size declared through
// a ZIP64 field in units of 2^32 bytes), four bytes of that size (little endian), a name length,
// a data length, the name's bytes and the data's.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "IO/support/ZipWriter.h"
#include "IO/Zip/cZipEntry.h"
#include "IO/Zip/cZipFile.h"
#include "KestrinFuzzSupport.h"
#include "Platform/DiskSpace.h"

namespace {

namespace fs = std::filesystem;

const char* const DESCRIPTOR =
    "<PelorinLessonDescriptor><url>index.html</url><identifier>a.b.c</identifier></PelorinLessonDescriptor>";

kestrinFuzz::Setup& setup()
{
    static kestrinFuzz::Setup made("lesson-limits");
    return made;
}

zebPlatform::FixedDiskSpace& space()
{
    static zebPlatform::FixedDiskSpace made(-1);
    return made;
}

std::uint32_t little32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

bool isControl(unsigned short unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zebPlatform::DiskSpace::setShared(&space());
    kestrinFuzz::installOnce(setup(), ioTest::makeZip({{"manifest.xml", DESCRIPTOR}, {"index.html", "x"}}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    std::int64_t freeBytes = -1;
    if (size >= 5 && (data[0] & 0x80) != 0) {
        freeBytes = static_cast<std::int64_t>(little32(data + 1)) * 16;
        at = 5;
    } else if (size >= 1) {
        at = 1;
    }
    std::vector<ioTest::ZipEntrySpec> entries{{"manifest.xml", DESCRIPTOR}, {"index.html", "<html></html>"}};
    // Names holding a byte that stands for a control character in either reading.
    bool controlByte = false;
    while (at + 7 <= size && entries.size() < 40) {
        const std::uint8_t flags = data[at];
        const std::uint32_t declared = little32(data + at + 1);
        const std::size_t nameLength = data[at + 5];
        const std::size_t dataLength = data[at + 6];
        at += 7;
        if (at + nameLength + dataLength > size)
            break;
        ioTest::ZipEntrySpec entry;
        entry.name.assign(reinterpret_cast<const char*>(data + at), nameLength);
        entry.data.assign(reinterpret_cast<const char*>(data + at + nameLength), dataLength);
        at += nameLength + dataLength;
        entry.flags = (flags & 1) != 0 ? 0x800 : 0;
        entry.method = (flags & 2) != 0 ? 8 : 0;
        if ((flags & 4) != 0)
            entry.declaredSize = declared;
        if ((flags & 16) != 0 && declared != 0)
            entry.zip64Size = static_cast<std::uint64_t>(declared) << 32;
        if ((flags & 8) != 0) {
            entry.name += "/";
            entry.data.clear();
        }
        for (const char c : entry.name)
            controlByte = controlByte || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        entries.push_back(entry);
    }
    kestrinFuzz::Setup& s = setup();
    space().answer = freeBytes;
    const std::string archive = ioTest::makeZip(entries);

    // What the check says, against what the reader gives.
    {
        std::FILE* file = std::fopen(s.archive.c_str(), "wb");
        if (file == nullptr)
            fail("no archive file");
        std::fwrite(archive.data(), 1, archive.size(), file);
        std::fclose(file);
    }
    zebCore::cPoolScope pool;
    const zebTypes::tPointer<zebIO::cZipFile> zip(new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(s.archive.string())))));
    const zebIO::cUNCPath lessons(zebCore::cStringBase(s.lessons.string() + "/"));
    zebCore::cString detail;
    const int refusal = Kestrin::cFileKestrin::checkArchive(zip.get(), &lessons, detail);
    bool badName = false;
    bool damaged = false;
    std::uint64_t total = 0;
    zebCore::cArrayList<zebIO::cZipEntry*>* read = zip->getEntries();
    for (int i = 0; zip->isZipArchive() && i < read->size(); ++i) {
        const zebIO::cZipEntry* entry = read->get(i);
        const zebCore::cString name = entry->getName();
        badName = badName || entry->hasMisencodedName();
        for (int k = 0; k < name.length(); ++k)
            badName = badName || isControl(name.charAt(k));
        for (const char c : entry->getRawName())
            badName = badName || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        if (entry->isDirectory())
            continue;
        damaged = damaged || !entry->getDamage().empty();
        if (entry->getDamage().empty())
            total = total > UINT64_MAX - entry->getUncompressedSize() ? UINT64_MAX : total + entry->getUncompressedSize();
    }
    for (int k = 0; k < detail.length(); ++k)
        if (isControl(detail.charAt(k)))
            fail("a control character in the message's detail");
    if (zip->isZipArchive()) {
        if (controlByte && refusal != 9411)
            fail("a control byte let through");
        const int expected = badName ? 9411
                             : damaged ? 9403
                             : total > Kestrin::cFileKestrin::MAX_LESSON_SIZE ? 9409
                             : freeBytes >= 0 && total > static_cast<std::uint64_t>(freeBytes) ? 9410
                                                                                              : 0;
        if (refusal != expected)
            fail("the check's answer is not the archive's");
    }

    // The installation: nothing at all for a refused archive, clean names and bounded sizes
    // for what is installed.
    const bool inside = kestrinFuzz::installOnce(s, archive, [&](Kestrin::cFileKestrin&) {
        std::uint64_t written = 0;
        for (const auto& item : fs::recursive_directory_iterator(s.lessons)) {
            if (item.path().filename() == "Lessons.xml")
                continue;
            if (refusal != 0)
                fail("a refused archive wrote something");
            for (const char c : item.path().filename().string())
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    fail("a control character in an installed name");
            if (item.is_regular_file())
                written += item.file_size();
        }
        if (written > Kestrin::cFileKestrin::MAX_LESSON_SIZE ||
            (freeBytes >= 0 && written > static_cast<std::uint64_t>(freeBytes)))
            fail("more written than the limits allow");
    });
    if (!inside)
        fail("written outside the lessons folder");
    return 0;
}

/*
 * Finds a loaded library's build-id by walking the dynamic loader's list of objects and reading
 * the notes mapped in memory, so no file is opened. The search struct carries the wanted name into
 * the loader's callback and the result back out. The first object whose file name matches ends the
 * walk.
 */
#include "Platform/LoadedLibraries.h"

#include <cstring>
#include <elf.h>
#include <link.h>

namespace zebPlatform {

namespace {

struct sBuildIdSearch
{
    // Borrowed from the caller, whose string outlives the walk.
    const std::string* soname;
    std::string buildId;
};

bool isLibraryNamed(const char* path, const std::string& soname)
{
    if (path == nullptr)
        return false;
    const char* slash = std::strrchr(path, '/');
    return soname == (slash != nullptr ? slash + 1 : path);
}

// The build-id among the notes of one PT_NOTE segment; "" when it holds none. A segment's notes
// and their parts begin at multiples of its alignment (4, or 8 for some 64-bit notes).
std::string buildIdOfNotes(const unsigned char* notes, std::size_t size, std::size_t alignment)
{
    const std::size_t step = alignment == 8 ? 8 : 4;
    // Rounds up to a multiple of the step, a power of two: with step 4, 5 becomes 8 and 8 stays 8.
    const auto aligned = [step](std::size_t n) { return (n + step - 1) & ~(step - 1); };
    std::size_t at = 0;
    while (size - at >= sizeof(ElfW(Nhdr))) {
        ElfW(Nhdr) header;
        std::memcpy(&header, notes + at, sizeof header);
        const std::size_t name = at + sizeof header;
        if (header.n_namesz > size - name)
            return {};
        const std::size_t description = aligned(name + header.n_namesz);
        // Padding after the name can carry the description past the end, so that is tested before
        // the unsigned subtraction, which would wrap.
        if (description > size || header.n_descsz > size - description)
            return {};
        // The name's size of 4 counts its terminating null.
        if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && std::memcmp(notes + name, "GNU", 4) == 0
            && header.n_descsz > 0) {
            static const char DIGITS[] = "0123456789abcdef";
            std::string hex;
            for (std::size_t i = 0; i < header.n_descsz; ++i) {
                const unsigned char byte = notes[description + i];
                hex.push_back(DIGITS[byte >> 4]);
                hex.push_back(DIGITS[byte & 0xF]);
            }
            return hex;
        }
        at = aligned(description + header.n_descsz);
        // Keeps `size - at` in the loop condition from wrapping.
        if (at >= size)
            return {};
    }
    return {};
}

int visitLoadedLibrary(dl_phdr_info* info, std::size_t, void* data)
{
    auto* search = static_cast<sBuildIdSearch*>(data);
    if (!isLibraryNamed(info->dlpi_name, *search->soname))
        return 0;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum && search->buildId.empty(); ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_NOTE)
            search->buildId = buildIdOfNotes(reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr),
                                             segment.p_memsz, segment.p_align);
    }
    // Non-zero stops dl_iterate_phdr, even when the match gave no build-id.
    return 1;
}

} // namespace

std::string getLoadedLibraryBuildId(const std::string& soname)
{
    // The loader lists the main program under an empty name, which an empty soname would match.
    if (soname.empty())
        return {};
    sBuildIdSearch search{&soname, {}};
    dl_iterate_phdr(visitLoadedLibrary, &search);
    return search.buildId;
}

} // namespace zebPlatform

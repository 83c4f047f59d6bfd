// volumepack: packs a folder of PNG slices into a brick volume file.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "BrickWriter.h"
#include "Imaging/Files/PNGDecoder.h"
#include "Volume/SliceNaming.h"

namespace {

// Turns the command line into options, a file name pattern and a list of slice ranges, then packs
// the slices through BrickWriter into files written by cFileSink. The first slice is decoded ahead
// of the rest to fix the width, height and kind of the volume. After that the writer drives the
// work: it asks a callback for plane z, which decodes slice first + z or supplies zeros for a
// slice left out of the list. Exit status 2 means a bad command line, 1 a failure while decoding
// or packing.
const char USAGE[] =
    "Usage: volumepack [options] SLICES LIST OUTPUT\n"
    "Packs PNG slices, one file per axial slice, into a brick volume file.\n"
    "\n"
    "  SLICES  file name of the slices with one run of '#' for the slice number,\n"
    "          zero-padded to the run's length: \"slices/color/####.png\"\n"
    "  LIST    the slices to pack: \"0-239\" or \"0-119,121-239\"; slice n becomes plane\n"
    "          n - first, and slices left out of the list become planes of zeros\n"
    "  OUTPUT  the volume file. 8-bit RGB (or RGBA) slices give a colour volume\n"
    "          (\"Color6BitBrickVolume\", name it .c6bv), 16-bit grey slices a label volume\n"
    "          (\"VariableBitBrickVolume\", .vbbv; labels above 32767 are refused). Further\n"
    "          parts, when the part size asks for them, are OUTPUT.1, OUTPUT.2 and so on.\n"
    "\n"
    "Options:\n"
    "  --scale X,Y,Z       voxel spacing in mm (required)\n"
    "  --profile fast|small fast (default): bricks stored raw, read in place;\n"
    "                      small: zlib wherever it saves at least 10 %\n"
    "  --brick 8|16|32     brick edge (default 16)\n"
    "  --part-size BYTES   largest part file (default 2147479552)\n"
    "  --dedup             store identical bricks once\n"
    "  --volume-id HEX     the volume id written into every part (default: random)\n"
    "  --help              this text\n"
    "\n"
    "The output depends only on the slices and the options: with the same volume id the\n"
    "same bytes are written again.\n";

// Loads the whole file at once, so the decoder can be fed from memory. An empty file is not an
// error here; it is left to the decoder to reject.
bool readFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return static_cast<bool>(in) || in.eof();
}

// What decodeSlice learns about a slice besides its voxels. The first slice's values are the
// reference every later slice must match.
struct sSlice
{
    unsigned width = 0;
    unsigned height = 0;
    bool color = false;
};

// Decodes one slice into plane (RGB bytes, or 16-bit labels in host order).
bool decodeSlice(const std::string& path, sSlice& info, std::vector<unsigned char>& plane, std::string& error)
{
    std::vector<unsigned char> bytes;
    if (!readFile(path, bytes)) {
        error = path + ": cannot be read";
        return false;
    }
    // Read cursor of the callback below, captured by reference so that it advances from one call
    // to the next.
    std::size_t position = 0;
    zebImaging::PNGDecoder::sLimits limits;
    limits.maxWidth = 8192;
    limits.maxHeight = 8192;
    // 8192 by 8192 would be 2^26 pixels, so this tighter limit of 2^25 rules out slices at the
    // maximum of both sides: at 8192 wide it leaves room for 4096 rows.
    limits.maxPixels = 1ull << 25;
    zebImaging::PNGDecoder decoder(
        [&](unsigned char* buffer, std::size_t length) -> long {
            // The cursor never passes the end, so the subtraction cannot wrap. The last piece may
            // be shorter than asked for, and once the bytes are used up the callback returns 0.
            const std::size_t n = std::min(length, bytes.size() - position);
            std::memcpy(buffer, bytes.data() + position, n);
            position += n;
            return static_cast<long>(n);
        },
        limits);
    if (!decoder.readInfo() || !decoder.setOutputStored()) {
        // An empty decoder error here is taken to mean that the PNG is of a type that cannot be
        // stored as it is.
        error = path + ": " + (decoder.getError().empty() ? "not an 8-bit RGB or 16-bit grey PNG" : decoder.getError());
        return false;
    }
    info.width = decoder.getWidth();
    info.height = decoder.getHeight();
    info.color = decoder.getColorType() != 0;
    // Rows lie back to back without padding, the layout tPlaneReader asks for; the decoder writes
    // straight into them through the row pointers.
    plane.resize(decoder.getRowBytes() * info.height);
    std::vector<unsigned char*> rows(info.height);
    for (unsigned y = 0; y < info.height; ++y)
        rows[y] = plane.data() + decoder.getRowBytes() * y;
    if (!decoder.readImage(rows.data())) {
        error = path + ": " + decoder.getError();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    volumepack::sOptions options;
    std::vector<std::string> positional;
    float spacing[3] = {0, 0, 0};
    bool haveScale = false;
    bool haveId = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not see it
        // again: for "--brick 32" at i = 1 it returns argv[2] and the loop goes on at 3. A
        // following argument that starts with '-' is still taken as the value.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "volumepack: " << name << " needs a value\n" << USAGE;
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (a == "--scale") {
            const std::string v = value("--scale");
            // Counts the converted numbers: "0.5,0.5" yields 2 and is refused.
            haveScale = std::sscanf(v.c_str(), "%f,%f,%f", &spacing[0], &spacing[1], &spacing[2]) == 3;
            if (!haveScale) {
                std::cerr << "volumepack: --scale takes X,Y,Z\n";
                return 2;
            }
        } else if (a == "--profile") {
            const std::string v = value("--profile");
            if (v == "fast")
                options.profile = volumepack::eProfile::FAST;
            else if (v == "small")
                options.profile = volumepack::eProfile::SMALL;
            else {
                std::cerr << "volumepack: the profile is fast or small\n";
                return 2;
            }
        } else if (a == "--brick") {
            options.brickEdge = std::atoi(value("--brick").c_str());
        } else if (a == "--part-size") {
            options.partSize = std::strtoull(value("--part-size").c_str(), nullptr, 10);
        } else if (a == "--dedup") {
            options.deduplicate = true;
        } else if (a == "--volume-id") {
            options.volumeId = std::strtoull(value("--volume-id").c_str(), nullptr, 16);
            // A flag of its own is needed because 0 is also an id the user may give.
            haveId = true;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "volumepack: unknown option " << a << "\n" << USAGE;
            return 2;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 3 || !haveScale) {
        std::cerr << USAGE;
        return 2;
    }
    const std::string& pattern = positional[0];
    std::vector<std::pair<int, int>> ranges;
    // Tries the pattern with slice 0, so a bad one is reported before any file is opened.
    if (zebImaging::slices::sliceFileName(pattern, 0).empty()) {
        std::cerr << "volumepack: the slice name must hold exactly one run of '#'\n";
        return 2;
    }
    if (!zebImaging::slices::parseSliceList(positional[1], ranges)) {
        std::cerr << "volumepack: bad slice list \"" << positional[1] << "\"\n";
        return 2;
    }
    if (!haveId) {
        std::random_device random;
        // Two draws fill the upper and lower 32 bits. Runs without --volume-id therefore differ in
        // their output even for equal slices.
        options.volumeId = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    }
    // Relies on the parsed ranges being non-empty and in ascending order.
    const int first = ranges.front().first;
    const int last = ranges.back().second;
    // Both ends of a range count: with "0-119,121-239", 120 falls in neither range and gives
    // false.
    auto listed = [&](int n) {
        for (const auto& r : ranges)
            if (n >= r.first && n <= r.second)
                return true;
        return false;
    };

    sSlice head;
    std::vector<unsigned char> plane;
    std::string error;
    // Only head is used from this decoding; the voxels are decoded again when the writer asks for
    // plane 0.
    if (!decodeSlice(zebImaging::slices::sliceFileName(pattern, first), head, plane, error)) {
        std::cerr << "volumepack: " << error << "\n";
        return 1;
    }
    // The depth spans the gaps too: "0-119,121-239" gives 240 planes, with plane 120 all zeros.
    const int dimension[3] = {static_cast<int>(head.width), static_cast<int>(head.height), last - first + 1};
    const volumepack::eKind kind = head.color ? volumepack::eKind::COLOR : volumepack::eKind::LABELS;
    volumepack::BrickWriter writer(kind, dimension, spacing, options);
    volumepack::cFileSink sink(positional[2]);
    const bool ok = writer.write(
        [&](int z, std::vector<unsigned char>& out, std::string& why) {
            const int n = first + z;
            if (!listed(n)) {
                // The cast comes first so that the product is formed in size_t, not int. A 512 x
                // 512 label plane takes 524288 bytes.
                out.assign(static_cast<std::size_t>(dimension[0]) * dimension[1] * (head.color ? 3 : 2), 0);
                return true;
            }
            sSlice info;
            if (!decodeSlice(zebImaging::slices::sliceFileName(pattern, n), info, out, why))
                return false;
            // The dimensions and kind were handed to the writer before this slice was seen, so a
            // different slice would give a plane with the wrong layout.
            if (info.width != head.width || info.height != head.height || info.color != head.color) {
                why = zebImaging::slices::sliceFileName(pattern, n) + ": not of the first slice's size and type";
                return false;
            }
            return true;
        },
        sink, error);
    if (!ok) {
        std::cerr << "volumepack: " << error << "\n";
        return 1;
    }
    const volumepack::sStatistics& s = writer.getStatistics();
    std::cout << positional[2] << ": " << dimension[0] << " x " << dimension[1] << " x " << dimension[2] << ", "
              << s.bricks << " bricks (" << s.uniform << " uniform, " << s.raw << " raw, " << s.zlib << " zlib, "
              << s.shared << " shared), " << s.parts << " part(s)\n";
    return 0;
}

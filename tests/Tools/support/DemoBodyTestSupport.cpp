/*
 * Reads the generator's files back into plain values and reports anything malformed as a failure
 * of the running test. Bytes come from readBytes; readZip unpacks an archive from them, decodePng
 * turns them into samples, and parseAngle splits an angle's three streams into layers by way of
 * streamWords. Most checks are non-fatal because these functions return values, so a caller may
 * get empty or partial results and has to check sizes before it indexes. The readers share no
 * state; the PNG reader keeps its position in a Source that lives for one call.
 */
#include "Tools/support/DemoBodyTestSupport.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace demobodyTest {

// The three folders and the passphrase are macros, fixed when the tests are compiled.
fs::path tinyFolder() { return ZEB_DEMOBODY_TINY_DIR; }
fs::path keysFolder() { return ZEB_DEMOBODY_KEYS_DIR; }
fs::path demoFolder() { return ZEB_DEMOBODY_DEMO_DIR; }
const char* testKeyPassphrase() { return ZEB_DEMOBODY_TEST_KEY_PASSPHRASE; }

// A file that cannot be opened fails the test and gives an empty vector, so the caller still runs
// on.
std::vector<std::uint8_t> readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.good()) << file;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readText(const fs::path& file)
{
    const std::vector<std::uint8_t> bytes = readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

namespace {

// Reads two bytes, low one first, without a bounds check: at + 1 must lie inside the data.
std::uint32_t le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
// The bytes 50 4b 05 06 read as 0x06054b50, which is how the signatures below are written.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

// Inflates into a buffer that the caller has already sized to the expected length, and succeeds
// only on an exact fit.
bool inflateRaw(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out)
{
    z_stream z{};
    // Negative window bits select raw deflate data without a zlib header, which is the form zip
    // entries have.
    if (inflateInit2(&z, -15) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const int status = inflate(&z, Z_FINISH);
    // A longer result never reaches the end of the stream, a shorter one leaves output space, and
    // stray packed bytes leave input; each of them counts as failure.
    const bool exact = status == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0;
    inflateEnd(&z);
    return exact;
}

} // namespace

// Walks the central directory and uses it to find each local header, so the directory's sizes and
// checksums are the ones tested. A bad directory entry ends the walk, because the next position
// depends on it; a bad local header costs only that entry.
std::map<std::string, std::vector<std::uint8_t>> readZip(const std::vector<std::uint8_t>& zip)
{
    std::map<std::string, std::vector<std::uint8_t>> entries;
    // Also keeps the subtraction below from wrapping around for short input.
    if (zip.size() < 22) {
        ADD_FAILURE() << "not a zip archive";
        return entries;
    }
    // No archive comment: the end record is the last 22 bytes.
    const std::size_t end = zip.size() - 22;
    if (le32(zip, end) != 0x06054b50) {
        ADD_FAILURE() << "no end of central directory record";
        return entries;
    }
    const std::uint32_t count = le16(zip, end + 10);
    std::size_t at = le32(zip, end + 16);
    EXPECT_EQ(at + le32(zip, end + 12), end) << "the directory ends where the end record starts";
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 46 > zip.size() || le32(zip, at) != 0x02014b50) {
            ADD_FAILURE() << "bad central directory entry " << i;
            return entries;
        }
        const std::uint32_t time = le16(zip, at + 12);
        const std::uint32_t date = le16(zip, at + 14);
        const std::uint32_t method = le16(zip, at + 10);
        const std::uint32_t crc = le32(zip, at + 16);
        const std::uint32_t packed = le32(zip, at + 20);
        const std::uint32_t size = le32(zip, at + 24);
        const std::uint32_t nameLength = le16(zip, at + 28);
        // The entry's extra field and its comment, both of which follow the name.
        const std::uint32_t extra = le16(zip, at + 30) + le16(zip, at + 32);
        const std::uint32_t local = le32(zip, at + 42);
        const std::string name(zip.begin() + at + 46, zip.begin() + at + 46 + nameLength);
        // Moves on before the checks, so that continue reaches the next entry. A 10-byte name with
        // nothing after it advances by 56.
        at += 46 + nameLength + extra;
        EXPECT_EQ(method, 8u) << name << " is deflated";
        EXPECT_EQ(time, 0u) << name << ": a fixed time";
        // The date packs years since 1980, month and day as year << 9 | month << 5 | day; 0 << 9 |
        // 1 << 5 | 1 is 0x21.
        EXPECT_EQ(date, 0x21u) << name << ": dated 1980-01-01";
        if (local + 30 > zip.size() || le32(zip, local) != 0x04034b50) {
            ADD_FAILURE() << name << ": bad local header";
            continue;
        }
        EXPECT_EQ(le32(zip, local + 14), crc) << name;
        // The local header has its own name and extra lengths, and its extra field may differ from
        // the directory's, so the data start is computed from these.
        const std::size_t data = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
        if (data + packed > zip.size()) {
            ADD_FAILURE() << name << ": data past the end";
            continue;
        }
        std::vector<std::uint8_t> bytes(size);
        EXPECT_TRUE(inflateRaw(zip.data() + data, packed, bytes)) << name << " inflates to its size";
        EXPECT_EQ(std::uint32_t(::crc32(0, bytes.data(), uInt(bytes.size()))), crc) << name;
        // The entry is kept even when a check above has failed, and a repeated name replaces the
        // earlier entry.
        entries[name] = std::move(bytes);
    }
    return entries;
}

namespace {

// Read position in bytes that the caller owns and must keep alive while decoding.
struct Source
{
    const std::vector<std::uint8_t>* data;
    std::size_t at;
};

// libpng's read callback: it must deliver the full length or not return, and png_error does not
// return.
void readFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->at + length > source->data->size())
        png_error(png, "truncated");
    std::memcpy(out, source->data->data() + source->at, length);
    source->at += length;
}

// libpng leaves by a long jump on errors; nothing here has a destructor to skip.
bool decode(Source* source, Png* image, std::vector<std::uint8_t>* buffer)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // Every later libpng error lands here a second time with a nonzero result, so this must come
    // before the first read. The image and buffer belong to the caller and are reached through
    // pointers, which keeps their destructors out of the jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, source, readFromMemory);
    png_read_info(png, info);
    image->width = int(png_get_image_width(png, info));
    image->height = int(png_get_image_height(png, info));
    image->colourType = png_get_color_type(png, info);
    image->bitDepth = png_get_bit_depth(png, info);
    // No conversions are requested, so rows keep the file's layout: 4 pixels of 8-bit RGB take 12
    // bytes.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    buffer->resize(rowBytes * std::size_t(image->height));
    for (int y = 0; y < image->height; ++y)
        png_read_row(png, buffer->data() + rowBytes * std::size_t(y), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

// Decodes into a byte buffer first and then widens it to 16-bit samples. On failure the image may
// already have its size fields set.
bool decodePng(const std::vector<std::uint8_t>& data, Png& image)
{
    Source source{&data, 0};
    std::vector<std::uint8_t> buffer;
    if (!decode(&source, &image, &buffer))
        return false;
    // PNG stores 16-bit samples high byte first: 0x12, 0x34 becomes 0x1234 on any machine.
    if (image.bitDepth == 16) {
        image.samples.resize(buffer.size() / 2);
        for (std::size_t i = 0; i < image.samples.size(); ++i)
            image.samples[i] = std::uint16_t(buffer[2 * i] << 8 | buffer[2 * i + 1]);
    } else {
        image.samples.assign(buffer.begin(), buffer.end());
    }
    return true;
}

std::vector<std::uint16_t> streamWords(const std::vector<std::uint8_t>& bytes, int headerLength, bool bigEndian)
{
    std::vector<std::uint16_t> words;
    // Keeps the unsigned subtraction below from wrapping when the stream is shorter than its
    // header.
    if (int(bytes.size()) < headerLength)
        return words;
    // The division drops an odd last byte: 21 bytes with a 16-byte header leave 5, which makes 2
    // words.
    const std::size_t n = (bytes.size() - std::size_t(headerLength)) / 2;
    words.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t a = bytes[std::size_t(headerLength) + 2 * i];
        const std::uint8_t b = bytes[std::size_t(headerLength) + 2 * i + 1];
        // The bytes 01 02 give 258 in big-endian order and 513 in little-endian order.
        words[i] = bigEndian ? std::uint16_t(a << 8 | b) : std::uint16_t(b << 8 | a);
    }
    return words;
}

// Walks the three streams side by side. For each pixel every stream starts with the same layer
// count n; then come n pairs of id and colour, n depths of one or two words, and n slices. With n
// = 2 and float depths that is 5, 5 and 3 words. The first mismatch ends the parsing, as nothing
// after it can be located.
AngleRecords parseAngle(const AngleFiles& files, int pixels)
{
    const std::vector<std::uint16_t> sample = streamWords(files.sample, files.headerLength, files.bigEndian);
    const std::vector<std::uint16_t> depth = streamWords(files.depth, files.headerLength, files.bigEndian);
    const std::vector<std::uint16_t> slice = streamWords(files.slice, files.headerLength, files.bigEndian);
    AngleRecords out;
    out.pixels = pixels;
    std::size_t s = 0, d = 0, c = 0;
    for (int p = 0; p < pixels; ++p) {
        if (s >= sample.size() || d >= depth.size() || c >= slice.size()) {
            ADD_FAILURE() << "the streams end at pixel " << p << " of " << pixels;
            return out;
        }
        // Counts are signed, so 0xFFFF reads as -1 and is refused below.
        const int n = std::int16_t(sample[s++]);
        const int nd = std::int16_t(depth[d++]);
        const int nc = std::int16_t(slice[c++]);
        if (n < 0 || n != nd || n != nc) {
            ADD_FAILURE() << "pixel " << p << ": counts " << n << ", " << nd << ", " << nc;
            return out;
        }
        const std::size_t depthWords = std::size_t(files.floatDepth ? 2 : 1) * std::size_t(n);
        // Checks the whole record at once, so the layer loop can index without further tests.
        if (s + 2 * std::size_t(n) > sample.size() || d + depthWords > depth.size() || c + std::size_t(n) > slice.size()) {
            ADD_FAILURE() << "pixel " << p << ": a record runs past the end";
            return out;
        }
        std::vector<Layer> layers;
        for (int k = 0; k < n; ++k) {
            Layer l;
            l.id = std::int16_t(sample[s]);
            l.colour = sample[s + 1];
            s += 2;
            // The two words of a float follow the stream's byte order as well: 1.0 is 0x3F80,
            // 0x0000 in big-endian order and 0x0000, 0x3F80 in little-endian order.
            if (files.floatDepth) {
                const std::uint32_t bits = files.bigEndian ? std::uint32_t(depth[d]) << 16 | depth[d + 1]
                                                           : std::uint32_t(depth[d + 1]) << 16 | depth[d];
                l.depth = std::bit_cast<float>(bits);
                d += 2;
            } else {
                l.depth = depth[d++] / 65535.0;
            }
            l.slice = std::int16_t(slice[c++]);
            layers.push_back(l);
        }
        out.maxCount = std::max(out.maxCount, n);
        out.records.push_back(std::move(layers));
    }
    // Catches streams that hold more than the expected pixels.
    EXPECT_EQ(s, sample.size()) << "sample words after the last record";
    EXPECT_EQ(d, depth.size()) << "depth words after the last record";
    EXPECT_EQ(c, slice.size()) << "slice words after the last record";
    return out;
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the six X in place, so the pattern must be a writable string; it holds the
    // real path afterwards.
    std::string pattern = (fs::path(::testing::TempDir()) / "demobody-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot make a temporary folder";
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code is used because an exception must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

std::vector<std::string> filesBelow(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // An error, such as a missing folder, ends the walk without an exception and without failing
    // the test.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file())
            names.push_back(fs::relative(it->path(), folder).generic_string());
    // Directory order is unspecified, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace demobodyTest

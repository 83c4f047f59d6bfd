/*
 * Encodes pixel rows as PNG bytes in memory through libpng. The two public functions only build a
 * table of row pointers and choose the format and level; encode() owns the output vector and turns
 * a failed write() into an exception. Keeping the vector and the throw outside write() lets
 * libpng's long jump cross no destructor.
 */
#include "demobody/Png.h"

#include <png.h>

#include <bit>
#include <stdexcept>

namespace demobody {

namespace {

void append(png_structp png, png_bytep data, png_size_t length)
{
    // libpng delivers the file in pieces, each added at the end.
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but with a null function libpng would fall back on its own, which
// takes the pointer for a FILE.
void flush(png_structp) {}

// libpng reports errors by a long jump back here; nothing with a destructor lives between.
bool write(std::vector<std::uint8_t>* out, int width, int height, int colourType, int bitDepth, int level,
           png_bytepp rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 at first and another value when libpng jumps back, so every later error ends
    // in this branch.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, append, flush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bitDepth, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    // Filters only prepare data for compression, so at level 0 they would cost time and save
    // nothing.
    if (level == 0)
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // PNG stores 16-bit samples most significant byte first.
    if (bitDepth == 16 && std::endian::native == std::endian::little)
        png_set_swap(png);
    // libpng swaps bytes in its own row buffer; the caller's samples stay as they are.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<std::uint8_t> encode(int width, int height, int colourType, int bitDepth, int level,
                                 std::vector<png_bytep>& rows)
{
    std::vector<std::uint8_t> out;
    if (!write(&out, width, height, colourType, bitDepth, level, rows.data()))
        throw std::runtime_error("cannot encode a PNG image");
    return out;
}

} // namespace

std::vector<std::uint8_t> encodeRgb(int width, int height, const std::uint8_t* rgb, bool stored)
{
    // The table points into the caller's pixels without copying them. The offset is computed as
    // size_t so that large images do not overflow int.
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgb + std::size_t(y) * width * 3);
    // The grain of the colour volume compresses better, and twice as fast, at level 3 than at 6.
    return encode(width, height, PNG_COLOR_TYPE_RGB, 8, stored ? 0 : 3, rows);
}

std::vector<std::uint8_t> encodeGrey16(int width, int height, const std::uint16_t* samples, bool stored)
{
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(const_cast<std::uint16_t*>(samples + std::size_t(y) * width));
    return encode(width, height, PNG_COLOR_TYPE_GRAY, 16, stored ? 0 : 6, rows);
}

} // namespace demobody

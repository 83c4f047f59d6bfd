/*
 * Encodes an image as PNG by feeding its rows to libpng, whose output comes back through a
 * callback into the writer's put(). One sEncode on the stack carries the state between write(),
 * encode() and the callback. Errors inside libpng leave by a long jump, while failed writes only
 * set a flag; both end in finish(false).
 */
#include "Imaging/Files/cPNGImageWriter.h"

#include <csetjmp>

#include <png.h>

namespace zebImaging {

namespace pngImageWriterFile {
namespace {

struct sEncode
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    cImageWriter* writer = nullptr;
    bool (*put)(cImageWriter*, const unsigned char*, std::size_t) = nullptr;
    bool failed = false;
};

// libpng requires that an error handler does not return, so this jumps to the setjmp in encode(),
// which must already be set and still be running.
void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// libpng jumps back to the setjmp below on an error; nothing here needs destruction.
bool encode(sEncode* e, int width, int height, int type, const unsigned char* (*row)(void*, int), void* rows)
{
    // Gives 0 when first called and 1 when onError jumps back, so an error in any libpng call
    // below ends here as false.
    if (setjmp(png_jmpbuf(e->png)))
        return false;
    png_set_IHDR(e->png, e->info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(e->png, e->info);
    for (int y = 0; y < height; ++y)
        png_write_row(e->png, row(rows, y));
    png_write_end(e->png, nullptr);
    // A failed put() does not interrupt libpng: the rows still run to the end, and the flag turns
    // the result false.
    return !e->failed;
}

} // namespace
} // namespace pngImageWriterFile

cPNGImageWriter::cPNGImageWriter(zebIO::cOutputStream* stream)
    : cImageWriter(stream)
{
}

bool cPNGImageWriter::write(const cImage<unsigned char>* image)
{
    cRows rows;
    if (getOutputStream() == nullptr || !rows.prepare(image, true))
        return finish(false);
    pngImageWriterFile::sEncode e;
    e.writer = this;
    e.put = [](cImageWriter* w, const unsigned char* bytes, std::size_t length) {
        return static_cast<cPNGImageWriter*>(w)->put(bytes, length);
    };
    e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &pngImageWriterFile::onError,
                                    &pngImageWriterFile::onWarning);
    if (e.png == nullptr)
        return finish(false);
    e.info = png_create_info_struct(e.png);
    // The empty flush callback keeps libpng from installing its stdio default, which would take
    // the state pointer for a FILE.
    png_set_write_fn(
        e.png, &e,
        [](png_structp png, png_bytep data, png_size_t length) {
            // After the first failed put() the remaining output is dropped.
            auto* state = static_cast<pngImageWriterFile::sEncode*>(png_get_io_ptr(png));
            if (!state->failed && !state->put(state->writer, data, length))
                state->failed = true;
        },
        [](png_structp) {});
    const bool ok = e.info != nullptr &&
                    pngImageWriterFile::encode(&e, rows.width(), rows.height(),
                           rows.channels() == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                           [](void* r, int y) { return static_cast<cRows*>(r)->row(y); }, &rows);
    // Reached after success and failure alike, because the long jump lands inside encode() and not
    // beyond this function.
    png_destroy_write_struct(&e.png, e.info != nullptr ? &e.info : nullptr);
    return finish(ok);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cPNGImageWriter, ZEB_FACTORY(zebImaging::cPNGImageWriter), zebImaging::cImageWriter)

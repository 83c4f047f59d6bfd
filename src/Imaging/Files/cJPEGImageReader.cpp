/*
 * Decodes JPEG data with libjpeg, which is driven through callbacks. read fills one sDecode with
 * the error, source and progress hooks, then runs start, decompress and finish on it in that
 * order. Errors leave the library by longjmp, so each of those three sets its own jump point,
 * while read, which holds the vectors and the target, is not jumped over. Damage that libjpeg
 * would cover up is noted in flags inside sDecode and tested at the end of decompress.
 */
#include "Imaging/Files/cJPEGImageReader.h"

#include <csetjmp>
#include <memory>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace zebImaging {

namespace jpegImageReaderFile {
namespace {

constexpr std::size_t SOURCE_BUFFER = 16384;
constexpr long MAXIMUM_MEMORY = 512l << 20;

// libjpeg reports errors through error_exit, which jumps back to the setjmp of the call that
// is running; the functions that set one keep no C++ objects that need destruction.
struct sError
{
    // Has to stay the first member: the callbacks get a pointer to the manager and cast it to
    // sError. sSource and sProgress depend on the same layout.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    // The compressed data of a scan stopped at a marker (an early end marker): the library
    // fills the rest of the picture with grey and goes on, so the picture is damaged.
    bool dataStopped;
};

struct sSource
{
    jpeg_source_mgr manager;
    zebIO::cInputStream* stream;
    bool ended;
    JOCTET buffer[SOURCE_BUFFER];
};

struct sProgress
{
    jpeg_progress_mgr manager;
    bool tooManyScans;
};

struct sDecode
{
    jpeg_decompress_struct info;
    sError error;
    sSource source;
    sProgress progress;
    // Tells finish whether there is a decompressor to destroy.
    bool created = false;
};

// libjpeg counts on error_exit not returning, hence the jump.
void exitOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<sError*>(info->err)->jump, 1);
}

// Warnings are not shown; the one that means data is missing is noted.
void noteWarning(j_common_ptr info, int level)
{
    // Warnings come with a negative level, trace messages with zero or more.
    if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER)
        reinterpret_cast<sError*>(info->err)->dataStopped = true;
}

void initSource(j_decompress_ptr) {}

// Hands the library the next block of up to 16384 bytes, so the stream may be read past the end of
// the image. The answer is TRUE even when the data has run out, because FALSE would ask the
// library to suspend, and decompress takes a missing row as a failure.
boolean fillInput(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<sSource*>(info->src);
    const int n = source->stream->read(source->buffer, static_cast<int>(SOURCE_BUFFER));
    if (n <= 0) {
        // The data ended before the image did: end it here and refuse the result afterwards.
        source->ended = true;
        // A made-up end-of-image marker (FF D9) lets the library come to an end instead of asking
        // for more.
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        source->manager.next_input_byte = source->buffer;
        source->manager.bytes_in_buffer = 2;
        return TRUE;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = static_cast<std::size_t>(n);
    return TRUE;
}

// Skips across as many blocks as needed: with 100 bytes buffered and 20000 to skip, it drops the
// 100, then a full block of 16384, then 3516 of the next. A count of zero or less does nothing.
void skipInput(j_decompress_ptr info, long count)
{
    auto* source = reinterpret_cast<sSource*>(info->src);
    while (count > 0) {
        if (source->manager.bytes_in_buffer == 0)
            fillInput(info);
        // Without this the loop would go on consuming the two made-up marker bytes, refill after
        // refill.
        if (source->ended)
            return;
        const std::size_t step = static_cast<std::size_t>(count) < source->manager.bytes_in_buffer
                                     ? static_cast<std::size_t>(count)
                                     : source->manager.bytes_in_buffer;
        source->manager.next_input_byte += step;
        source->manager.bytes_in_buffer -= step;
        count -= static_cast<long>(step);
    }
}

void termSource(j_decompress_ptr) {}

void watchScans(j_common_ptr common)
{
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* progress = reinterpret_cast<sProgress*>(common->progress);
    // Scan 1001 is the first to be refused. The jump lands in whichever of start and decompress is
    // running.
    if (info->input_scan_number > cJPEGImageReader::MAXIMUM_SCANS) {
        progress->tooManyScans = true;
        std::longjmp(reinterpret_cast<sError*>(common->err)->jump, 1);
    }
}

// Reads the header and chooses the output: RGB for colour and grey, CMYK (turned into RGB
// afterwards) for CMYK and YCCK.
bool start(sDecode* d)
{
    if (setjmp(d->error.jump))
        return false;
    // Creating clears the whole struct except its error manager. So err has to be set before,
    // which read does, and the memory limit, source and progress monitor after.
    jpeg_create_decompress(&d->info);
    d->created = true;
    d->info.mem->max_memory_to_use = MAXIMUM_MEMORY;
    d->info.src = &d->source.manager;
    d->info.progress = &d->progress.manager;
    if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK)
        return false;
    // Reading the header picks a default output space, so this choice has to follow it. libjpeg
    // turns YCCK into CMYK but neither of them into RGB, which is why read does that step.
    const J_COLOR_SPACE in = d->info.jpeg_color_space;
    d->info.out_color_space = (in == JCS_CMYK || in == JCS_YCCK) ? JCS_CMYK : JCS_RGB;
    // Gives output_width and output_height already now, so that read can make the target before
    // decompression starts.
    jpeg_calc_output_dimensions(&d->info);
    return true;
}

bool decompress(sDecode* d, unsigned char* const* rows, int height)
{
    if (setjmp(d->error.jump))
        return false;
    jpeg_start_decompress(&d->info);
    while (static_cast<int>(d->info.output_scanline) < height) {
        // output_scanline moves on by one with each line read, so it is also the index of the row
        // to fill next.
        JSAMPROW row = rows[d->info.output_scanline];
        if (jpeg_read_scanlines(&d->info, &row, 1) != 1)
            return false;
    }
    // Finishing reads on to the end marker, so a file cut off after its last pixel still sets
    // ended; the flags are therefore tested only afterwards.
    jpeg_finish_decompress(&d->info);
    return !d->source.ended && !d->error.dataStopped;
}

void finish(sDecode* d)
{
    // The jump points of start and decompress ended with those calls, so a new one is needed
    // before the library runs again.
    if (setjmp(d->error.jump))
        return;
    if (d->created)
        jpeg_destroy_decompress(&d->info);
    d->created = false;
}

} // namespace
} // namespace jpegImageReaderFile

cJPEGImageReader::cJPEGImageReader(zebIO::cInputStream* stream, cImageFactory<unsigned char>* factory)
    : cImageReader(stream, factory)
{
}

cImage<unsigned char>* cJPEGImageReader::read()
{
    zebIO::cInputStream* stream = getInputStream();
    if (stream == nullptr)
        return nullptr;
    std::unique_ptr<jpegImageReaderFile::sDecode> d(new jpegImageReaderFile::sDecode());
    d->info.err = jpeg_std_error(&d->error.manager);
    d->error.manager.error_exit = &jpegImageReaderFile::exitOnError;
    d->error.manager.emit_message = &jpegImageReaderFile::noteWarning;
    d->error.dataStopped = false;
    d->source.manager.init_source = &jpegImageReaderFile::initSource;
    d->source.manager.fill_input_buffer = &jpegImageReaderFile::fillInput;
    d->source.manager.skip_input_data = &jpegImageReaderFile::skipInput;
    d->source.manager.resync_to_restart = &jpeg_resync_to_restart;
    d->source.manager.term_source = &jpegImageReaderFile::termSource;
    // An empty buffer makes the library call fillInput for its first byte.
    d->source.manager.bytes_in_buffer = 0;
    d->source.manager.next_input_byte = nullptr;
    d->source.stream = stream;
    d->source.ended = false;
    d->progress.manager.progress_monitor = &jpegImageReaderFile::watchScans;
    d->progress.tooManyScans = false;

    cImage<unsigned char>* result = nullptr;
    if (jpegImageReaderFile::start(d.get())) {
        const int width = static_cast<int>(d->info.output_width);
        const int height = static_cast<int>(d->info.output_height);
        const bool cmyk = d->info.out_color_space == JCS_CMYK;
        cTarget target;
        // create also checks the size, and does so before the scratch block is allocated, which
        // keeps that block within 2^26 * 4 bytes (256 MiB).
        if (target.create(getImageFactory(), cColorSpace::RGB_COLOR_SPACE.get(), width, height)) {
            // CMYK rows are decoded into a scratch block first (four bytes a pixel).
            std::vector<unsigned char> scratch(cmyk ? static_cast<std::size_t>(width) * 4 * height : 0);
            // RGB lines go straight into the target. CMYK lines cannot, since they need four bytes
            // a pixel where a target row has three.
            std::vector<unsigned char*> rows(static_cast<std::size_t>(height));
            for (int y = 0; y < height; ++y)
                rows[static_cast<std::size_t>(y)] =
                    cmyk ? scratch.data() + static_cast<std::size_t>(y) * width * 4 : target.row(y);
            if (jpegImageReaderFile::decompress(d.get(), rows.data(), height)) {
                if (cmyk) {
                    // Adobe writers store the four inks inverted (255 = no ink).
                    const bool inverted = d->info.saw_Adobe_marker != 0;
                    for (int y = 0; y < height; ++y) {
                        const unsigned char* s = rows[static_cast<std::size_t>(y)];
                        unsigned char* t = target.row(y);
                        for (int x = 0; x < width; ++x, s += 4, t += 3) {
                            // Both ways of storing are brought to one scale, where 255 means no
                            // ink and 0 full ink.
                            const unsigned k = inverted ? s[3] : 255u - s[3];
                            for (int c = 0; c < 3; ++c) {
                                const unsigned v = inverted ? s[c] : 255u - s[c];
                                // Adding 127 rounds to the nearest value: v = 200 and k = 128 give
                                // (25600 + 127) / 255 = 100.
                                t[c] = static_cast<unsigned char>((v * k + 127) / 255);
                            }
                        }
                    }
                }
                result = target.finish();
            }
        }
    }
    // Runs after a failed decode too, and only once the header fields in info are no longer
    // needed.
    jpegImageReaderFile::finish(d.get());
    return result;
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cJPEGImageReader, ZEB_FACTORY(zebImaging::cJPEGImageReader), zebImaging::cImageReader)

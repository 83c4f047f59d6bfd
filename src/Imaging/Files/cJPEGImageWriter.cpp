/*
 * Encodes an image as JPEG with libjpeg, which collects its output in a fixed buffer and empties
 * it through callbacks. write sets up one sEncode with the error and destination hooks, encode
 * pulls the rows from cRows and pushes them through the library, and destroy releases it before
 * finish settles the stream. Library errors come back by longjmp, whereas a failed stream write
 * only sets a flag that encode reports at the end.
 */
#include "Imaging/Files/cJPEGImageWriter.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace zebImaging {

namespace jpegImageWriterFile {
namespace {

constexpr std::size_t BUFFER = 16384;

struct sEncode
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    std::jmp_buf jump;
    jpeg_destination_mgr destination;
    JOCTET buffer[BUFFER];
    // The writer is reached through a plain pointer and a function, because its put is protected
    // and the callbacks are free functions.
    void* writer = nullptr;
    bool (*put)(void*, const unsigned char*, std::size_t) = nullptr;
    bool failed = false;
    bool created = false;
};

// Leads from the struct that libjpeg hands to a callback back to the sEncode around it, so it
// works only for an info that is a member of an sEncode.
sEncode* stateOf(j_compress_ptr info)
{
    return reinterpret_cast<sEncode*>(reinterpret_cast<char*>(info) - offsetof(sEncode, info));
}

void exitOnError(j_common_ptr info)
{
    std::longjmp(stateOf(reinterpret_cast<j_compress_ptr>(info))->jump, 1);
}

void silence(j_common_ptr, int) {}

void initDestination(j_compress_ptr info)
{
    sEncode* e = stateOf(info);
    e->destination.next_output_byte = e->buffer;
    e->destination.free_in_buffer = BUFFER;
}

// Called when the buffer is full, so all of it is written and free_in_buffer is not consulted.
// After a failed write the later bytes are dropped while the encoding runs on.
boolean emptyBuffer(j_compress_ptr info)
{
    sEncode* e = stateOf(info);
    if (!e->failed && !e->put(e->writer, e->buffer, BUFFER))
        e->failed = true;
    e->destination.next_output_byte = e->buffer;
    e->destination.free_in_buffer = BUFFER;
    return TRUE;
}

void termDestination(j_compress_ptr info)
{
    sEncode* e = stateOf(info);
    // The last block is usually partly filled: 6384 bytes free means 16384 - 6384 = 10000 to
    // write.
    const std::size_t used = BUFFER - e->destination.free_in_buffer;
    if (used > 0 && !e->failed && !e->put(e->writer, e->buffer, used))
        e->failed = true;
}

// libjpeg jumps back to the setjmp below on an error; nothing here needs destruction.
bool encode(sEncode* e, int width, int height, int quality, const unsigned char* (*row)(void*, int), void* rows)
{
    if (setjmp(e->jump))
        return false;
    // Creating clears info except for its error manager, so err has to be set before it and the
    // destination after it.
    jpeg_create_compress(&e->info);
    e->created = true;
    e->info.dest = &e->destination;
    e->info.image_width = static_cast<JDIMENSION>(width);
    e->info.image_height = static_cast<JDIMENSION>(height);
    e->info.input_components = 3;
    e->info.in_color_space = JCS_RGB;
    // Needs in_color_space to be set, and resets quality and sampling to the library's own choice,
    // so both are set after it.
    jpeg_set_defaults(&e->info);
    jpeg_set_quality(&e->info, quality, TRUE);
    // Full colour resolution: exported slices have sharp coloured edges.
    for (int c = 0; c < e->info.num_components; ++c) {
        e->info.comp_info[c].h_samp_factor = 1;
        e->info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&e->info, TRUE);
    for (int y = 0; y < height; ++y) {
        // row gives the same buffer each time. This works because emptyBuffer answers TRUE in
        // every case, so the library takes in the line before the next one is made.
        JSAMPROW line = const_cast<JSAMPROW>(row(rows, y));
        jpeg_write_scanlines(&e->info, &line, 1);
    }
    // This calls termDestination for the remaining bytes, so failed is final only afterwards.
    jpeg_finish_compress(&e->info);
    return !e->failed;
}

void destroy(sEncode* e)
{
    // The jump point set in encode ended with that call and cannot serve here.
    if (setjmp(e->jump))
        return;
    if (e->created)
        jpeg_destroy_compress(&e->info);
    e->created = false;
}

} // namespace
} // namespace jpegImageWriterFile

// Quality is brought into the range 1 to 100: 0 becomes 1 and 150 becomes 100.
cJPEGImageWriter::cJPEGImageWriter(zebIO::cOutputStream* stream, int quality)
    : cImageWriter(stream)
    , mQuality(quality < 1 ? 1 : (quality > 100 ? 100 : quality))
{
}

bool cJPEGImageWriter::write(const cImage<unsigned char>* image)
{
    cRows rows;
    // Alpha is dropped, so cRows gives three channels, as input_components in encode expects.
    if (getOutputStream() == nullptr || !rows.prepare(image, false))
        return finish(false);
    std::unique_ptr<jpegImageWriterFile::sEncode> e(new jpegImageWriterFile::sEncode());
    e->info.err = jpeg_std_error(&e->error);
    e->error.error_exit = &jpegImageWriterFile::exitOnError;
    e->error.emit_message = &jpegImageWriterFile::silence;
    e->destination.init_destination = &jpegImageWriterFile::initDestination;
    e->destination.empty_output_buffer = &jpegImageWriterFile::emptyBuffer;
    e->destination.term_destination = &jpegImageWriterFile::termDestination;
    // Stored as a cJPEGImageWriter pointer and cast back to that same type below. The two have to
    // match, since a base class pointer may hold another address.
    e->writer = this;
    e->put = [](void* w, const unsigned char* bytes, std::size_t length) {
        return static_cast<cJPEGImageWriter*>(w)->put(bytes, length);
    };
    const bool ok = jpegImageWriterFile::encode(e.get(), rows.width(), rows.height(), mQuality,
                           [](void* r, int y) { return static_cast<cRows*>(r)->row(y); }, &rows);
    jpegImageWriterFile::destroy(e.get());
    return finish(ok);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cJPEGImageWriter, ZEB_FACTORY(zebImaging::cJPEGImageWriter), zebImaging::cImageWriter)

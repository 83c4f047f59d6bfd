// Image files as outside input: the PNG, JPEG and BMP readers; what they read is converted to
// another colour space, written by one of the writers and read back through a stream that may
// hand out a byte a read (as a pipe or an entry stream may).
//
// Input: one byte, then the file. The byte: bits 0-1 the reader (PNG, JPEG, BMP, BMP), bits 2-4
// the colour space the picture is converted to (RGB, RGBA, BGR, BGRA, ARGB, G, GA, none), bits
// 5-6 the writer (PNG, JPEG, BMP, BMP), bit 7 the read back a byte a read (4096 bytes a read
// for files over 2 MiB). A lossless round trip (PNG, BMP) that does not give back a picture of
// the same size is a finding.

#include <cstdint>
#include <cstdlib>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cPoolScope.h"
#include "FuzzStreams.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/cBMPImageReader.h"
#include "Imaging/Files/cBMPImageWriter.h"
#include "Imaging/Files/cJPEGImageReader.h"
#include "Imaging/Files/cJPEGImageWriter.h"
#include "Imaging/Files/cPNGImageReader.h"
#include "Imaging/Files/cPNGImageWriter.h"
#include "Imaging/Images/cImageConversion.h"

using namespace zebImaging;

namespace {

// The reader or writer of a kind: 0 PNG, 1 JPEG, else BMP.
template <class tBase, class tPNG, class tJPEG, class tBMP, class tStream>
tBase* ofKind(int kind, tStream* stream)
{
    if (kind == 0)
        return new tPNG(stream);
    if (kind == 1)
        return new tJPEG(stream);
    return new tBMP(stream);
}

cImageReader* readerFor(int kind, zebIO::cInputStream* stream)
{
    return ofKind<cImageReader, cPNGImageReader, cJPEGImageReader, cBMPImageReader>(kind, stream);
}

cImageWriter* writerFor(int kind, zebIO::cOutputStream* stream)
{
    return ofKind<cImageWriter, cPNGImageWriter, cJPEGImageWriter, cBMPImageWriter>(kind, stream);
}

// The colour space of an index (RGB, RGBA, BGR, BGRA, ARGB, G, GA), null for 7.
const cColorSpace* spaceFor(int index)
{
    const cColorSpace* const spaces[] = {
        cColorSpace::RGB_COLOR_SPACE.get(),  cColorSpace::RGBA_COLOR_SPACE.get(), cColorSpace::BGR_COLOR_SPACE.get(),
        cColorSpace::BGRA_COLOR_SPACE.get(), cColorSpace::ARGB_COLOR_SPACE.get(), cColorSpace::G_COLOR_SPACE.get(),
        cColorSpace::GA_COLOR_SPACE.get()};
    return index >= 0 && index < 7 ? spaces[index] : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1u << 24))
        return 0;
    zebCore::cPoolScope pool;
    const std::uint8_t choice = data[0];
    auto* bytes = new zebCore::cBuffer<unsigned char>(const_cast<unsigned char*>(data + 1), static_cast<int>(size - 1), true);
    cImage<unsigned char>* image = readerFor(choice & 3, new zebIO::cBufferInputStream(bytes))->read();
    if (image == nullptr)
        return 0;
    if (const cColorSpace* space = spaceFor((choice >> 2) & 7)) {
        image = cImageConversion::createConvertedImage(image, space);
        if (image == nullptr)
            return 0;
    }
    const int writer = (choice >> 5) & 3;
    auto* out = new zebIO::cBufferOutputStream(new zebCore::cBuffer<unsigned char>(0), 0);
    if (!writerFor(writer, out)->write(image))
        return 0;
    zebCore::cBuffer<unsigned char>* written = out->getBuffer();
    // A byte a read up to 2 MiB; larger files in pieces of 4096 bytes, which keeps each input
    // fast under the sanitizers (the cost per byte is the same).
    const std::uint8_t shape = (choice & 0x80) == 0 ? 0 : written->getSize() <= (2 << 20) ? 1 : 6;
    auto* back = fuzzStreams::shaped(shape, written->getData(), static_cast<std::size_t>(written->getSize()));
    cImage<unsigned char>* again = readerFor(writer, back)->read();
    if (writer != 1 && (again == nullptr || again->getDimensions()->x != image->getDimensions()->x
                        || again->getDimensions()->y != image->getDimensions()->y))
        std::abort();
    return 0;
}

// Image files as outside input: the PNG, JPEG and BMP readers, and the PNG writer over what
// they read. The first byte chooses the reader.

#include <cstdint>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Imaging/Files/cBMPImageReader.h"
#include "Imaging/Files/cJPEGImageReader.h"
#include "Imaging/Files/cPNGImageReader.h"
#include "Imaging/Files/cPNGImageWriter.h"

using namespace zebImaging;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1u << 24))
        return 0;
    zebCore::cPoolScope pool;
    auto* bytes = new zebCore::cBuffer<unsigned char>(const_cast<unsigned char*>(data + 1), static_cast<int>(size - 1), true);
    auto* stream = new zebIO::cBufferInputStream(bytes);
    cImageReader* reader = nullptr;
    switch (data[0] % 3) {
    case 0:
        reader = new cPNGImageReader(stream);
        break;
    case 1:
        reader = new cJPEGImageReader(stream);
        break;
    default:
        reader = new cBMPImageReader(stream);
        break;
    }
    cImage<unsigned char>* image = reader->read();
    if (image != nullptr) {
        auto* out = new zebIO::cBufferOutputStream(new zebCore::cBuffer<unsigned char>(0), 0);
        cPNGImageWriter(out).write(image);
    }
    return 0;
}

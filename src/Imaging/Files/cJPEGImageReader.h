#pragma once

#include "Imaging/Files/cImageReader.h"

namespace zebImaging {

// Reads JPEG files with libjpeg through a source manager of its own that pulls the bytes from
// the input stream. Colour and grey files become RGB images; CMYK and YCCK files are turned
// into RGB (the inverted CMYK that Adobe writers store is recognised by its marker). A file
// that ends early or is damaged reads as null.
class cJPEGImageReader : public cImageReader
{
public:
    ZEB_DECLARE_CLASS(cJPEGImageReader)

    // Progressive files with more scans than this are refused: each scan costs a pass over the
    // whole image.
    static constexpr int MAXIMUM_SCANS = 1000;

    explicit cJPEGImageReader(zebIO::cInputStream* stream = nullptr, cImageFactory<unsigned char>* factory = nullptr);

    cImage<unsigned char>* read() override;
};

} // namespace zebImaging

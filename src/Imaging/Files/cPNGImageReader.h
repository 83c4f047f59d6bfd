#pragma once

#include "Imaging/Files/cImageReader.h"

namespace zebImaging {

// Reads PNG files with libpng: grey, grey with alpha, palette, 16-bit and interlaced files
// all become 8-bit RGB or RGBA images (16-bit samples rounded to 8 bits, grey repeated into
// the three colours, transparency chunks turned into alpha). Gamma and colour profiles are
// ignored: samples are taken as sRGB.
class cPNGImageReader : public cImageReader
{
public:
    ZEB_DECLARE_CLASS(cPNGImageReader)

    explicit cPNGImageReader(zebIO::cInputStream* stream = nullptr, cImageFactory<unsigned char>* factory = nullptr);

    cImage<unsigned char>* read() override;
};

} // namespace zebImaging

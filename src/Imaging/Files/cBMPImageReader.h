#pragma once

#include "Imaging/Files/cImageReader.h"

namespace zebImaging {

// Reads Windows bitmaps: 1, 4 and 8 bits with a palette (8 and 4 also run-length coded), 16 bits
// (5-5-5 or bit fields), 24 bits, and 32 bits (RGBA when an alpha mask is given, else RGB),
// stored bottom-up or top-down, with any of the usual header versions.
class cBMPImageReader : public cImageReader
{
public:
    ZEB_DECLARE_CLASS(cBMPImageReader)

    explicit cBMPImageReader(zebIO::cInputStream* stream = nullptr, cImageFactory<unsigned char>* factory = nullptr);

    cImage<unsigned char>* read() override;
};

} // namespace zebImaging

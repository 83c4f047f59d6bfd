#pragma once

#include "Imaging/Files/cImageWriter.h"

namespace zebImaging {

// Windows bitmap: 24 bits without alpha; 32 bits with bit fields and an alpha mask with it.
// Rows are stored bottom first, as bitmaps keep them, so the picture shows upright.
class cBMPImageWriter : public cImageWriter
{
public:
    ZEB_DECLARE_CLASS(cBMPImageWriter)

    explicit cBMPImageWriter(zebIO::cOutputStream* stream = nullptr);

    bool write(const cImage<unsigned char>* image) override;
};

} // namespace zebImaging

#pragma once

#include "Imaging/Files/cImageWriter.h"

namespace zebImaging {

// PNG through libpng: 8-bit RGB, or RGBA for images with alpha.
class cPNGImageWriter : public cImageWriter
{
public:
    ZEB_DECLARE_CLASS(cPNGImageWriter)

    explicit cPNGImageWriter(zebIO::cOutputStream* stream = nullptr);

    bool write(const cImage<unsigned char>* image) override;
};

} // namespace zebImaging

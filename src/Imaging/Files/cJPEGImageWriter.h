#pragma once

#include "Imaging/Files/cImageWriter.h"

namespace zebImaging {

// JPEG through libjpeg, RGB at the given quality (90 by default, full colour resolution);
// alpha is dropped.
class cJPEGImageWriter : public cImageWriter
{
public:
    ZEB_DECLARE_CLASS(cJPEGImageWriter)

    explicit cJPEGImageWriter(zebIO::cOutputStream* stream = nullptr, int quality = 90);

    bool write(const cImage<unsigned char>* image) override;

private:
    int mQuality;
};

} // namespace zebImaging

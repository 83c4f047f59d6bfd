#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "IO/Streams/cInputStream.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageFactory.h"

namespace zebImaging {

// Reads one image from a stream. Every reader gives 8-bit images: RGB, or RGBA when the file
// has transparency, stored top row first (not bottom-up), made by its image factory (the
// default factory when none is given). A factory that answers another RGB space gets the
// pixels converted.
//
// Files are outside input: sizes are bounded (16384 pixels a side, 2^26 pixels in all) and a
// damaged or truncated file reads as null, never as part of a picture.
class cImageReader : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cImageReader)

    static constexpr int MAXIMUM_SIDE = 16384;
    static constexpr long long MAXIMUM_PIXELS = 1ll << 26;

    // The stream is retained and read from its current position; a null factory means the
    // default one.
    cImageReader(zebIO::cInputStream* stream, cImageFactory<unsigned char>* factory);
    ~cImageReader() override;

    zebIO::cInputStream* getInputStream() const { return mStream.get(); }
    cImageFactory<unsigned char>* getImageFactory() const { return mFactory.get(); }

    // A new image (left to the current pool), or null when the stream holds no image this
    // reader can read.
    virtual cImage<unsigned char>* read() = 0;

protected:
    // Where a reader puts the rows it decodes: straight into the factory's image when it has
    // the decoded colour space, else into a plain image that finish() converts.
    class cTarget
    {
    public:
        // False when the size is out of bounds or the factory gives no usable image.
        bool create(cImageFactory<unsigned char>* factory, const cColorSpace* space, int width, int height);
        // The bytes of row y counted from the top of the picture (width pixels of the decoded
        // space).
        unsigned char* row(int y) const;
        // The image, converted when needed; null when the conversion fails.
        cImage<unsigned char>* finish();

    private:
        zebTypes::tPointer<cImage<unsigned char>> mImage;
        zebTypes::tPointer<cImage<unsigned char>> mDecoded;
    };

private:
    zebTypes::tPointer<zebIO::cInputStream> mStream;
    zebTypes::tPointer<cImageFactory<unsigned char>> mFactory;
};

} // namespace zebImaging

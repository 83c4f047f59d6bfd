#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "IO/Streams/cFileOutputStream.h"
#include "IO/Streams/cOutputStream.h"
#include "Imaging/Images/cImage.h"

namespace zebImaging {

// Writes one 8-bit image onto a stream in the writer's format. Any colour space is taken
// (RGB family and grey, with or without alpha), the padding and the bottom-up flag of the
// sample model are honoured, and rows are written top first, so the file shows the picture as
// a view does. A writer made over a stream leaves it open (its maker closes it); one made by
// cImageWriterFactory owns its file and closes it, which puts the file in place.
class cImageWriter : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cImageWriter)

    // The stream is retained.
    explicit cImageWriter(zebIO::cOutputStream* stream);
    ~cImageWriter() override;

    zebIO::cOutputStream* getOutputStream() const { return mStream.get(); }

    // Writes the image; false for a null or empty image or stream, or when a byte could not be
    // written.
    virtual bool write(const cImage<unsigned char>* image) = 0;

    // The stream is closed at the end of the write (for writers that own their file).
    void setClosesStream(bool closes) { mClosesStream = closes; }

protected:
    // The picture's rows, top first, as 8-bit RGB or RGBA.
    class cRows
    {
    public:
        // False for an image without pixels or a layout its buffer does not hold.
        bool prepare(const cImage<unsigned char>* image, bool keepAlpha);
        int width() const { return mWidth; }
        int height() const { return mHeight; }
        // 3 or 4.
        int channels() const { return mChannels; }
        // Row y counted from the top of the picture, converted.
        const unsigned char* row(int y);

    private:
        const cImage<unsigned char>* mImage = nullptr;
        int mWidth = 0;
        int mHeight = 0;
        int mChannels = 3;
        int mAt[4] = {0, 0, 0, -1}; // source positions of red, green, blue, alpha
        int mStride = 0;
        std::vector<unsigned char> mRow;
    };

    // Writes the bytes; false when any is lost.
    bool put(const unsigned char* bytes, std::size_t length);
    // Ends a write: closes an owned stream and answers whether everything reached it.
    bool finish(bool written);

private:
    zebTypes::tPointer<zebIO::cOutputStream> mStream;
    bool mClosesStream = false;
};

} // namespace zebImaging

/*
 * Picks the writer for a file path and opens the file it will write to. The writer takes charge of
 * the stream, so its write also closes the file, or abandons it after a failure.
 */
#include "Imaging/Files/cImageWriterFactory.h"

#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Locations/cPath.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Imaging/Files/cBMPImageWriter.h"
#include "Imaging/Files/cJPEGImageWriter.h"
#include "Imaging/Files/cPNGImageWriter.h"

namespace zebImaging {

cImageWriter* cImageWriterFactory::getImageWriter(const zebCore::cStringBase& filePath)
{
    const zebCore::cString extension = zebIO::cPath(filePath).getFilename().getExtension();
    const bool bmp = extension.equalsIgnoreCase("bmp");
    const bool jpeg = extension.equalsIgnoreCase("jpg") || extension.equalsIgnoreCase("jpeg");
    const bool png = extension.equalsIgnoreCase("png");
    // Checked before the stream is made, so that an unknown extension opens no file.
    if (!bmp && !jpeg && !png)
        return nullptr;
    auto* stream = new zebIO::cFileOutputStream(zebIO::cFile(zebIO::cUNCPath(filePath)),
                                                zebIO::cOpenMode::TRUNCATE.get());
    if (!stream->isOpen())
        return nullptr;
    cImageWriter* writer = nullptr;
    if (bmp)
        writer = new cBMPImageWriter(stream);
    else if (jpeg)
        writer = new cJPEGImageWriter(stream);
    else
        writer = new cPNGImageWriter(stream);
    // Without this, finish would only flush: the stream would not be closed there, nor a
    // half-written file abandoned.
    writer->setClosesStream(true);
    return writer;
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cImageWriterFactory, ZEB_NO_FACTORY, zebCore::cObject)

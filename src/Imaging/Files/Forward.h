#pragma once

// Forward declarations of the classes in Imaging/Files.

namespace zebImaging {
class PNGDecoder;
class cBMPImageReader;
class cBMPImageWriter;
class cImageReader;
class cImageReaderFactory;
class cImageWriter;
class cImageWriterFactory;
class cJPEGImageReader;
class cJPEGImageWriter;
class cNativeImageLocalization;
class cPNGImageReader;
class cPNGImageWriter;
} // namespace zebImaging

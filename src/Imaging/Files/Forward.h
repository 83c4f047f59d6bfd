#pragma once

// Forward declarations of the classes in Imaging/Files.

namespace zebImaging {
class PNGDecoder;
class cBMPImageReader;
class cImageReader;
class cImageReaderFactory;
class cJPEGImageReader;
class cPNGImageReader;
} // namespace zebImaging

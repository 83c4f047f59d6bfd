#pragma once

// Forward declarations of the classes in Imaging/Color.

namespace zebImaging {
class cColorSpace;
class cColorSpaceRGB;
class cColorSpaceGrayscale;
class cPixelConversion;
} // namespace zebImaging

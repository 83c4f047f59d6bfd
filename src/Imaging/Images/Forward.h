/*
 * Lets headers name these classes in pointers and references without including their definitions;
 * creating one or calling its members still needs the full header.
 */
#pragma once

// Forward declarations of the classes in Imaging/Images.

namespace zebImaging {
template <class T> class cDataBuffer;
template <class T> class cImage;
class cImageBase;
class cImageConversion;
template <class T> class cImageFactory;
template <class T> class cDefaultImageFactory;
template <class T> class cImageListener;
class cPaddingRuleType;
template <class T> class cComponentSampleModel;
template <class T> class cPixelInterleavedSampleModel;
template <class T> class cSampleModel;
} // namespace zebImaging

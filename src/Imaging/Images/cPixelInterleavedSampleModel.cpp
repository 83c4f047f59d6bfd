#include "Imaging/Images/cPixelInterleavedSampleModel.h"

template class zebImaging::cComponentSampleModel<unsigned char>;
template class zebImaging::cComponentSampleModel<short>;
template class zebImaging::cComponentSampleModel<float>;
template class zebImaging::cPixelInterleavedSampleModel<unsigned char>;
template class zebImaging::cPixelInterleavedSampleModel<short>;
template class zebImaging::cPixelInterleavedSampleModel<float>;

#include "Imaging/Images/cSampleModel.h"

template class zebImaging::cSampleModel<unsigned char>;
template class zebImaging::cSampleModel<short>;
template class zebImaging::cSampleModel<float>;

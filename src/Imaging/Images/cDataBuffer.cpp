#include "Imaging/Images/cDataBuffer.h"

template class zebImaging::cDataBuffer<unsigned char>;
template class zebImaging::cDataBuffer<short>;
template class zebImaging::cDataBuffer<float>;

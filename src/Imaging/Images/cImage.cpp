#include "Imaging/Images/cImage.h"

template class zebImaging::cImage<unsigned char>;
template class zebImaging::cImage<short>;
template class zebImaging::cImage<float>;

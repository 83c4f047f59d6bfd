#include "Imaging/Images/cImageFactory.h"

template class zebImaging::cImageFactory<unsigned char>;
template class zebImaging::cImageFactory<short>;
template class zebImaging::cImageFactory<float>;
template class zebImaging::cDefaultImageFactory<unsigned char>;
template class zebImaging::cDefaultImageFactory<short>;
template class zebImaging::cDefaultImageFactory<float>;

#include "Imaging/Images/cImageListener.h"

template class zebImaging::cImageListener<unsigned char>;
template class zebImaging::cImageListener<short>;
template class zebImaging::cImageListener<float>;

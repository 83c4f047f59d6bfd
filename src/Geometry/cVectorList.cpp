/*
 * Instantiates the vector list once for float and once for int.
 */
#include "Geometry/cVectorList.h"

template class zebGeometry::cVectorList<float>;
template class zebGeometry::cVectorList<int>;

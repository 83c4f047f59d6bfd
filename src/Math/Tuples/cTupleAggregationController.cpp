#include "Math/Tuples/cTupleAggregationController.h"

template class zebMath::cTupleAggregationController<float>;
template class zebMath::cTupleAggregationController<int>;

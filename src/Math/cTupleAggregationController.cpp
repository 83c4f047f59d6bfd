#include "Math/cTupleAggregationController.h"

template class zebMath::cTupleAggregationController<float>;
template class zebMath::cTupleAggregationController<int>;

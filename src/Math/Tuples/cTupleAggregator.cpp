#include "Math/Tuples/cTupleAggregator.h"

template class zebMath::cTupleAggregator<float>;
template class zebMath::cTupleAggregator<int>;
template class zebMath::cMinimumTupleAggregator<float>;
template class zebMath::cMinimumTupleAggregator<int>;
template class zebMath::cMaximumTupleAggregator<float>;
template class zebMath::cMaximumTupleAggregator<int>;
template class zebMath::cSummationTupleAggregator<int>;

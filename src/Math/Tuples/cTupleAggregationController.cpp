#include "Math/Tuples/cTupleAggregationController.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTupleAggregationController<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTupleAggregationController<int>)

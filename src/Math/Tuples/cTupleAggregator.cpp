#include "Math/Tuples/cTupleAggregator.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTupleAggregator<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTupleAggregator<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cMinimumTupleAggregator<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cMinimumTupleAggregator<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cMaximumTupleAggregator<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cMaximumTupleAggregator<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cSummationTupleAggregator<int>)

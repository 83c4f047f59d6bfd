/*
 * Registers the base sample model for unsigned char, short and float.
 */
#include "Imaging/Images/cSampleModel.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cSampleModel<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cSampleModel<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cSampleModel<float>)

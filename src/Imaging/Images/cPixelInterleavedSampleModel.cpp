/*
 * Registers both sample model templates for unsigned char, short and float, the same
 * instantiations that the header lists with ZEB_EXTERN_TEMPLATE_CLASS.
 */
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cComponentSampleModel<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cComponentSampleModel<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cComponentSampleModel<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cPixelInterleavedSampleModel<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cPixelInterleavedSampleModel<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cPixelInterleavedSampleModel<float>)

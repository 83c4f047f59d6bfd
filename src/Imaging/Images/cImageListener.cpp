/*
 * Registers the image listener for unsigned char, short and float samples.
 */
#include "Imaging/Images/cImageListener.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImageListener<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImageListener<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImageListener<float>)

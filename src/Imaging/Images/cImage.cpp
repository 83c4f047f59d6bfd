/*
 * Registers the image class for unsigned char, short and float samples.
 */
#include "Imaging/Images/cImage.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImage<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImage<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImage<float>)

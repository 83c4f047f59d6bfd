/*
 * Registers the abstract image factory and its default implementation, each for unsigned char,
 * short and float samples.
 */
#include "Imaging/Images/cImageFactory.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImageFactory<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImageFactory<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cImageFactory<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cDefaultImageFactory<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cDefaultImageFactory<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cDefaultImageFactory<float>)

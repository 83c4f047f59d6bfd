/*
 * Registers the data buffer for unsigned char, short and float elements.
 */
#include "Imaging/Images/cDataBuffer.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cDataBuffer<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cDataBuffer<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cDataBuffer<float>)

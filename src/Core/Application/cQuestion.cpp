/*
 * Registers the abstract cQuestion, without a factory, with cObject as base.
 */
#include "Core/Application/cQuestion.h"

ZEB_DEFINE_CLASS(zebCore::cQuestion, ZEB_NO_FACTORY, zebCore::cObject)

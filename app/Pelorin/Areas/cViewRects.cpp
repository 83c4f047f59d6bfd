/*
 * Copies four named rectangles out of a parsed JSON object once, at construction, and afterwards
 * hands out a fresh heap copy for each request, so a caller that changes its copy leaves the
 * stored rectangle as it was.
 */
#include "Pelorin/Areas/cViewRects.h"

namespace Pelorin {

namespace viewRects {

// A json11 lookup of an absent key, or on a value that is not an object, yields a null Json rather
// than an error, so a missing rectangle becomes x 0, y 0, width 0, height 0.
void read(const json11::Json& value, const char* name, zebMath::cRectangle<int>& into)
{
    const json11::Json& member = value[name];
    into.setBounds(member["x"].int_value(), member["y"].int_value(), member["width"].int_value(),
                   member["height"].int_value());
}

} // namespace viewRects

cViewRects::cViewRects(const json11::Json& value)
{
    viewRects::read(value, "dissection", mDissectionRect);
    viewRects::read(value, "axial", mAxialRect);
    viewRects::read(value, "coronal", mCoronalRect);
    viewRects::read(value, "sagittal", mSagittalRect);
}

cViewRects::~cViewRects() = default;

zebMath::cRectangle<int>* cViewRects::getDissectionRect() const
{
    return new zebMath::cRectangle<int>(mDissectionRect);
}

zebMath::cRectangle<int>* cViewRects::getAxialRect() const
{
    return new zebMath::cRectangle<int>(mAxialRect);
}

zebMath::cRectangle<int>* cViewRects::getCoronalRect() const
{
    return new zebMath::cRectangle<int>(mCoronalRect);
}

zebMath::cRectangle<int>* cViewRects::getSagittalRect() const
{
    return new zebMath::cRectangle<int>(mSagittalRect);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cViewRects, ZEB_NO_FACTORY, zebCore::cObject)

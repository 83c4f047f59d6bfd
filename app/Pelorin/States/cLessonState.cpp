#include "Pelorin/States/cLessonState.h"

namespace Pelorin {

cLessonState::cLessonState() = default;

cLessonState::cLessonState(const int& identifier)
    : mId(new zebCore::cNumber<int>(identifier))
{
}

cLessonState::cLessonState(const cState& state, const int& identifier)
    : zebCore::cObject()
    , cState(state)
    , mId(new zebCore::cNumber<int>(identifier))
{
}

cLessonState::~cLessonState() = default;

bool cLessonState::setId(zebCore::cNumber<int>* identifier)
{
    if (identifier != mId.get())
        mId = identifier;
    return true;
}

zebCore::cObject* cLessonState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ID_PROPERTY)
        return mId.get();
    return cState::getPropertyValue(property);
}

bool cLessonState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ID_PROPERTY)
        return setId(dynamic_cast<zebCore::cNumber<int>*>(value));
    return cState::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonState, ZEB_FACTORY(Pelorin::cLessonState), Pelorin::cState)
ZEB_DEFINE_PROPERTY(Pelorin::cLessonState, ID_PROPERTY, "id", zebCore::cNumber<int>, nullptr, nullptr)

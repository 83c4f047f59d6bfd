/*
 * Adds an identifying number to a cState: the number's own property is handled here, and other
 * properties as well as applying are passed on to the base class.
 */
#include "Pelorin/States/cLessonState.h"

#include "Core/Events/cEventProducer.h"

namespace Pelorin {

cLessonState::cLessonState() = default;

cLessonState::cLessonState(const int& id)
    : mId(new zebCore::cNumber<int>(id))
{
}

// Both zebCore classes are virtual bases, so the most derived class has to build them itself;
// cState's copy constructor does not do it on its behalf.
cLessonState::cLessonState(const cState& state, const int& id)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cState(state)
    , mId(new zebCore::cNumber<int>(id))
{
}

cLessonState::~cLessonState() = default;

bool cLessonState::setId(zebCore::cNumber<int>* id)
{
    return zebCore::cEventProducer::setObjectProperty(this, ID_PROPERTY, mId, id);
}

int cLessonState::apply()
{
    return cState::apply();
}

zebCore::cObject* cLessonState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ID_PROPERTY)
        return mId.get();
    return cState::getPropertyValue(property);
}

bool cLessonState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another type casts to null, and setId is then called with null.
    if (property == ID_PROPERTY)
        return setId(dynamic_cast<zebCore::cNumber<int>*>(value));
    return cState::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonState, ZEB_FACTORY(Pelorin::cLessonState), Pelorin::cState)
ZEB_DEFINE_PROPERTY(Pelorin::cLessonState, ID_PROPERTY, "id", zebCore::cNumber<int>, nullptr, nullptr)

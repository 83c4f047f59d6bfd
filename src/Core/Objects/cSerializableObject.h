#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"

namespace zebCore {

class cString;

// Base of every value with a text form for the serialiser (strings, booleans, numbers,
// versions, matrices, paths): writes itself as text and reads itself back from it.
class cSerializableObject : public cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cSerializableObject)

    cSerializableObject() = default;
    cSerializableObject(const cSerializableObject& other)
        : cObjectBase()
        , cObject(other)
        , cEventProducer(other)
    {
    }
    cSerializableObject& operator=(const cSerializableObject&) { return *this; }
    ~cSerializableObject() override = default;

    // Default: the text of toString.
    virtual cString toSerializedString() const;
    virtual void fromSerializedString(const cString& text) = 0;
};

} // namespace zebCore

#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cOutputStream.h"

namespace zebIO {

// Base of the serializers: writes named objects to its output stream (retained).
class cSerializer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cSerializer)

    cSerializer();
    explicit cSerializer(cOutputStream* stream);
    ~cSerializer() override;

    cOutputStream* getOutputStream() const { return mStream.get(); }
    // Retains the new stream, releases the old; true.
    bool setOutputStream(cOutputStream* stream);

    // With no handler class.
    virtual bool serialize(zebCore::cObject* object, const zebCore::cStringBase& name);
    // False for a null object; else the object as a one-item list of a new named object.
    virtual bool serialize(zebCore::cObject* object, const zebCore::cClass* handlerClass,
                           const zebCore::cStringBase& name);
    virtual bool serialize(zebCore::cArrayList<cNamedObject*>* objects);
    virtual bool serialize(zebCore::cArrayList<cNamedObject*>* objects, const zebCore::cClass* handlerClass) = 0;

private:
    zebTypes::tPointer<cOutputStream> mStream;
};

} // namespace zebIO

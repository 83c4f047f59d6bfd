#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace zebIO {

// A deserializer's result item and a store entry: an object (retained), its name and the
// certificate text of the verified signature of the document it came from (null when the
// document was unsigned or its signature did not verify).
class cNamedObject : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cNamedObject)
    static const zebCore::cProperty* OBJECT_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;

    cNamedObject();
    // The name text is copied into a new string.
    cNamedObject(zebCore::cObject* object, const zebCore::cStringBase& name, zebCore::cString* certificate = nullptr);
    // The name object is retained (it may be null).
    cNamedObject(zebCore::cObject* object, zebCore::cString* name, zebCore::cString* certificate = nullptr);
    ~cNamedObject() override;

    // The object, null allowed (a delayed-load result loads it first).
    virtual zebCore::cObject* getObject();
    zebCore::cString* getName() const { return mName.get(); }
    zebCore::cString* getCertificate() const { return mCertificate.get(); }

    // The name when one is set.
    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;

protected:
    void setObject(zebCore::cObject* object) { mObject = object; }
    void setCertificate(zebCore::cString* certificate) { mCertificate = certificate; }
    zebCore::cObject* peekObject() const { return mObject.get(); }

private:
    zebTypes::tPointer<zebCore::cObject> mObject;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mCertificate;
};

} // namespace zebIO

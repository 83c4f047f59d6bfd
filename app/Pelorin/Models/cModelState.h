#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Math/Matrices/cQuaternion.h"
#include "Math/Tuples/cPoint.h"

namespace Pelorin {

// A placed copy of an additional model: which model, where and how turned. Its colour and its
// part in saved states come with the models' own work.
class cModelState : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cModelState)
    static const zebCore::cProperty* MODEL_IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* POSITION_PROPERTY;
    static const zebCore::cProperty* ORIENTATION_PROPERTY;

    // Every property unset.
    cModelState();
    ~cModelState() override;

    zebCore::cString* getModelIdentifier() const { return mModelIdentifier.get(); }
    bool setModelIdentifier(zebCore::cString* identifier);
    zebMath::cPoint3<float>* getPosition() const { return mPosition.get(); }
    bool setPosition(zebMath::cPoint3<float>* position);
    zebMath::cQuaternion<float>* getOrientation() const { return mOrientation.get(); }
    bool setOrientation(zebMath::cQuaternion<float>* orientation);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mModelIdentifier;
    zebTypes::tPointer<zebMath::cPoint3<float>> mPosition;
    zebTypes::tPointer<zebMath::cQuaternion<float>> mOrientation;
};

} // namespace Pelorin

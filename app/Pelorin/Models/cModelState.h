#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Graphics/SceneGraph/cSceneNode.h"
#include "Math/Matrices/cQuaternion.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cPoint.h"

namespace Pelorin {

// One placement of an additional model in the dissection view: which model (its identifier),
// where, how it is turned and, optionally, in which colour. It holds the objects it is given,
// not copies: whoever changes the values inside them changes the placement, and the placed
// model's transform follows at once. Setting a property notifies nobody.
class cModelState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cModelState)
    static const zebCore::cProperty* MODEL_IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* POSITION_PROPERTY;
    static const zebCore::cProperty* ORIENTATION_PROPERTY;
    static const zebCore::cProperty* COLOR_PROPERTY;

    // Nothing set.
    cModelState();
    // New objects with the other's values (those it has); no scene node.
    cModelState(const cModelState& other);
    ~cModelState() override;

    // The identifier's text; without one the generic text.
    zebCore::cStringBase toString() const override;

    zebCore::cString* getModelIdentifier() const { return mModelIdentifier.get(); }
    zebMath::cPoint3<float>* getPosition() const { return mPosition.get(); }
    zebMath::cQuaternion<float>* getOrientation() const { return mOrientation.get(); }
    zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    // Each stores the object (null clears); true.
    bool setModelIdentifier(zebCore::cString* identifier);
    bool setPosition(zebMath::cPoint3<float>* position);
    bool setOrientation(zebMath::cQuaternion<float>* orientation);
    bool setColor(zebMath::cColor4<float>* color);

    // The top node the model manager built for this placement; kept after removal.
    zebGraphics::cSceneNode* getSceneNode() const { return mSceneNode.get(); }
    bool setSceneNode(zebGraphics::cSceneNode* node);

    // A new point at the origin and the identity turn.
    void createDefaultPlacement();

    // A value of another class clears the member.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cModelState& operator=(const cModelState&) = delete;

    template <class T>
    bool store(const zebCore::cProperty* property, zebTypes::tPointer<T>& member, T* value);

    zebTypes::tPointer<zebCore::cString> mModelIdentifier;
    zebTypes::tPointer<zebMath::cPoint3<float>> mPosition;
    zebTypes::tPointer<zebMath::cQuaternion<float>> mOrientation;
    zebTypes::tPointer<zebMath::cColor4<float>> mColor;
    zebTypes::tPointer<zebGraphics::cSceneNode> mSceneNode;
};

} // namespace Pelorin

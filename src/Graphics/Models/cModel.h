#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Math/Matrices/cComponentTransform.h"

namespace zebGraphics {

// One additional 3D model the application can place beside the anatomy: a display name, the
// identifier the model manager and the model states know it by, a placement transform, an
// optional material for the whole model, and its scene graph, built by createSceneGraph on
// the first request (on the asking thread: for file models that is when the files are read).
// Not an event producer: setting a member tells nobody. Takes no lock; two threads must not
// ask for the scene graph for the first time at once.
class cModel : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cModel)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* IDENTIFIER_PROPERTY;
    static const zebCore::cProperty* MODEL_SCENE_GRAPH_PROPERTY;

    // No name, an empty identifier, no scene graph, an identity transform, no material.
    cModel();
    // Copies of the other's name, identifier and material; a deep copy of its scene graph (the
    // other builds it first when it has none yet), whose root element then carries this
    // model's transform.
    cModel(const cModel& other);
    cModel& operator=(const cModel&) = delete;
    ~cModel() override;

    // A new model of the same class copied from this one.
    virtual cModel* clone() const;
    // A new scene graph for the model, or null (always null here).
    virtual cSceneGraph* createSceneGraph();

    zebCore::cString* getName() const { return mName.get(); }
    // Null clears the name. True.
    bool setName(zebCore::cString* name);
    zebCore::cString* getIdentifier() const { return mIdentifier.get(); }
    // Refuses null.
    bool setIdentifier(zebCore::cString* identifier);
    // Built on the first request; a null result is not kept, so the next request tries again.
    cSceneGraph* getModelSceneGraph();
    // Null allowed. True.
    bool setModelSceneGraph(cSceneGraph* graph);
    zebMath::cComponentTransform<float>* getComponentTransform() const { return mComponentTransform.get(); }
    // Refuses null; otherwise the root element of the scene graph (built if need be), when it
    // is a descriptor, takes this transform object, so moving it moves the model.
    bool setComponentTransform(zebMath::cComponentTransform<float>* transform);
    cMaterial* getMaterial() const { return mMaterial.get(); }
    void setMaterial(cMaterial* material);

    // The name, else the identifier, else the class's short name.
    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mIdentifier;
    zebTypes::tPointer<cSceneGraph> mModelSceneGraph;
    zebTypes::tPointer<zebMath::cComponentTransform<float>> mComponentTransform;
    zebTypes::tPointer<cMaterial> mMaterial;
};

} // namespace zebGraphics

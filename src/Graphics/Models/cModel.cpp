/*
 * Keeps a model's name, identifier, placement, material and lazily built scene graph, and offers
 * three of them through generic property access. The graph comes from the virtual createSceneGraph
 * the first time getModelSceneGraph is called, and several members here trigger that call
 * indirectly. The placement is one transform object meant to be shared between the model and the
 * root element of its graph.
 */
#include "Graphics/Models/cModel.h"

#include "Graphics/Objects/cDescriptorGraphicsObject.h"

namespace zebGraphics {

namespace {

// Null for a missing graph, an empty graph, a root without an element or an element of another
// type, so callers need a single test.
cDescriptorGraphicsObject* rootDescriptor(const cSceneGraph* graph)
{
    if (graph == nullptr || graph->getRoot() == nullptr)
        return nullptr;
    return dynamic_cast<cDescriptorGraphicsObject*>(graph->getRoot()->getElement());
}

} // namespace

cModel::cModel()
    : mIdentifier(new zebCore::cString())
    , mComponentTransform(new zebMath::cComponentTransform<float>())
{
}

cModel::cModel(const cModel& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mIdentifier(new zebCore::cString(*other.mIdentifier))
    , mComponentTransform(new zebMath::cComponentTransform<float>())
{
    if (other.mName)
        mName = new zebCore::cString(*other.mName);
    // The other builds its graph if it has none yet; the copy shares no node or element.
    if (cSceneGraph* graph = const_cast<cModel&>(other).getModelSceneGraph()) {
        // A graph without a root is not copied; this model then starts with none and asks its own
        // createSceneGraph later.
        if (cSceneNode* root = graph->getRoot()) {
            zebTypes::tPointer<cSceneGraph> copy(new cSceneGraph());
            // Both flags are true here, which copies the elements along with the nodes.
            copy->setRoot(root->clone(true, true));
            mModelSceneGraph = copy;
            // Takes over the cloned element's own transform object, so the model and its root
            // element again share one; without a descriptor at the root the new identity transform
            // stays.
            if (cDescriptorGraphicsObject* descriptor = rootDescriptor(copy.get()))
                mComponentTransform = descriptor->getComponentTransform();
        }
    }
    if (other.mMaterial)
        mMaterial = new cMaterial(*other.mMaterial);
}

cModel::~cModel() = default;

cModel* cModel::clone() const { return new cModel(*this); }

cSceneGraph* cModel::createSceneGraph() { return nullptr; }

bool cModel::setName(zebCore::cString* name)
{
    // Keeps the old name alive past the assignment, since the call below still receives it.
    zebTypes::tPointer<zebCore::cString> old(mName.get());
    mName = name;
    firePropertyChange(NAME_PROPERTY, old.get(), name);
    return true;
}

bool cModel::setIdentifier(zebCore::cString* identifier)
{
    if (identifier == nullptr)
        return false;
    zebTypes::tPointer<zebCore::cString> old(mIdentifier.get());
    mIdentifier = identifier;
    firePropertyChange(IDENTIFIER_PROPERTY, old.get(), identifier);
    return true;
}

cSceneGraph* cModel::getModelSceneGraph()
{
    // Derived classes supply the graph by overriding createSceneGraph; the one in this class
    // leaves the member null.
    if (!mModelSceneGraph)
        mModelSceneGraph = createSceneGraph();
    return mModelSceneGraph.get();
}

bool cModel::setModelSceneGraph(cSceneGraph* graph)
{
    zebTypes::tPointer<cSceneGraph> old(mModelSceneGraph.get());
    mModelSceneGraph = graph;
    firePropertyChange(MODEL_SCENE_GRAPH_PROPERTY, old.get(), graph);
    return true;
}

bool cModel::setComponentTransform(zebMath::cComponentTransform<float>* transform)
{
    if (transform == nullptr)
        return false;
    // Stored before the graph is asked for, so the model has the new transform even when no graph
    // can be built.
    mComponentTransform = transform;
    if (cDescriptorGraphicsObject* descriptor = rootDescriptor(getModelSceneGraph()))
        descriptor->setComponentTransform(transform);
    return true;
}

void cModel::setMaterial(cMaterial* material) { mMaterial = material; }

zebCore::cStringBase cModel::toString() const
{
    // Tests for a name object, not for text: an empty name still wins over the identifier.
    if (mName)
        return *mName;
    if (mIdentifier)
        return *mIdentifier;
    return zebCore::cObject::toString();
}

zebCore::cObject* cModel::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == nullptr)
        return zebCore::cObject::getPropertyValue(property);
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == IDENTIFIER_PROPERTY)
        return mIdentifier.get();
    // Goes through the getter, so merely reading this property can build the graph.
    if (property == MODEL_SCENE_GRAPH_PROPERTY)
        return getModelSceneGraph();
    return zebCore::cObject::getPropertyValue(property);
}

bool cModel::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == nullptr)
        return zebCore::cObject::setPropertyValue(property, value);
    // A value of another type turns into null in the cast: that clears the name or the scene
    // graph, while the identifier refuses it and returns false.
    if (property == NAME_PROPERTY)
        return setName(dynamic_cast<zebCore::cString*>(value));
    if (property == IDENTIFIER_PROPERTY)
        return setIdentifier(dynamic_cast<zebCore::cString*>(value));
    if (property == MODEL_SCENE_GRAPH_PROPERTY)
        return setModelSceneGraph(dynamic_cast<cSceneGraph*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cModel, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cModel, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cModel, IDENTIFIER_PROPERTY, "identifier", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cModel, MODEL_SCENE_GRAPH_PROPERTY, "model scene graph", zebGraphics::cSceneGraph,
                    nullptr, nullptr)

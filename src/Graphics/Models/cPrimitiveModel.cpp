/*
 * Builds a scene graph holding a single generated shape, chosen by the prefix of the model's
 * identifier and scaled by an optional size. createSceneGraph first checks the common prefix, then
 * makes the descriptor root and hangs the shape below it. Size and identifier are read at that
 * moment, so a graph already built does not follow a later setSize.
 */
#include "Graphics/Models/cPrimitiveModel.h"

#include "Graphics/Objects/cAxisGenerator.h"
#include "Graphics/Objects/cCube.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cSphere.h"

namespace zebGraphics {

// The three shape names must begin with this prefix, because createSceneGraph rejects any other
// identifier before it compares the shapes.
const char* const cPrimitiveModel::PRIMITIVES = "net.halvane.models.primitives";
const char* const cPrimitiveModel::SPHERE = "net.halvane.models.primitives.sphere";
const char* const cPrimitiveModel::CUBE = "net.halvane.models.primitives.cube";
const char* const cPrimitiveModel::AXES = "net.halvane.models.primitives.axes";

cPrimitiveModel::cPrimitiveModel() = default;

cPrimitiveModel::cPrimitiveModel(const cPrimitiveModel& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cModel(other)
{
    // The copy gets its own number, so changing one model's size in place leaves the other alone.
    // A null size stays null, and the copy goes on using the default.
    if (other.mSize)
        mSize = new zebCore::cNumber<float>(other.mSize->get());
}

cPrimitiveModel::~cPrimitiveModel() = default;

cModel* cPrimitiveModel::clone() const { return new cPrimitiveModel(*this); }

cSceneGraph* cPrimitiveModel::createSceneGraph()
{
    const zebCore::cString* identifier = getIdentifier();
    if (identifier == nullptr || !identifier->startsWith(zebCore::cStringBase(PRIMITIVES)))
        return nullptr;
    auto* graph = new cSceneGraph();
    auto* descriptor = new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::PRIMITIVE.get());
    descriptor->setComponentTransform(getComponentTransform());
    cSceneNode* root = new cSceneNode(descriptor);
    graph->setRoot(root);
    const float size = mSize ? mSize->get() : DEFAULT_SIZE;
    // Only the beginning is compared, so an identifier with more text after the shape's name still
    // selects that shape.
    if (identifier->startsWith(zebCore::cStringBase(SPHERE)))
        root->addChild(new cSphere(size));
    else if (identifier->startsWith(zebCore::cStringBase(CUBE)))
        root->addChild(new cCube(size, size, size));
    else if (identifier->startsWith(zebCore::cStringBase(AXES)))
        root->getChildren()->add(zebGeometry::cAxisGenerator::generate(size, false));
    return graph;
}

bool cPrimitiveModel::setSize(zebCore::cNumber<float>* size)
{
    // Keeps the old number alive for the event after the member lets go of it.
    zebTypes::tPointer<zebCore::cNumber<float>> old(mSize.get());
    mSize = size;
    firePropertyChange(SIZE_PROPERTY, old.get(), size);
    return true;
}

zebCore::cObject* cPrimitiveModel::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == SIZE_PROPERTY)
        return mSize.get();
    return cModel::getPropertyValue(property);
}

bool cPrimitiveModel::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == SIZE_PROPERTY)
        return setSize(dynamic_cast<zebCore::cNumber<float>*>(value));
    return cModel::setPropertyValue(property, value);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cPrimitiveModel, ZEB_FACTORY(zebGraphics::cPrimitiveModel), zebGraphics::cModel)
ZEB_DEFINE_PROPERTY(zebGraphics::cPrimitiveModel, SIZE_PROPERTY, "size", zebCore::cNumber<float>, nullptr, nullptr)

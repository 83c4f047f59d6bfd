/*
 * Joins several model files into one scene graph and looks after the two inputs this takes, the
 * stream producer and the list of locations. createSceneGraph gives each location, with the
 * producer, to the parser factory, runs the parser it gets back and moves the parsed root under a
 * root of its own. The setters replace an input and then report the change, and access by property
 * key ends in these same members and setters.
 */
#include "Graphics/Models/cObjectModel.h"

#include "Core/Collections/cArrayList.h"
#include "Graphics/Models/cModelParserFactory.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"

namespace zebGraphics {

cObjectModel::cObjectModel() = default;

// The most derived class constructs the virtual bases, so cObjectBase and cObject are named here
// and start fresh, while cModel copies from the other model.
cObjectModel::cObjectModel(const cObjectModel& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cModel(other)
    , mInputStreamProducer(other.mInputStreamProducer)
{
    // A null list stays null in the copy. Otherwise adding to one model's list does not affect the
    // other, but a path object changed in place shows in both.
    if (other.mModelLocations) {
        auto* locations = new zebCore::cArrayList<zebIO::cUNCPath*>(0);
        for (int i = 0; i < other.mModelLocations->size(); ++i)
            locations->add(other.mModelLocations->get(i));
        mModelLocations = locations;
    }
}

cObjectModel::~cObjectModel() = default;

cModel* cObjectModel::clone() const { return new cObjectModel(*this); }

cSceneGraph* cObjectModel::createSceneGraph()
{
    // Only a missing or empty list gives null. When there are locations but none can be used, the
    // caller still gets a graph whose root has no children.
    if (!mModelLocations || mModelLocations->size() == 0)
        return nullptr;
    auto* graph = new cSceneGraph();
    auto* descriptor = new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::MODEL.get());
    descriptor->setComponentTransform(getComponentTransform());
    // The descriptor gets a string of its own, and an unnamed model leaves the descriptor's name
    // untouched.
    if (getName() != nullptr)
        descriptor->setName(new zebCore::cString(*getName()));
    cSceneNode* root = new cSceneNode(descriptor);
    graph->setRoot(root);
    for (int i = 0; i < mModelLocations->size(); ++i) {
        const zebIO::cUNCPath* path = mModelLocations->get(i);
        if (path == nullptr)
            continue;
        const zebIO::cURI location(path->toURIString());
        zebTypes::tPointer<cModelParser> parser(
            cModelParserFactory::createParser(location, mInputStreamProducer.get()));
        if (!parser)
            continue;
        parser->run();
        // Whether a file counts as parsed is decided by the root alone: no graph, or a graph
        // without a root, and the loop goes on to the next location.
        cSceneGraph* parsed = parser->getSceneGraph();
        cSceneNode* part = parsed != nullptr ? parsed->getRoot() : nullptr;
        if (part == nullptr)
            continue;
        // A root whose element is not a descriptor is still attached, just without a change of
        // type.
        if (auto* partDescriptor = dynamic_cast<cDescriptorGraphicsObject*>(part->getElement()))
            partDescriptor->setType(cDescriptorGraphicsObjectType::SUB_MODEL.get());
        // The node leaves the parser's graph for the model's.
        zebTypes::tPointer<cSceneNode> kept(part);
        // The local pointer keeps a reference while the node has no parent; without it, clearing
        // the parser's root could destroy the node before the children list takes it.
        parsed->setRoot(nullptr);
        root->getChildren()->add(kept.get());
    }
    return graph;
}

bool cObjectModel::setInputStreamProducer(zebIO::cInputStreamProducer* producer)
{
    // Holds the previous producer until the event has been fired, since the assignment drops the
    // model's own reference to it.
    zebTypes::tPointer<zebIO::cInputStreamProducer> old(mInputStreamProducer.get());
    mInputStreamProducer = producer;
    firePropertyChange(INPUT_STREAM_PRODUCER_PROPERTY, old.get(), producer);
    return true;
}

bool cObjectModel::setModelLocations(zebCore::cList<zebIO::cUNCPath*>* locations)
{
    zebTypes::tPointer<zebCore::cList<zebIO::cUNCPath*>> old(mModelLocations.get());
    // The caller's list itself is kept, not a copy, so later changes to that list are seen by the
    // next createSceneGraph without an event from here.
    mModelLocations = locations;
    firePropertyChange(MODEL_LOCATIONS_PROPERTY, old.get(), locations);
    return true;
}

zebCore::cObject* cObjectModel::getPropertyValue(const zebCore::cProperty* property)
{
    // Keys are compared by address, not by name; one that matches neither property goes on to
    // cModel.
    if (property != nullptr && property == INPUT_STREAM_PRODUCER_PROPERTY)
        return mInputStreamProducer.get();
    if (property != nullptr && property == MODEL_LOCATIONS_PROPERTY)
        return mModelLocations.get();
    return cModel::getPropertyValue(property);
}

bool cObjectModel::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == INPUT_STREAM_PRODUCER_PROPERTY)
        return setInputStreamProducer(dynamic_cast<zebIO::cInputStreamProducer*>(value));
    if (property != nullptr && property == MODEL_LOCATIONS_PROPERTY)
        return setModelLocations(dynamic_cast<zebCore::cList<zebIO::cUNCPath*>*>(value));
    return cModel::setPropertyValue(property, value);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cObjectModel, ZEB_FACTORY(zebGraphics::cObjectModel), zebGraphics::cModel)
ZEB_DEFINE_PROPERTY(zebGraphics::cObjectModel, INPUT_STREAM_PRODUCER_PROPERTY, "input stream producer",
                    zebIO::cInputStreamProducer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cObjectModel, MODEL_LOCATIONS_PROPERTY, "model locations",
                    zebCore::cList<zebIO::cUNCPath*>, &typeid(zebCore::cArrayList<zebIO::cUNCPath*>), nullptr)

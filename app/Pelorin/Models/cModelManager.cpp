/*
 * Loads a list of models and mirrors a list of placed states into a scene graph. The manager
 * listens to its own state list, so callers place or remove a model by changing that list, and the
 * handlers add or take out the matching subtree. The node stored in each state links the two
 * sides: removal and the selection box both find the subtree through it. Changes to the graph or
 * the selection end with a repaint of the dissection view, if there is one.
 */
#include "Pelorin/Models/cModelManager.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "IO/Serialization/cNamedObject.h"
#include "Math/Matrices/cComponentTransform.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

cModelManager::cModelManager(const zebIO::cURI& location)
{
    readModels(location);
    setUp();
}

// A null location leaves mModels null, yet the state list and scene graph are still set up and
// usable.
cModelManager::cModelManager(const zebIO::cURI* location)
{
    if (location != nullptr)
        readModels(*location);
    setUp();
}

cModelManager::cModelManager(tModels* models)
    : mModels(models)
{
    setUp();
}

// Shared by the constructors. The state list is new and empty when it is attached, so no placement
// can arrive before the scene graph and its root exist below.
void cModelManager::setUp()
{
    setListensToAdded(true);
    setListensToRemoving(true);
    mModelStates = new tStates();
    setList(mModelStates);
    mSceneGraph = new zebGraphics::cSceneGraph();
    mSceneGraph->setRoot(new zebGraphics::cSceneNode(new zebGraphics::cTransformGraphicsObject()));
}

cModelManager::~cModelManager()
{
    mSelectedModelState = nullptr;
    // Detaches from the state list, which others may still hold through getModelStates, so that it
    // does not call a destroyed manager.
    setList(nullptr);
}

void cModelManager::readModels(const zebIO::cURI& location)
{
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(location));
    if (!reader->deserialize(zebCore::cString()))
        return;
    const zebCore::cList<zebIO::cNamedObject*>* results = reader->getResults();
    if (results == nullptr || results->size() == 0 || results->get(0) == nullptr)
        return;
    // Only the first result counts. If it holds an object of another type, the cast gives null and
    // the manager has no models, just as after a failed read.
    mModels = dynamic_cast<tModels*>(results->get(0)->getObject());
}

zebGraphics::cModel* cModelManager::getModel(const zebCore::cString& identifier) const
{
    if (!mModels)
        return nullptr;
    for (int i = 0; i < mModels->size(); ++i) {
        zebGraphics::cModel* model = mModels->get(i);
        const zebCore::cString* own = model != nullptr ? model->getIdentifier() : nullptr;
        if ((own != nullptr ? *own : zebCore::cString()).equals(identifier))
            return model;
    }
    return nullptr;
}

void cModelManager::modelStatesAdded(zebCore::cListEvent<cModelState*>* event)
{
    if (event == nullptr)
        return;
    zebGraphics::cSceneNode* root = mSceneGraph->getRoot();
    // Both ends are included: from 2 to 4 handles three states.
    for (int index = event->getFromIndex(); index <= event->getToIndex(); ++index) {
        cModelState* state = mModelStates->get(index);
        const zebCore::cString* identifier = state != nullptr ? state->getModelIdentifier() : nullptr;
        zebGraphics::cModel* model = identifier != nullptr ? getModel(*identifier) : nullptr;
        // Without its model a placement has nothing to show.
        if (model == nullptr)
            continue;
        auto* descriptor = new zebGraphics::cDescriptorGraphicsObject(zebGraphics::cDescriptorGraphicsObjectType::MODEL.get());
        descriptor->setName(new zebCore::cString(zebCore::cString("Pelorin Model - ") + *model->getIdentifier()));
        auto* transform = new zebMath::cComponentTransform<float>();
        descriptor->setComponentTransform(transform);
        // The transform adopts the state's own objects, so changing their values moves the model.
        transform->setPosition(state->getPosition());
        transform->setOrientation(state->getOrientation());
        zebGraphics::cSceneNode* top = root->addChild(descriptor);
        zebGraphics::cSceneNode* parent = top;
        // With a colour, a material node goes between the placement's node and the model's root,
        // so the chain is descriptor, material, model; without one the model's root hangs directly
        // under the descriptor.
        if (zebMath::cColor4<float>* color = state->getColor()) {
            auto* material = new zebGraphics::cMaterial(false);
            material->setAmbientColor(color);
            material->setDiffuseColor(color);
            parent = top->addChild(material);
        }
        if (zebGraphics::cSceneGraph* graph = model->getModelSceneGraph())
            if (zebGraphics::cSceneNode* modelRoot = graph->getRoot())
                parent->getChildren()->add(modelRoot);
        // The top node is stored, not the material, because removal looks for it among the root's
        // children and the bounding box needs its transform element.
        state->setSceneNode(top);
    }
    repaintDissectionView();
}

void cModelManager::modelStatesRemoving(zebCore::cListEvent<cModelState*>* event)
{
    if (event == nullptr)
        return;
    zebCore::cList<zebGraphics::cSceneNode*>* children = mSceneGraph->getRoot()->getChildren();
    for (int index = event->getToIndex(); index >= event->getFromIndex(); --index) {
        // This relies on the states still being in the list when the event arrives.
        const cModelState* state = mModelStates->get(index);
        const zebGraphics::cSceneNode* node = state != nullptr ? state->getSceneNode() : nullptr;
        if (node == nullptr)
            continue;
        // The node is searched for because list and child positions can differ: if state 0 has no
        // model and state 1 has one, the node of state 1 is child 0.
        const int at = children->indexOf(const_cast<zebGraphics::cSceneNode*>(node));
        if (at >= 0)
            children->removeAt(at);
    }
    repaintDissectionView();
}

void cModelManager::showBoundingBox(cModelState* state, const bool& show)
{
    zebGraphics::cSceneNode* node = state != nullptr ? state->getSceneNode() : nullptr;
    // A null state, or one placed without a subtree, has no element and is passed over.
    auto* element = node != nullptr ? dynamic_cast<zebGraphics::cTransformGraphicsObject*>(node->getElement()) : nullptr;
    if (element != nullptr)
        element->getDrawLocalBoundingBox()->set(show);
}

bool cModelManager::setSelectedModelState(cModelState* state)
{
    // The old box must be hidden before the member changes, as the old state is reached through
    // it. Selecting the same state again switches its box off and on, and null just clears the
    // selection.
    showBoundingBox(mSelectedModelState, false);
    if (state != mSelectedModelState.get())
        mSelectedModelState = state;
    showBoundingBox(mSelectedModelState, true);
    repaintDissectionView();
    return true;
}

void cModelManager::repaintDissectionView()
{
    // Looked up at each call, so a UI manager published later is found and its absence only means
    // no repaint.
    const auto* ui =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER);
    cDissectionArea* area = ui != nullptr ? ui->getDissectionArea() : nullptr;
    zebUI::cComponent* view = area != nullptr ? area->getViewComponent() : nullptr;
    if (view != nullptr)
        view->repaint();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cModelManager, ZEB_NO_FACTORY, zebCore::cObject, zebCore::cListListener<Pelorin::cModelState*>)

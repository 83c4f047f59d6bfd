#include "Graphics/Rendering/cGLRenderer.h"

#include <GL/glew.h>

#include <vector>

#include "Core/Collections/cCollectionEventType.h"

namespace zebGraphics {

cGLRenderer::cGLRenderer() = default;

cGLRenderer::~cGLRenderer()
{
    follow(getSceneGraph(), false);
    mGLSceneGraph = nullptr;
}

void cGLRenderer::follow(cSceneGraph* sceneGraph, bool on)
{
    if (sceneGraph == nullptr)
        return;
    if (on) {
        sceneGraph->addTreeEventListener(this);
        sceneGraph->addPropertyChangeListener(this);
    } else {
        sceneGraph->removeTreeEventListener(this);
        sceneGraph->removePropertyChangeListener(this);
    }
}

bool cGLRenderer::setSceneGraph(cSceneGraph* sceneGraph)
{
    cSceneGraph* old = getSceneGraph();
    if (sceneGraph == old)
        return true;
    follow(old, false);
    mGLSceneGraph = nullptr;
    cRenderer::setSceneGraph(sceneGraph);
    follow(sceneGraph, true);
    return true;
}

cGLGraphicsObject* cGLRenderer::getGLObject(cGraphicsObject* object)
{
    if (object == nullptr)
        return nullptr;
    cGLGraphicsObject* drawer = object->createGLObject();
    if (drawer == nullptr) {
        const zebCore::cClass* c = object->getClass();
        fireError(zebCore::cString("Could not create GL Object for ") +
                  zebCore::cString(c != nullptr ? c->getShortName() : zebCore::cStringBase()));
        return nullptr;
    }
    drawer->setGraphicsObject(object);
    return drawer;
}

void cGLRenderer::buildGLSceneGraph()
{
    mGLSceneGraph = nullptr;
    cSceneGraph* sceneGraph = getSceneGraph();
    if (sceneGraph == nullptr)
        return;
    mGLSceneGraph = new cGLSceneGraph();
    cSceneNode* root = sceneGraph->getRoot();
    if (root == nullptr)
        return;
    cGLGraphicsObject* drawer = getGLObject(root->getElement());
    if (drawer == nullptr)
        return;
    auto* glRoot = new cGLSceneNode(drawer, root);
    mGLSceneGraph->setRoot(glRoot);
    buildGLChildren(glRoot, root);
}

void cGLRenderer::buildGLChildren(cGLSceneNode* glNode, cSceneNode* sceneNode)
{
    const zebCore::cList<cSceneNode*>* children = sceneNode != nullptr ? sceneNode->peekChildren() : nullptr;
    if (glNode == nullptr || children == nullptr)
        return;
    for (int i = 0; i < children->size(); ++i) {
        cSceneNode* child = children->get(i);
        if (child == nullptr)
            continue;
        // Appended: the mirrors of the earlier children are already in place.
        if (cGLSceneNode* glChild = glNode->addChild(getGLObject(child->getElement()), child))
            buildGLChildren(glChild, child);
    }
}

cGLSceneNode* cGLRenderer::findGLSceneNode(const cSceneNode* sceneNode) const
{
    cGLSceneNode* glNode = mGLSceneGraph ? mGLSceneGraph->getRoot() : nullptr;
    if (glNode == nullptr || sceneNode == nullptr)
        return nullptr;
    std::vector<const cSceneNode*> chain;
    for (const cSceneNode* node = sceneNode; node != nullptr; node = node->getParent())
        chain.push_back(node);
    if (chain.back() != glNode->getSceneNode())
        return nullptr;
    for (auto it = chain.rbegin() + 1; it != chain.rend() && glNode != nullptr; ++it)
        glNode = glNode->findChildForSceneNode(*it);
    return glNode;
}

void cGLRenderer::addGLSceneNode(cSceneNode* sceneNode)
{
    cSceneNode* sceneParent = sceneNode != nullptr ? sceneNode->getParent() : nullptr;
    cGLSceneNode* glParent = findGLSceneNode(sceneParent);
    if (glParent == nullptr || glParent->findChildForSceneNode(sceneNode) != nullptr)
        return;
    const zebCore::cList<cSceneNode*>* siblings = sceneParent->peekChildren();
    const int sceneIndex = siblings != nullptr ? siblings->indexOf(sceneNode) : -1;
    if (sceneIndex < 0)
        return;
    cGLGraphicsObject* drawer = getGLObject(sceneNode->getElement());
    if (drawer == nullptr)
        return;
    // After the mirrors of the siblings before it: the GL children are in scene order, and
    // siblings without a drawer have none.
    const zebCore::cList<cGLSceneNode*>* glChildren = glParent->peekChildren();
    int glIndex = 0;
    for (int i = 0; i < sceneIndex && glChildren != nullptr && glIndex < glChildren->size(); ++i)
        if (glChildren->get(glIndex)->getSceneNode() == siblings->get(i))
            ++glIndex;
    if (cGLSceneNode* glNode = glParent->insertChild(glIndex, drawer, sceneNode))
        buildGLChildren(glNode, sceneNode);
}

void cGLRenderer::removeGLSceneNode(cSceneNode* sceneNode)
{
    cGLSceneNode* glParent = findGLSceneNode(sceneNode != nullptr ? sceneNode->getParent() : nullptr);
    cGLSceneNode* glNode = glParent != nullptr ? glParent->findChildForSceneNode(sceneNode) : nullptr;
    if (glNode != nullptr)
        glParent->removeChildAt(glParent->peekChildren()->indexOf(glNode));
}

void cGLRenderer::treeChanging(zebCore::cTreeEvent<cSceneNode*>* event)
{
    const zebCore::cCollectionEventType* type = event != nullptr ? event->getType() : nullptr;
    if (type != zebCore::cCollectionEventType::REMOVE && type != zebCore::cCollectionEventType::CHANGE)
        return;
    const zebCore::cList<cSceneNode*>* children = event->getNode() ? event->getNode()->peekChildren() : nullptr;
    if (children == nullptr)
        return;
    for (int i = event->getToIndex(); i >= event->getFromIndex(); --i)
        removeGLSceneNode(children->get(i));
}

void cGLRenderer::treeChanged(zebCore::cTreeEvent<cSceneNode*>* event)
{
    const zebCore::cCollectionEventType* type = event != nullptr ? event->getType() : nullptr;
    if (type != zebCore::cCollectionEventType::ADD && type != zebCore::cCollectionEventType::CHANGE)
        return;
    const zebCore::cList<cSceneNode*>* children = event->getNode() ? event->getNode()->peekChildren() : nullptr;
    if (children == nullptr)
        return;
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        addGLSceneNode(children->get(i));
}

void cGLRenderer::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event != nullptr && event->getProperty() == cSceneGraph::ROOT_PROPERTY &&
        event->getSource() == static_cast<zebCore::cEventProducer*>(getSceneGraph()))
        mGLSceneGraph = nullptr;
}

bool cGLRenderer::renderNode(cGLSceneNode* node, const cGLRenderInformation& information)
{
    if (node == nullptr)
        return true;
    const cSceneNode* sceneNode = node->getSceneNode();
    const cGraphicsObject* object = sceneNode != nullptr ? sceneNode->getElement() : nullptr;
    if (object != nullptr && !object->isEnabled())
        return true;
    cGLGraphicsObject* drawer = node->getElement();
    if (drawer == nullptr)
        return true;
    drawer->drawBoundingBox(getDrawBoundingBoxes()->get());
    cGLRenderInformation received(information);
    received.setCurrentSceneNode(node);
    const cGLRenderInformation forChildren = drawer->beginRender(received);
    bool drawn = true;
    if (const zebCore::cList<cGLSceneNode*>* children = node->peekChildren())
        for (int i = 0; i < children->size(); ++i)
            drawn = renderNode(children->get(i), forChildren) && drawn;
    drawer->endRender(forChildren);
    return drawn && forChildren.isRenderEnabled();
}

void cGLRenderer::renderOpaqueThenTransparent()
{
    cGLSceneNode* root = mGLSceneGraph ? mGLSceneGraph->getRoot() : nullptr;
    if (root == nullptr)
        return;
    glDepthMask(GL_TRUE);
    if (renderNode(root, cGLRenderInformation(this, cGLRenderPass::INITIAL_PASS.get())))
        return;
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    renderNode(root, cGLRenderInformation(this, cGLRenderPass::TRANSPARENT_PASS.get()));
}

void cGLRenderer::render()
{
    if (!mGLSceneGraph && getSceneGraph() != nullptr)
        buildGLSceneGraph();
    if (!mGLSceneGraph)
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    renderOpaqueThenTransparent();
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLRenderer, ZEB_FACTORY(zebGraphics::cGLRenderer), zebGraphics::cRenderer,
                 zebGraphics::cGLErrorProducer)

/*
 * Serves a model from an already parsed node tree: the constructor copies the nodes and resets the
 * root element, and parse only wraps that copy in a scene graph.
 */
#include "Graphics/Models/cCachedModelParser.h"

#include "Graphics/Objects/cTransformGraphicsObject.h"

namespace zebGraphics {

cCachedModelParser::cCachedModelParser(cSceneNode* cachedRoot)
{
    if (cachedRoot == nullptr)
        return;
    // The nodes are new but the elements stay shared, so the two resets below also reach the
    // cached root element.
    mCopiedRoot = cachedRoot->clone(false, true);
    cGraphicsObject* element = mCopiedRoot->getElement();
    if (auto* transform = dynamic_cast<cTransformGraphicsObject*>(element))
        transform->getComponentTransform()->setMatrix(zebMath::Matrix4<float>());
    if (element != nullptr)
        element->getEnabled()->set(true);
}

cCachedModelParser::~cCachedModelParser() = default;

const zebCore::cExitStatus* cCachedModelParser::parse()
{
    // Empty when the constructor was given null.
    if (!mCopiedRoot)
        return zebCore::cExitStatus::ZEB_EXIT_ERROR.get();
    zebTypes::tPointer<cSceneGraph> graph(new cSceneGraph());
    setSceneGraph(graph.get());
    graph->setRoot(mCopiedRoot.get());
    return zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get();
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cCachedModelParser, ZEB_NO_FACTORY, zebGraphics::cModelParser)

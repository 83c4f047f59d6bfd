/*
 * Builds the whole scene subtree for one plane in the constructor and afterwards patches it in
 * place from property events. Fill and outline hang under the lighting control, while the textured
 * image has its own branch directly under the root, outside that control. The one root transform
 * therefore moves all of them together. The destructor takes back the two listener registrations
 * that the constructor makes last.
 */
#include "Pelorin/Dissection/cPlaneNode.h"

#include "Core/Events/cEvent.h"
#include "Graphics/Objects/cLightingRendererControl.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"

namespace Pelorin {

cPlaneNode::cPlaneNode(cPlane* plane)
    : mPlane(plane)
{
    mRootNode = new zebGraphics::cSceneNode(new zebGraphics::cTransformGraphicsObject());
    zebGraphics::cSceneNode* lighting = mRootNode->addChild(new zebGraphics::cLightingRendererControl(false));

    mFillMaterial = new zebGraphics::cMaterial(false);
    mFillMaterial->setDiffuseColor(plane->getColor());
    // Transparency is the complement of the colour's alpha: alpha 0.25 gives 0.75. The number is
    // copied, unlike the shared colour object, so propertyChange has to compute it again when the
    // colour changes.
    mFillMaterial->getTransparency()->set(1.0f - plane->getColor()->w);
    zebGraphics::cSceneNode* fill = lighting->addChild(mFillMaterial);
    zebTypes::tPointer<zebGraphics::cBoundedPlaneDisplay> filled(newDisplay());
    filled->setFill(plane->getFilled());
    filled->getStrokeWidth()->set(0);
    fill->addChild(filled);

    auto* outlineMaterial = new zebGraphics::cMaterial(false);
    outlineMaterial->setDiffuseColor(plane->getColor());
    zebGraphics::cSceneNode* outline = lighting->addChild(outlineMaterial);
    mOutlineDisplay = newDisplay();
    mOutlineDisplay->getFill()->set(false);
    mOutlineDisplay->getStrokeWidth()->set(2);
    mOutlineDisplay->setOutline(plane->getOutline());
    mOutlineDisplay->setBoundingBoxIntersectionEnabled(plane->getPlaneBoundingBoxIntersectionEnabled());
    if (plane->getBoundingBox() != nullptr)
        mOutlineDisplay->setBoundingBox(plane->getBoundingBox());
    outline->addChild(mOutlineDisplay);
    outline->addChild(plane->getHighlighter());

    auto* anatomy = new zebGraphics::cTransformGraphicsObject();
    // The same flag object enables this branch and, below, the texture, so both follow a single
    // switch.
    anatomy->setEnabled(plane->getAnatomy());
    mAnatomyNode = new zebGraphics::cSceneNode(anatomy);
    mRootNode->getChildren()->add(mAnatomyNode);
    mAnatomyTransformNode = new zebGraphics::cSceneNode(new zebGraphics::cTransformGraphicsObject());
    mAnatomyNode->getChildren()->add(mAnatomyTransformNode);
    mTextureDisplay = newDisplay();
    mTextureDisplay->getFill()->set(false);
    mTextureDisplay->getOutline()->set(false);
    mTextureDisplay->setTextureEnabled(plane->getAnatomy());
    // Must come after mTextureDisplay is assigned, because updateTexture writes to that display.
    updateTexture();
    mAnatomyTransformNode->addChild(mTextureDisplay);

    // Listening starts once the members that propertyChange writes to exist.
    plane->addPropertyChangeListener(this);
    plane->getColor()->addPropertyChangeListener(this);
}

cPlaneNode::~cPlaneNode()
{
    mPlane->removePropertyChangeListener(this);
    mPlane->getColor()->removePropertyChangeListener(this);
}

void cPlaneNode::setPlacement(const zebMath::Matrix4<float>& placement)
{
    // The cast relies on the constructor having given the root a cTransformGraphicsObject.
    auto* root = static_cast<zebGraphics::cTransformGraphicsObject*>(mRootNode->getElement());
    if (root->getComponentTransform()->getMatrix() != placement)
        root->getComponentTransform()->setMatrix(placement);
}

zebGraphics::cBoundedPlaneDisplay* cPlaneNode::newDisplay() const
{
    return new zebGraphics::cBoundedPlaneDisplay(mPlane->getBoundedPlane(), false, nullptr, false, nullptr);
}

// Wraps the plane's current image in a new texture, since a replaced image is a different object
// from the one the old texture was built on.
void cPlaneNode::updateTexture()
{
    auto* texture = new zebGraphics::cTypedTexture<unsigned char>(mPlane->getPlaneImage());
    texture->getMultitextureParams()->setTextureUnit(zebGraphics::cTextureUnit::TEXTURE_UNIT_1.get());
    mTextureDisplay->setTexture(texture);
}

void cPlaneNode::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Sources are compared as cEventProducer pointers because an object with several bases can
    // have a different address for each of them.
    const zebCore::cEventProducer* source = event->getSource();
    if (source == static_cast<zebCore::cEventProducer*>(mPlane->getColor())) {
        mFillMaterial->getTransparency()->set(1.0f - mPlane->getColor()->w);
        return;
    }
    if (source != static_cast<zebCore::cEventProducer*>(mPlane.get()))
        return;
    if (event->getProperty() == cPlane::PLANE_IMAGE_PROPERTY)
        updateTexture();
    else if (event->getProperty() == cPlane::PLANE_BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY)
        mOutlineDisplay->setBoundingBoxIntersectionEnabled(mPlane->getPlaneBoundingBoxIntersectionEnabled());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlaneNode, ZEB_NO_FACTORY, zebCore::cEventProducer, zebCore::cPropertyChangeListener)

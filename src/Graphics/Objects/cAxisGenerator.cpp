/*
 * Builds three coloured axis lines in one loop, where the axis index selects both the colour
 * channel and the coordinate that is set.
 */
#include "Graphics/Objects/cAxisGenerator.h"

#include "Graphics/Objects/cLightingRendererControl.h"
#include "Graphics/Objects/cLine.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/SceneGraph/cSceneNode.h"

namespace zebGeometry {

zebGraphics::cSceneNode* cAxisGenerator::generate(const float& length, const bool& positiveOnly)
{
    auto* root = new zebGraphics::cSceneNode(new zebGraphics::cLightingRendererControl(false));
    for (int axis = 0; axis < 3; ++axis) {
        auto* material = new zebGraphics::cMaterial(false);
        float color[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        // For axis 1 the colour becomes 0, 1, 0, 1, and with length 10 the line's y runs from -10
        // to 10, or from 0 when positiveOnly.
        color[axis] = 1.0f;
        material->getAmbientColor()->setValues(color, 4);
        material->getDiffuseColor()->setValues(color, 4);
        auto* line = new cLine();
        line->getStartPoint()->setValue(axis, positiveOnly ? 0.0f : -length);
        line->getEndPoint()->setValue(axis, length);
        // The line is added to the node that addChild returns for the material, so each colour
        // applies to its own line.
        root->addChild(material)->addChild(line);
    }
    return root;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cAxisGenerator, ZEB_NO_FACTORY, zebCore::cObject)

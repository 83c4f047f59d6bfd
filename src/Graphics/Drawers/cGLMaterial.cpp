/*
 * Applies a material on the way down the tree and undoes it on the way up. beginRender first
 * settles whether the subtree is drawn in this pass, then pushes one attribute group and sets
 * either the current colour or the lit material; endRender pops that group.
 */
#include "Graphics/Drawers/cGLMaterial.h"

#include <GL/glew.h>

#include "Graphics/Objects/cMaterial.h"

namespace zebGraphics {

namespace {

// The colour's components with alpha 1 - transparency.
void colorOf(const zebMath::cColor4<float>* color, float transparency, float* out)
{
    out[0] = color->x;
    out[1] = color->y;
    out[2] = color->z;
    // A transparency of 0.25 gives alpha 0.75.
    out[3] = 1.0f - transparency;
}

} // namespace

cGLMaterial::cGLMaterial() = default;

cGLMaterial::~cGLMaterial() = default;

cGLRenderInformation cGLMaterial::beginRender(const cGLRenderInformation& information)
{
    cGLRenderInformation result(information);
    const auto* material = dynamic_cast<const cMaterial*>(getGraphicsObject());
    if (material == nullptr)
        return result;
    const float t = material->getTransparency()->get();
    const bool transparent = information.isTransparent();
    const cGLRenderPass* pass = information.getRenderPass();
    // The flag is only ever cleared here, so a subtree switched off higher up stays off. With t =
    // 0.25 the initial pass is disabled and the transparent pass kept; a pass that is neither of
    // the two leaves the flag alone.
    if (pass == cGLRenderPass::INITIAL_PASS.get() && (t > 0.0f || transparent))
        result.setRenderEnabled(false);
    else if (pass == cGLRenderPass::TRANSPARENT_PASS.get() && t <= 0.0f && !transparent)
        result.setRenderEnabled(false);

    float color[4];
    // Without lighting GL ignores material properties, so the diffuse colour is set as the current
    // colour instead.
    if (material->getIsColorMaterial()->get() || glIsEnabled(GL_LIGHTING) != GL_TRUE) {
        glPushAttrib(GL_CURRENT_BIT);
        colorOf(material->getDiffuseColor(), t, color);
        glColor4fv(color);
    } else {
        // Each branch pushes exactly once, even when drawing is disabled, because endRender pops
        // without knowing which branch ran.
        glPushAttrib(GL_LIGHTING_BIT);
        const GLenum face = cFaceType::getGLValue(material->getFaceType());
        colorOf(material->getAmbientColor(), t, color);
        glMaterialfv(face, GL_AMBIENT, color);
        colorOf(material->getDiffuseColor(), t, color);
        glMaterialfv(face, GL_DIFFUSE, color);
        colorOf(material->getSpecularColor(), t, color);
        glMaterialfv(face, GL_SPECULAR, color);
        colorOf(material->getEmissiveColor(), t, color);
        glMaterialfv(face, GL_EMISSION, color);
        // GL's specular exponent runs from 0 to 128, so a shininess of 0.5 becomes 64.
        glMaterialf(face, GL_SHININESS, material->getShininess()->get() * 128.0f);
    }
    if (pass == cGLRenderPass::TRANSPARENT_PASS.get() && t > 0.0f)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return result;
}

cGLRenderInformation cGLMaterial::endRender(const cGLRenderInformation& information)
{
    if (dynamic_cast<const cMaterial*>(getGraphicsObject()) != nullptr)
        glPopAttrib();
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLMaterial, ZEB_FACTORY(zebGraphics::cGLMaterial), zebGraphics::cGLGraphicsObject)

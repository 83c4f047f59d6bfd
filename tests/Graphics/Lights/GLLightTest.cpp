#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>

#include "Graphics/Lights/cGLPointLight.h"
#include "Graphics/Lights/cLight.h"
#include "Graphics/Lights/cLightColor.h"
#include "Graphics/Objects/cLightingRendererControl.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/support/RenderTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

using tFloat4 = std::array<float, 4>;

tFloat4 lightValue(GLenum light, GLenum which)
{
    tFloat4 value{};
    glGetLightfv(light, which, value.data());
    return value;
}

float lightFactor(GLenum light, GLenum which)
{
    float value = 0;
    glGetLightfv(light, which, &value);
    return value;
}

class GLLightTest : public cRenderTest
{
};

} // namespace

TEST_F(GLLightTest, APointLightLoadsItsNumberColoursPlaceAndAttenuation)
{
    tPointer<cPointLight> light(new cPointLight());
    const float place[3] = {1, 2, 3};
    light->getComponentTransform()->getPosition()->setValues(place, 3);
    light->getLightColor()->getDiffuseColor()->setValues(tFloat4{1, 0.5f, 0.25f, 1}.data(), 4);
    light->getLightColor()->setDiffuseIntensity(new zebCore::cNumber<float>(0.5f));
    light->getLightColor()->setSpecularColor(new zebMath::cColor4<float>(0, 0, 1, 1));
    light->getLinearAttenuation()->set(0.25f);
    light->getQuadraticAttenuation()->set(0.125f);
    tPointer<cGLPointLight> drawer(new cGLPointLight());
    drawer->setGraphicsObject(light);
    drawer->setLightNumber(2);
    const tFloat4 ambientBefore = lightValue(GL_LIGHT2, GL_AMBIENT);

    drawer->beginRender(cGLRenderInformation(nullptr, cGLRenderPass::RENDER_ALL.get()));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT2));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    // The intensity scales red, green and blue, not alpha.
    EXPECT_EQ(lightValue(GL_LIGHT2, GL_DIFFUSE), (tFloat4{0.5f, 0.25f, 0.125f, 1}));
    EXPECT_EQ(lightValue(GL_LIGHT2, GL_SPECULAR), (tFloat4{0, 0, 1, 1}));
    EXPECT_EQ(lightValue(GL_LIGHT2, GL_AMBIENT), ambientBefore); // not set, not loaded
    EXPECT_EQ(lightValue(GL_LIGHT2, GL_POSITION), (tFloat4{1, 2, 3, 1}));
    EXPECT_EQ(lightFactor(GL_LIGHT2, GL_CONSTANT_ATTENUATION), 1.0f);
    EXPECT_EQ(lightFactor(GL_LIGHT2, GL_LINEAR_ATTENUATION), 0.25f);
    EXPECT_EQ(lightFactor(GL_LIGHT2, GL_QUADRATIC_ATTENUATION), 0.125f);

    // A disabled light switches its GL light off and loads nothing.
    light->getLinearAttenuation()->set(0.5f);
    light->setEnabled(new zebCore::cBoolean(false));
    drawer->beginRender(cGLRenderInformation(nullptr, cGLRenderPass::RENDER_ALL.get()));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
    EXPECT_EQ(lightFactor(GL_LIGHT2, GL_LINEAR_ATTENUATION), 0.25f);

    // A number past the last GL light is held at the limit and lights nothing.
    light->setEnabled(new zebCore::cBoolean(true));
    const int limit = cGLLight::getMaxLights();
    ASSERT_GT(limit, 2);
    drawer->setLightNumber(limit + 5);
    EXPECT_EQ(drawer->getLightNumber(), limit);
    drawer->beginRender(cGLRenderInformation(nullptr, cGLRenderPass::RENDER_ALL.get()));
    for (int i = 0; i < limit; ++i)
        EXPECT_EQ(glIsEnabled(static_cast<GLenum>(GL_LIGHT0 + i)), GL_FALSE) << i;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GLLightTest, ALitSphereIsBrightestFacingTheLightAndALightingControlFlattensItsSubtree)
{
    renderer->setClearColor(new zebMath::cColor4<float>(0, 0, 0, 1));
    auto* light = new cPointLight();
    const float place[3] = {0, 0, 5};
    light->getComponentTransform()->getPosition()->setValues(place, 3);
    renderer->getLights()->add(light);
    // A lit red sphere on the left; on the right the same under lighting switched off.
    auto* left = new cMaterial(false);
    left->getDiffuseColor()->setValues(tFloat4{1, 0, 0, 1}.data(), 4);
    auto* placeLeft = new cTransformGraphicsObject();
    placeLeft->getComponentTransform()->getPosition()->setValues(std::array<float, 3>{-1, 0, 0}.data(), 3);
    root->addChild(placeLeft)->addChild(left)->addChild(new cSphere(0.9f));
    cSceneNode* unlit = root->addChild(new cLightingRendererControl(false));
    addShape(unlit, new cSphere(0.9f), GREEN_4, 1, 0, 0);
    renderFrame();

    const int leftCentre = 32 - 15; // x = -1 at z = 0
    const tPixel facing = pixel(leftCentre + 3, 32);  // nearly facing the light
    const tPixel rim = pixel(leftCentre - 12, 32);     // turned away, near the rim
    EXPECT_GT(facing[0], 200);
    EXPECT_LT(facing[1], 40);
    EXPECT_LT(rim[0], facing[0] - 40);
    EXPECT_GT(rim[0], 0);
    // Flat: the same green everywhere on its disc.
    EXPECT_EQ(pixel(32 + 15, 32), GREEN);
    EXPECT_EQ(pixel(32 + 15 + 10, 32), GREEN);

    // Without lights the red material is drawn flat in its diffuse colour.
    renderer->getLights()->removeAt(0);
    renderFrame();
    EXPECT_EQ(pixel(leftCentre - 12, 32), RED);
}

#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <vector>

#include "Geometry/cVectorList.h"
#include "Graphics/Drawers/cGLTextureManager.h"
#include "Graphics/Rendering/cGLExtension.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cMultitextureParams.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureApplicationMode.h"
#include "Graphics/Textures/cTextureEquation.h"
#include "Graphics/Textures/cTextureFilterMode.h"
#include "Graphics/Textures/cTextureOperand.h"
#include "Graphics/Textures/cTextureSource.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/Textures/cTextureWrapMode.h"
#include "Graphics/support/GLTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Math/Tuples/cColor.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

using tFloat4 = std::array<float, 4>;

GLint integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GLint environment(GLenum name)
{
    GLint value = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, name, &value);
    return value;
}

tFloat4 environmentColour()
{
    tFloat4 value{};
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, value.data());
    return value;
}

GLint parameter(GLenum name)
{
    GLint value = 0;
    glGetTexParameteriv(static_cast<GLenum>(cGLTypedTexture<unsigned char>::getTarget()), name, &value);
    return value;
}

bool near(const tFloat4& a, const tFloat4& b)
{
    for (std::size_t i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > 1e-3f)
            return false;
    return true;
}

class GLTextureDrawerTest : public cGLTest
{
protected:
    struct sBound
    {
        tPointer<cTypedTexture<unsigned char>> texture;
        tPointer<cGLTypedTexture<unsigned char>> drawer;
    };

    static sBound make()
    {
        auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
            zebMath::cDimension2<int>(4, 4), zebImaging::cColorSpace::RGB_COLOR_SPACE.get());
        tPointer<zebImaging::cImage<unsigned char>> image(
            new zebImaging::cImage<unsigned char>(model, model->createDataBuffer()));
        sBound bound;
        bound.texture = new cTypedTexture<unsigned char>(image);
        bound.drawer = dynamic_cast<cGLTypedTexture<unsigned char>*>(bound.texture->createGLObject());
        bound.drawer->setGraphicsObject(bound.texture);
        return bound;
    }

    // Known once GL is loaded.
    static GLenum target() { return static_cast<GLenum>(cGLTypedTexture<unsigned char>::getTarget()); }
};

} // namespace

// Without parameters: REPLACE, clamped (a rectangle texture), nearest filters, on unit 0 when
// there is no renderer; everything but the active unit is put back after.
TEST_F(GLTextureDrawerTest, ATextureWithoutParametersBindsWithTheDefaults)
{
    sBound bound = make();
    bound.texture->setMultitextureParams(nullptr);
    glActiveTextureARB(GL_TEXTURE3_ARB);
    cGLRenderInformation information(nullptr, cGLRenderPass::INITIAL_PASS.get());
    cGLRenderInformation inside = bound.drawer->beginRender(information);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE_ARB), GL_TEXTURE0_ARB);
    EXPECT_TRUE(glIsEnabled(target()));
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_RECTANGLE_ARB), bound.drawer->getGLID()->getID());
    EXPECT_NE(bound.drawer->getGLID()->getID(), 0);
    EXPECT_EQ(environment(GL_TEXTURE_ENV_MODE), GL_REPLACE);
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    // The texture manager knows the bound texture until its end.
    EXPECT_EQ(cGLTextureManager::getInstance()->getCurrentTextureSet()->getTexture(), bound.drawer.get());
    bound.drawer->endRender(inside);
    EXPECT_EQ(cGLTextureManager::getInstance()->getCurrentTextureSet()->getTexture(), nullptr);
    cGLTextureManager::getInstance()->clear();
    EXPECT_FALSE(glIsEnabled(target()));
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_RECTANGLE_ARB), 0);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE_ARB), GL_TEXTURE0_ARB);

    // A target that was enabled stays enabled.
    glEnable(target());
    inside = bound.drawer->beginRender(information);
    bound.drawer->endRender(inside);
    EXPECT_TRUE(glIsEnabled(target()));
    glDisable(target());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The parameters' environment, filters and unit, as GL holds them during the bind.
TEST_F(GLTextureDrawerTest, ParametersReachTheTextureEnvironmentAndTheTexture)
{
    sBound bound = make();
    cMultitextureParams* params = bound.texture->getMultitextureParams();
    cGLRenderInformation information(nullptr, cGLRenderPass::INITIAL_PASS.get());

    // Blend: the blend colour with 1 - transparency as alpha; linear filters.
    params->setTextureApplicationMode(cTextureApplicationMode::BLEND.get());
    params->setBlendColor(new zebMath::cColor4<float>(0.2f, 0.4f, 0.6f, 0.8f));
    params->setBlendTransparency(new zebCore::cNumber<float>(0.25f));
    params->setMinifyFilterMode(cTextureFilterMode::LINEAR.get());
    params->setMagnifyFilterMode(cTextureFilterMode::LINEAR.get());
    cGLRenderInformation inside = bound.drawer->beginRender(information);
    EXPECT_EQ(environment(GL_TEXTURE_ENV_MODE), GL_BLEND);
    EXPECT_TRUE(near(environmentColour(), tFloat4{0.2f, 0.4f, 0.6f, 0.75f}));
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    bound.drawer->endRender(inside);

    // Combine with an RGB equation and no constant source: no environment colour is set.
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, std::array<float, 4>{0, 0, 0, 0}.data());
    params->setRGBEquation(cTextureEquation::INTERPOLATE.get());
    params->setRGBSource0(cTextureSource::TEXTURE.get());
    params->setRGBOperand0(cTextureOperand::ONE_MINUS_SOURCE_COLOR.get());
    params->setRGBSource2(cTextureSource::PREVIOUS.get());
    params->setRGBOperand2(cTextureOperand::SOURCE_ALPHA.get());
    inside = bound.drawer->beginRender(information);
    EXPECT_EQ(environment(GL_TEXTURE_ENV_MODE), GL_COMBINE);
    EXPECT_EQ(environment(GL_COMBINE_RGB), GL_INTERPOLATE);
    EXPECT_EQ(environment(GL_SOURCE0_RGB), GL_TEXTURE);
    EXPECT_EQ(environment(GL_OPERAND0_RGB), GL_ONE_MINUS_SRC_COLOR);
    EXPECT_EQ(environment(GL_SOURCE2_RGB), GL_PREVIOUS);
    EXPECT_EQ(environment(GL_OPERAND2_RGB), GL_SRC_ALPHA);
    EXPECT_TRUE(near(environmentColour(), tFloat4{0, 0, 0, 0}));
    bound.drawer->endRender(inside);

    // A constant source brings the constant colour; the alpha equation its own setting.
    params->setConstantColor(new zebMath::cColor4<float>(0.1f, 0.2f, 0.3f, 0.4f));
    params->setAlphaSource2(cTextureSource::CONSTANT.get());
    params->setAlphaEquation(cTextureEquation::MODULATE.get());
    inside = bound.drawer->beginRender(information);
    EXPECT_TRUE(near(environmentColour(), tFloat4{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(environment(GL_COMBINE_ALPHA), GL_MODULATE);
    EXPECT_EQ(environment(GL_SOURCE2_ALPHA), GL_CONSTANT);
    bound.drawer->endRender(inside);

    // An explicit unit the hardware has is used as it is.
    const int units = cGLMultitexture::getMaxTextureUnits();
    ASSERT_GT(units, 2);
    params->setTextureUnit(cTextureUnit::getTextureUnit(units - 1));
    inside = bound.drawer->beginRender(information);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE_ARB), static_cast<GLint>(GL_TEXTURE0_ARB + units - 1));
    bound.drawer->endRender(inside);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE_ARB), static_cast<GLint>(GL_TEXTURE0_ARB + units - 1));
    glActiveTextureARB(GL_TEXTURE0_ARB);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Units come from the renderer once each: nested textures hold different units, each bind
// gives its unit back, an explicit unit the hardware lacks is not used, and the free list is
// not refilled while a unit is out.
TEST_F(GLTextureDrawerTest, TextureUnitsAreHandedOutOnce)
{
    tPointer<cGLRenderer> renderer(new cGLRenderer());
    renderer->initializeTextureUnits();
    const int units = cGLMultitexture::getMaxTextureUnits();
    ASSERT_EQ(renderer->getFreeTextureUnits()->size(), units);
    cGLRenderInformation information(renderer, cGLRenderPass::INITIAL_PASS.get());

    sBound outer = make();
    sBound inner = make();
    inner.texture->getMultitextureParams()->setTextureUnit(cTextureUnit::getTextureUnit(units));
    for (int cycle = 0; cycle < 2; ++cycle) {
        cGLRenderInformation outerInside = outer.drawer->beginRender(information);
        const GLint outerUnit = integer(GL_ACTIVE_TEXTURE_ARB);
        cGLRenderInformation innerInside = inner.drawer->beginRender(outerInside);
        EXPECT_NE(integer(GL_ACTIVE_TEXTURE_ARB), outerUnit);
        EXPECT_EQ(renderer->getFreeTextureUnits()->size(), units - 2);
        inner.drawer->endRender(innerInside);
        outer.drawer->endRender(outerInside);
        EXPECT_EQ(renderer->getFreeTextureUnits()->size(), units);
    }
    EXPECT_EQ(renderer->getFreeTextureUnits()->get(0), cTextureUnit::getTextureUnit(0));

    // All units out: a refill hands none of them out again, and a texture binds nothing.
    std::vector<const cTextureUnit*> out;
    while (const cTextureUnit* unit = renderer->acquireTextureUnit())
        out.push_back(unit);
    EXPECT_EQ(static_cast<int>(out.size()), units);
    renderer->initializeTextureUnits();
    EXPECT_EQ(renderer->getFreeTextureUnits()->size(), 0);
    glActiveTextureARB(GL_TEXTURE0_ARB);
    cGLRenderInformation none = outer.drawer->beginRender(information);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_RECTANGLE_ARB), 0);
    outer.drawer->endRender(none);
    for (const cTextureUnit* unit : out)
        renderer->releaseTextureUnit(unit);
    EXPECT_EQ(renderer->getFreeTextureUnits()->size(), units);
    glActiveTextureARB(GL_TEXTURE0_ARB);
}

// The manager's sets: committed when complete, removed with their texture, emptied by clear.
TEST(GLTextureManagerTest, SetsFollowTheTexturesTheyWereFormedUnder)
{
    cGLTextureManager* manager = cGLTextureManager::getInstance();
    manager->clear();
    tPointer<cGLTypedTexture<unsigned char>> a(new cGLTypedTexture<unsigned char>());
    tPointer<cGLTypedTexture<unsigned char>> b(new cGLTypedTexture<unsigned char>());
    tPointer<zebGeometry::cVectorList<float>> coordinates(new zebGeometry::cVectorList<float>(3, 2));
    tPointer<zebGeometry::cVectorList<int>> indices(new zebGeometry::cVectorList<int>(1, 3));

    // Without coordinates nothing is kept.
    manager->setCurrentTexture(a);
    manager->setCurrentTextureCoordinates(coordinates, nullptr);
    manager->commitCurrentTextureSet();
    auto* sets = manager->getTextureSets();
    const int before = sets != nullptr ? sets->size() : 0;
    EXPECT_EQ(before, 0);

    auto commit = [&](cGLTexture* texture) {
        manager->setCurrentTexture(texture);
        manager->setCurrentTextureCoordinates(coordinates, indices);
        manager->commitCurrentTextureSet();
    };
    commit(a);
    commit(b);
    commit(a);
    ASSERT_NE(manager->getTextureSets(), nullptr);
    EXPECT_EQ(manager->getTextureSets()->size(), 3);
    manager->removeTexture(a);
    ASSERT_EQ(manager->getTextureSets()->size(), 1);
    EXPECT_EQ(manager->getTextureSets()->get(0)->getTexture(), b.get());

    // Nested: the inner texture replaces the outer one in the set being formed.
    manager->setCurrentTexture(a);
    manager->setCurrentTexture(b);
    EXPECT_EQ(manager->getCurrentTextureSet()->getTexture(), b.get());
    manager->removeTexture(b);
    // Only the set being formed went; the committed set of b stays until clear.
    EXPECT_EQ(manager->getTextureSets()->size(), 1);
    manager->removeTexture(b);
    EXPECT_EQ(manager->getTextureSets(), nullptr);

    commit(a);
    manager->clear();
    ASSERT_NE(manager->getTextureSets(), nullptr);
    EXPECT_EQ(manager->getTextureSets()->size(), 0);
}

// A drawer that goes hands its GL name to its context: deleted at that context's next release
// pass, once.
TEST_F(GLTextureDrawerTest, AGoneDrawersNameIsDeletedAtItsContextsNextDraw)
{
    sBound bound = make();
    cGLRenderInformation information(nullptr, cGLRenderPass::INITIAL_PASS.get());
    bound.drawer->endRender(bound.drawer->beginRender(information));
    const GLuint name = static_cast<GLuint>(bound.drawer->getGLID()->getID());
    ASSERT_EQ(glIsTexture(name), GL_TRUE);
    tPointer<cGLTexture::cGLTextureReleaser> releaser(bound.drawer->getReleaser());
    EXPECT_EQ(releaser->getReleaser(), static_cast<zebUtilities::cReleaser*>(onscreen.get()));

    bound.drawer = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(glIsTexture(name), GL_TRUE);
    onscreen->endRendering();
    ASSERT_TRUE(onscreen->beginRendering());
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
    EXPECT_EQ(releaser->getID(), 0);
    EXPECT_EQ(releaser->getReleaser(), nullptr);

    // A second release deletes nothing: a texture made since (GL may reuse the name) stays.
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    releaser->releaseResources();
    EXPECT_EQ(glIsTexture(other), GL_TRUE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &other);
}

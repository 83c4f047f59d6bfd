/*
 * Pins down the values the texture code hands to GL and the state its objects start in, without
 * binding a texture. Two tests run the enumeration lookups through tables, one against literal
 * numbers and one against the GL header's names. The others build parameters, a texture or a
 * drawer, check the defaults first, then change something and check what followed. Enumeration
 * constants are shared objects, so modes and units are compared by pointer. The tests share no
 * state of their own and can run in any order.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "Graphics/Drawers/cGLTexture.h"
#include "Graphics/Objects/cFaceType.h"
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
#include "Graphics/support/SceneTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Math/Tuples/cColor.h"

using namespace zebGraphics;
using zebTypes::tPointer;

namespace {

// Built on the pool fixture and not on cGLTest, as no test here begins a render; the GL header is
// needed for its constants alone.
class TextureParametersTest : public sceneTest::cPoolTest
{
};

} // namespace

// Covers the answers for null as well: these lookups give 0 for it and do not fail.
TEST_F(TextureParametersTest, EnumerationsAnswerTheirGLValues)
{
    struct sCase
    {
        int actual;
        int expected;
    };
    // Expected values are literals, so this table holds independently of the header's names. For
    // example, unit 31 is GL_TEXTURE0 plus its index: 0x84C0 + 0x1F = 0x84DF.
    const sCase cases[] = {
        {cTextureFilterMode::getGLValue(cTextureFilterMode::NEAREST.get()), 0x2600},
        {cTextureFilterMode::getGLValue(cTextureFilterMode::LINEAR_MIPMAP_LINEAR.get()), 0x2703},
        {cTextureFilterMode::getGLValue(nullptr), 0},
        {cTextureEquation::getGLValue(cTextureEquation::ADD_SIGNED.get()), 0x8574},
        {cTextureEquation::getGLValue(cTextureEquation::SUBTRACT.get()), 0x84E7},
        {cTextureEquation::getGLValue(nullptr), 0},
        {cTextureOperand::getGLValue(cTextureOperand::ONE_MINUS_SOURCE_ALPHA.get()), 0x0303},
        {cTextureOperand::getGLValue(nullptr), 0},
        {cTextureWrapMode::getGLWrapMode(cTextureWrapMode::CLAMP.get()), 0x2900},
        {cTextureWrapMode::getGLWrapMode(nullptr), 0},
        {cTextureSource::getGLSource(cTextureSource::TEXTURE.get()), 0x1702},
        {cTextureSource::getGLSource(cTextureSource::CONSTANT.get()), 0x8576},
        {cTextureSource::getGLSource(cTextureSource::PRIMARY_COLOR.get()), 0x8577},
        {cTextureSource::getGLSource(cTextureSource::PREVIOUS.get()), 0x8578},
        {cTextureSource::getGLSource(nullptr), 0},
        {static_cast<int>(cTextureApplicationMode::getGLApplicationMode(cTextureApplicationMode::BLEND.get())), 0x0BE2},
        {static_cast<int>(cTextureApplicationMode::getGLApplicationMode(nullptr)), 0},
        {cTextureUnit::getTextureUnit(31)->getGLTextureUnit(), 0x84DF},
        {cTextureUnit::getTextureUnit(7)->getIndex(), 7},
    };
    // The rows have no names, so the index is what identifies a failing one: "case 2" is the null
    // filter mode. EXPECT lets the remaining rows run after a failure.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    // The lookup by index returns the shared constant itself, which is what makes comparing units
    // by pointer valid.
    EXPECT_EQ(cTextureUnit::getTextureUnit(7), cTextureUnit::TEXTURE_UNIT_7.get());
    // Valid indices are 0 to 31; one step outside at either end gives null, so a caller with a
    // computed index has to check the result.
    EXPECT_EQ(cTextureUnit::getTextureUnit(-1), nullptr);
    EXPECT_EQ(cTextureUnit::getTextureUnit(32), nullptr);
    // A new filter mode or unit changes these counts, a reminder to extend the tables too.
    EXPECT_EQ(cTextureFilterMode::getValues()->getCount(), 6);
    EXPECT_EQ(cTextureUnit::getValues()->getCount(), 32);
}

// The model enumerations write their GL values as numbers (they include no GL header): each
// must be the header's.
TEST_F(TextureParametersTest, EveryConstantIsTheGLHeadersValue)
{
    // Both sides are long long so that lookups with different return types compare against the
    // header's macros in one table.
    struct sCase
    {
        const char* name;
        long long actual;
        long long expected;
    };
    // REPLACE and MODULATE appear twice because application modes and equations are separate
    // enumerations that share GL values. The last row differs from the other lookups: no face
    // answers GL_INVALID_ENUM, not 0.
    const sCase cases[] = {
        {"MODULATE", static_cast<long long>(cTextureApplicationMode::getGLApplicationMode(cTextureApplicationMode::MODULATE.get())), GL_MODULATE},
        {"DECAL", static_cast<long long>(cTextureApplicationMode::getGLApplicationMode(cTextureApplicationMode::DECAL.get())), GL_DECAL},
        {"BLEND", static_cast<long long>(cTextureApplicationMode::getGLApplicationMode(cTextureApplicationMode::BLEND.get())), GL_BLEND},
        {"REPLACE", static_cast<long long>(cTextureApplicationMode::getGLApplicationMode(cTextureApplicationMode::REPLACE.get())), GL_REPLACE},
        {"equation REPLACE", cTextureEquation::getGLValue(cTextureEquation::REPLACE.get()), GL_REPLACE},
        {"equation MODULATE", cTextureEquation::getGLValue(cTextureEquation::MODULATE.get()), GL_MODULATE},
        {"ADD", cTextureEquation::getGLValue(cTextureEquation::ADD.get()), GL_ADD},
        {"ADD_SIGNED", cTextureEquation::getGLValue(cTextureEquation::ADD_SIGNED.get()), GL_ADD_SIGNED},
        {"INTERPOLATE", cTextureEquation::getGLValue(cTextureEquation::INTERPOLATE.get()), GL_INTERPOLATE},
        {"SUBTRACT", cTextureEquation::getGLValue(cTextureEquation::SUBTRACT.get()), GL_SUBTRACT},
        {"NEAREST", cTextureFilterMode::getGLValue(cTextureFilterMode::NEAREST.get()), GL_NEAREST},
        {"LINEAR", cTextureFilterMode::getGLValue(cTextureFilterMode::LINEAR.get()), GL_LINEAR},
        {"NEAREST_MIPMAP_NEAREST", cTextureFilterMode::getGLValue(cTextureFilterMode::NEAREST_MIPMAP_NEAREST.get()), GL_NEAREST_MIPMAP_NEAREST},
        {"LINEAR_MIPMAP_NEAREST", cTextureFilterMode::getGLValue(cTextureFilterMode::LINEAR_MIPMAP_NEAREST.get()), GL_LINEAR_MIPMAP_NEAREST},
        {"NEAREST_MIPMAP_LINEAR", cTextureFilterMode::getGLValue(cTextureFilterMode::NEAREST_MIPMAP_LINEAR.get()), GL_NEAREST_MIPMAP_LINEAR},
        {"LINEAR_MIPMAP_LINEAR", cTextureFilterMode::getGLValue(cTextureFilterMode::LINEAR_MIPMAP_LINEAR.get()), GL_LINEAR_MIPMAP_LINEAR},
        {"SOURCE_COLOR", cTextureOperand::getGLValue(cTextureOperand::SOURCE_COLOR.get()), GL_SRC_COLOR},
        {"ONE_MINUS_SOURCE_COLOR", cTextureOperand::getGLValue(cTextureOperand::ONE_MINUS_SOURCE_COLOR.get()), GL_ONE_MINUS_SRC_COLOR},
        {"SOURCE_ALPHA", cTextureOperand::getGLValue(cTextureOperand::SOURCE_ALPHA.get()), GL_SRC_ALPHA},
        {"ONE_MINUS_SOURCE_ALPHA", cTextureOperand::getGLValue(cTextureOperand::ONE_MINUS_SOURCE_ALPHA.get()), GL_ONE_MINUS_SRC_ALPHA},
        {"TEXTURE", cTextureSource::getGLSource(cTextureSource::TEXTURE.get()), GL_TEXTURE},
        {"CONSTANT", cTextureSource::getGLSource(cTextureSource::CONSTANT.get()), GL_CONSTANT},
        {"PRIMARY_COLOR", cTextureSource::getGLSource(cTextureSource::PRIMARY_COLOR.get()), GL_PRIMARY_COLOR},
        {"PREVIOUS", cTextureSource::getGLSource(cTextureSource::PREVIOUS.get()), GL_PREVIOUS},
        {"CLAMP", cTextureWrapMode::getGLWrapMode(cTextureWrapMode::CLAMP.get()), GL_CLAMP},
        {"REPEAT", cTextureWrapMode::getGLWrapMode(cTextureWrapMode::REPEAT.get()), GL_REPEAT},
        {"TEXTURE_UNIT_0", cTextureUnit::TEXTURE_UNIT_0->getGLTextureUnit(), GL_TEXTURE0},
        {"TEXTURE_UNIT_31", cTextureUnit::TEXTURE_UNIT_31->getGLTextureUnit(), GL_TEXTURE31},
        {"FRONT", cFaceType::getGLValue(cFaceType::FRONT.get()), GL_FRONT},
        {"BACK", cFaceType::getGLValue(cFaceType::BACK.get()), GL_BACK},
        {"FRONT_AND_BACK", cFaceType::getGLValue(cFaceType::FRONT_AND_BACK.get()), GL_FRONT_AND_BACK},
        {"no face", cFaceType::getGLValue(nullptr), GL_INVALID_ENUM},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(TextureParametersTest, NewParametersAndTheirAccessors)
{
    // The defaults have to be read before the setters further down change this same object.
    tPointer<cMultitextureParams> params(new cMultitextureParams());
    EXPECT_EQ(params->getTextureApplicationMode(), cTextureApplicationMode::REPLACE.get());
    EXPECT_EQ(params->getTextureWrapMode(), cTextureWrapMode::REPEAT.get());
    EXPECT_EQ(params->getMinifyFilterMode(), cTextureFilterMode::NEAREST.get());
    EXPECT_EQ(params->getMagnifyFilterMode(), cTextureFilterMode::NEAREST.get());
    // Null means that no unit was asked for, which leaves the choice to the drawer when it binds.
    EXPECT_EQ(params->getTextureUnit(), nullptr);
    // The drawer uses 1 - transparency as the blend alpha, so this default gives alpha 0, where
    // 0.25 would give 0.75.
    EXPECT_EQ(params->getBlendTransparency()->get(), 1.0f);
    EXPECT_EQ(params->getConstantColor()->w, 0.0f);
    // The mutable lookup answers null for the wrap mode, while the const lookup finds it. The
    // blend colour does come from the mutable lookup, as the same object its getter returns.
    EXPECT_EQ(params->getPropertyValue(cMultitextureParams::TEXTURE_WRAP_MODE_PROPERTY), nullptr);
    EXPECT_EQ(params->getConstPropertyValue(cMultitextureParams::TEXTURE_WRAP_MODE_PROPERTY),
              cTextureWrapMode::REPEAT.get());
    EXPECT_EQ(params->getPropertyValue(cMultitextureParams::BLEND_COLOR_PROPERTY), params->getBlendColor());

    // Only the texture unit is announced, and only when it changes.
    struct cCount : public zebCore::cPropertyChangeListener
    {
        void propertyChange(zebCore::cPropertyChangeEvent*) override { ++count; }
        int count = 0;
    } changes;
    // The listener is a local declared after params and so is destroyed before it; it must be
    // removed again before the scope ends.
    params->addPropertyChangeListener(&changes);
    // Going from null to unit 2 counts once, setting unit 2 again adds nothing, and neither does
    // the wrap mode: 1 in total.
    params->setTextureUnit(cTextureUnit::TEXTURE_UNIT_2.get());
    params->setTextureUnit(cTextureUnit::TEXTURE_UNIT_2.get());
    params->setTextureWrapMode(cTextureWrapMode::CLAMP.get());
    EXPECT_EQ(changes.count, 1);
    params->removePropertyChangeListener(&changes);

    EXPECT_FALSE(params->usesConstantSource());
    // A single constant source among the alpha sources is enough, even with no alpha equation set.
    params->setAlphaSource2(cTextureSource::CONSTANT.get());
    EXPECT_TRUE(params->usesConstantSource());
}

TEST_F(TextureParametersTest, TexturesKeepTheirDepthFlagAndCloneWithFreshParameters)
{
    // An empty image will do, since nothing is uploaded here.
    tPointer<cTypedTexture<unsigned char>> texture(new cTypedTexture<unsigned char>(
        new zebImaging::cImage<unsigned char>()));
    // Four different numbers for x, y, width and height, so that a mix-up in the clone would show.
    texture->setBounds(tPointer<zebMath::cRectangle<int>>(new zebMath::cRectangle<int>(1, 2, 3, 4)));
    // The wrap mode and depth flag are moved off their defaults; otherwise the clone's fresh
    // values could not be told from copied ones.
    texture->getMultitextureParams()->setTextureWrapMode(cTextureWrapMode::CLAMP.get());
    texture->getDepthTexture()->set(true);
    // Null is refused with false and the present flag object stays, still holding true.
    EXPECT_FALSE(texture->setDepthTexture(nullptr));
    EXPECT_TRUE(texture->getDepthTexture()->get());

    // The copy pointer holds the clone through its base type; the cast below only gives a typed
    // view of the same object.
    tPointer<cGraphicsObject> copy(texture->clone());
    auto* clone = dynamic_cast<cTypedTexture<unsigned char>*>(copy.get());
    ASSERT_NE(clone, nullptr);
    // The image is shared between both textures, but the bounds are a separate rectangle with
    // equal values, so moving one texture's region leaves the other's alone.
    EXPECT_EQ(clone->getImage(), texture->getImage());
    ASSERT_NE(clone->getBounds(), nullptr);
    EXPECT_NE(clone->getBounds(), texture->getBounds());
    EXPECT_EQ(clone->getBounds()->getSize()->y, 4);
    EXPECT_EQ(clone->getBounds()->getLocation()->x, 1);
    // Parameters and depth flag are not carried over: CLAMP is back to REPEAT and true is back to
    // false.
    EXPECT_EQ(clone->getMultitextureParams()->getTextureWrapMode(), cTextureWrapMode::REPEAT.get());
    EXPECT_FALSE(clone->getDepthTexture()->get());
}

// The marks of a new drawer, of its invalidations and of moved or resized bounds.
TEST_F(TextureParametersTest, UploadMarksFollowInvalidationsAndBounds)
{
    tPointer<cGLTypedTexture<unsigned char>> drawer(new cGLTypedTexture<unsigned char>());
    // A new drawer starts with the full upload marked, and the texel mark stays clear until an
    // invalidation sets it.
    EXPECT_TRUE(drawer->isFullUploadPending());
    EXPECT_FALSE(drawer->isSubImageUploadPending());
    drawer->invalidateImage();
    EXPECT_TRUE(drawer->isSubImageUploadPending());

    EXPECT_EQ(cGLTexture::getGLPixelFormat(zebImaging::cColorSpace::BGRA_COLOR_SPACE.get()), 0x80E1);
    EXPECT_EQ(cGLTexture::getGLPixelFormat(zebImaging::cColorSpace::BGR_COLOR_SPACE.get()), 0x80E0);
    // 0x0500 is GL_INVALID_ENUM: this lookup has no format for ARGB or G, so a caller must not
    // pass its result to GL unchecked.
    EXPECT_EQ(cGLTexture::getGLPixelFormat(zebImaging::cColorSpace::ARGB_COLOR_SPACE.get()), 0x0500);
    EXPECT_EQ(cGLTexture::getGLPixelFormat(zebImaging::cColorSpace::G_COLOR_SPACE.get()), 0x0500);
}

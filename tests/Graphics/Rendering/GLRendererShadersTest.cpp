#include <gtest/gtest.h>

#include <GL/glew.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/support/ErrorRecorder.h"
#include "Graphics/SceneGraph/cGLSceneGraph.h"
#include "Graphics/SceneGraph/cGLSceneNode.h"
#include "Graphics/Shaders/cGLSLFragmentShader.h"
#include "Graphics/Shaders/cGLSLShaderProgram.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cMultitextureParams.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/support/RenderTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

const char* const SAMPLING_SHADER = "#version 110\n"
                                    "#extension GL_ARB_texture_rectangle : enable\n"
                                    "uniform sampler2DRect image;\n"
                                    "void main()\n"
                                    "{\n"
                                    "    gl_FragColor = texture2DRect(image, gl_TexCoord[0].st);\n"
                                    "}\n";

// The sampler's value and the unit the texture's drawer held (-1: none) right after the call.
struct sSample
{
    GLint sampler;
    int held;
};

// While drawn, names the sampler "image" after the texture node below it and records a sample.
class cSamplerNaming : public cGraphicsObject
{
public:
    cSamplerNaming()
        : cGraphicsObject(true, nullptr, false, zebCore::cString())
    {
    }
    cGraphicsObject* clone() const override { return new cSamplerNaming(); }
    cGLGraphicsObject* createGLObject() const override;

    cSceneNode* mTextureNode = nullptr;
    std::function<int()> mHeldUnit;
    std::vector<sSample> mSamples;
};

class cSamplerNamingDrawer : public cGLGraphicsObject
{
public:
    cGLRenderInformation beginRender(const cGLRenderInformation& information) override
    {
        auto* naming = dynamic_cast<cSamplerNaming*>(getGraphicsObject());
        information.getRenderer()->setUniformTexture(zebCore::cString("image"), naming->mTextureNode);
        const GLhandleARB program = glGetHandleARB(GL_PROGRAM_OBJECT_ARB);
        GLint sampler = -1;
        glGetUniformivARB(program, glGetUniformLocationARB(program, "image"), &sampler);
        naming->mSamples.push_back({sampler, naming->mHeldUnit()});
        return information;
    }
};

cGLGraphicsObject* cSamplerNaming::createGLObject() const { return new cSamplerNamingDrawer(); }

template <class T, int NAMED_UNIT = -1>
cTexture* makeTexture()
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<T>(zebMath::cDimension2<int>(4, 4),
                                                                   zebImaging::cColorSpace::RGB_COLOR_SPACE.get());
    tPointer<zebImaging::cImage<T>> image(new zebImaging::cImage<T>(model, model->createDataBuffer()));
    auto* texture = new cTypedTexture<T>(image);
    if (NAMED_UNIT >= 0) {
        auto* params = new cMultitextureParams();
        params->setTextureUnit(cTextureUnit::getTextureUnit(NAMED_UNIT));
        texture->setMultitextureParams(params);
    }
    return texture;
}

// The unit the drawer of the texture node's mirror holds; -1 when it holds none or is not a
// drawer of T.
template <class T>
int heldUnit(cGLRenderer* renderer, const cSceneNode* textureNode)
{
    cGLSceneNode* mirror = renderer->getGLSceneGraph()->getRoot()->findNodeForSceneNode(textureNode);
    auto* drawer = mirror != nullptr ? dynamic_cast<cGLTypedTexture<T>*>(mirror->getElement()) : nullptr;
    const cTextureUnit* unit = drawer != nullptr ? drawer->getAcquiredUnit() : nullptr;
    return unit != nullptr ? unit->getIndex() : -1;
}

class GLRendererShadersTest : public cRenderTest
{
};

} // namespace

// A sampler named after a texture below the drawer setting it takes the unit the texture's
// drawer holds (taken ahead of the bind), whatever the texture's element type, or the unit the
// texture's settings name (nothing taken: the bind uses that one). No unit stays taken after
// the frame. Unit 0 is held throughout, so the sampler's default of 0 can never pass for the
// answer.
TEST_F(GLRendererShadersTest, ASamplerUniformTakesTheUnitOfTheTextureBelowOfEitherElementType)
{
    struct sCase
    {
        const char* type;
        cTexture* (*make)();
        int (*held)(cGLRenderer*, const cSceneNode*);
        int named; // the unit the texture's settings name, -1 for none
    };
    const sCase cases[] = {
        {"float", &makeTexture<float>, &heldUnit<float>, -1},
        {"unsigned char", &makeTexture<unsigned char>, &heldUnit<unsigned char>, -1},
        {"unsigned char on a named unit", &makeTexture<unsigned char, 3>, &heldUnit<unsigned char>, 3},
        {"float on a named unit", &makeTexture<float, 2>, &heldUnit<float>, 2},
    };
    renderer->initializeTextureUnits();
    const cTextureUnit* first = renderer->acquireTextureUnit();
    ASSERT_EQ(first, cTextureUnit::getTextureUnit(0));
    errorRecord::cErrorRecorder errors;
    renderer->addErrorListener(&errors);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.type);
        tPointer<cGLSLShaderProgram> program(new cGLSLShaderProgram());
        program->setFragmentShader(
            tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString(SAMPLING_SHADER))));
        program->getErrorProducer()->addErrorListener(&errors);
        // root - program - naming - texture
        tPointer<cSamplerNaming> naming(new cSamplerNaming());
        cSceneNode* texture = root->addChild(program)->addChild(naming)->addChild(c.make());
        cGLRenderer* drawing = renderer.get();
        naming->mTextureNode = texture;
        naming->mHeldUnit = [=] { return c.held(drawing, texture); };

        renderFrame();
        ASSERT_FALSE(naming->mSamples.empty());
        for (const sSample& sample : naming->mSamples) {
            if (c.named >= 0) {
                EXPECT_EQ(sample.sampler, c.named);
            } else {
                EXPECT_GT(sample.held, 0);
                EXPECT_EQ(sample.sampler, sample.held);
            }
        }
        const cTextureUnit* next = renderer->acquireTextureUnit();
        EXPECT_EQ(next, cTextureUnit::getTextureUnit(1)); // nothing left taken
        renderer->releaseTextureUnit(next);
        EXPECT_EQ(errors.messages, std::vector<std::string>{});
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        program->getErrorProducer()->removeErrorListener(&errors);
        root->removeChild(program);
    }
    renderer->removeErrorListener(&errors);
    renderer->releaseTextureUnit(first);
}

#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "Graphics/Rendering/cGLCapabilities.h"
#include "Graphics/Rendering/cGLGraphicsCapabilitiesView.h"
#include "Graphics/support/GLTestSupport.h"
#include "support/FreshProcessDeathTests.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

class GLCapabilitiesTest : public cGLTest
{
};

std::string text(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

} // namespace

// A count asked for with no GL context is not kept, so a later probe still reads the real one.
// The count, once read, is the process's for good: the test asks in a process of its own, started
// afresh, whatever tests of this program ran before.
TEST(GLMultitextureTest, AUnitCountAskedWithoutAContextIsNotKept)
{
    const zebTest::cFreshProcessDeathTests fresh;
    EXPECT_EXIT(
        {
            zebPlatform::GLContext::clearCurrent();
            const int first = cGLMultitexture::getMaxTextureUnits();
            const int second = cGLMultitexture::getMaxTextureUnits();
            std::fprintf(stderr, "units %d then %d\n", first, second);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "units -1 then -1\n");
}

// A probe on llvmpipe reads what GL itself reports.
TEST_F(GLCapabilitiesTest, AProbeReadsWhatTheContextReports)
{
    tPointer<cGLCapabilities> capabilities(new cGLCapabilities(onscreen));
    EXPECT_EQ(capabilities->getVersion().toStdString(), text(GL_VERSION));
    EXPECT_EQ(capabilities->getShadingLanguageVersion().toStdString(), text(GL_SHADING_LANGUAGE_VERSION));
    EXPECT_EQ(capabilities->getRenderer().toStdString(), text(GL_RENDERER));
    EXPECT_NE(capabilities->getRenderer().toStdString().find("llvmpipe"), std::string::npos);
    // llvmpipe has neither memory extension.
    EXPECT_EQ(capabilities->getVideoMemory().toStdString(), "");
    EXPECT_FALSE(capabilities->getStereoSupported());
    ASSERT_NE(capabilities->getMultitexture(), nullptr);
    EXPECT_TRUE(capabilities->getMultitexture()->isSupported());
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    EXPECT_GT(units, 0);
    EXPECT_EQ(cGLMultitexture::getMaxTextureUnits(), units);
    EXPECT_EQ(cGLCapabilities::getDetailedReport().toStdString(), "");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // A context that asks for stereo support says so.
    onscreen->getStereoSupported()->set(true);
    EXPECT_TRUE(tPointer<cGLCapabilities>(new cGLCapabilities(onscreen))->getStereoSupported());

    // Without a context, or made by the factory, nothing is probed.
    for (cGLCapabilities* empty : {new cGLCapabilities(nullptr), new cGLCapabilities()}) {
        tPointer<cGLCapabilities> held(empty);
        EXPECT_EQ(held->getVersion().toStdString(), "");
        EXPECT_EQ(held->getRenderer().toStdString(), "");
        EXPECT_FALSE(held->getStereoSupported());
        EXPECT_EQ(held->getMultitexture(), nullptr);
    }
}

// A core context's version leads with its numbers, the GL text in parentheses after a blank.
TEST_F(GLCapabilitiesTest, ACoreContextVersionLeadsWithItsNumbers)
{
    tPointer<cOnscreenContext3D> core(new cOnscreenContext3D(cOnscreenContext3DType::OPEN_GL_CORE.get(), nullptr));
    tPointer<cGLCapabilities> capabilities(new cGLCapabilities(core));
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    EXPECT_EQ(capabilities->getVersion().toStdString(),
              std::to_string(major) + "." + std::to_string(minor) + " (" + text(GL_VERSION) + ")");
    EXPECT_EQ(cGLCapabilities::composeVersion(true, 4, 1, zebCore::cString("x y")).toStdString(), "4.1 (x y)");
    EXPECT_EQ(cGLCapabilities::composeVersion(false, 4, 1, zebCore::cString("x y")).toStdString(), "x y");
}

TEST(GLCapabilitiesMemoryTest, TheAtiValueWinsAndTheNvxValueIsInKb)
{
    const std::map<unsigned int, int> values = {{GL_TEXTURE_FREE_MEMORY_ATI, 524288},
                                                {GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX, 1048576}};
    auto query = [&](unsigned int name, int* out) { out[0] = values.at(name); };
    struct sCase
    {
        bool ati;
        bool nvx;
        const char* text;
    };
    for (const sCase& c : {sCase{true, true, "524288"}, sCase{true, false, "524288"},
                           sCase{false, true, "1048576 kb"}, sCase{false, false, ""}})
        EXPECT_EQ(cGLCapabilities::composeVideoMemory(c.ati, c.nvx, query).toStdString(), c.text)
            << c.ati << c.nvx;
}

// The probe view probes at its first draw, once, and hides itself.
TEST_F(GLCapabilitiesTest, TheProbeViewProbesOnceAndHides)
{
    tPointer<cGLGraphicsCapabilitiesView> view(new cGLGraphicsCapabilitiesView(false));
    EXPECT_EQ(view->getContext()->getType(), cOnscreenContext3DType::OPEN_GL.get());
    EXPECT_EQ(view->getCapabilities(), nullptr);
    EXPECT_TRUE(view->getVisible()->get());
    view->render();
    cGLCapabilities* first = view->getCapabilities();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRenderer().toStdString(), text(GL_RENDERER));
    EXPECT_FALSE(view->getVisible()->get());

    view->getVisible()->set(true);
    view->render();
    EXPECT_EQ(view->getCapabilities(), first);
    EXPECT_TRUE(view->getVisible()->get());

    tPointer<cGLGraphicsCapabilitiesView> core(new cGLGraphicsCapabilitiesView(true));
    EXPECT_EQ(core->getContext()->getType(), cOnscreenContext3DType::OPEN_GL_CORE.get());
}

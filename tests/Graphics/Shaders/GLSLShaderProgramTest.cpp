/*
 * Exercises shader programs against a live OpenGL context and checks the expansion of shader
 * source templates as plain text. The program tests share a fixture that holds one program and one
 * error recorder: a test attaches a fragment shader, calls use(), which links when needed and
 * binds, and then compares flags, handles, uniform values, pixels or recorded messages. Uniforms
 * are set after a successful use(), because their locations exist only in a linked program. The
 * context test swaps the current context and drops the fixture's program, so it has to rebuild
 * both before it ends. The template test needs no drawing and works on a renderer of its own.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Core/support/ErrorRecorder.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/Shaders/cGLSLFragmentShader.h"
#include "Graphics/Shaders/cGLSLShaderProgram.h"
#include "Graphics/Shaders/cGLShaderProgram.h"
#include "Graphics/support/GLTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

// Each uniform feeds the output colour, so that the linker keeps it and a lookup by name can find
// it. With weights[0].x + weights[1].y equal to 1, scale 1, an identity matrix and pick at (0, 0),
// the fragment is exactly the uniform colour. The sum of pick is added to all four channels.
const char* const SHADER = "#version 110\n"
                           "uniform vec4 colour;\n"
                           "uniform float scale;\n"
                           "uniform mat4 mixing;\n"
                           "uniform ivec2 pick;\n"
                           "uniform vec2 weights[2];\n"
                           "void main()\n"
                           "{\n"
                           "    vec4 c = mixing * colour * scale;\n"
                           "    gl_FragColor = c * (weights[0].x + weights[1].y) + vec4(float(pick.x + pick.y));\n"
                           "}\n";

// Draws a square from -1 to 1, which fills the viewport when the matrices are the identity. No
// vertex shader is attached in these tests, so the fixed-function stage places the corners.
void quad()
{
    glBegin(GL_QUADS);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
}

// Gives a test a fresh program whose errors land in the recorder. TearDown must unhook the
// recorder and drop the program itself: members are destroyed in reverse order, so errors would
// otherwise go while the program could still point to it.
class GLSLShaderProgramTest : public cGLTest
{
protected:
    void SetUp() override
    {
        cGLTest::SetUp();
        program = new cGLSLShaderProgram();
        program->getErrorProducer()->addErrorListener(&errors);
    }
    void TearDown() override
    {
        // Dereferences program, so a test that drops the program must put another one in its
        // place, with the listener attached, before it returns.
        program->getErrorProducer()->removeErrorListener(&errors);
        program = nullptr;
        cGLTest::TearDown();
    }
    // The values a linked program holds for a float uniform.
    std::array<float, 16> uniform(const char* name)
    {
        // Sixteen floats hold the largest uniform used here, a mat4. A shorter one fills only the
        // front, and the rest stays 0.
        std::array<float, 16> values{};
        glGetUniformfvARB(program->getProgramHandle(),
                          glGetUniformLocationARB(program->getProgramHandle(), name), values.data());
        return values;
    }

    tPointer<cGLSLShaderProgram> program;
    errorRecord::cErrorRecorder errors;
};

} // namespace

TEST_F(GLSLShaderProgramTest, AGLSL110ProgramCompilesLinksAndTakesUniforms)
{
    program->setFragmentShader(tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString(SHADER))));
    // The first use() compiles, links and binds in one call; the first recorded message is printed
    // when it fails.
    ASSERT_TRUE(program->use()) << (errors.messages.empty() ? "" : errors.messages.front());
    EXPECT_NE(program->getProgramHandle(), 0u);
    EXPECT_FALSE(program->needsLink());
    EXPECT_TRUE(program->isRegistered());
    EXPECT_TRUE(program->getLoaded()->get());
    EXPECT_TRUE(errors.messages.empty());

    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Two vec2 in a row: weights[0] is (0.25, 9) and weights[1] is (9, 0.75). The shader reads
    // only 0.25 and 0.75, which add up to 1; a wrong stride or count would bring in a 9 and spoil
    // the colour.
    const float weights[4] = {0.25f, 9, 9, 0.75f};
    EXPECT_TRUE(program->setUniform4f(zebCore::cString("colour"), 0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(program->setUniform1f(zebCore::cString("scale"), 1.0f));
    EXPECT_TRUE(program->setUniformMatrix4fv(zebCore::cString("mixing"), 1, false, identity));
    EXPECT_TRUE(program->setUniform2i(zebCore::cString("pick"), 0, 0));
    // The component count comes first, then the number of array elements: 2 floats for each of 2
    // elements. The value at index 3 of the flat array is therefore weights[1].y.
    EXPECT_TRUE(program->setUniformfv(zebCore::cString("weights"), 2, 2, weights));
    EXPECT_EQ(uniform("weights[1]")[1], 0.75f);
    // Five components: nothing is set, and the answer is still true.
    const float five[5] = {7, 7, 7, 7, 7};
    EXPECT_TRUE(program->setUniformfv(zebCore::cString("weights"), 5, 1, five));
    EXPECT_EQ(uniform("weights[0]")[0], 0.25f);
    // Integer vectors likewise; no components set nothing.
    auto pick = [&] {
        std::array<GLint, 2> held{};
        glGetUniformivARB(program->getProgramHandle(), glGetUniformLocationARB(program->getProgramHandle(), "pick"),
                          held.data());
        return held;
    };
    const int oneTwo[2] = {1, 2};
    const int zeros[2] = {0, 0};
    // Sets something other than zero first, so that the call with no components, which passes
    // zeros, can be seen to write nothing: the pair stays (1, 2).
    EXPECT_TRUE(program->setUniformiv(zebCore::cString("pick"), 2, 1, oneTwo));
    EXPECT_EQ(pick(), (std::array<GLint, 2>{1, 2}));
    EXPECT_TRUE(program->setUniformiv(zebCore::cString("pick"), 0, 1, zeros));
    EXPECT_EQ(pick(), (std::array<GLint, 2>{1, 2}));
    // Back to zero before drawing. Left at (1, 2), the shader would add 3 to each channel and the
    // pixel would come out white.
    EXPECT_TRUE(program->setUniformiv(zebCore::cString("pick"), 2, 1, zeros));
    EXPECT_TRUE(errors.messages.empty());

    // Identity times (0, 1, 0, 1), times 1, times 0.25 + 0.75, plus 0 gives pure green.
    quad();
    readBack();
    EXPECT_EQ(pixel(32, 32), GREEN);

    // The matrix goes as given: a transposed swap of red and green draws red.
    const float swap[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Only the matrix changes; the other uniforms keep their values in the program. The colour (0,
    // 1, 0, 1) becomes (1, 0, 0, 1).
    EXPECT_TRUE(program->setUniformMatrix4fv(zebCore::cString("mixing"), 1, true, swap));
    // Wipes the green quad, so that the red pixel can only come from the second draw.
    clear();
    quad();
    readBack();
    EXPECT_EQ(pixel(32, 32), RED);

    program->unuse();
    // The loaded flag follows the binding, not the link: it falls here although the program object
    // still exists.
    EXPECT_FALSE(program->getLoaded()->get());
    // Starts at 1 so that the 0 compared below has to come from the query.
    GLhandleARB current = 1;
    current = glGetHandleARB(GL_PROGRAM_OBJECT_ARB);
    EXPECT_EQ(current, 0u);
}

TEST_F(GLSLShaderProgramTest, MissingUniformsAndShadersAreReportedWithTheirTexts)
{
    // No shader: reported, nothing bound.
    EXPECT_FALSE(program->use());
    EXPECT_EQ(program->getProgramHandle(), 0u);
    // Stops the test on a mismatch, because the next line reads the first message.
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "No Fragment Shader attached");

    errors.messages.clear();
    program->setFragmentShader(tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString(SHADER))));
    ASSERT_TRUE(program->use());
    EXPECT_FALSE(program->setUniform1f(zebCore::cString("depthPeelTolerance"), 0.5f));
    // GLSL names are case-sensitive, so "Colour" does not match the shader's "colour".
    EXPECT_FALSE(program->setUniform4i(zebCore::cString("Colour"), 1, 2, 3, 4));
    EXPECT_EQ(errors.messages,
              (std::vector<std::string>{"Uniform \"depthPeelTolerance\" not found", "Uniform \"Colour\" not found"}));
    // A missing name is answered with false and a message, and leaves no GL error behind for later
    // calls.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GLSLShaderProgramTest, AShaderThatFailsReportsItsLogAndTheProgramRelinksAfterAChange)
{
    tPointer<cGLSLFragmentShader> broken(new cGLSLFragmentShader(zebCore::cString("#version 110\nvoid main() { x; }\n")));
    // The compile log is listened for on the shader itself, beside the fixture's listener on the
    // program.
    broken->addErrorListener(&errors);
    program->setFragmentShader(broken);
    // The result is left unchecked; what counts here is that the log names the undeclared x.
    program->use();
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages.front().find("x"), std::string::npos) << errors.messages.front();
    broken->removeErrorListener(&errors);

    // A shader without main compiles, but the program does not link: the link log is reported.
    errors.messages.clear();
    program->setFragmentShader(
        tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString("#version 110\nvoid f() {}\n"))));
    // Links without binding. After the failure needsLink() stays true, so the program does not
    // pass for a linked one.
    EXPECT_FALSE(program->link());
    EXPECT_TRUE(program->needsLink());
    ASSERT_FALSE(errors.messages.empty());
    // Looks at the last message, so that anything reported before the link log does not matter.
    EXPECT_NE(errors.messages.back().find("main"), std::string::npos) << errors.messages.back();

    // A new shader: the old one is detached and the program links again.
    program->setFragmentShader(tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString(SHADER))));
    EXPECT_TRUE(program->needsLink());
    ASSERT_TRUE(program->use());
    EXPECT_FALSE(program->needsLink());
    EXPECT_NE(program->getProgramHandle(), 0u);

    // The same shader again changes nothing but still relinks.
    program->setFragmentShader(program->getFragmentShader());
    EXPECT_TRUE(program->needsLink());
    EXPECT_TRUE(program->use());

    // After a release the next use makes a new program object and registers again.
    program->releaseResources();
    EXPECT_EQ(program->getProgramHandle(), 0u);
    EXPECT_FALSE(program->isRegistered());
    EXPECT_TRUE(program->use());
    EXPECT_NE(program->getProgramHandle(), 0u);
    EXPECT_TRUE(program->isRegistered());
}

// Nested program drawers: the inner program replaces the outer one for its subtree, and the
// outer one is bound again after it.
TEST_F(GLSLShaderProgramTest, NestedProgramDrawersStackAlongTheSceneGraph)
{
    program->setFragmentShader(tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString(SHADER))));
    tPointer<cGLSLShaderProgram> inner(new cGLSLShaderProgram());
    inner->setFragmentShader(tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString(SHADER))));
    // Each program makes its own drawer, which is then tied to the program by hand, as no scene
    // graph is built here.
    tPointer<cGLShaderProgram> outerDrawer(dynamic_cast<cGLShaderProgram*>(program->createGLObject()));
    tPointer<cGLShaderProgram> innerDrawer(dynamic_cast<cGLShaderProgram*>(inner->createGLObject()));
    ASSERT_NE(outerDrawer.get(), nullptr);
    outerDrawer->setGraphicsObject(program);
    innerDrawer->setGraphicsObject(inner);

    cGLRenderInformation information(nullptr, cGLRenderPass::INITIAL_PASS.get());
    // The returned information names this drawer as the current program and is handed on to the
    // subtree. The inner drawer gets it in its beginRender, which is how the outer program can be
    // found again later.
    cGLRenderInformation outerInside = outerDrawer->beginRender(information);
    EXPECT_EQ(outerInside.getShaderProgram(), outerDrawer.get());
    EXPECT_TRUE(program->getLoaded()->get());
    cGLRenderInformation innerInside = innerDrawer->beginRender(outerInside);
    EXPECT_EQ(innerInside.getShaderProgram(), innerDrawer.get());
    EXPECT_TRUE(inner->getLoaded()->get());
    // A context has one program bound at a time, so binding the inner one clears the outer one's
    // loaded flag.
    EXPECT_FALSE(program->getLoaded()->get());
    EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), inner->getProgramHandle());

    // Calls nest strictly: the inner drawer ends first, with the information its own beginRender
    // returned, and the result names the outer drawer again.
    cGLRenderInformation afterInner = innerDrawer->endRender(innerInside);
    EXPECT_EQ(afterInner.getShaderProgram(), outerDrawer.get());
    EXPECT_FALSE(inner->getLoaded()->get());
    EXPECT_TRUE(program->getLoaded()->get());
    EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), program->getProgramHandle());
    // The outermost drawer has no program to go back to, so handle 0 is bound, which is the
    // fixed-function pipeline.
    cGLRenderInformation afterOuter = outerDrawer->endRender(outerInside);
    EXPECT_EQ(afterOuter.getShaderProgram(), nullptr);
    EXPECT_FALSE(program->getLoaded()->get());
    EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), 0u);
}

// A program object lives in the context of its first use: it is deleted there, through that
// context's releaser, never on whatever context is current when the program goes.
TEST_F(GLSLShaderProgramTest, AProgramIsDeletedOnItsOwnContextOnly)
{
    program->setFragmentShader(tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString(SHADER))));
    ASSERT_TRUE(program->use());
    program->unuse();
    // Kept as a plain number, because the program is dropped below and both contexts are asked
    // about this handle afterwards.
    const unsigned int first = program->getProgramHandle();
    onscreen->endRendering();

    std::string error;
    std::unique_ptr<zebPlatform::GLContext> other =
        zebPlatform::GLContext::create(SIZE, SIZE, zebPlatform::GLContext::Options{24, 0}, &error);
    ASSERT_NE(other, nullptr) << error;
    ASSERT_TRUE(other->makeCurrent());
    tPointer<cOnscreenContext3D> otherOnscreen(new cOnscreenContext3D(cOnscreenContext3DType::OPEN_GL.get(), nullptr));
    ASSERT_TRUE(otherOnscreen->beginRendering());
    tPointer<cGLSLShaderProgram> second(new cGLSLShaderProgram());
    second->setFragmentShader(tPointer<cGLSLFragmentShader>(new cGLSLFragmentShader(zebCore::cString(SHADER))));
    ASSERT_TRUE(second->use());
    // The two contexts share nothing: the same number names the program in each.
    EXPECT_EQ(second->getProgramHandle(), first);

    // The first program goes while the other context draws: nothing happens to that context.
    program->getErrorProducer()->removeErrorListener(&errors);
    // The reference goes and the pool is recycled while the other context is current. Both
    // programs have the same number, so a deletion issued now would hit the second program.
    program = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    otherOnscreen->endRendering();
    ASSERT_TRUE(otherOnscreen->beginRendering());
    EXPECT_EQ(glIsProgram(first), GL_TRUE);
    EXPECT_TRUE(second->setUniform4f(zebCore::cString("colour"), 0, 0, 1, 1));

    // Its own context deletes it when it goes.
    otherOnscreen->endRendering();
    // The context must be current before rendering begins on it, as GL calls act on whichever
    // context is current.
    ASSERT_TRUE(context->makeCurrent());
    ASSERT_TRUE(onscreen->beginRendering());
    // Dropping the last reference did not delete the GL object, and neither did beginning to
    // render; it goes with releaseAll() on its own context.
    EXPECT_EQ(glIsProgram(first), GL_TRUE);
    onscreen->releaseAll();
    EXPECT_EQ(glIsProgram(first), GL_FALSE);

    // The other context still has its program.
    onscreen->endRendering();
    ASSERT_TRUE(other->makeCurrent());
    ASSERT_TRUE(otherOnscreen->beginRendering());
    EXPECT_EQ(glIsProgram(first), GL_TRUE);
    EXPECT_TRUE(second->use());
    // The second program's GL object is released while its context is still current; the objects
    // and then the context itself are taken down after that.
    otherOnscreen->releaseAll();
    otherOnscreen->endRendering();
    second = nullptr;
    otherOnscreen = nullptr;
    zebPlatform::GLContext::clearCurrent();
    other.reset();
    // Restores what TearDown relies on: the fixture's context current, a program with the recorder
    // attached, and rendering begun.
    ASSERT_TRUE(context->makeCurrent());
    program = new cGLSLShaderProgram();
    program->getErrorProducer()->addErrorListener(&errors);
    onscreen->beginRendering();
}

// Shader templates: a replacement that leads back to its own tag stops with an error.
TEST(ShaderTemplateTest, ReplacementsExpandNestedTagsAndStopAtCycles)
{
    zebCore::cMemoryManager::getInstance()->recyclePool();
    tPointer<cGLRenderer> renderer(new cGLRenderer());
    errorRecord::cErrorRecorder errors;
    renderer->addErrorListener(&errors);
    // A tag without its end is reported only with debug errors on.
    const bool debug = cGLErrorProducer::isDebugErrorsEnabled();
    cGLErrorProducer::setDebugErrorsEnabled(true);
    // Inner is not registered yet at this point: nested tags are resolved when source is expanded,
    // not when a replacement is set.
    renderer->setShaderReplacement(zebCore::cString("Outer"), zebCore::cString("[$Inner$]"));
    renderer->setShaderReplacement(zebCore::cString("Inner"), zebCore::cString("in"));
    renderer->setShaderReplacement(zebCore::cString("Self"), zebCore::cString("a$Self$b"));
    renderer->setShaderReplacement(zebCore::cString("Ping"), zebCore::cString("$Pong$"));
    renderer->setShaderReplacement(zebCore::cString("Pong"), zebCore::cString("($Ping$)"));
    // A name can be set once. The second value is refused, and the cases below still get "in".
    EXPECT_FALSE(renderer->setShaderReplacement(zebCore::cString("Inner"), zebCore::cString("other")));

    struct sCase
    {
        const char* source;
        const char* result;
        bool error;
    };
    // A tag is a name between two dollar signs, paired from left to right; an unknown or empty one
    // vanishes. Using a tag twice side by side is no cycle. $Ping$ becomes $Pong$, then ($Ping$),
    // and there it stops, since Ping is already being expanded: the tag stays in the text and one
    // error is reported. The depth variable expands without being set here, so the renderer brings
    // it along. A tag without an end stays as it is.
    const sCase cases[] = {
        {"$Outer$ $Outer$", "[in] [in]", false},
        {"x$Unknown$y$$z", "xyz", false},
        {"$Inner$$Inner$", "inin", false},
        {"$Self$", "a$Self$b", true},
        {"<$Ping$>", "<($Ping$)>", true},
        {"$DepthPeel_CurrentDepthVariable$x", "float depth = gl_FragCoord.z;\r\nx", false},
        {"a $DepthPeel_DepthTest", "a $DepthPeel_DepthTest", true},
    };
    for (const sCase& c : cases) {
        errors.messages.clear();
        EXPECT_EQ(renderer->replaceShaderTags(zebCore::cString(c.source)).toStdString(), c.result) << c.source;
        EXPECT_EQ(errors.messages.size(), c.error ? 1u : 0u) << c.source;
        // A failed count above does not end the loop, so the list is checked before its first
        // entry is read.
        if (c.error && !errors.messages.empty()) {
            // The message quotes the whole source passed in, not just the tag at fault.
            EXPECT_NE(errors.messages[0].find(c.source), std::string::npos) << errors.messages[0];
        }
    }

    // Functions go before main, each on its line, after an empty line; tags in them expand.
    renderer->addShaderFunction(zebCore::cString("float f() { return $Inner$; }"));
    // The text before main is kept, then come an empty line, the function with $Inner$ turned into
    // "in", and main. With nothing before main, as in the next check, the result starts with the
    // line break. The function was added once and appears in both results.
    EXPECT_EQ(renderer->replaceShaderTags(zebCore::cString("uniform float u;\nvoid main() {}")).toStdString(),
              "uniform float u;\n\nfloat f() { return in; }\nvoid main() {}");
    EXPECT_EQ(renderer->replaceShaderTags(zebCore::cString("void main() {}")).toStdString(),
              "\nfloat f() { return in; }\nvoid main() {}");
    cGLErrorProducer::setDebugErrorsEnabled(debug);
    // The recorder is declared after the renderer and is destroyed first, so it is unhooked here.
    renderer->removeErrorListener(&errors);
}

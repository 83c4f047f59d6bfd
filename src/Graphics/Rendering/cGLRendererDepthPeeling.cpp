// The depth-peeling frame of the GL renderer: the scene drawn once per layer into textures
// of a framebuffer, each layer keeping only what lies behind the one before, the layers then
// blended onto the view from the back.

#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/Shaders/cGLSLFragmentShader.h"
#include "Graphics/Shaders/cGLSLShaderProgram.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/View3D/cContext3D.h"

namespace zebGraphics {

namespace {

// The tags are filled in by replaceShaderTags when initializeDepthPeeling first builds the
// program. The depth test tag stands ahead of the colour write, and the fragment's own
// interpolated colour goes out unchanged.
const char* const PEEL_SHADER_TEMPLATE =
    "$DepthPeel_UniformDefines$\t\t\t$DepthPeel_OverrideDefines$\r\nvoid main()\r\n{\r\n\t"
    "$DepthPeel_CurrentDepthVariable$\t$DepthPeel_OverrideBeforeTest$\t$DepthPeel_DepthTest$\t"
    "$DepthPeel_OverrideAfterTest$\t\r\n\tgl_FragColor = gl_Color;\r\n}";

// Turns a status into text for checkFramebufferStatus. A code not listed, including the zero GL
// returns when the check itself fails, comes out as "other error".
const char* framebufferStatusName(GLenum status)
{
    switch (status) {
    case 0x8219:
        return "GL_FRAMEBUFFER_UNDEFINED";
    case 0x8CD6:
        return "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT";
    case 0x8CD7:
        return "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT";
    case 0x8CDB:
        return "GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER";
    case 0x8CDC:
        return "GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER";
    case 0x8CDD:
        return "GL_FRAMEBUFFER_UNSUPPORTED";
    case 0x8D56:
        return "GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE";
    case 0x8DA8:
        return "GL_FRAMEBUFFER_INCOMPLETE_LAYER_TARGETS";
    default:
        return "other error";
    }
}

// A whole rectangle texture of width by height texels on the quad from (x0, y0) to (x1, y1).
void drawLayerQuad(GLuint texture, float x0, float y0, float x1, float y1, float width, float height)
{
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
    glBegin(GL_QUADS);
    // Rectangle textures are addressed in texels rather than from 0 to 1, so the far corner is
    // (width, height). The quad may be smaller than the texture, which then shrinks to fit.
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x0, y0, 0.0f);
    glTexCoord2f(width, 0.0f);
    glVertex3f(x1, y0, 0.0f);
    glTexCoord2f(width, height);
    glVertex3f(x1, y1, 0.0f);
    glTexCoord2f(0.0f, height);
    glVertex3f(x0, y1, 0.0f);
    glEnd();
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
}

// The first `count` layers blended into one quad, the backmost first.
void drawLayersBlended(const std::vector<unsigned int>& layers, std::size_t count, float x0, float y0, float x1,
                       float y1, float width, float height)
{
    // Only the switch is set here. The blend function is the source-alpha one that
    // renderDepthPeeled chose at the start of the frame.
    glEnable(GL_BLEND);
    // Layer 0 is the nearest, so counting down paints from the back. With a count of 3 the body
    // sees k = 2, 1, 0; the test comes before the decrement, so the unsigned index never wraps
    // inside the body, and a count of 0 draws nothing.
    for (std::size_t k = std::min(count, layers.size()); k-- > 0;)
        drawLayerQuad(layers[k], x0, y0, x1, y1, width, height);
    glDisable(GL_BLEND);
}

bool sampleQueriesSupported()
{
    return GLEW_VERSION_1_5 || GLEW_ARB_occlusion_query;
}

// Nearest filtering and the wrap mode for the rectangle texture bound.
void setPeelTextureParameters(GLint wrap)
{
    // The texels hold one depth or colour per pixel of the view. Interpolating between neighbours
    // would give depths that belong to no surface and upset the comparison with the next layer.
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

// Framebuffer objects and rectangle textures carry the layers at the view's exact size, depth
// textures keep each layer's depth for the next one, the shadow extension brings the compare mode
// set at creation, and the fragment shader does the peeling.
bool cGLRenderer::isDepthPeelingSupported()
{
    return GLEW_EXT_framebuffer_object && GLEW_ARB_depth_texture && GLEW_ARB_shadow && GLEW_ARB_texture_rectangle &&
           GLEW_ARB_fragment_shader;
}

// Lays out one cell per layer plus one for the blended result, so 3 layers fill a 2 by 2 grid and
// 6 layers leave one of 8 cells over. Counts outside 1 to 7 give zero rows and columns, which
// drawLayerDisplay takes as nothing to draw.
void cGLRenderer::getLayerDisplayGrid(float& cellWidth, float& cellHeight, float& rows, float& columns) const
{
    const int layers = mDepthPeelLayerCount->get();
    const float vw = static_cast<float>(getViewportWidth());
    const float vh = static_cast<float>(getViewportHeight());
    int divisor = 0;
    rows = 0;
    columns = 0;
    if (layers == 1) {
        divisor = 2;
        rows = 1;
        columns = 2;
    } else if (layers == 2 || layers == 3) {
        divisor = 2;
        rows = 2;
        columns = 2;
    } else if (layers == 4 || layers == 5) {
        divisor = 3;
        rows = 2;
        columns = 3;
    } else if (layers == 6 || layers == 7) {
        divisor = 4;
        rows = 2;
        columns = 4;
    }
    // The same divisor serves both directions, so cells keep the view's proportions: 4 layers in a
    // 900 by 600 view give cells of 300 by 200.
    cellWidth = divisor > 0 ? vw / static_cast<float>(divisor) : 0.0f;
    cellHeight = divisor > 0 ? vh / static_cast<float>(divisor) : 0.0f;
}

// Asks about the framebuffer bound at the moment, so the caller binds it and attaches both
// textures first.
bool cGLRenderer::checkFramebufferStatus()
{
    const GLenum status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT);
    if (status == GL_FRAMEBUFFER_COMPLETE_EXT)
        return true;
    fireError(zebCore::cString(framebufferStatusName(status)) + " returned from glCheckFramebufferStatus");
    return false;
}

// Two independent halves: the framebuffer with its textures is made whenever the framebuffer name
// is 0, the shader program only once. A resize therefore goes through releaseDepthPeeling and back
// here without compiling again.
void cGLRenderer::initializeDepthPeeling()
{
    if (mFramebuffer == 0) {
        glGenFramebuffersEXT(1, &mFramebuffer);
        checkGLError("glGenFramebuffersExt");
        // The count the textures are made with is the count the frames use until they are
        // made again.
        const int layers = std::max(1, mDepthPeelLayerCount->get());
        mDepthTextures.assign(static_cast<std::size_t>(layers), 0);
        mColorTextures.assign(static_cast<std::size_t>(layers), 0);
        glGenTextures(layers, mDepthTextures.data());
        glGenTextures(layers, mColorTextures.data());
        // Kept so that renderDepthPeeled can tell when the view has changed size and the textures
        // no longer fit.
        mPeelWidth = getViewportWidth();
        mPeelHeight = getViewportHeight();
        const GLint depthFormat =
            (GLEW_ARB_depth_buffer_float || GLEW_VERSION_3_3) ? GL_DEPTH_COMPONENT32F : GL_DEPTH_COMPONENT24;
        for (int i = 0; i < layers; ++i) {
            glBindTexture(GL_TEXTURE_RECTANGLE_ARB, mDepthTextures[static_cast<std::size_t>(i)]);
            // The null data only reserves storage; the contents come from the clear and the
            // drawing in renderPeelLayer.
            glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, depthFormat, mPeelWidth, mPeelHeight, 0, GL_DEPTH_COMPONENT,
                         GL_FLOAT, nullptr);
            setPeelTextureParameters(GL_CLAMP_TO_EDGE);
            // Sampling must return the stored depth itself, not the outcome of a shadow
            // comparison.
            glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_COMPARE_MODE, GL_NONE);
            glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
            glBindTexture(GL_TEXTURE_RECTANGLE_ARB, mColorTextures[static_cast<std::size_t>(i)]);
            glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA, mPeelWidth, mPeelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            setPeelTextureParameters(GL_CLAMP);
            glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
        }
        if (sampleQueriesSupported())
            glGenQueries(1, &mPeelQuery);
        checkGLError("initializeDepthPeeling");
    }
    // Tags are replaced at this moment, so shader replacements stored later do not alter a peel
    // shader that already exists.
    if (!mPeelFragmentShader) {
        mPeelFragmentShader = new cGLSLFragmentShader(replaceShaderTags(zebCore::cString(PEEL_SHADER_TEMPLATE)));
        mPeelFragmentShader->compile();
        mPeelProgram = new cGLSLShaderProgram();
        mPeelProgram->setFragmentShader(mPeelFragmentShader.get());
        mPeelProgram->link();
        mPeelProgram->getLoaded()->addPropertyChangeListener(this);
    }
}

// Needs the context current, as it deletes GL names. Each name is zeroed or its list emptied after
// deletion, so a second call does nothing, and the zero framebuffer is what makes
// initializeDepthPeeling build everything again. The shader program is kept.
void cGLRenderer::releaseDepthPeeling()
{
    if (!mColorTextures.empty())
        glDeleteTextures(static_cast<GLsizei>(mColorTextures.size()), mColorTextures.data());
    mColorTextures.clear();
    if (!mDepthTextures.empty())
        glDeleteTextures(static_cast<GLsizei>(mDepthTextures.size()), mDepthTextures.data());
    mDepthTextures.clear();
    if (mPeelQuery != 0) {
        glDeleteQueries(1, &mPeelQuery);
        mPeelQuery = 0;
    }
    if (mFramebuffer != 0) {
        glDeleteFramebuffersEXT(1, &mFramebuffer);
        mFramebuffer = 0;
    }
}

// Used by renderDepthPeeled when a framebuffer turns out incomplete. The peel unit goes back to
// the free list and its pointer is cleared, so the next frame acquires one afresh.
void cGLRenderer::finishPeeledFrame()
{
    // Every way out leaves the view's own framebuffer bound and the rectangle target off.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    mDepthPeelTextureValid = false;
    releaseTextureUnit(mDepthPeelTextureUnit);
    mDepthPeelTextureUnit = nullptr;
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
}

// Expects the layer's colour and depth textures attached to the bound framebuffer, since the clear
// acts on them. Without counting it reports true, which keeps the caller's loop going through
// every layer.
bool cGLRenderer::renderPeelLayer(bool countSamples)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A query name of 0 means sample queries are not supported, so counting is dropped.
    countSamples = countSamples && mPeelQuery != 0;
    if (countSamples)
        glBeginQuery(GL_SAMPLES_PASSED, mPeelQuery);
    renderScene();
    if (countSamples)
        glEndQuery(GL_SAMPLES_PASSED);
    getContext3D()->flushBuffer();
    if (!countSamples)
        return true;
    GLuint samples = 0;
    // Asking for the result waits until the GPU has finished the layer. That stall is the price of
    // knowing whether the remaining layers can be skipped.
    glGetQueryObjectuiv(mPeelQuery, GL_QUERY_RESULT, &samples);
    return samples != 0;
}

// Peels the layers into textures, then composites them on the view. Layers use the viewport size,
// which is exchanged under a quarter turn, while the final view uses the real bounds: an 800 by
// 600 context turned by 90 degrees peels at 600 by 800.
void cGLRenderer::renderDepthPeeled()
{
    const int vw = getViewportWidth();
    const int vh = getViewportHeight();
    const zebMath::cRectangle<int>* bounds = getContext3D()->getBounds();
    const int bw = bounds->getSize()->x;
    const int bh = bounds->getSize()->y;
    const zebMath::cColor4<float>* c = mClearColor.get();
    glClearColor(c->x, c->y, c->z, c->w);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blending serves the plain frame drawn when no texture unit is free; it is switched off again
    // before peeling starts.
    glEnable(GL_BLEND);
    mDepthPeelTextureUnit = acquireTextureUnit();
    if (mDepthPeelTextureUnit == nullptr) {
        // No unit for the previous layer's depth: a plain frame.
        renderScene();
        return;
    }
    glActiveTextureARB(static_cast<GLenum>(mDepthPeelTextureUnit->getGLTextureUnit()));
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    // Textures of another size, or made for another layer count, are made again.
    if (mFramebuffer == 0 || mPeelWidth != vw || mPeelHeight != vh ||
        getPeelTextureLayerCount() != std::max(1, mDepthPeelLayerCount->get())) {
        releaseDepthPeeling();
        initializeDepthPeeling();
    }
    // At least 1, because initializeDepthPeeling never makes fewer, so index 0 below exists.
    const int layers = getPeelTextureLayerCount();
    // A layer that draws nothing leaves every layer behind it empty: those are neither drawn
    // nor composited (an empty layer's clear colour blends over the cleared view unchanged).
    // The layer display shows each layer, so it draws them all.
    const bool stopWhenEmpty = !mDepthPeelLayerDisplayEnabled->get();
    mPeeledLayerCount = 0;
    // Each layer must keep its own unmixed colour and alpha; mixing waits for the composite.
    glDisable(GL_BLEND);
    mDepthPeelTextureValid = false;

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mFramebuffer);
    checkGLError("glBindFramebufferEXT");
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB,
                              mColorTextures[0], 0);
    checkGLError("glFramebufferTexture2DEXT");
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_TEXTURE_RECTANGLE_ARB,
                              mDepthTextures[0], 0);
    checkGLError("glFramebufferTexture2DEXT");
    if (!checkFramebufferStatus()) {
        finishPeeledFrame();
        return;
    }
    // The nearest layer has no predecessor to compare with, so it is drawn with the ordinary depth
    // test and without the peel program.
    bool drewSamples = renderPeelLayer(stopWhenEmpty);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    mPeeledLayerCount = drewSamples ? 1 : 0;

    // Stops after the first empty layer. With 4 layers where the third draws nothing, i = 1 sets
    // the count to 2, i = 2 leaves it there and ends the loop, and layers 0 and 1 are composited.
    for (int i = 1; i < layers && drewSamples; ++i) {
        const std::size_t layer = static_cast<std::size_t>(i);
        glActiveTextureARB(static_cast<GLenum>(mDepthPeelTextureUnit->getGLTextureUnit()));
        glEnable(GL_TEXTURE_RECTANGLE_ARB);
        // Reads the depth of the layer before while writing to this layer's own texture, so no
        // texture is sampled and rendered to at once.
        glBindTexture(GL_TEXTURE_RECTANGLE_ARB, mDepthTextures[layer - 1]);
        mDepthPeelTextureValid = true;
        if (mPeelProgram)
            mPeelProgram->use();
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mFramebuffer);
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_RECTANGLE_ARB,
                                  mColorTextures[layer], 0);
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_TEXTURE_RECTANGLE_ARB,
                                  mDepthTextures[layer], 0);
        if (!checkFramebufferStatus()) {
            if (mPeelProgram)
                mPeelProgram->unuse();
            glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
            finishPeeledFrame();
            return;
        }
        drewSamples = renderPeelLayer(stopWhenEmpty);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        if (mPeelProgram)
            mPeelProgram->unuse();
        glBindTexture(GL_TEXTURE_RECTANGLE_ARB, 0);
        if (drewSamples)
            mPeeledLayerCount = i + 1;
    }
    if (!stopWhenEmpty)
        mPeeledLayerCount = layers;
    mDepthPeelTextureValid = false;
    releaseTextureUnit(mDepthPeelTextureUnit);
    mDepthPeelTextureUnit = nullptr;

    glDisable(GL_LIGHTING);
    glViewport(0, 0, bw, bh);
    glScissor(0, 0, bw, bh);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Puts the origin in the centre of the view with one unit per pixel, so the composite can be
    // rotated about its middle.
    glOrtho(-bw / 2.0, bw / 2.0, -bh / 2.0, bh / 2.0, -200.0, 200.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glActiveTextureARB(GL_TEXTURE0);
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    // White leaves the texture colours as they are when they are multiplied by the current colour.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (mDepthPeelLayerDisplayEnabled->get())
        drawLayerDisplay(static_cast<float>(vw), static_cast<float>(vh));
    else
        drawComposite(static_cast<float>(vw), static_cast<float>(vh));
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
}

// The quad has the peeled size and the rotation fits it to the view: 600 by 800 spans 300 and 400
// either side of the centre, and a quarter turn makes that 400 and 300, filling 800 by 600.
void cGLRenderer::drawComposite(float width, float height)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The axis points away from the viewer, so positive degrees turn clockwise. Matrices are not
    // part of the pushed attributes; the rotation stays until the next identity load.
    glRotatef(mCompositeRotation->getDegrees(), 0.0f, 0.0f, -1.0f);
    drawLayersBlended(mColorTextures, static_cast<std::size_t>(mPeeledLayerCount), -width / 2, -height / 2, width / 2,
                      height / 2, width, height);
    glPopAttrib();
}

void cGLRenderer::drawLayerDisplay(float width, float height)
{
    float cellWidth = 0;
    float cellHeight = 0;
    float rows = 0;
    float columns = 0;
    getLayerDisplayGrid(cellWidth, cellHeight, rows, columns);
    const int layers = getPeelTextureLayerCount();
    if (rows == 0 || columns == 0)
        return;
    // Moves the origin to the top left corner, so rows run down into negative y.
    glTranslatef(-width / 2, height / 2, 0.0f);
    // Spreads the height left over evenly above, between and below the rows. At height 600 with 4
    // layers, two rows of 200 leave 200, or about 66.7 for each of three gaps.
    const float gap = (height - rows * cellHeight) / (rows + 1);
    int k = 0;
    // Cells fill column by column. With 4 layers in 2 rows and 3 columns, k = 0 to 3 take the
    // first two columns, k = 4 shows the blend at the top of the third, and k = 5 gets only its
    // outline.
    for (int column = 0; column < static_cast<int>(columns); ++column) {
        for (int row = 0; row < static_cast<int>(rows); ++row, ++k) {
            const float left = static_cast<float>(column) * cellWidth;
            const float top = -(gap + static_cast<float>(row) * (cellHeight + gap));
            const float bottom = top - cellHeight;
            // The whole layer scaled into the cell.
            if (k < layers) {
                drawLayerQuad(mColorTextures[static_cast<std::size_t>(k)], left, bottom, left + cellWidth, top, width,
                              height);
            } else if (k == layers) {
                drawLayersBlended(mColorTextures, mColorTextures.size(), left, bottom, left + cellWidth, top, width,
                                  height);
            }
            // Texturing is off for the outline so that it comes out plain white, and on again for
            // the next cell's quad.
            glDisable(GL_TEXTURE_RECTANGLE_ARB);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            glLineWidth(2.0f);
            glBegin(GL_LINE_LOOP);
            glVertex3f(left, bottom, 0.0f);
            glVertex3f(left + cellWidth, bottom, 0.0f);
            glVertex3f(left + cellWidth, top, 0.0f);
            glVertex3f(left, top, 0.0f);
            glEnd();
            glEnable(GL_TEXTURE_RECTANGLE_ARB);
        }
    }
}

} // namespace zebGraphics

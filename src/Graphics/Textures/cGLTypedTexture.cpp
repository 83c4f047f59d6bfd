/*
 * Puts the image of a cTypedTexture into a GL texture and keeps it bound between beginRender and
 * endRender. beginRender picks up the image, makes a GL name, settles on a texture unit, applies
 * the settings and uploads what is pending; endRender undoes the binding and gives the unit back.
 * Changes to the image arrive through the listener callbacks, which just raise pending flags, so
 * the GL work waits for the next beginRender. mBound ties the pair together: it is set at the very
 * end of beginRender, and without it endRender does nothing.
 */
#include "Graphics/Textures/cGLTypedTexture.h"

#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "Core/Threads/cLockGuard.h"
#include "Graphics/Drawers/cGLTextureManager.h"
#include "Graphics/Rendering/cGLExtension.h"
#include "Graphics/Textures/cTexture.h"
#include "Imaging/Images/cPaddingRuleType.h"

namespace zebGraphics {

namespace {

// Decides the target in getTarget and, in beginRender, whether the image is given padding.
bool hasRectangleTextures() { return GLEW_ARB_texture_rectangle || GLEW_EXT_texture_rectangle; }

// The unit the settings name, when GL has multitexturing and that many units; null otherwise.
const cTextureUnit* namedUnit(const cMultitextureParams* params)
{
    // An index out of range yields null, so beginRender falls back to acquiring a unit: with 8
    // units, index 7 is accepted and 8 is not.
    const cTextureUnit* unit = GLEW_ARB_multitexture && params != nullptr ? params->getTextureUnit() : nullptr;
    return unit != nullptr && unit->getIndex() < cGLMultitexture::getMaxTextureUnits() ? unit : nullptr;
}

// A null mode leaves the unit's environment as it stands. The colour is set for BLEND alone, black
// where none is given, and its alpha comes from the transparency: 0.25 gives 0.75, and no
// transparency gives 1.
void setApplicationMode(const cTextureApplicationMode* mode, const cMultitextureParams* params)
{
    if (mode == nullptr)
        return;
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, cTextureApplicationMode::getGLApplicationMode(mode));
    if (params == nullptr || mode != cTextureApplicationMode::BLEND.get())
        return;
    const zebMath::cColor4<float>* blend = params->getBlendColor();
    float color[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (blend != nullptr) {
        color[0] = blend->x;
        color[1] = blend->y;
        color[2] = blend->z;
    }
    const zebCore::cNumber<float>* transparency = params->getBlendTransparency();
    color[3] = 1.0f - (transparency != nullptr ? transparency->get() : 0.0f);
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, color);
}

// Null entries keep whatever the active unit already has. Since beginRender comes here when either
// equation is set, each one is still checked by itself.
void setCombine(const cMultitextureParams* params)
{
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    if (params->usesConstantSource()) {
        const zebMath::cColor4<float>* c = params->getConstantColor();
        const float color[4] = {c->x, c->y, c->z, c->w};
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, color);
    }
    if (params->getRGBEquation() != nullptr)
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, cTextureEquation::getGLValue(params->getRGBEquation()));
    if (params->getAlphaEquation() != nullptr)
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, cTextureEquation::getGLValue(params->getAlphaEquation()));
    auto source = [](GLenum name, const cTextureSource* value) {
        if (value != nullptr)
            glTexEnvi(GL_TEXTURE_ENV, name, cTextureSource::getGLSource(value));
    };
    auto operand = [](GLenum name, const cTextureOperand* value) {
        if (value != nullptr)
            glTexEnvi(GL_TEXTURE_ENV, name, cTextureOperand::getGLValue(value));
    };
    // RGB and alpha have separate slots. How many GL reads depends on the equation: GL_REPLACE
    // uses slot 0, GL_MODULATE 0 and 1, GL_INTERPOLATE all three.
    source(GL_SOURCE0_RGB, params->getRGBSource0());
    operand(GL_OPERAND0_RGB, params->getRGBOperand0());
    source(GL_SOURCE1_RGB, params->getRGBSource1());
    operand(GL_OPERAND1_RGB, params->getRGBOperand1());
    source(GL_SOURCE2_RGB, params->getRGBSource2());
    operand(GL_OPERAND2_RGB, params->getRGBOperand2());
    source(GL_SOURCE0_ALPHA, params->getAlphaSource0());
    operand(GL_OPERAND0_ALPHA, params->getAlphaOperand0());
    source(GL_SOURCE1_ALPHA, params->getAlphaSource1());
    operand(GL_OPERAND1_ALPHA, params->getAlphaOperand1());
    source(GL_SOURCE2_ALPHA, params->getAlphaSource2());
    operand(GL_OPERAND2_ALPHA, params->getAlphaOperand2());
}

// Acts on the texture bound to the target, so the bind has to come first. GL rejects GL_REPEAT on
// a rectangle texture, and the default mode in beginRender asks for exactly that, hence the
// substitution.
void setWrapMode(GLenum target, const cTextureWrapMode* mode)
{
    if (mode == nullptr)
        return;
    // Rectangle textures only clamp.
    const GLint value = target == GL_TEXTURE_RECTANGLE_ARB ? GL_CLAMP_TO_EDGE : cTextureWrapMode::getGLWrapMode(mode);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, value);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, value);
}

void setFilters(GLenum target, const cTextureFilterMode* minify, const cTextureFilterMode* magnify)
{
    if (minify != nullptr)
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, cTextureFilterMode::getGLValue(minify));
    if (magnify != nullptr)
        glTexParameteri(target, GL_TEXTURE_MAG_FILTER, cTextureFilterMode::getGLValue(magnify));
}

// The unpack alignment under which rows of `texels` texels of `texelBytes` bytes (GL reading
// elements of `elementBytes`) lie `stride` bytes apart; 0 when no alignment gives that.
int alignmentFor(int texels, int texelBytes, int elementBytes, long long stride)
{
    const long long bytes = static_cast<long long>(texels) * texelBytes;
    for (int a : {8, 4, 2, 1}) {
        const long long spaced = elementBytes >= a ? bytes : (bytes + a - 1) / a * a;
        if (spaced == stride)
            return a;
    }
    return 0;
}

} // namespace

template <class T>
cGLTypedTexture<T>::cGLTypedTexture()
    : zebImaging::cImageListener<T>(zebImaging::cImageListener<T>::SAMPLE_MODEL_LISTENING |
                                    zebImaging::cImageListener<T>::DATA_BUFFER_LISTENING)
{
}

template <class T>
cGLTypedTexture<T>::~cGLTypedTexture()
{
    // Done here, while this object's own callbacks are still in place, and not left to the base
    // destructors.
    this->setImage(nullptr);
    mAcquiredUnit = nullptr;
}

// The choice also fixes the texture coordinates: rectangle textures take texels, GL_TEXTURE_2D
// takes 0 to 1.
template <class T>
int cGLTypedTexture<T>::getTarget()
{
    return hasRectangleTextures() ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
}

template <class T>
const cTextureUnit* cGLTypedTexture<T>::getExplicitUnit() const
{
    // A missing graphics object or one of another type casts to null, and namedUnit accepts null
    // settings.
    auto* texture = dynamic_cast<const cTypedTexture<T>*>(getGraphicsObject());
    return namedUnit(texture != nullptr ? texture->getMultitextureParams() : nullptr);
}

// Can be called ahead of beginRender to learn the unit. An acquired one is kept in mAcquiredUnit,
// where beginRender finds it and does not take a second. Null when no unit is free.
template <class T>
const cTextureUnit* cGLTypedTexture<T>::unitForSampler(const cGLRenderInformation& information)
{
    // A named unit is not taken from the traversal: the bind uses it and gives nothing back.
    if (const cTextureUnit* named = getExplicitUnit())
        return named;
    if (!mAcquiredUnit)
        mAcquiredUnit = information.acquireTextureUnit();
    return mAcquiredUnit.get();
}

// Each early return leaves mBound false, so the matching endRender is a no-op. The steps depend on
// their order: unit, then target, then bind, then settings and upload, because each acts on what
// the one before selected.
template <class T>
cGLRenderInformation cGLTypedTexture<T>::beginRender(const cGLRenderInformation& information)
{
    cGLRenderInformation result = cGLTexture::beginRender(information);
    auto* texture = dynamic_cast<cTypedTexture<T>*>(getGraphicsObject());
    zebImaging::cImage<T>* image = texture != nullptr ? texture->getImage() : nullptr;
    if (image == nullptr)
        return result;
    if (image != this->getImage()) {
        // GL_TEXTURE_2D may need sides that are powers of two, a side of 100 going up to 128.
        // uploadImage then sends the padding along with the image.
        if (!hasRectangleTextures())
            image->setPaddingRules(zebImaging::cPaddingRuleType::POWER_OF_2_PADDING_RULE.get(),
                                   zebImaging::cPaddingRuleType::POWER_OF_2_PADDING_RULE.get());
        this->setImage(image);
        setFullUploadPending(true);
    }
    if (getGLID()->getID() == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        // No name (no GL context took the call): nothing is bound, and the upload stays pending.
        if (name == 0)
            return result;
        getGLID()->setID(static_cast<int>(name));
        // A new name has no storage yet, whatever an earlier upload under the old name did.
        setFullUploadPending(true);
    }
    const cMultitextureParams* params = texture->getMultitextureParams();
    // Worked out afresh each time, as the settings may name a different unit or none since the
    // last render.
    mExplicitUnit = false;
    if (GLEW_ARB_multitexture) {
        if (const cTextureUnit* unit = namedUnit(params)) {
            mExplicitUnit = true;
            // Held without having been acquired, so mExplicitUnit tells endRender not to release
            // it.
            mAcquiredUnit = unit;
        } else {
            if (!mAcquiredUnit)
                mAcquiredUnit = result.acquireTextureUnit();
            // No free unit: nothing is bound rather than taking a unit another texture holds.
            if (!mAcquiredUnit)
                return result;
        }
        // Enables, bindings and environment settings belong to the active unit, so this precedes
        // them all.
        glActiveTextureARB(static_cast<GLenum>(mAcquiredUnit->getGLTextureUnit()));
    }
    const GLenum target = static_cast<GLenum>(getTarget());
    // Remembered so that endRender disables the target only if it was off before.
    mTargetWasEnabled = glIsEnabled(target) == GL_TRUE;
    if (!mTargetWasEnabled)
        glEnable(target);
    glBindTexture(target, static_cast<GLuint>(getGLID()->getID()));
    if (params != nullptr) {
        // Either equation selects the combine environment, which replaces the plain application
        // mode.
        if (GLEW_ARB_texture_env_combine && (params->getRGBEquation() != nullptr || params->getAlphaEquation() != nullptr))
            setCombine(params);
        else
            setApplicationMode(params->getTextureApplicationMode(), params);
        setWrapMode(target, params->getTextureWrapMode());
        setFilters(target, params->getMinifyFilterMode(), params->getMagnifyFilterMode());
    } else {
        setApplicationMode(cTextureApplicationMode::REPLACE.get(), nullptr);
        setWrapMode(target, cTextureWrapMode::REPEAT.get());
        // GL's default minify filter for GL_TEXTURE_2D reads mipmaps, and uploadImage fills level
        // 0 alone; without a plain filter the texture would be incomplete and not show.
        setFilters(target, cTextureFilterMode::NEAREST.get(), cTextureFilterMode::NEAREST.get());
    }
    // The upload goes to the texture bound above.
    if (isFullUploadPending() || isSubImageUploadPending())
        uploadImage(texture);
    cGLTextureManager::getInstance()->setCurrentTexture(this);
    mBound = true;
    return result;
}

template <class T>
cGLRenderInformation cGLTypedTexture<T>::endRender(const cGLRenderInformation& information)
{
    if (!mBound)
        return information;
    mBound = false;
    cGLTextureManager::getInstance()->removeTexture(this);
    if (GLEW_ARB_multitexture && mAcquiredUnit) {
        // Whatever was drawn in between may have made another unit active.
        glActiveTextureARB(static_cast<GLenum>(mAcquiredUnit->getGLTextureUnit()));
        if (!mExplicitUnit) {
            cGLRenderInformation copy(information);
            copy.releaseTextureUnit(mAcquiredUnit.get());
        }
        // Dropped so that the next beginRender chooses again.
        mAcquiredUnit = nullptr;
    }
    const GLenum target = static_cast<GLenum>(getTarget());
    glBindTexture(target, 0);
    if (!mTargetWasEnabled)
        glDisable(target);
    return information;
}

// Expects the texture to be bound and its unit active. A full upload creates storage of the
// region's size; otherwise the pixels are replaced in the storage already there.
template <class T>
void cGLTypedTexture<T>::uploadImage(cTypedTexture<T>* texture)
{
    if (texture == nullptr)
        return;
    // dataBufferChanged takes the same lock, so a change reported from another thread cannot raise
    // its flag halfway through and have it cleared without being uploaded.
    zebCore::cLockGuard guard(getMutex());
    zebImaging::cImage<T>* image = texture->getImage();
    const zebImaging::cSampleModel<T>* model = image != nullptr ? image->getSampleModel() : nullptr;
    const bool full = isFullUploadPending();
    if (model == nullptr || model->getComponentCount() <= 0) {
        // With no layout there is nothing to send; clearing the flags avoids trying again on each
        // render until the image reports a change.
        setFullUploadPending(false);
        setSubImageUploadPending(false);
        return;
    }
    const int components = model->getComponentCount();
    const int sampleBytes = static_cast<int>(sizeof(T));
    const bool depth = texture->getDepthTexture() != nullptr && texture->getDepthTexture()->get();
    // A depth texture takes the bytes as they are, four to a texel.
    const int texelBytes = depth ? 4 : components * sampleBytes;
    const int elementBytes = depth ? 1 : sampleBytes;
    const long long stride = model->getRowStride();
    const int planePadding = std::max(0, model->getPlanePadding()->get());
    // Counts padding as texels: 100 RGB byte texels padded to 128 have a stride of 384, giving
    // 128. A remainder, such as 1 byte at stride 16, is left for the unpack alignment to cover.
    const int rowLength = static_cast<int>(stride / texelBytes);
    const int rows = model->getHeight() + planePadding;

    int x = 0;
    int y = 0;
    int width = rowLength;
    int height = rows;
    if (const zebMath::cRectangle<int>* bounds = texture->getBounds()) {
        const int bx = bounds->getLocation()->x;
        const int by = bounds->getLocation()->y;
        const int bw = bounds->getSize()->x;
        const int bh = bounds->getSize()->y;
        // Bounds that cover the whole stored image change nothing.
        if (bx > 0 || by > 0 || bw < rowLength || bh < rows) {
            // Inside the stored image only.
            x = std::clamp(bx, 0, rowLength);
            y = std::clamp(by, 0, rows);
            // With rows of 128 texels, a region at x 100 and 50 wide is cut to 28; one starting at
            // 200 ends up with width 0.
            width = std::clamp(bw, 0, rowLength - x);
            height = std::clamp(bh, 0, rows - y);
        }
    }

    const zebImaging::cDataBuffer<T>* buffer = image->getDataBuffer();
    const unsigned char* data = buffer != nullptr && buffer->getCount() > 0
                                    ? reinterpret_cast<const unsigned char*>(buffer->getData())
                                    : nullptr;
    const long long available =
        buffer != nullptr ? static_cast<long long>(buffer->getCount()) * static_cast<long long>(sizeof(T)) : 0;
    // The last row counts only as far as the region's end, since a buffer may stop short of the
    // final padding. Four rows of 5 RGB byte texels at stride 16 need 3 * 16 + 15 = 63 bytes, not
    // 64.
    const long long needed =
        width > 0 && height > 0 ? (static_cast<long long>(y) + height - 1) * stride +
                                      (static_cast<long long>(x) + width) * texelBytes
                                : 0;
    // A buffer shorter than its layout is not read at all.
    if (needed > available)
        data = nullptr;

    GLenum format;
    GLenum type;
    GLint internalFormat;
    if (depth) {
        format = GL_RGBA;
        type = GL_UNSIGNED_BYTE;
        internalFormat = 4;
    } else {
        type = sampleBytes == 1 ? GL_UNSIGNED_BYTE : sampleBytes == 2 ? GL_UNSIGNED_SHORT : GL_FLOAT;
        switch (components) {
        case 1:
            format = GL_LUMINANCE;
            internalFormat = 1;
            break;
        case 2:
            format = GL_LUMINANCE_ALPHA;
            internalFormat = 2;
            break;
        default:
            format = static_cast<GLenum>(getGLPixelFormat(model->getColorSpace()));
            internalFormat = components == 3 ? GL_RGB8 : components == 4 ? GL_RGBA8 : components;
            // ARGB bytes read as one 32-bit word each are BGRA from the high byte down.
            if (format == GL_INVALID_ENUM && sampleBytes == 1 &&
                model->getColorSpace()->isEquivalent(zebImaging::cColorSpace::ARGB_COLOR_SPACE.get())) {
                format = GL_BGRA;
                // On a little-endian machine the bytes 11 22 33 44 (A, R, G, B) read as the word
                // 0x44332211, and this type takes the first component, blue, from the top byte:
                // 44.
                type = GL_UNSIGNED_INT_8_8_8_8;
            }
            break;
        }
    }

    // The layout of this image's rows, for this upload only.
    std::vector<unsigned char> packed;
    int alignment = alignmentFor(rowLength, texelBytes, elementBytes, stride);
    int unpackRowLength = rowLength;
    // Occurs for example at stride 17 with 3-byte texels: 5 texels fill 15 bytes, and no alignment
    // spaces them 17 apart.
    if (alignment == 0 && data != nullptr) {
        // A padding no unpack setting describes: the region's rows go through a packed copy.
        packed.resize(static_cast<std::size_t>(width) * texelBytes * static_cast<std::size_t>(height));
        for (int row = 0; row < height; ++row)
            std::copy_n(data + (static_cast<long long>(y) + row) * stride + static_cast<long long>(x) * texelBytes,
                        static_cast<std::size_t>(width) * texelBytes,
                        packed.data() + static_cast<std::size_t>(row) * width * texelBytes);
        data = packed.data();
        alignment = 1;
        unpackRowLength = width;
        // The copy begins at the region's first texel, so there is nothing left to skip.
        x = 0;
        y = 0;
    } else if (alignment == 0) {
        // Nothing will be read; GL just needs a legal value.
        alignment = 1;
    }

    const GLenum target = static_cast<GLenum>(getTarget());
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, unpackRowLength);
    // The skips choose the region in the source memory. In the texture it starts at texel (0, 0),
    // for the storage is only as large as the region.
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, y);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    if (full) {
        // Null data still creates the storage, with undefined contents. A full upload carries any
        // pending change of pixels too, so both flags go down.
        glTexImage2D(target, 0, internalFormat, width, height, 0, format, type, data);
        setFullUploadPending(false);
        setSubImageUploadPending(false);
    } else {
        if (data != nullptr && width > 0 && height > 0)
            glTexSubImage2D(target, 0, 0, 0, width, height, format, type, data);
        setSubImageUploadPending(false);
    }
    glPopClientAttrib();
}

// A new layout can change size or format, so the storage has to be made again. No GL call is made
// here, as the thread changing the image need not have a context.
template <class T>
void cGLTypedTexture<T>::sampleModelChanged(zebCore::cPropertyChangeEvent*)
{
    setFullUploadPending(true);
}

// The layout is unchanged, so the existing storage can be refilled. If a full upload is pending as
// well, uploadImage does that one instead.
template <class T>
void cGLTypedTexture<T>::dataBufferChanged(zebCore::cPropertyChangeEvent*)
{
    zebCore::cLockGuard guard(getMutex());
    setSubImageUploadPending(true);
}

} // namespace zebGraphics

ZEB_REGISTER_TEMPLATE_CLASS(zebGraphics::cGLTypedTexture<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebGraphics::cGLTypedTexture<float>)

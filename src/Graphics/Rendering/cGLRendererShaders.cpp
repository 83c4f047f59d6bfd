// Shader templates and uniforms of the GL renderer: "$Name$" tags replaced by stored texts,
// shared functions put before main, and the uniform operations forwarded to the program in
// force.

#include <algorithm>
#include <vector>

#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cGLSceneNode.h"
#include "Graphics/Shaders/cGLSLShaderProgram.h"
#include "Graphics/Shaders/cGLShaderProgram.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cTextureUnit.h"

namespace zebGraphics {

// The first text stored under a name wins: a second call with the same name returns false and
// leaves the stored text as it was.
bool cGLRenderer::setShaderReplacement(const zebCore::cString& name, const zebCore::cString& text)
{
    if (!mShaderReplacements)
        mShaderReplacements = new zebCore::cHashMap<zebCore::cString*, zebCore::cString*>(100, 0.75f);
    zebTypes::tPointer<zebCore::cString> key(new zebCore::cString(name));
    if (mShaderReplacements->containsKey(key.get()))
        return false;
    mShaderReplacements->put(key.get(), new zebCore::cString(text));
    return true;
}

// An unknown name gives an empty text, the same as a name stored with an empty one, so
// replaceShaderTags simply removes such a tag from the source.
zebCore::cString cGLRenderer::getShaderReplacement(const zebCore::cString& name) const
{
    if (!mShaderReplacements)
        return zebCore::cString();
    zebTypes::tPointer<zebCore::cString> key(new zebCore::cString(name));
    const zebCore::cString* text = mShaderReplacements->get(key.get());
    return text != nullptr ? zebCore::cString(*text) : zebCore::cString();
}

// Functions are kept in the order they are added, which is their order in the shader, so one that
// calls another must be added after it. The same text added twice is inserted twice.
void cGLRenderer::addShaderFunction(const zebCore::cString& function)
{
    if (!mShaderFunctions)
        mShaderFunctions = new zebCore::cArrayList<zebCore::cString*>(0);
    mShaderFunctions->add(new zebCore::cString(function));
}

// The shared functions go in first and the tags are expanded afterwards, so tags inside those
// functions are replaced too. With no replacement map the tags stay in the text as they are.
zebCore::cString cGLRenderer::replaceShaderTags(const zebCore::cString& source)
{
    zebCore::cStringBase text(source);
    if (mShaderFunctions) {
        // The match is exact: a source that spells it "void main(void)" gets no shared functions,
        // and no error is fired.
        const int main = text.indexOf(zebCore::cStringBase("void main()"));
        if (main >= 0) {
            zebCore::cStringBase inserted = text.substring(0, main - 1); // the end is inclusive
            inserted.append("\n");
            for (int i = 0; i < mShaderFunctions->size(); ++i) {
                inserted.append(*mShaderFunctions->get(i));
                inserted.append("\n");
            }
            inserted.append(text.substring(main));
            text = inserted;
        }
    }
    if (!mShaderReplacements)
        return zebCore::cString(text);
    // The tags being expanded, each with the end of the text it put in: a tag met again inside
    // its own expansion would never end.
    struct sExpansion
    {
        zebCore::cStringBase name;
        // Index just past the inserted text, counted in the current text, so it has to move
        // whenever a later replacement changes the length.
        int end;
    };
    std::vector<sExpansion> expanding;
    int position = 0;
    while (position < text.length()) {
        const int start = text.indexOf(static_cast<unsigned short>('$'), position);
        if (start < 0)
            break;
        const int stop = text.indexOf(static_cast<unsigned short>('$'), start + 1);
        // A lone "$" stops the work: the text is returned with the tags before it already
        // expanded.
        if (stop < 0) {
            fireDebugError(zebCore::cString("Invalid shader replacement, no end tag. Source: \r\n") + source);
            return zebCore::cString(text);
        }
        const zebCore::cStringBase name = text.substring(start + 1, stop - 1); // the end is inclusive
        // An expansion that ends at or before this tag is finished, so its name may be used again.
        // This lets the same tag stand twice side by side in a source, while a tag inside its own
        // expansion is still caught below.
        expanding.erase(std::remove_if(expanding.begin(), expanding.end(),
                                       [start](const sExpansion& e) { return e.end <= start; }),
                        expanding.end());
        for (const sExpansion& e : expanding) {
            // With A = "x$B$" and B = "$A$", the source "$A$" becomes "x$B$", then "x$A$". A is
            // still open there, so the error is fired and the text is returned with that tag left
            // in.
            if (e.name.equals(name)) {
                fireError(zebCore::cString("Invalid shader replacement, the tag ") + zebCore::cString(name) +
                          " leads back to itself. Source: \r\n" + source);
                return zebCore::cString(text);
            }
        }
        const zebCore::cStringBase replacement = getShaderReplacement(zebCore::cString(name));
        zebCore::cStringBase next = text.substring(0, start - 1);
        next.append(replacement);
        next.append(text.substring(stop + 1));
        text = next;
        // For "$N$" at 10 to 12 and a replacement of 5 characters, delta is 5 - 3 = 2: an
        // enclosing expansion that ended at 20 now ends at 22, and the new one ends at 15.
        const int delta = replacement.length() - (stop + 1 - start);
        for (sExpansion& e : expanding)
            e.end += delta;
        // An empty text can hold no tag, so it opens no expansion.
        if (replacement.length() > 0)
            expanding.push_back({name, start + replacement.length()});
        // The search resumes before the inserted text, not after it, so tags within a replacement
        // are expanded in turn.
        position = std::max(start - 1, 0);
    }
    return zebCore::cString(text);
}

// The renderer's current program drawer comes first, then the one of the current render
// information, then the peel program once it is loaded. The first drawer found decides: if its
// graphics object is not a cGLSLShaderProgram the result is null and the later choices are not
// tried.
cGLSLShaderProgram* cGLRenderer::findGLShaderProgram() const
{
    if (cGLShaderProgram* drawer = mCurrentShaderProgram.get())
        return dynamic_cast<cGLSLShaderProgram*>(drawer->getGraphicsObject());
    if (const cGLRenderInformation* information = getCurrentRenderInformation())
        if (cGLShaderProgram* drawer = information->getShaderProgram())
            return dynamic_cast<cGLSLShaderProgram*>(drawer->getGraphicsObject());
    if (mPeelProgram && mPeelProgram->getLoaded()->get())
        return mPeelProgram.get();
    return nullptr;
}

// In these overloads the argument types and their number pick the GL operation: a value of 1 goes
// to setUniform1i, 1.0f to setUniform1f. The type must suit the uniform, as GL refuses an integer
// for a float uniform. With no program in force the value is dropped silently and not kept for a
// later program.
void cGLRenderer::setUniform(const zebCore::cString& name, const int& v0)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniform1i(name, v0);
}

void cGLRenderer::setUniform(const zebCore::cString& name, const float& v0)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniform1f(name, v0);
}

void cGLRenderer::setUniform(const zebCore::cString& name, const int& v0, const int& v1)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniform2i(name, v0, v1);
}

void cGLRenderer::setUniform(const zebCore::cString& name, const float& v0, const float& v1)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniform2f(name, v0, v1);
}

void cGLRenderer::setUniform(const zebCore::cString& name, const int& v0, const int& v1, const int& v2)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniform3i(name, v0, v1, v2);
}

void cGLRenderer::setUniform(const zebCore::cString& name, const float& v0, const float& v1, const float& v2)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniform3f(name, v0, v1, v2);
}

void cGLRenderer::setUniform(const zebCore::cString& name, const int& v0, const int& v1, const int& v2,
                             const int& v3)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniform4i(name, v0, v1, v2, v3);
}

void cGLRenderer::setUniform(const zebCore::cString& name, const float& v0, const float& v1, const float& v2,
                             const float& v3)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniform4f(name, v0, v1, v2, v3);
}

// components, count and values are handed on unchecked, so the caller must supply an array long
// enough for both numbers.
void cGLRenderer::setUniformArray(const zebCore::cString& name, const int& components, const int& count,
                                  const int* values)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniformiv(name, components, count, values);
}

void cGLRenderer::setUniformArray(const zebCore::cString& name, const int& components, const int& count,
                                  const float* values)
{
    if (cGLSLShaderProgram* program = findGLShaderProgram())
        program->setUniformfv(name, components, count, values);
}

void cGLRenderer::setUniformMatrix4(const zebCore::cString& name, const zebMath::cMatrix4<float>* matrix)
{
    cGLSLShaderProgram* program = findGLShaderProgram();
    if (program == nullptr || matrix == nullptr)
        return;
    zebMath::Matrix4<float> columns;
    // GL reads the values column by column when its transpose flag is false, as it is below. The
    // transposition moves element 3, for example, to position 12.
    zebMath::Matrix4<float>::getTranspose(matrix->getMatrix(), columns);
    program->setUniformMatrix4fv(name, 1, false, columns.m);
}

void cGLRenderer::setRendererUniforms() { setPeelUniforms(findGLShaderProgram()); }

// The program is a parameter, so the uniforms can be set on one that findGLShaderProgram would not
// return. Without a program or a peel texture unit nothing is set.
void cGLRenderer::setPeelUniforms(cGLSLShaderProgram* program)
{
    if (program == nullptr || mDepthPeelTextureUnit == nullptr)
        return;
    // A sampler uniform takes the index of the texture unit, not the name of the texture.
    program->setUniform1i("DT", mDepthPeelTextureUnit->getIndex());
    program->setUniform1i("depthPeelTextureValid", mDepthPeelTextureValid ? 1 : 0);
    program->setUniform1f("depthPeelTolerance", mDepthPeelTolerance->get());
}

namespace {

// The unit a sampler of a texture drawer of element type T must name (unitForSampler); null
// when the drawer is not one of T or no unit is free.
template <class T>
const cTextureUnit* samplerUnitOf(cGLGraphicsObject* element, const cGLRenderInformation& information)
{
    auto* drawer = dynamic_cast<cGLTypedTexture<T>*>(element);
    if (drawer == nullptr)
        return nullptr;
    return drawer->unitForSampler(information);
}

} // namespace

// The texture node belongs to the scene, so its GL counterpart is looked up from the GL node being
// drawn, which means this works only during a render. If no counterpart, texture drawer or unit is
// found, the uniform is left unchanged.
void cGLRenderer::setUniformTexture(const zebCore::cString& name, cSceneNode* textureNode)
{
    const cGLRenderInformation* information = getCurrentRenderInformation();
    if (textureNode == nullptr || information == nullptr)
        return;
    cGLSceneNode* current = information->getCurrentSceneNode();
    cGLSceneNode* mirror = current != nullptr ? current->findNodeForSceneNode(textureNode) : nullptr;
    cGLGraphicsObject* element = mirror != nullptr ? mirror->getElement() : nullptr;
    // The element type of the texture is not known here, so unsigned char is tried first and float
    // when that yields no unit.
    const cTextureUnit* unit = samplerUnitOf<unsigned char>(element, *information);
    if (unit == nullptr)
        unit = samplerUnitOf<float>(element, *information);
    if (unit != nullptr)
        setUniform(name, unit->getIndex());
}

} // namespace zebGraphics

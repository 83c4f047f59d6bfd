/*
 * Binds a program before its subtree is drawn and restores the outer one afterwards, passing the
 * program in force along in the render information. With B nested in A, beginRender of B marks A
 * not loaded and hands B down; endRender unbinds B, uses A again and hands A back.
 */
#include "Graphics/Shaders/cGLShaderProgram.h"

#include "Graphics/Shaders/cGLSLShaderProgram.h"

namespace zebGraphics {

cGLShaderProgram::cGLShaderProgram() = default;

cGLShaderProgram::~cGLShaderProgram() { mPreviousProgram = nullptr; }

cGLRenderInformation cGLShaderProgram::beginRender(const cGLRenderInformation& information)
{
    cGLRenderInformation result(information);
    auto* program = dynamic_cast<cGLSLShaderProgram*>(getGraphicsObject());
    mBound = program != nullptr && program->use();
    // A failed use() leaves the GL binding as it was, so the children go on with the outer
    // program.
    if (!mBound)
        return result;
    mPreviousProgram = information.getShaderProgram();
    if (cGLShaderProgram* previous = mPreviousProgram.get())
        if (auto* outer = dynamic_cast<cShaderProgram*>(previous->getGraphicsObject()))
            outer->getLoaded()->set(false);
    result.setShaderProgram(this);
    return result;
}

cGLRenderInformation cGLShaderProgram::endRender(const cGLRenderInformation& information)
{
    cGLRenderInformation result(information);
    auto* program = dynamic_cast<cGLSLShaderProgram*>(getGraphicsObject());
    if (!mBound || program == nullptr)
        return result;
    // Cleared so that an endRender without a new successful beginRender changes nothing.
    mBound = false;
    program->unuse();
    cGLShaderProgram* previous = mPreviousProgram.get();
    // use() also sets the outer program's loaded boolean to true again, undoing the change made in
    // beginRender. Without an outer program, null is handed back.
    if (previous != nullptr)
        if (auto* outer = dynamic_cast<cGLSLShaderProgram*>(previous->getGraphicsObject()))
            outer->use();
    result.setShaderProgram(previous);
    return result;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLShaderProgram, ZEB_FACTORY(zebGraphics::cGLShaderProgram),
                 zebGraphics::cGLGraphicsObject)

/*
 * Declares the shared settings object that a cTexture holds and its GL drawer reads. Each setting
 * is a tPointer that may be null, with a getter that lends the raw pointer and a setter that
 * replaces it. The combine settings form two parallel sets, RGB and alpha, each with one equation
 * and three arguments, and argument n is made of source n and operand n. Apart from the unit, the
 * setters all go through the private setIn, so a change to them is seen when the settings are next
 * read and not through an event.
 */
#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Graphics/Textures/cTextureApplicationMode.h"
#include "Graphics/Textures/cTextureEquation.h"
#include "Graphics/Textures/cTextureFilterMode.h"
#include "Graphics/Textures/cTextureOperand.h"
#include "Graphics/Textures/cTextureSource.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/Textures/cTextureWrapMode.h"
#include "Math/Tuples/cColor.h"

namespace zebGraphics {

// How a texture is applied when it is bound: its unit, its environment (application mode, or
// the combine equations with their sources and operands), wrap mode, filters and colours.
// Several textures may share one. Only the texture unit fires a change: a drawer reads the
// rest each time it binds.
class cMultitextureParams : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cMultitextureParams)
    static const zebCore::cProperty* TEXTURE_UNIT_PROPERTY;
    // The setters behind this and the following properties fire no event, so these constants serve
    // as keys for the lookups; a listener waiting for one of them hears nothing from this class.
    static const zebCore::cProperty* TEXTURE_APPLICATION_MODE_PROPERTY;
    static const zebCore::cProperty* TEXTURE_WRAP_MODE_PROPERTY;
    static const zebCore::cProperty* MINIFY_FILTER_MODE_PROPERTY;
    static const zebCore::cProperty* MAGNIFY_FILTER_MODE_PROPERTY;
    // This and the next two name objects that can be edited, so they are looked up with
    // getPropertyValue and not with the const lookup.
    static const zebCore::cProperty* CONSTANT_COLOR_PROPERTY;
    static const zebCore::cProperty* BLEND_COLOR_PROPERTY;
    static const zebCore::cProperty* BLEND_TRANSPARENCY_PROPERTY;

    // No unit, REPLACE, REPEAT, NEAREST and NEAREST, colours (0, 0, 0, 0), transparency 1.
    cMultitextureParams();
    ~cMultitextureParams() override;

    // The getters lend the pointer without giving up the reference held here. A caller that keeps
    // the object beyond the next set call should hold it in a tPointer of its own.
    const cTextureUnit* getTextureUnit() const { return mTextureUnit.get(); }
    const cTextureApplicationMode* getTextureApplicationMode() const { return mApplicationMode.get(); }
    const cTextureWrapMode* getTextureWrapMode() const { return mWrapMode.get(); }
    const cTextureFilterMode* getMinifyFilterMode() const { return mMinifyFilterMode.get(); }
    const cTextureFilterMode* getMagnifyFilterMode() const { return mMagnifyFilterMode.get(); }
    // The getter is const but the colour is not: editing it in place changes these parameters for
    // every texture that shares them, and no setter runs.
    zebMath::cColor4<float>* getConstantColor() const { return mConstantColor.get(); }
    zebMath::cColor4<float>* getBlendColor() const { return mBlendColor.get(); }
    zebCore::cNumber<float>* getBlendTransparency() const { return mBlendTransparency.get(); }
    // Null until set, and the RGB and alpha equations are independent, so one can be null while
    // the other is not. The application mode applies when no combine equation is set.
    const cTextureEquation* getRGBEquation() const { return mRGBEquation.get(); }
    const cTextureEquation* getAlphaEquation() const { return mAlphaEquation.get(); }
    // How many arguments count depends on the equation: in GL, REPLACE reads argument 0,
    // INTERPOLATE reads all three, and the others read 0 and 1. For INTERPOLATE with arguments
    // 0.8, 0.2 and 0.25 the result is 0.8 * 0.25 + 0.2 * 0.75 = 0.35.
    const cTextureSource* getRGBSource0() const { return mRGBSources[0].get(); }
    const cTextureSource* getRGBSource1() const { return mRGBSources[1].get(); }
    const cTextureSource* getRGBSource2() const { return mRGBSources[2].get(); }
    const cTextureSource* getAlphaSource0() const { return mAlphaSources[0].get(); }
    const cTextureSource* getAlphaSource1() const { return mAlphaSources[1].get(); }
    const cTextureSource* getAlphaSource2() const { return mAlphaSources[2].get(); }
    // An operand says which part of the source with the same number is used, so source and operand
    // are normally set together. Both are null in new parameters.
    const cTextureOperand* getRGBOperand0() const { return mRGBOperands[0].get(); }
    const cTextureOperand* getRGBOperand1() const { return mRGBOperands[1].get(); }
    const cTextureOperand* getRGBOperand2() const { return mRGBOperands[2].get(); }
    const cTextureOperand* getAlphaOperand0() const { return mAlphaOperands[0].get(); }
    const cTextureOperand* getAlphaOperand1() const { return mAlphaOperands[1].get(); }
    const cTextureOperand* getAlphaOperand2() const { return mAlphaOperands[2].get(); }

    // All accept null and answer true; only the texture unit fires a change (for another unit).
    bool setTextureUnit(const cTextureUnit* unit);
    // Since this and the setters below fire nothing, code that needs the change on screen at once
    // has to ask for a redraw itself.
    bool setTextureApplicationMode(const cTextureApplicationMode* mode);
    bool setTextureWrapMode(const cTextureWrapMode* mode);
    bool setMinifyFilterMode(const cTextureFilterMode* mode);
    bool setMagnifyFilterMode(const cTextureFilterMode* mode);
    // The colour is held and not copied, so later edits by the caller show up here.
    bool setConstantColor(zebMath::cColor4<float>* color);
    bool setBlendColor(zebMath::cColor4<float>* color);
    bool setBlendTransparency(zebCore::cNumber<float>* transparency);
    bool setRGBEquation(const cTextureEquation* equation);
    bool setAlphaEquation(const cTextureEquation* equation);
    // The source setters do not touch the equations: a source set while both equations are null is
    // stored, but does not switch the texture to combining.
    bool setRGBSource0(const cTextureSource* source) { return setIn(mRGBSources[0], source); }
    bool setRGBSource1(const cTextureSource* source) { return setIn(mRGBSources[1], source); }
    bool setRGBSource2(const cTextureSource* source) { return setIn(mRGBSources[2], source); }
    bool setAlphaSource0(const cTextureSource* source) { return setIn(mAlphaSources[0], source); }
    bool setAlphaSource1(const cTextureSource* source) { return setIn(mAlphaSources[1], source); }
    bool setAlphaSource2(const cTextureSource* source) { return setIn(mAlphaSources[2], source); }
    bool setRGBOperand0(const cTextureOperand* operand) { return setIn(mRGBOperands[0], operand); }
    bool setRGBOperand1(const cTextureOperand* operand) { return setIn(mRGBOperands[1], operand); }
    bool setRGBOperand2(const cTextureOperand* operand) { return setIn(mRGBOperands[2], operand); }
    // GL takes only SOURCE_ALPHA and ONE_MINUS_SOURCE_ALPHA for the alpha operands. The setter
    // stores whichever constant it is given, so the choice is up to the caller.
    bool setAlphaOperand0(const cTextureOperand* operand) { return setIn(mAlphaOperands[0], operand); }
    bool setAlphaOperand1(const cTextureOperand* operand) { return setIn(mAlphaOperands[1], operand); }
    bool setAlphaOperand2(const cTextureOperand* operand) { return setIn(mAlphaOperands[2], operand); }

    // Whether any of the six sources is CONSTANT.
    bool usesConstantSource() const;

    // The colours and the transparency.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // The unit, application mode, wrap mode and filters.
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;

private:
    // Parameters are shared by pointer and not copied, which is why the copy constructor of
    // cTexture creates new default ones.
    cMultitextureParams(const cMultitextureParams&) = delete;
    cMultitextureParams& operator=(const cMultitextureParams&) = delete;

    // T is deduced from both the member and the value, so it includes the const of the enumeration
    // pointers: a tPointer<const cTextureSource> goes with a const cTextureSource*. Because it is
    // static, it has no access to the event producer and cannot fire a change.
    template <class T>
    static bool setIn(zebTypes::tPointer<T>& member, T* value)
    {
        // Compares addresses, not contents: another colour object with equal components does
        // replace the one held.
        if (value != member.get())
            member = value;
        // The constant answer lets each setter return this call directly.
        return true;
    }

    // The one member that must not be set through setIn, because listeners rely on the event from
    // setTextureUnit.
    zebTypes::tPointer<const cTextureUnit> mTextureUnit;
    zebTypes::tPointer<const cTextureApplicationMode> mApplicationMode;
    zebTypes::tPointer<const cTextureWrapMode> mWrapMode;
    zebTypes::tPointer<const cTextureFilterMode> mMinifyFilterMode;
    zebTypes::tPointer<const cTextureFilterMode> mMagnifyFilterMode;
    zebTypes::tPointer<zebMath::cColor4<float>> mConstantColor;
    zebTypes::tPointer<zebMath::cColor4<float>> mBlendColor;
    zebTypes::tPointer<zebCore::cNumber<float>> mBlendTransparency;
    // The combine members from here down are left empty by the constructor, unlike the modes,
    // colours and transparency above.
    zebTypes::tPointer<const cTextureEquation> mRGBEquation;
    zebTypes::tPointer<const cTextureEquation> mAlphaEquation;
    // Indexed by argument number, in step with the operand arrays below; usesConstantSource walks
    // both source arrays with one index, so they must keep the same length.
    zebTypes::tPointer<const cTextureSource> mRGBSources[3];
    zebTypes::tPointer<const cTextureSource> mAlphaSources[3];
    zebTypes::tPointer<const cTextureOperand> mRGBOperands[3];
    zebTypes::tPointer<const cTextureOperand> mAlphaOperands[3];
};

} // namespace zebGraphics

#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListEventListener.h"
#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Graphics/Drawers/cGLTexture.h"

namespace zebGraphics {

class cBillboard;
class cTexture;

// Draws a billboard as one quad in immediate mode, with one texture drawer per texture of the
// billboard (found by the texture's class name) bound around it and the texture coordinates
// of texture 0 sent to every unit in use. The drawers are built at the first draw and then
// follow the billboard's texture list through its list events.
class cGLBillboard : public cGLGraphicsObject, public zebCore::cListEventListener<cTexture*>
{
public:
    ZEB_DECLARE_CLASS(cGLBillboard)

    cGLBillboard();
    ~cGLBillboard() override;

    // Draws the quad while rendering is enabled; a copy of the information.
    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    // Stops following the former billboard's list and drops the texture drawers, which the
    // next draw builds anew (also for null and the billboard already held).
    void setGraphicsObject(cGraphicsObject* object) override;
    // Follows the billboard's texture list and builds a drawer for each texture.
    virtual void initializeGLTextures();
    void listChanged(zebCore::cListEvent<cTexture*>* event) override;
    void listChanging(zebCore::cListEvent<cTexture*>* event) override;

    // Drawers for the textures at first..last, inserted at the same indices.
    void createGLTextures(const zebCore::cList<cTexture*>* textures, const int& first, const int& last);

    bool isInitialized() const { return mInitialized; }
    // Entry i draws texture i; null where the texture's class has no GL drawer.
    zebCore::cArrayList<cGLTexture*>* getGLTextures() const { return mGLTextures.get(); }

protected:
    cBillboard* getBillboard() const;
    void setInitialized(bool initialized) { mInitialized = initialized; }

private:
    void dropGLTextures(int first, int last);

    bool mInitialized = false;
    zebTypes::tPointer<zebCore::cArrayList<cGLTexture*>> mGLTextures;
};

// The drawer of a camera billboard: before each draw it places the quad facing the camera,
// centred on its look-at point, one unit per pixel of texture 0's image.
class cGLCameraBillboard : public cGLBillboard
{
public:
    ZEB_DECLARE_CLASS(cGLCameraBillboard)

    cGLCameraBillboard();
    ~cGLCameraBillboard() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    // Gives the billboard a new O point at the origin first.
    void initializeGLTextures() override;
};

} // namespace zebGraphics

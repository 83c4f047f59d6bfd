#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Geometry/cVectorList.h"
#include "Graphics/Drawers/cGLTexture.h"

namespace zebGraphics {

// A GL texture with the texture coordinates and the coordinate indices of the geometry
// drawn with it; complete when all three are there.
class cGLTextureSet : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLTextureSet)

    cGLTextureSet();
    ~cGLTextureSet() override;

    cGLTexture* getTexture() const { return mTexture.get(); }
    zebGeometry::cVectorList<float>* getTextureCoordinates() const { return mTextureCoordinates.get(); }
    zebGeometry::cVectorList<int>* getTextureCoordinateIndices() const { return mTextureCoordinateIndices.get(); }
    void setTexture(cGLTexture* texture) { mTexture = texture; }
    void setTextureCoordinates(zebGeometry::cVectorList<float>* coordinates, zebGeometry::cVectorList<int>* indices);
    bool isComplete() const { return mTexture && mTextureCoordinates && mTextureCoordinateIndices; }

private:
    cGLTextureSet(const cGLTextureSet&) = delete;
    cGLTextureSet& operator=(const cGLTextureSet&) = delete;

    zebTypes::tPointer<cGLTexture> mTexture;
    zebTypes::tPointer<zebGeometry::cVectorList<float>> mTextureCoordinates;
    zebTypes::tPointer<zebGeometry::cVectorList<int>> mTextureCoordinateIndices;
};

// The process's meeting point of the texture drawers and the geometry drawn under them:
// the bound texture and the coordinates handed over while drawing form the current set,
// which a commit keeps when it is complete. Used on the drawing thread only.
class cGLTextureManager : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLTextureManager)

    cGLTextureManager();
    ~cGLTextureManager() override;

    static cGLTextureManager* getInstance();

    // Made on first use.
    cGLTextureSet* getCurrentTextureSet();
    void setCurrentTexture(cGLTexture* texture);
    // Only when both are given.
    void setCurrentTextureCoordinates(zebGeometry::cVectorList<float>* coordinates,
                                      zebGeometry::cVectorList<int>* indices);
    // Keeps the current set when it is complete; drops it in any case.
    void commitCurrentTextureSet();
    // Forgets the sets of that texture (only the current one when it is that texture's).
    void removeTexture(cGLTexture* texture);
    void clear();
    // Null until a set was committed, and again after the last one was removed.
    zebCore::cArrayList<cGLTextureSet*>* getTextureSets() const { return mTextureSets.get(); }

private:
    cGLTextureManager(const cGLTextureManager&) = delete;
    cGLTextureManager& operator=(const cGLTextureManager&) = delete;

    zebTypes::tPointer<zebCore::cArrayList<cGLTextureSet*>> mTextureSets;
    zebTypes::tPointer<cGLTextureSet> mCurrentTextureSet;
};

} // namespace zebGraphics

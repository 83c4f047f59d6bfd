/*
 * Collects texture sets in one shared manager. The setters fill a current set, which is made on
 * demand, and a commit moves it to the list or drops it. Texture and coordinates may come in
 * either order, but both must arrive before the commit.
 */
#include "Graphics/Drawers/cGLTextureManager.h"

namespace zebGraphics {

cGLTextureSet::cGLTextureSet() = default;

cGLTextureSet::~cGLTextureSet()
{
    mTextureCoordinateIndices = nullptr;
    mTextureCoordinates = nullptr;
    mTexture = nullptr;
}

void cGLTextureSet::setTextureCoordinates(zebGeometry::cVectorList<float>* coordinates,
                                          zebGeometry::cVectorList<int>* indices)
{
    mTextureCoordinates = coordinates;
    mTextureCoordinateIndices = indices;
}

cGLTextureManager::cGLTextureManager() = default;

cGLTextureManager::~cGLTextureManager() = default;

cGLTextureManager* cGLTextureManager::getInstance()
{
    // Held for the whole run.
    static const zebTypes::tPointer<cGLTextureManager> instance(new cGLTextureManager());
    // A static local is constructed once, at the first call, even when several threads make that
    // call together.
    return instance.get();
}

cGLTextureSet* cGLTextureManager::getCurrentTextureSet()
{
    if (!mCurrentTextureSet)
        mCurrentTextureSet = new cGLTextureSet();
    return mCurrentTextureSet.get();
}

void cGLTextureManager::setCurrentTexture(cGLTexture* texture) { getCurrentTextureSet()->setTexture(texture); }

void cGLTextureManager::setCurrentTextureCoordinates(zebGeometry::cVectorList<float>* coordinates,
                                                     zebGeometry::cVectorList<int>* indices)
{
    // Half a pair is ignored, so coordinates already in the current set stay as they were.
    if (coordinates == nullptr || indices == nullptr)
        return;
    getCurrentTextureSet()->setTextureCoordinates(coordinates, indices);
}

void cGLTextureManager::commitCurrentTextureSet()
{
    if (!mCurrentTextureSet)
        return;
    // The list is made only for a complete set, so committing incomplete ones leaves
    // getTextureSets at null.
    if (mCurrentTextureSet->isComplete()) {
        if (!mTextureSets)
            mTextureSets = new zebCore::cArrayList<cGLTextureSet*>(0);
        mTextureSets->add(mCurrentTextureSet.get());
    }
    // The next setter starts a fresh set and can't alter the one just committed.
    mCurrentTextureSet = nullptr;
}

void cGLTextureManager::removeTexture(cGLTexture* texture)
{
    if (texture == nullptr)
        return;
    if (mCurrentTextureSet && mCurrentTextureSet->getTexture() == texture) {
        mCurrentTextureSet = nullptr;
        return;
    }
    if (!mTextureSets)
        return;
    // Runs backwards because a removal moves the later elements down: after index 2 is removed,
    // index 1 is next and no set is skipped.
    for (int i = mTextureSets->size() - 1; i >= 0; --i) {
        const cGLTextureSet* set = mTextureSets->get(i);
        if (set != nullptr && set->getTexture() == texture)
            mTextureSets->removeAt(i);
    }
    if (mTextureSets->size() == 0)
        mTextureSets = nullptr;
}

void cGLTextureManager::clear()
{
    // The list object is kept here, so getTextureSets then answers an empty list, not null.
    if (mTextureSets)
        mTextureSets->clear();
    mCurrentTextureSet = nullptr;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLTextureSet, ZEB_FACTORY(zebGraphics::cGLTextureSet), zebCore::cObject)
ZEB_DEFINE_CLASS(zebGraphics::cGLTextureManager, ZEB_FACTORY(zebGraphics::cGLTextureManager), zebCore::cObject)

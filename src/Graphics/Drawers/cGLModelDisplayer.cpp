#include "Graphics/Drawers/cGLModelDisplayer.h"

#include "Core/Objects/tPointer.h"
#include "Graphics/Drawers/cGLTextureManager.h"

namespace zebGeometry {

namespace {

zebTypes::tPointer<cVectorList<int>>& currentIndexList()
{
    static zebTypes::tPointer<cVectorList<int>> indices;
    return indices;
}

} // namespace

cVectorList<int>* cGLModelDisplayer::getIndexList() { return currentIndexList().get(); }

void cGLModelDisplayer::setIndexList(cVectorList<int>* indices) { currentIndexList() = indices; }

void cGLModelDisplayer::setTextureCoordinates(cVectorList<float>* coordinates)
{
    zebGraphics::cGLTextureManager* manager = zebGraphics::cGLTextureManager::getInstance();
    manager->setCurrentTextureCoordinates(coordinates, getIndexList());
    manager->commitCurrentTextureSet();
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cGLModelDisplayer, ZEB_NO_FACTORY, zebCore::cObject)

/*
 * Pairs a view with the position of one of its scene graphs, set only at construction.
 */
#include "Debug/cResolvedSceneGraphView.h"

namespace zebDebug {

cResolvedSceneGraphView::cResolvedSceneGraphView(zebGraphics::cSceneGraphView* view, const int& index)
    : mSceneGraphView(view)
    , mIndex(index)
{
}

} // namespace zebDebug

ZEB_DEFINE_CLASS(zebDebug::cResolvedSceneGraphView, ZEB_NO_FACTORY, zebCore::cObject)

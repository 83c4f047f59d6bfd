/*
 * Keeps a bounded plane and two bit masks that say which of its edges and corners are marked. A
 * hit code is turned into mask values by table lookup, and these are written into the existing
 * number objects, so whoever holds the numbers sees the new values. The setters instead swap the
 * number objects themselves.
 */
#include "Graphics/Objects/cBoundedPlaneHighlighter.h"

#include "Graphics/Drawers/cGLBoundedPlaneHighlighter.h"

namespace zebGraphics {

cBoundedPlaneHighlighter::cBoundedPlaneHighlighter(zebGeometry::cBoundedPlane* plane, const int& edgesMask,
                                                   const int& pointsMask)
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mBoundedPlane(plane)
    , mDrawEdgesMask(new zebCore::cNumber<int>(edgesMask))
    , mDrawPointsMask(new zebCore::cNumber<int>(pointsMask))
{
}

// The first two bases are virtual, so the most derived class has to initialise them itself. The
// masks get new numbers so that highlighting a part on the copy leaves the original's marks alone.
cBoundedPlaneHighlighter::cBoundedPlaneHighlighter(const cBoundedPlaneHighlighter& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , mBoundedPlane(other.mBoundedPlane)
    , mDrawEdgesMask(new zebCore::cNumber<int>(other.mDrawEdgesMask->get()))
    , mDrawPointsMask(new zebCore::cNumber<int>(other.mDrawPointsMask->get()))
{
}

cBoundedPlaneHighlighter::~cBoundedPlaneHighlighter() = default;

cGLGraphicsObject* cBoundedPlaneHighlighter::createGLObject() const { return new cGLBoundedPlaneHighlighter(); }

bool cBoundedPlaneHighlighter::setBoundedPlane(zebGeometry::cBoundedPlane* plane)
{
    return setObjectProperty(this, BOUNDED_PLANE_PROPERTY, mBoundedPlane, plane);
}

bool cBoundedPlaneHighlighter::setDrawEdgesMask(zebCore::cNumber<int>* mask)
{
    return setNonNullObjectProperty(this, DRAW_EDGES_MASK_PROPERTY, mDrawEdgesMask, mask);
}

bool cBoundedPlaneHighlighter::setDrawPointsMask(zebCore::cNumber<int>* mask)
{
    return setNonNullObjectProperty(this, DRAW_POINTS_MASK_PROPERTY, mDrawPointsMask, mask);
}

void cBoundedPlaneHighlighter::setHighlightedPart(const int& code)
{
    // Indexed by part / 2, as two successive codes name one edge: code 5 gives index 2 and so bit
    // 8, the edge x = 0.
    static constexpr int EDGE_BITS[4] = {1, 4, 8, 2};
    static constexpr int CORNER_BITS[4] = {1, 8, 2, 4};
    // The cast turns a negative code into a very large number, so the upper-limit tests below also
    // reject codes under 0.
    const auto part = static_cast<unsigned int>(code);
    if (part < 8) {
        mDrawEdgesMask->set(EDGE_BITS[part / 2]);
        return;
    }
    mDrawEdgesMask->set(0);
    // Code 9 gives index 1 and so bit 8, the corner (0, height).
    if (part < 12)
        mDrawPointsMask->set(CORNER_BITS[part - 8]);
}

void cBoundedPlaneHighlighter::clearHighlight()
{
    mDrawPointsMask->set(0);
    mDrawEdgesMask->set(0);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cBoundedPlaneHighlighter, ZEB_FACTORY(zebGraphics::cBoundedPlaneHighlighter),
                 zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneHighlighter, BOUNDED_PLANE_PROPERTY, "bounded plane",
                    zebGeometry::cBoundedPlane, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneHighlighter, DRAW_EDGES_MASK_PROPERTY, "draw edges mask",
                    zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cBoundedPlaneHighlighter, DRAW_POINTS_MASK_PROPERTY, "draw points mask",
                    zebCore::cNumber<int>, nullptr, nullptr)

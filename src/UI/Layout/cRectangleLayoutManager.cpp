/*
 * Pins inner rectangles inside an outer one, with one record for each inner rectangle. The manager
 * listens to the outer rectangle and runs all its records when that changes; a record listens to
 * its inner rectangle and runs itself when somebody else moves or resizes it. Both paths end in
 * cRectangleLayout::layoutRectangle, which first settles the size and then derives the place from
 * it. Records reach the outer rectangle through a plain pointer to the manager, so they are
 * detached before they leave the list or the manager goes.
 */
#include "UI/Layout/cRectangleLayoutManager.h"

#include "UI/Layout/LayoutArithmetic.h"

namespace zebUI {

cRectangleLayout::cRectangleLayout(cRectangleLayoutManager* manager, zebMath::cRectangle<int>* rectangle)
    : cRectangleLayout(manager, rectangle, cHorizontalAlignmentType::LEFT.get(), cVerticalAlignmentType::BOTTOM.get(),
                       nullptr, false, false)
{
}

// The rectangle must not be null, since its location is read here for the anchors. They are not
// updated later: "left" and "top" refer to this moment, whatever happens to the rectangle
// afterwards.
cRectangleLayout::cRectangleLayout(cRectangleLayoutManager* manager, zebMath::cRectangle<int>* rectangle,
                                   const cHorizontalAlignmentType* horizontal, const cVerticalAlignmentType* vertical,
                                   zebMath::cTuple2<int>* offset, const bool& fillWidth, const bool& fillHeight)
    : mLayoutManager(manager)
    , mHorizontalAlignment(horizontal)
    , mVerticalAlignment(vertical)
    , mOffset(offset)
    , mAnchorX(rectangle->getLocation()->x)
    , mAnchorY(rectangle->getLocation()->y)
    , mFillWidth(fillWidth)
    , mFillHeight(fillHeight)
{
    setLocationListenerEnabled(true);
    setSizeListenerEnabled(true);
    cRectangleListener::setRectangle(rectangle);
}

cRectangleLayout::~cRectangleLayout() = default;

bool cRectangleLayout::setHorizontalAlignment(const cHorizontalAlignmentType* alignment)
{
    // Null is refused and the former alignment stays, so a record made with alignments keeps
    // having them.
    if (alignment == nullptr)
        return false;
    mHorizontalAlignment = alignment;
    return true;
}

bool cRectangleLayout::setVerticalAlignment(const cVerticalAlignmentType* alignment)
{
    if (alignment == nullptr)
        return false;
    mVerticalAlignment = alignment;
    return true;
}

bool cRectangleLayout::setOffset(zebMath::cTuple2<int>* offset)
{
    // The record keeps the tuple, not its numbers, so a later change to the tuple counts at the
    // next placement. Null means an offset of 0, 0.
    mOffset = offset;
    return true;
}

bool cRectangleLayout::setFillWidth(const bool& fill)
{
    mFillWidth = fill;
    return true;
}

bool cRectangleLayout::setFillHeight(const bool& fill)
{
    mFillHeight = fill;
    return true;
}

bool cRectangleLayout::setWidthFraction(zebCore::cNumber<float>* fraction)
{
    // Has no effect while the fill flag for the width is set. Null turns the fraction off, and the
    // width then stays as it last was.
    mWidthFraction = fraction;
    return true;
}

bool cRectangleLayout::setHeightFraction(zebCore::cNumber<float>* fraction)
{
    mHeightFraction = fraction;
    return true;
}

void cRectangleLayout::layoutRectangle()
{
    zebMath::cRectangle<int>* outer = mLayoutManager != nullptr ? mLayoutManager->getRectangle() : nullptr;
    zebMath::cRectangle<int>* inner = getRectangle();
    // A detached record, or a manager without an outer rectangle, leaves the inner rectangle
    // untouched.
    if (outer == nullptr || inner == nullptr)
        return;
    const int W = outer->getSize()->x;
    const int H = outer->getSize()->y;
    const int ox = mOffset ? mOffset->x : 0;
    const int oy = mOffset ? mOffset->y : 0;

    // Each write re-enters through the size callback, which places the record once more with
    // the same result.
    if (mFillWidth)
        inner->getSize()->setValue(0, W);
    else if (mWidthFraction)
        inner->getSize()->setValue(0, truncateLength(mWidthFraction->get() * static_cast<float>(W)));
    if (mFillHeight)
        inner->getSize()->setValue(1, H);
    else if (mHeightFraction)
        inner->getSize()->setValue(1, truncateLength(mHeightFraction->get() * static_cast<float>(H)));

    // Read only after the writes above, because right, bottom and centre depend on the new size.
    // Without a fill or fraction this is the rectangle's own size.
    const int w = inner->getSize()->x;
    const int h = inner->getSize()->y;
    // Nothing is clamped: a rectangle larger than the outer one gets negative places.
    int x = ox + W - w;
    // With an outer width of 200, an inner width of 50 and an offset of 5, "left" with an anchor
    // of 12 gives 17, centre gives 5 + (100 - 25) = 80, and any other alignment gives 5 + 200 - 50
    // = 155.
    if (mHorizontalAlignment.get() == cHorizontalAlignmentType::LEFT.get())
        x = ox + mAnchorX;
    else if (mHorizontalAlignment.get() == cHorizontalAlignmentType::CENTER.get())
        x = ox + truncateLength(static_cast<float>(W) * 0.5f - static_cast<float>(w) * 0.5f);
    int y = oy + H - h;
    // Here the anchor belongs to "top", and the far edge, H - h, is the fallback.
    if (mVerticalAlignment.get() == cVerticalAlignmentType::TOP.get())
        y = oy + mAnchorY;
    else if (mVerticalAlignment.get() == cVerticalAlignmentType::CENTER.get())
        y = oy + truncateLength(static_cast<float>(H) * 0.5f - static_cast<float>(h) * 0.5f);

    // The record's own move is not one by other hands.
    setLocationListenerEnabled(false);
    const int location[2] = {x, y};
    inner->getLocation()->setValues(location, 2);
    setLocationListenerEnabled(true);
}

void cRectangleLayout::detach()
{
    // The manager is cleared first, so that a callback during the next call would find no outer
    // rectangle and place nothing. A detached record stays inert even if layoutRectangle is called
    // on it.
    mLayoutManager = nullptr;
    cRectangleListener::setRectangle(nullptr);
}

void cRectangleLayout::locationChanged(zebCore::cPropertyChangeEvent*)
{
    // The new location is not adopted: a "left" record with an anchor of 12 and no offset puts a
    // rectangle moved to 40 back at 12.
    layoutRectangle();
}

void cRectangleLayout::sizeChanged(zebCore::cPropertyChangeEvent*)
{
    layoutRectangle();
}

cRectangleLayoutManager::cRectangleLayoutManager()
{
    setLocationListenerEnabled(true);
    setSizeListenerEnabled(true);
}

cRectangleLayoutManager::cRectangleLayoutManager(zebMath::cRectangle<int>* outer)
    : cRectangleLayoutManager()
{
    setRectangle(outer);
}

cRectangleLayoutManager::~cRectangleLayoutManager()
{
    // A record the caller still holds must not reach back here.
    if (mRectangleLayouts)
        for (int i = 0; i < mRectangleLayouts->size(); ++i)
            mRectangleLayouts->get(i)->detach();
}

void cRectangleLayoutManager::setRectangle(zebMath::cRectangle<int>* outer)
{
    // The new outer rectangle must be in place before the pass, since each record asks the manager
    // for it. With null the pass changes nothing and the inner rectangles stay where they are.
    cRectangleListener::setRectangle(outer);
    layoutRectangles();
}

void cRectangleLayoutManager::append(cRectangleLayout* record)
{
    // The list is made with the first record, so the other methods must allow for a null one.
    if (!mRectangleLayouts)
        mRectangleLayouts = new zebCore::cArrayList<cRectangleLayout*>();
    mRectangleLayouts->add(record);
}

bool cRectangleLayoutManager::addRectangleLayout(zebMath::cRectangle<int>* inner,
                                                 const cHorizontalAlignmentType* horizontal,
                                                 const cVerticalAlignmentType* vertical,
                                                 zebMath::cTuple2<int>* offset, const bool& fillWidth,
                                                 const bool& fillHeight)
{
    // Checked before the removal below, so a refused call leaves an existing record working.
    if (inner == nullptr || horizontal == nullptr || vertical == nullptr)
        return false;
    // Two records on one rectangle would each try to place it. The new record takes its anchors
    // from where the old one left the rectangle: one last placed at x 155 now has 155 as its
    // "left".
    removeRectangleLayout(inner);
    auto* record = new cRectangleLayout(this, inner, horizontal, vertical, offset, fillWidth, fillHeight);
    append(record);
    record->layoutRectangle();
    return true;
}

cRectangleLayout* cRectangleLayoutManager::addRectangleLayout(zebMath::cRectangle<int>* inner)
{
    if (inner == nullptr)
        return nullptr;
    removeRectangleLayout(inner);
    auto* record = new cRectangleLayout(this, inner);
    append(record);
    // Not placed yet, so that the caller's settings can come first. A change to the inner
    // rectangle also triggers the placement, not only a pass of the manager.
    return record;
}

bool cRectangleLayoutManager::removeRectangleLayout(zebMath::cRectangle<int>* inner)
{
    if (inner == nullptr || !mRectangleLayouts)
        return false;
    for (int i = 0; i < mRectangleLayouts->size(); ++i) {
        cRectangleLayout* record = mRectangleLayouts->get(i);
        if (record->getRectangle() == inner) {
            // Detached while the list still holds it; the record is not touched after removeAt.
            // The search can stop here because adding keeps one record for each rectangle.
            record->detach();
            mRectangleLayouts->removeAt(i);
            return true;
        }
    }
    return false;
}

void cRectangleLayoutManager::layoutRectangles()
{
    if (!mRectangleLayouts)
        return;
    // The size is read again after each record: a record's writes may change the list.
    for (int i = 0; i < mRectangleLayouts->size(); ++i)
        mRectangleLayouts->get(i)->layoutRectangle();
}

void cRectangleLayoutManager::locationChanged(zebCore::cPropertyChangeEvent*)
{
    // Since places depend on the outer size alone, a mere move of the outer rectangle computes the
    // same places again.
    layoutRectangles();
}

void cRectangleLayoutManager::sizeChanged(zebCore::cPropertyChangeEvent*)
{
    layoutRectangles();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cRectangleLayout, ZEB_NO_FACTORY, zebMath::cRectangleListener<int>)
ZEB_DEFINE_CLASS(zebUI::cRectangleLayoutManager, ZEB_FACTORY(zebUI::cRectangleLayoutManager), zebCore::cObject,
                 zebMath::cRectangleListener<int>)

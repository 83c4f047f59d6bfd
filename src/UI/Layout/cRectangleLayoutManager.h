#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Rectangles/cRectangleListener.h"
#include "Math/Tuples/cTuple.h"
#include "UI/Layout/cAlignmentType.h"

namespace zebUI {

class cRectangleLayoutManager;

// How one inner rectangle sits in the manager's outer rectangle: its alignments, an offset
// added to the computed place, and whether its width and height follow the outer ones (all,
// or a fraction of them). "left" and "top" keep the place the rectangle had when the record
// was made. Moving or resizing the inner rectangle by other hands puts it back in its place.
class cRectangleLayout : public zebMath::cRectangleListener<int>
{
public:
    ZEB_DECLARE_CLASS(cRectangleLayout)

    // Left, bottom, no offset, no fills and no fractions.
    cRectangleLayout(cRectangleLayoutManager* manager, zebMath::cRectangle<int>* rectangle);
    cRectangleLayout(cRectangleLayoutManager* manager, zebMath::cRectangle<int>* rectangle,
                     const cHorizontalAlignmentType* horizontal, const cVerticalAlignmentType* vertical,
                     zebMath::cTuple2<int>* offset, const bool& fillWidth, const bool& fillHeight);
    ~cRectangleLayout() override;

    // The setters store the values for the next placement; they place nothing.
    const cHorizontalAlignmentType* getHorizontalAlignment() const { return mHorizontalAlignment.get(); }
    bool setHorizontalAlignment(const cHorizontalAlignmentType* alignment);
    const cVerticalAlignmentType* getVerticalAlignment() const { return mVerticalAlignment.get(); }
    bool setVerticalAlignment(const cVerticalAlignmentType* alignment);
    zebMath::cTuple2<int>* getOffset() const { return mOffset.get(); }
    bool setOffset(zebMath::cTuple2<int>* offset);
    bool getFillWidth() const { return mFillWidth; }
    bool setFillWidth(const bool& fill);
    bool getFillHeight() const { return mFillHeight; }
    bool setFillHeight(const bool& fill);
    zebCore::cNumber<float>* getWidthFraction() const { return mWidthFraction.get(); }
    bool setWidthFraction(zebCore::cNumber<float>* fraction);
    zebCore::cNumber<float>* getHeightFraction() const { return mHeightFraction.get(); }
    bool setHeightFraction(zebCore::cNumber<float>* fraction);

    // Places the inner rectangle in the outer one.
    void layoutRectangle();

    void locationChanged(zebCore::cPropertyChangeEvent* event) override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    friend class cRectangleLayoutManager;
    // Stops following the inner rectangle and forgets the manager.
    void detach();

    cRectangleLayoutManager* mLayoutManager;
    zebTypes::tPointer<const cHorizontalAlignmentType> mHorizontalAlignment;
    zebTypes::tPointer<const cVerticalAlignmentType> mVerticalAlignment;
    zebTypes::tPointer<zebMath::cTuple2<int>> mOffset;
    int mAnchorX;
    int mAnchorY;
    bool mFillWidth;
    bool mFillHeight;
    zebTypes::tPointer<zebCore::cNumber<float>> mWidthFraction;
    zebTypes::tPointer<zebCore::cNumber<float>> mHeightFraction;
};

// Keeps inner rectangles pinned inside one outer rectangle: whenever the outer rectangle moves
// or changes size, every record is placed again. Places are computed from the outer size only,
// in the outer rectangle's own coordinates.
class cRectangleLayoutManager : public virtual zebCore::cObject, public zebMath::cRectangleListener<int>
{
public:
    ZEB_DECLARE_CLASS(cRectangleLayoutManager)

    cRectangleLayoutManager();
    explicit cRectangleLayoutManager(zebMath::cRectangle<int>* outer);
    ~cRectangleLayoutManager() override;

    // Follows the outer rectangle (null: none) and places every record.
    void setRectangle(zebMath::cRectangle<int>* outer) override;

    // Adds a record for the inner rectangle (replacing one it had) and places it at once;
    // false without a rectangle or an alignment.
    bool addRectangleLayout(zebMath::cRectangle<int>* inner, const cHorizontalAlignmentType* horizontal,
                            const cVerticalAlignmentType* vertical, zebMath::cTuple2<int>* offset,
                            const bool& fillWidth, const bool& fillHeight);
    // Adds a record with the defaults and answers it for the caller to adjust; the rectangle
    // is placed at the next pass. Null without a rectangle.
    cRectangleLayout* addRectangleLayout(zebMath::cRectangle<int>* inner);
    // The inner rectangle stays where it is and is no longer followed; false when it had no record.
    bool removeRectangleLayout(zebMath::cRectangle<int>* inner);
    void layoutRectangles();

    void locationChanged(zebCore::cPropertyChangeEvent* event) override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    void append(cRectangleLayout* record);

    zebTypes::tPointer<zebCore::cArrayList<cRectangleLayout*>> mRectangleLayouts;
};

} // namespace zebUI

#include "Kestrin/framework/UI/MacImageButtonCell.h"

#include "Kestrin/framework/UI/cImageSetResources.h"
#include "Platform/Kit/KitGraphics.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"

namespace zebUI {

namespace {

// Centred in the frame at its own size.
void drawCentred(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                 const zebPlatform::KitPicture& picture)
{
    const zebPlatform::KitSize size = picture.size();
    const zebPlatform::KitRect at{frame.origin.x + frame.size.width / 2 - size.width / 2,
                                  frame.origin.y + frame.size.height / 2 - size.height / 2, size.width, size.height};
    picture.draw(graphics, at);
}

std::shared_ptr<const zebPlatform::KitPicture> cachedPicture(
    const cImageSet* set, const zebCore::cEnumerationBase* state,
    std::map<const zebCore::cEnumerationBase*, std::shared_ptr<const zebPlatform::KitPicture>>& pictures)
{
    if (set == nullptr || state == nullptr)
        return nullptr;
    auto found = pictures.find(state);
    if (found != pictures.end())
        return found->second;
    std::shared_ptr<const zebPlatform::KitPicture> picture = getNativeImage(set, state);
    pictures.emplace(state, picture);
    return picture;
}

} // namespace

// --- MacImageButtonCell ----------------------------------------------------------------------

MacImageButtonCell::MacImageButtonCell(cImageButtonImageSet* imageSet)
    : mImageSet(imageSet)
{
}

void MacImageButtonCell::mouseEntered()
{
    mMouseOver = isEnabled();
    if (controlView() != nullptr)
        controlView()->setNeedsDisplay(true);
}

void MacImageButtonCell::mouseExited()
{
    mMouseOver = false;
    if (controlView() != nullptr)
        controlView()->setNeedsDisplay(true);
}

std::shared_ptr<const zebPlatform::KitPicture> MacImageButtonCell::pictureFor(const zebCore::cEnumerationBase* state) const
{
    return cachedPicture(mImageSet.get(), state, mPictures);
}

std::shared_ptr<const zebPlatform::KitPicture> MacImageButtonCell::imageForState() const
{
    if (!mImageSet)
        return nullptr;
    if (!isEnabled())
        return pictureFor(cImageButtonImageSetType::DISABLED_IMAGE.get());
    if (isHighlighted())
        return pictureFor(cImageButtonImageSetType::DOWN_IMAGE.get());
    if (mMouseOver)
        return pictureFor(cImageButtonImageSetType::MOUSE_OVER_IMAGE.get());
    return pictureFor(cImageButtonImageSetType::UP_IMAGE.get());
}

void MacImageButtonCell::drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                                       zebPlatform::KitControl& view)
{
    if (std::shared_ptr<const zebPlatform::KitPicture> picture = imageForState()) {
        drawCentred(graphics, frame, *picture);
        return;
    }
    KitButtonCell::drawWithFrame(graphics, frame, view);
}

// --- MacImageToggleButtonCell ----------------------------------------------------------------

MacImageToggleButtonCell::MacImageToggleButtonCell(cImageToggleButtonImageSet* imageSet)
    : mImageSet(imageSet)
{
}

std::shared_ptr<const zebPlatform::KitPicture> MacImageToggleButtonCell::pictureFor(
    const zebCore::cEnumerationBase* state) const
{
    return cachedPicture(mImageSet.get(), state, mPictures);
}

const zebCore::cEnumerationBase* MacImageToggleButtonCell::imageForState(int state, bool down, bool mouseOver,
                                                                         bool enabled) const
{
    using T = cImageToggleButtonImageSetType;
    if (!mImageSet)
        return nullptr;
    const int column = state == zebPlatform::KitCellState::OFF ? 0
                       : state == zebPlatform::KitCellState::ON ? 1
                       : state == zebPlatform::KitCellState::MIXED ? 2
                                                                    : -1;
    if (column < 0)
        return nullptr;
    // Rows: disabled; pressed; under the pointer; plain. Columns: off, on, mixed.
    const zebCore::cEnumerationBase* table[4][3] = {
        {T::DISABLED_UNCHECKED_IMAGE.get(), T::DISABLED_CHECKED_IMAGE.get(), T::DISABLED_INDETERMINATE_IMAGE.get()},
        {T::DOWN_UNCHECKED_IMAGE.get(), T::DOWN_CHECKED_IMAGE.get(), T::DOWN_INDETERMINATE_IMAGE.get()},
        {T::MOUSE_OVER_UNCHECKED_IMAGE.get(), T::MOUSE_OVER_CHECKED_IMAGE.get(), T::MOUSE_OVER_INDETERMINATE_IMAGE.get()},
        {T::UNCHECKED_IMAGE.get(), T::CHECKED_IMAGE.get(), T::INDETERMINATE_IMAGE.get()},
    };
    const int row = !enabled ? 0 : down ? 1 : mouseOver ? 2 : 3;
    return table[row][column];
}

void MacImageToggleButtonCell::drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                                             zebPlatform::KitControl& view)
{
    if (const zebCore::cEnumerationBase* entry = imageForState(state(), isHighlighted(), mMouseOver, isEnabled()))
        if (std::shared_ptr<const zebPlatform::KitPicture> picture = pictureFor(entry)) {
            drawCentred(graphics, frame, *picture);
            return;
        }
    KitButtonCell::drawWithFrame(graphics, frame, view);
}

// --- KTVerticallyAlignedTextFieldCell --------------------------------------------------------

KTVerticallyAlignedTextFieldCell::KTVerticallyAlignedTextFieldCell()
{
    setBezeled(false);
    setBordered(false);
    setDrawsBackground(false);
    setLineBreakMode(zebPlatform::KitLineBreakMode::TRUNCATING_TAIL);
    setShowsFirstResponder(false);
}

zebPlatform::KitRect KTVerticallyAlignedTextFieldCell::textFrame(const zebPlatform::KitRect& frame) const
{
    const double height = std::min(cellSize().height, frame.size.height);
    const double room = frame.size.height - height;
    // y up: the top of the row is its largest y.
    double y = frame.origin.y + room;
    if (mVerticalAlignment == CENTER)
        y = frame.origin.y + room / 2;
    else if (mVerticalAlignment == BOTTOM)
        y = frame.origin.y;
    return {frame.origin.x, y, frame.size.width, height};
}

void KTVerticallyAlignedTextFieldCell::drawWithFrame(zebPlatform::KitGraphics& graphics,
                                                     const zebPlatform::KitRect& frame, zebPlatform::KitControl& view)
{
    KitTextFieldCell::drawWithFrame(graphics, textFrame(frame), view);
}

} // namespace zebUI

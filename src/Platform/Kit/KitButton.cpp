/*
 * Measures, draws and tracks buttons, with nearly all the work in the cell and the control adding
 * its key equivalent. Check boxes and radio buttons take one drawing path, and the other types
 * share a second one with a bezel, picture and title. A press only highlights; a release inside,
 * the space key or a click made in code moves the cell to its next state and then sends the
 * action. The setters here store a value and report it through changed(), while colours are read
 * from the current theme at each drawing.
 */
#include "Platform/Kit/KitButton.h"

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

namespace Draw = KitControlDrawing;

namespace {

// The origin moves by the left and bottom insets even when nothing is left: 10 wide with 6 off
// each side gives a width of 0, never a negative one.
KitRect insetBy(const KitRect& r, double left, double bottom, double right, double top)
{
    return {r.minX() + left, r.minY() + bottom, std::max(0.0, r.size.width - left - right),
            std::max(0.0, r.size.height - bottom - top)};
}

// The size a picture takes in the room it has, by the scaling rule.
KitSize fitted(KitSize picture, KitSize room, int scaling)
{
    // An empty picture would make the factor below divide by zero.
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    if (scaling == KitImageScaling::NONE)
        return picture;
    if (scaling == KitImageScaling::AXES_INDEPENDENTLY)
        return room;
    // The tighter axis decides, which keeps the proportions: a 32 by 16 picture in a 16 by 16 room
    // has factors 0.5 and 1, so it is drawn 16 by 8.
    const double factor = std::min(room.width / picture.width, room.height / picture.height);
    if (scaling == KitImageScaling::PROPORTIONALLY_DOWN && factor >= 1)
        return picture;
    return {picture.width * std::max(0.0, factor), picture.height * std::max(0.0, factor)};
}

// A rectangle of the size centred in another, on whole points.
KitRect centred(KitSize size, const KitRect& in)
{
    // Only the origin is rounded and the size stays as given. A size larger than the rectangle
    // hangs over on both sides, since the offset goes negative.
    return {std::round(in.minX() + (in.size.width - size.width) / 2), std::round(in.minY() + (in.size.height - size.height) / 2),
            size.width, size.height};
}

Draw::Alignment alignmentOf(int alignment, Draw::Alignment natural)
{
    // Natural alignment and unknown values take the caller's choice, which is left for a toggle's
    // title and centre for a button's.
    switch (alignment) {
    case KitTextAlignment::LEFT: return Draw::Alignment::LEFT;
    case KitTextAlignment::RIGHT: return Draw::Alignment::RIGHT;
    case KitTextAlignment::CENTER: return Draw::Alignment::CENTER;
    default: return natural;
    }
}

} // namespace

// --- KitButtonCell ---------------------------------------------------------------------------

KitButtonCell::KitButtonCell() = default;

void KitButtonCell::setButtonType(int type)
{
    mButtonType = type;
    changed();
}

void KitButtonCell::setBezelStyle(int style)
{
    mBezelStyle = style;
    changed();
}

void KitButtonCell::setBordered(bool bordered)
{
    mBordered = bordered;
    changed();
}

void KitButtonCell::setTitle(const std::string& title)
{
    // Starting from a fresh title drops the colour, alignment and shadow of an earlier attributed
    // title.
    mTitle = KitAttributedTitle{};
    mTitle.text = title;
    changed();
}

void KitButtonCell::setAttributedTitle(const KitAttributedTitle& title)
{
    mTitle = title;
    changed();
}

void KitButtonCell::setImage(std::shared_ptr<const KitPicture> image)
{
    // Null takes the picture away but keeps the image position, so the code below tests both
    // before it makes room for a picture.
    mImage = std::move(image);
    // A picture given to a button that showed none goes beside its title.
    if (mImage && mImagePosition == KitImagePosition::NO_IMAGE)
        mImagePosition = KitImagePosition::IMAGE_LEFT;
    changed();
}

void KitButtonCell::setAlternateImage(std::shared_ptr<const KitPicture> image)
{
    mAlternateImage = std::move(image);
    changed();
}

void KitButtonCell::setImagePosition(int position)
{
    mImagePosition = position;
    changed();
}

void KitButtonCell::setImageScaling(int scaling)
{
    mImageScaling = scaling;
    changed();
}

void KitButtonCell::setKeyEquivalent(const std::string& key)
{
    mKeyEquivalent = key;
    changed();
}

bool KitButtonCell::isToggleKind() const
{
    // TOGGLE is not among them: it is drawn as a button with a face, not as an indicator beside a
    // title.
    return mButtonType == KitButtonType::SWITCH || mButtonType == KitButtonType::RADIO;
}

bool KitButtonCell::hasBezelInsets() const
{
    // Drawing and measuring both ask this, so the room that cellSize() allows for matches the
    // bezel that bezelRect() insets. Other styles, and buttons without a border, use the whole
    // frame.
    return mBordered && (mBezelStyle == KitBezelStyle::ROUNDED || mBezelStyle == KitBezelStyle::REGULAR_SQUARE);
}

int KitButtonCell::nextState() const
{
    // In effect this is for SWITCH alone, as radio buttons are ruled out.
    if (mAllowsMixedState && isToggleKind() && mButtonType != KitButtonType::RADIO) {
        if (state() == KitCellState::OFF)
            return KitCellState::MIXED;
        return state() == KitCellState::MIXED ? KitCellState::ON : KitCellState::OFF;
    }
    switch (mButtonType) {
    // Clicking a radio button that is already on leaves it on.
    case KitButtonType::RADIO: return KitCellState::ON;
    case KitButtonType::SWITCH:
    case KitButtonType::TOGGLE:
    case KitButtonType::PUSH_ON_PUSH_OFF:
    // A mixed state set from elsewhere goes to on here, since only on turns to off.
    case KitButtonType::ON_OFF: return state() == KitCellState::ON ? KitCellState::OFF : KitCellState::ON;
    // Momentary types keep their state, so a click on them only sends the action.
    default: return state();
    }
}

// For TOGGLE the highlight flips the choice, so a press already shows the picture that the release
// will leave: an off button shows the alternate one while held, an on button the main one. The
// result is null when the chosen picture was never set, and drawButton() has to allow for that.
std::shared_ptr<const KitPicture> KitButtonCell::shownImage() const
{
    bool alternate = false;
    if (mButtonType == KitButtonType::MOMENTARY_CHANGE)
        alternate = isHighlighted();
    else if (mButtonType == KitButtonType::TOGGLE)
        alternate = (state() == KitCellState::ON) != isHighlighted();
    return alternate ? mAlternateImage : mImage;
}

KitRect KitButtonCell::bezelRect(const KitRect& frame) const
{
    if (!hasBezelInsets())
        return frame;
    return insetBy(frame, KitMetrics::BEZEL_INSET_LEFT, KitMetrics::BEZEL_INSET_BOTTOM, KitMetrics::BEZEL_INSET_RIGHT,
                   KitMetrics::BEZEL_INSET_TOP);
}

KitSize KitButtonCell::cellSize() const
{
    // A toggle is measured by its title alone, even if it has been given a picture.
    if (isToggleKind())
        return KitMetrics::toggleCellSize(mTitle.text, font());
    const KitSize image = mImage ? mImage->size() : KitSize{};
    const bool hasImage = mImage && mImagePosition != KitImagePosition::NO_IMAGE;
    // Only a bordered, rounded button without a picture gets the push button measure. A picture
    // whose position is NO_IMAGE counts as none, so it takes no room in either measure.
    if (!hasImage && mBordered && mBezelStyle == KitBezelStyle::ROUNDED)
        return KitMetrics::pushButtonCellSize(mTitle.text, font());
    return KitMetrics::imageButtonCellSize(mTitle.text, font(), hasImage ? image : KitSize{},
                                           hasImage ? mImagePosition : KitImagePosition::NO_IMAGE, hasBezelInsets());
}

void KitButtonCell::drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view)
{
    if (isToggleKind())
        drawToggle(graphics, frame, view);
    else
        drawButton(graphics, frame, view);
}

void KitButtonCell::drawToggle(KitGraphics& graphics, const KitRect& frame, KitControl& view)
{
    const KitTheme& theme = KitTheme::current();
    const double size = KitMetrics::TOGGLE_INDICATOR;
    // Without a title, an image-only box stands in the middle of its frame (a table's column).
    const double left = mImagePosition == KitImagePosition::IMAGE_ONLY && mTitle.text.empty()
                            ? std::round(frame.minX() + (frame.size.width - size) / 2)
                            : frame.minX();
    // Whole points keep the one-point border from falling between them when the frame's height
    // leaves an odd remainder.
    const KitRect box{left, std::round(frame.minY() + (frame.size.height - size) / 2), size, size};
    // Mixed counts as on here, so a mixed box gets the accent fill and differs from a ticked one
    // only by its mark.
    const bool on = state() != KitCellState::OFF;
    const bool radio = buttonType() == KitButtonType::RADIO;
    KitColor fill = theme.viewBackground;
    KitColor border = theme.controlBorder;
    if (on) {
        // Pressed is tested before hovered because the pointer is usually over the box while it is
        // held down.
        fill = isHighlighted() ? theme.pressedAccent() : (isHovered() ? theme.hoverAccent() : theme.accent);
        border = fill;
    } else if (isHighlighted()) {
        fill = theme.pressedFace();
        border = KitTheme::mix(theme.controlBorder, theme.text, 0.3);
    } else if (isHovered()) {
        border = KitTheme::mix(theme.controlBorder, theme.text, 0.3);
    }
    KitColor mark = theme.accentText;
    KitColor text = mTitle.hasColor ? mTitle.color : theme.text;
    // Dimming comes after the state has picked its colours, so a disabled box that is on still
    // differs from one that is off.
    if (!isEnabled()) {
        fill = theme.disabled(fill);
        border = theme.disabled(border);
        mark = theme.disabled(mark);
        text = mTitle.hasColor ? theme.disabled(mTitle.color) : theme.disabledText;
    }
    // Half the size as corner radius turns the radio button's square into a circle; the 6 by 6 dot
    // with radius 3 below works the same way.
    const double corner = radio ? size / 2 : 3;
    Draw::fillRoundedRect(graphics, box, corner, fill);
    Draw::strokeRoundedRect(graphics, box, corner, border, 1);
    if (radio && on)
        Draw::fillRoundedRect(graphics, centred({6, 6}, box), 3, mark);
    else if (state() == KitCellState::ON)
        Draw::checkMark(graphics, box, mark);
    else if (state() == KitCellState::MIXED)
        Draw::mixedMark(graphics, box, mark);
    if (showsFirstResponder() && view.showsFocus())
        Draw::focusRing(graphics, box, corner, theme);
    const double titleX = box.maxX() + KitMetrics::TOGGLE_TITLE_GAP;
    Draw::Shadow shadow{mTitle.hasShadow, mTitle.shadowColor, mTitle.shadowOffset};
    // The title gets what is left to the right of the indicator, and a frame narrower than that
    // gives it zero width.
    Draw::drawTitle(graphics, mTitle.text, {titleX, frame.minY(), std::max(0.0, frame.maxX() - titleX), frame.size.height},
                    font(), text, alignmentOf(mTitle.hasAlignment ? mTitle.alignment : KitTextAlignment::NATURAL,
                                              Draw::Alignment::LEFT),
                    shadow);
}

void KitButtonCell::drawButton(KitGraphics& graphics, const KitRect& frame, KitControl& view)
{
    const KitTheme& theme = KitTheme::current();
    const KitRect bezel = bezelRect(frame);
    const bool isDefault = mKeyEquivalent == "\r";
    // The types that hold their state look pressed for as long as they are on. The momentary ones
    // look pressed only while highlighted, whatever their state.
    const bool pushedIn = isHighlighted() ||
                          (state() == KitCellState::ON &&
                           (mButtonType == KitButtonType::PUSH_ON_PUSH_OFF || mButtonType == KitButtonType::ON_OFF ||
                            mButtonType == KitButtonType::TOGGLE));
    KitColor text = mTitle.hasColor ? mTitle.color : theme.text;
    double radius = mBezelStyle == KitBezelStyle::CIRCULAR ? std::min(bezel.size.width, bezel.size.height) / 2
                                                            : KitMetrics::CORNER_RADIUS;
    // A disabled button stays flat under the pointer, but one that is on keeps its face.
    const bool flat = mBezelStyle == KitBezelStyle::TEXTURED_ROUNDED && !pushedIn && !(isHovered() && isEnabled());
    if (mBordered && flat) {
        // A toolbar's button shows no face at rest, as the desktop's toolbars do.
    } else if (mBordered) {
        KitColor face = pushedIn ? theme.pressedFace() : (isHovered() ? theme.hoverFace() : theme.controlFace);
        KitColor border = theme.controlBorder;
        // The accent face replaces the plain one, and the title follows with the accent's text
        // colour unless it brings its own.
        if (isDefault) {
            face = pushedIn ? theme.pressedAccent() : (isHovered() ? theme.hoverAccent() : theme.accent);
            border = face;
            if (!mTitle.hasColor)
                text = theme.accentText;
        }
        if (!isEnabled()) {
            face = theme.disabled(face);
            border = theme.disabled(border);
        }
        Draw::fillRoundedRect(graphics, bezel, radius, face);
        Draw::strokeRoundedRect(graphics, bezel, radius, border, 1);
    } else if (isEnabled() && (isHovered() || isHighlighted()) && mImage) {
        // A borderless picture button shows the pointer over it with a faint face.
        KitColor face = isHighlighted() ? theme.pressedFace() : theme.hoverFace();
        face.alpha *= 0.7;
        Draw::fillRoundedRect(graphics, bezel, radius, face);
    }
    // This must follow the face's colours, because it replaces the accent text a default button
    // chose above.
    if (!isEnabled())
        text = mTitle.hasColor ? theme.disabled(mTitle.color) : theme.disabledText;

    // Content: the bezel less its padding.
    const double pad = !mBordered ? 0
                       : (mImage && mImagePosition != KitImagePosition::NO_IMAGE) || mBezelStyle != KitBezelStyle::ROUNDED
                           ? KitMetrics::SQUARE_BEZEL_PADDING
                           : KitMetrics::BUTTON_TITLE_PADDING;
    // The top and bottom get half the square padding, whatever the sides use. Without a border all
    // four are zero and the content is the whole bezel rectangle.
    const KitRect content = insetBy(bezel, pad, mBordered ? KitMetrics::SQUARE_BEZEL_PADDING / 2 : 0, pad,
                                    mBordered ? KitMetrics::SQUARE_BEZEL_PADDING / 2 : 0);
    const std::shared_ptr<const KitPicture> picture = shownImage();
    // Room is laid out by the main picture even while the alternate one is shown, so a press
    // doesn't shift the title when the two differ in size.
    const bool placesImage = mImage && mImagePosition != KitImagePosition::NO_IMAGE;
    const bool showsTitle = mImagePosition != KitImagePosition::IMAGE_ONLY && !mTitle.text.empty();
    const KitSize imageSize = placesImage ? mImage->size() : KitSize{};
    // Both start with the whole content. That stays so when only one of them is shown, and for
    // IMAGE_OVERLAPS, where the title is drawn over the picture.
    KitRect titleBox = content;
    KitRect imageBox = content;
    const double gap = KitMetrics::IMAGE_TITLE_GAP;
    if (placesImage && showsTitle) {
        switch (mImagePosition) {
        case KitImagePosition::IMAGE_LEFT:
            // A picture wider than the content is held to its width, and insetBy() then leaves the
            // title a width of zero.
            imageBox = {content.minX(), content.minY(), std::min(imageSize.width, content.size.width), content.size.height};
            titleBox = insetBy(content, imageBox.size.width + gap, 0, 0, 0);
            break;
        case KitImagePosition::IMAGE_RIGHT:
            imageBox = {content.maxX() - std::min(imageSize.width, content.size.width), content.minY(),
                        std::min(imageSize.width, content.size.width), content.size.height};
            titleBox = insetBy(content, 0, 0, imageBox.size.width + gap, 0);
            break;
        case KitImagePosition::IMAGE_ABOVE:
        case KitImagePosition::IMAGE_BELOW: {
            // The title keeps a full line and the picture takes the rest: with 40 points of
            // height, a 16-point line and a 4-point gap, the picture gets 20. As y points up, the
            // upper of the two is placed from maxY().
            const double lineHeight = KitMetrics::lineHeight(font());
            const double imageHeight = std::max(0.0, content.size.height - lineHeight - gap);
            const bool above = mImagePosition == KitImagePosition::IMAGE_ABOVE;
            imageBox = {content.minX(), above ? content.maxY() - imageHeight : content.minY(), content.size.width, imageHeight};
            titleBox = {content.minX(), above ? content.minY() : content.maxY() - lineHeight, content.size.width, lineHeight};
            break;
        }
        default: break;
        }
    }
    if (placesImage && picture) {
        const KitRect place = centred(fitted(picture->size(), imageBox.size, mImageScaling), imageBox);
        double alpha = isEnabled() ? 1.0 : 0.5;
        // Pressed without a picture of its own for that: the picture darkens.
        if (isHighlighted() && picture == mImage && mButtonType == KitButtonType::MOMENTARY_CHANGE)
            alpha *= 0.6;
        picture->draw(graphics, place, alpha, &text);
    } else if (placesImage && isHighlighted() && mImage) {
        // The press asked for an alternate picture that isn't set, so the main one is drawn at 0.6
        // opacity instead of vanishing while the button is held.
        const KitRect place = centred(fitted(mImage->size(), imageBox.size, mImageScaling), imageBox);
        mImage->draw(graphics, place, 0.6, &text);
    }
    if (showsTitle) {
        Draw::Shadow shadow{mTitle.hasShadow, mTitle.shadowColor, mTitle.shadowOffset};
        Draw::drawTitle(graphics, mTitle.text, titleBox, font(), text,
                        alignmentOf(mTitle.hasAlignment ? mTitle.alignment : KitTextAlignment::NATURAL,
                                    Draw::Alignment::CENTER),
                        shadow);
    }
    // Inside the button, as the desktop marks it: a button whose frame ends where its bezel
    // does (or at the edge of what holds it) shows the whole ring.
    if (showsFirstResponder() && view.showsFocus())
        Draw::insetFocusRing(graphics, bezel, radius, theme);
}

void KitButtonCell::trackMouseDown(KitPoint, KitControl&)
{
    // Nothing but the look changes yet; the state and the action wait for the release.
    setHighlighted(true);
}

void KitButtonCell::trackMouseDragged(KitPoint point, KitControl& view)
{
    // Dragging off the button lifts the highlight and dragging back restores it, so the look tells
    // whether a release would count.
    setHighlighted(view.bounds().contains(point));
}

void KitButtonCell::trackMouseUp(KitPoint point, KitControl& view)
{
    const bool inside = view.bounds().contains(point);
    // The highlight goes before the test, since a release outside cancels the click but must not
    // leave the button looking pressed.
    setHighlighted(false);
    if (!inside)
        return;
    // The state changes before the action goes out, so whoever receives it reads the new state.
    // Sending comes last, and nothing here touches the cell afterwards.
    setState(nextState());
    view.sendAction();
}

bool KitButtonCell::trackKeyDown(const KitEvent& event, KitControl& view)
{
    // Space presses the focused button (Return is the default button's key equivalent).
    const std::uint64_t chords = KitModifier::COMMAND | KitModifier::CONTROL | KitModifier::OPTION;
    // Shift is not among the chords, so shift and space still press the button. False tells the
    // caller that the key was not used.
    if (event.characters != u" " || (event.modifierFlags & chords) != 0)
        return false;
    performClick(view);
    return true;
}

void KitButtonCell::performClick(KitControl& view)
{
    // A disabled button neither changes state nor sends its action, though trackKeyDown() still
    // reports the space as used.
    if (!isEnabled())
        return;
    setState(nextState());
    view.sendAction();
}

// --- KitButton -------------------------------------------------------------------------------

KitButton::KitButton(const KitRect& frame)
    : KitControl(frame, std::make_shared<KitButtonCell>())
{
}

KitButtonCell* KitButton::buttonCell() const
{
    // The cast is unchecked and relies on the constructor having given the control a
    // KitButtonCell; a cell of another kind here would be undefined behaviour.
    return static_cast<KitButtonCell*>(cell());
}

bool KitButton::performKeyEquivalent(const KitEvent& event)
{
    const std::string& key = keyEquivalent();
    const std::uint64_t chords = KitModifier::COMMAND | KitModifier::CONTROL | KitModifier::OPTION;
    // Exactly one byte is compared with one UTF-16 unit, so an empty key never matches and case
    // counts: "a" does not answer to "A". Going through unsigned char keeps a byte such as 0xE9
    // from being sign-extended to 0xFFE9 where char is signed. Whatever doesn't match is left to
    // the base class.
    if (isHidden() || !isEnabled() || key.size() != 1 || event.characters.size() != 1 ||
        event.characters[0] != static_cast<char16_t>(static_cast<unsigned char>(key[0])) ||
        (event.modifierFlags & chords) != 0)
        return KitControl::performKeyEquivalent(event);
    performClick();
    return true;
}

} // namespace zebPlatform

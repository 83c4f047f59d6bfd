#include "UI/Windows/cMacAttachedWindow.h"

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitView.h"

namespace zebUI {

namespace Side = cMacAttachedWindowSide;
using zebPlatform::KitPoint;
using zebPlatform::KitRect;

namespace {

bool arrowOnRight(int side)
{
    return side == Side::LEFT || side == Side::LEFT_EXTENDING_UP || side == Side::LEFT_EXTENDING_DOWN;
}

bool arrowOnTop(int side)
{
    return side == Side::BELOW || side == Side::BELOW_EXTENDING_LEFT || side == Side::BELOW_EXTENDING_RIGHT;
}

bool arrowOnLeft(int side)
{
    return side == Side::RIGHT || side == Side::RIGHT_EXTENDING_UP || side == Side::RIGHT_EXTENDING_DOWN;
}

bool arrowOnBottom(int side)
{
    return side == Side::ABOVE || side == Side::ABOVE_EXTENDING_LEFT || side == Side::ABOVE_EXTENDING_RIGHT;
}

} // namespace

std::shared_ptr<cMacAttachedWindow> cMacAttachedWindow::create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                               KitPoint point, zebPlatform::KitWindow* window,
                                                               int side, float distance)
{
    if (!view)
        return nullptr;
    return make<cMacAttachedWindow>(view, point, window, side, distance);
}

std::shared_ptr<cMacAttachedWindow> cMacAttachedWindow::create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                               KitPoint point, zebPlatform::KitWindow* window,
                                                               float distance)
{
    return create(view, point, window, Side::AUTOMATIC, distance);
}

std::shared_ptr<cMacAttachedWindow> cMacAttachedWindow::create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                               KitPoint point, int side, float distance)
{
    return create(view, point, nullptr, side, distance);
}

std::shared_ptr<cMacAttachedWindow> cMacAttachedWindow::create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                               KitPoint point, float distance)
{
    return create(view, point, nullptr, Side::AUTOMATIC, distance);
}

std::shared_ptr<cMacAttachedWindow> cMacAttachedWindow::create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                               KitPoint point, zebPlatform::KitWindow* window)
{
    return create(view, point, window, Side::AUTOMATIC, 0);
}

std::shared_ptr<cMacAttachedWindow> cMacAttachedWindow::create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                               KitPoint point, int side)
{
    return create(view, point, nullptr, side, 0);
}

std::shared_ptr<cMacAttachedWindow> cMacAttachedWindow::create(const std::shared_ptr<zebPlatform::KitView>& view,
                                                               KitPoint point)
{
    return create(view, point, nullptr, Side::AUTOMATIC, 0);
}

cMacAttachedWindow::cMacAttachedWindow(const std::shared_ptr<zebPlatform::KitView>& view, KitPoint point,
                                       zebPlatform::KitWindow* window, int side, float distance)
    : cMacWindow(KitRect(0, 0, view->frame().size.width, view->frame().size.height),
                 zebPlatform::KitWindowStyle::BORDERLESS)
    , mView(view)
    , mPoint(point)
    , mSide(side)
    , mDistance(distance)
{
    if (window != nullptr)
        mWindow = window->weak_from_this();
    KitWindow::setBackgroundColor(zebPlatform::KitColor{0, 0, 0, 0});
    setAlphaValue(1.0);
    setOpaque(false);
    if (mSide == Side::AUTOMATIC)
        mSide = bestSideForAutomaticPosition();
    updateGeometry();
    updateBackground();
    contentView()->addSubview(view);
}

float cMacAttachedWindow::arrowInset() const
{
    return (mArrowBaseWidth * 0.5f + (mDrawsRoundCornerBesideArrow ? mCornerRadius : 0.0f)) * userSpaceScaleFactor();
}

KitPoint cMacAttachedWindow::pointOnScreen() const
{
    // Base coordinates of the parent run from the bottom left of its frame.
    if (std::shared_ptr<zebPlatform::KitWindow> parent = mWindow.lock())
        return {mPoint.x + parent->frame().minX(), mPoint.y + parent->frame().minY()};
    return mPoint;
}

void cMacAttachedWindow::updateGeometry()
{
    const float s = userSpaceScaleFactor();
    std::shared_ptr<zebPlatform::KitView> view = mView.lock();
    const zebPlatform::KitSize v = view ? view->frame().size : zebPlatform::KitSize{};
    const double m = mViewMargin * s;
    mViewFrame = KitRect(m, m, v.width, v.height);
    double W = v.width + 2 * m;
    double H = v.height + 2 * m;
    const float a = mArrowHeight * s;
    if (arrowOnRight(mSide)) {
        W += a;
    } else if (arrowOnLeft(mSide)) {
        W += a;
        mViewFrame.origin.x += a;
    } else if (arrowOnTop(mSide)) {
        H += a;
    } else if (arrowOnBottom(mSide)) {
        H += a;
        mViewFrame.origin.y += a;
    }
    const KitPoint p = pointOnScreen();
    const double i = arrowInset();
    const double d = mDistance;
    const double halfW = static_cast<float>(W) / 2.0f;
    const double halfH = static_cast<float>(H) / 2.0f;
    double x = p.x;
    double y = p.y;
    switch (mSide) {
    case Side::LEFT: x = p.x - W - d, y = p.y - halfH; break;
    case Side::BELOW: x = p.x - halfW, y = p.y - H - d; break;
    case Side::RIGHT: x = p.x + d, y = p.y - halfH; break;
    case Side::ABOVE: x = p.x - halfW, y = p.y + d; break;
    case Side::LEFT_EXTENDING_UP: x = p.x - W - d, y = p.y - i; break;
    case Side::LEFT_EXTENDING_DOWN: x = p.x - W - d, y = p.y - (H - i); break;
    case Side::RIGHT_EXTENDING_UP: x = p.x + d, y = p.y - i; break;
    case Side::RIGHT_EXTENDING_DOWN: x = p.x + d, y = p.y - (H - i); break;
    case Side::ABOVE_EXTENDING_LEFT: x = p.x - (W - i), y = p.y + d; break;
    case Side::ABOVE_EXTENDING_RIGHT: x = p.x - i, y = p.y + d; break;
    case Side::BELOW_EXTENDING_LEFT: x = p.x - (W - i), y = p.y - H - d; break;
    case Side::BELOW_EXTENDING_RIGHT: x = p.x - i, y = p.y - H - d; break;
    default: break;
    }
    setFrame(KitRect(x, y, W, H));
    if (view)
        view->setFrame(mViewFrame);
}

int cMacAttachedWindow::bestSideForAutomaticPosition() const
{
    const float s = userSpaceScaleFactor();
    std::shared_ptr<zebPlatform::KitWindow> parent = mWindow.lock();
    std::shared_ptr<zebPlatform::KitScreen> screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = zebPlatform::KitScreen::mainScreen();
    const KitRect F = screen ? screen->visibleFrame : KitRect();
    const KitPoint p = pointOnScreen();
    std::shared_ptr<zebPlatform::KitView> view = mView.lock();
    const zebPlatform::KitSize v = view ? view->frame().size : zebPlatform::KitSize{};
    const double W = v.width + 2 * mViewMargin * s;
    const double H = v.height + 2 * mViewMargin * s;
    const double D = static_cast<float>(mDistance + mArrowHeight * s);
    int side = Side::BELOW;
    if (F.minY() <= p.y - H - D)
        side = Side::BELOW;
    else if (p.x + W + D < F.maxX())
        side = Side::RIGHT;
    else if (F.minX() <= p.x - W - D)
        side = Side::LEFT;
    else if (p.y + H + D < F.maxY())
        side = Side::ABOVE;
    const KitRect R = parent ? parent->frame() : F;
    const double i = arrowInset();
    if (side == Side::LEFT || side == Side::RIGHT) {
        const double h = static_cast<float>(H) / 2.0f;
        if (R.minY() > p.y - h) {
            if (F.maxY() > p.y + H - i)
                side = side == Side::LEFT ? Side::LEFT_EXTENDING_UP : Side::RIGHT_EXTENDING_UP;
        } else if (p.y + h >= R.maxY()) {
            if (p.y - H + i >= F.minY())
                side = side == Side::LEFT ? Side::LEFT_EXTENDING_DOWN : Side::RIGHT_EXTENDING_DOWN;
        }
    } else {
        const double w = static_cast<float>(W) / 2.0f;
        if (R.minX() > p.x - w) {
            if (F.maxX() > p.x + W - i)
                side = side == Side::BELOW ? Side::BELOW_EXTENDING_RIGHT : Side::ABOVE_EXTENDING_RIGHT;
        } else if (p.x + w >= R.maxX()) {
            if (p.x - W + i >= F.minX())
                side = side == Side::BELOW ? Side::BELOW_EXTENDING_LEFT : Side::ABOVE_EXTENDING_LEFT;
        }
    }
    return side;
}

void cMacAttachedWindow::updateBackground()
{
    setBackgroundPatternImage(backgroundPatternImage());
    if (isVisible())
        display();
}

std::shared_ptr<zebPlatform::KitImage> cMacAttachedWindow::backgroundPatternImage() const
{
    const KitRect f = frame();
    const double scale = backingScaleFactor();
    auto image = std::make_shared<zebPlatform::KitImage>(std::max(1, static_cast<int>(std::ceil(f.size.width * scale))),
                                                         std::max(1, static_cast<int>(std::ceil(f.size.height * scale))),
                                                         scale);
    zebPlatform::KitGraphics graphics(*image);
    zebPlatform::KitBezierPath path = backgroundPath();
    graphics.saveState();
    graphics.clipToPath(path);
    if (mBackgroundImage) {
        graphics.fillPathWithPattern(path, *mBackgroundImage);
    } else {
        graphics.setFillColor(mBackgroundColor);
        graphics.fillPath(path);
    }
    if (mBorderWidth > 0) {
        // Twice as wide, half of it clipped away: the border lies inside the shape.
        path.setLineWidth(mBorderWidth * 2 * userSpaceScaleFactor());
        graphics.setStrokeColor(mBorderColor);
        graphics.strokePath(path);
    }
    graphics.restoreState();
    return image;
}

zebPlatform::KitBezierPath cMacAttachedWindow::backgroundPath() const
{
    const float s = userSpaceScaleFactor();
    const float r = mCornerRadius * s;
    const float b = mArrowBaseWidth * s;
    const double m = mViewMargin * s;
    const KitRect B(mViewFrame.minX() - m, mViewFrame.minY() - m, mViewFrame.size.width + 2 * m,
                    mViewFrame.size.height + 2 * m);
    const double left = std::ceil(static_cast<float>(B.minX() * s + 0.5));
    const double right = std::floor(static_cast<float>(B.maxX() * s - 0.5));
    const double bottom = std::ceil(static_cast<float>(B.minY() * s + 0.5));
    const double top = std::floor(static_cast<float>(B.maxY() * s - 0.5));
    const double centreX = (B.minX() + B.size.width / 2) * s;
    const double centreY = (B.minY() + B.size.height / 2) * s;

    zebPlatform::KitBezierPath path;
    path.setLineJoinStyle(zebPlatform::KitLineJoinStyle::ROUND);
    const bool round = r > 0;
    auto rounded = [&](bool arrowStartsHere) { return round && (mDrawsRoundCornerBesideArrow || !arrowStartsHere); };
    const bool topLeft = rounded(mSide == Side::RIGHT_EXTENDING_DOWN || mSide == Side::BELOW_EXTENDING_RIGHT);
    const bool topRight = rounded(mSide == Side::LEFT_EXTENDING_DOWN || mSide == Side::BELOW_EXTENDING_LEFT);
    const bool bottomRight = rounded(mSide == Side::LEFT_EXTENDING_UP || mSide == Side::ABOVE_EXTENDING_LEFT);
    const bool bottomLeft = rounded(mSide == Side::RIGHT_EXTENDING_UP || mSide == Side::ABOVE_EXTENDING_RIGHT);

    // Top edge, left to right.
    const KitPoint topStart{left + (topLeft ? r : 0), top};
    const KitPoint topEnd{right - (topRight ? r : 0), top};
    path.moveToPoint(topStart);
    if (arrowOnTop(mSide)) {
        if (mSide == Side::BELOW)
            path.lineToPoint({centreX - b / 2, top});
        else if (mSide == Side::BELOW_EXTENDING_LEFT)
            path.lineToPoint({topEnd.x - b, top});
        appendArrowToPath(path);
    }
    path.lineToPoint(topEnd);
    if (topRight)
        path.appendArcFromPoint({right, top}, {right, top - r}, r);
    // Right edge, downwards.
    const KitPoint rightStart{right, top - (topRight ? r : 0)};
    const KitPoint rightEnd{right, bottom + (bottomRight ? r : 0)};
    if (arrowOnRight(mSide)) {
        if (mSide == Side::LEFT)
            path.lineToPoint({right, centreY + b / 2});
        else if (mSide == Side::LEFT_EXTENDING_UP)
            path.lineToPoint({right, rightEnd.y + b});
        else
            path.lineToPoint(rightStart);
        appendArrowToPath(path);
    }
    path.lineToPoint(rightEnd);
    if (bottomRight)
        path.appendArcFromPoint({right, bottom}, {right - r, bottom}, r);
    // Bottom edge, right to left.
    const KitPoint bottomStart{right - (bottomRight ? r : 0), bottom};
    const KitPoint bottomEnd{left + (bottomLeft ? r : 0), bottom};
    if (arrowOnBottom(mSide)) {
        if (mSide == Side::ABOVE)
            path.lineToPoint({centreX + b / 2, bottom});
        else if (mSide == Side::ABOVE_EXTENDING_RIGHT)
            path.lineToPoint({bottomEnd.x + b, bottom});
        else
            path.lineToPoint(bottomStart);
        appendArrowToPath(path);
    }
    path.lineToPoint(bottomEnd);
    if (bottomLeft)
        path.appendArcFromPoint({left, bottom}, {left, bottom + r}, r);
    // Left edge, upwards.
    const KitPoint leftStart{left, bottom + (bottomLeft ? r : 0)};
    const KitPoint leftEnd{left, top - (topLeft ? r : 0)};
    if (arrowOnLeft(mSide)) {
        if (mSide == Side::RIGHT)
            path.lineToPoint({left, centreY - b / 2});
        else if (mSide == Side::RIGHT_EXTENDING_DOWN)
            path.lineToPoint({left, leftEnd.y - b});
        else
            path.lineToPoint(leftStart);
        appendArrowToPath(path);
    }
    path.lineToPoint(leftEnd);
    if (topLeft)
        path.appendArcFromPoint({left, top}, {left + r, top}, r);
    path.closePath();
    return path;
}

void cMacAttachedWindow::appendArrowToPath(zebPlatform::KitBezierPath& path) const
{
    if (!mHasArrow)
        return;
    const float s = userSpaceScaleFactor();
    const double b = mArrowBaseWidth * s;
    const double h = mArrowHeight * s;
    const KitPoint c = path.currentPoint();
    if (arrowOnRight(mSide)) {
        path.lineToPoint({c.x + h, c.y - b / 2});
        path.lineToPoint({c.x, c.y - b});
    } else if (arrowOnTop(mSide)) {
        path.lineToPoint({c.x + b / 2, c.y + h});
        path.lineToPoint({c.x + b, c.y});
    } else if (arrowOnLeft(mSide)) {
        path.lineToPoint({c.x - h, c.y + b / 2});
        path.lineToPoint({c.x, c.y + b});
    } else if (arrowOnBottom(mSide)) {
        path.lineToPoint({c.x - b / 2, c.y - h});
        path.lineToPoint({c.x - b, c.y});
    } else {
        path.lineToPoint(c);
        path.lineToPoint(c);
    }
}

void cMacAttachedWindow::redisplay()
{
    if (mResizing)
        return;
    mResizing = true;
    updateGeometry();
    updateBackground();
    mResizing = false;
}

void cMacAttachedWindow::didResize()
{
    redisplay();
}

void cMacAttachedWindow::resize()
{
    redisplay();
}

bool cMacAttachedWindow::performClose()
{
    // The window is only a part of its parent's: closing it means closing the parent.
    if (std::shared_ptr<zebPlatform::KitWindow> parent = mWindow.lock())
        return parent->performClose();
    return cMacWindow::performClose();
}

void cMacAttachedWindow::setBackgroundColor(const zebPlatform::KitColor& color)
{
    if (color == mBackgroundColor && !mBackgroundImage)
        return;
    mBackgroundColor = color;
    mBackgroundImage.reset();
    updateBackground();
}

void cMacAttachedWindow::setBackgroundImage(std::shared_ptr<const zebPlatform::KitImage> image)
{
    if (!image || image == mBackgroundImage)
        return;
    mBackgroundImage = std::move(image);
    updateBackground();
}

void cMacAttachedWindow::setBorderColor(const zebPlatform::KitColor& color)
{
    if (color == mBorderColor)
        return;
    mBorderColor = color;
    updateBackground();
}

void cMacAttachedWindow::setBorderWidth(float width)
{
    if (width == mBorderWidth)
        return;
    mBorderWidth = std::min(width, mViewMargin);
    updateBackground();
}

void cMacAttachedWindow::setViewMargin(float margin)
{
    if (margin == mViewMargin)
        return;
    mViewMargin = std::max(margin, 0.0f);
    setCornerRadius(mCornerRadius);
}

void cMacAttachedWindow::setCornerRadius(float radius)
{
    const float limit = static_cast<float>(
        (std::min(mViewFrame.size.width, mViewFrame.size.height) + 2 * mViewMargin - mArrowBaseWidth) * 0.5f);
    mCornerRadius = std::max(std::min(radius, limit), 0.0f);
    setArrowBaseWidth(mArrowBaseWidth);
}

void cMacAttachedWindow::setArrowBaseWidth(float width)
{
    float limit =
        static_cast<float>(std::min(mViewFrame.size.width, mViewFrame.size.height) + 2 * mViewMargin - mCornerRadius);
    if (mDrawsRoundCornerBesideArrow)
        limit -= mCornerRadius;
    mArrowBaseWidth = std::min(width, limit);
    redisplay();
}

void cMacAttachedWindow::setArrowHeight(float height)
{
    if (height == mArrowHeight)
        return;
    mArrowHeight = height;
    redisplay();
}

void cMacAttachedWindow::setHasArrow(float has)
{
    const bool value = static_cast<int>(has) != 0;
    if (value == mHasArrow)
        return;
    mHasArrow = value;
    updateBackground();
}

void cMacAttachedWindow::setDrawsRoundCornerBesideArrow(float draws)
{
    const bool value = static_cast<int>(draws) != 0;
    if (value == mDrawsRoundCornerBesideArrow)
        return;
    mDrawsRoundCornerBesideArrow = value;
    redisplay();
}

void cMacAttachedWindow::setAttachPoint(KitPoint point)
{
    mPoint = point;
    redisplay();
}

void cMacAttachedWindow::setSide(int side)
{
    mSide = side;
    redisplay();
}

void cMacAttachedWindow::setPoint(KitPoint point, int side)
{
    mPoint = point;
    mSide = side;
    updateGeometry();
    updateBackground();
}

} // namespace zebUI

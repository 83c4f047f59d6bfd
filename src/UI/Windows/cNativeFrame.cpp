/*
 * Gives a frame's kit window its title bar buttons, a status line along the bottom edge and a way
 * to take a picture of its content. A new status string and a newly displayed window both lead to
 * updateStatusLine(), which sets the border and makes, changes or removes the label, while
 * sizeChanged() keeps the label as wide as the frame. The default border thickness is shared by
 * all frames, the label belongs to one.
 */
#include "UI/Windows/cNativeFrame.h"

#include <cmath>

#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitView.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeImageConversion.h"

namespace zebUI {

namespace {

// The bottom border thickness of a window without status line, read once from the first
// window that shows or clears one.
int gDefaultBottomBorder = -1;

constexpr double SMALL_SYSTEM_FONT_SIZE = 11;

// A line of text that is not edited, without border or background.
class cStatusLabel : public zebPlatform::KitControl
{
public:
    explicit cStatusLabel(const zebPlatform::KitRect& frame)
        : KitControl(frame)
    {
        setFont(zebPlatform::KitFont::systemFont(SMALL_SYSTEM_FONT_SIZE));
    }
    const std::string& stringValue() const { return mText; }
    void setStringValue(std::string text)
    {
        // An unchanged text causes no redraw.
        if (text == mText)
            return;
        mText = std::move(text);
        setNeedsDisplay(true);
    }
    void drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect&) override
    {
        // The saved state confines the clip and the fill colour to this label. Text longer than
        // the label is cut at its bounds.
        graphics.saveState();
        graphics.clipToRect(bounds());
        graphics.setFillColor({0.2, 0.2, 0.2, 1});
        graphics.drawText(mText, {0, 2}, font());
        graphics.restoreState();
    }

private:
    std::string mText;
};

zebPlatform::KitRect labelFrame(double width)
{
    // Leaves 15 points on the left and 7 on the right: a frame 400 wide gets a label 378 wide that
    // ends at 393. From y 4 and 14 high, it ends at 18, inside the 22-point border.
    return {15.0, 4.0, width - 22, 14.0};
}

} // namespace

cNativeFrame::cNativeFrame(cFrame* frame)
    : cNativeWindow(frame)
{
    addStyleMask(zebPlatform::KitWindowStyle::TITLED);
    addStyleMask(zebPlatform::KitWindowStyle::CLOSABLE);
    addStyleMask(zebPlatform::KitWindowStyle::MINIATURIZABLE);
    addStyleMask(zebPlatform::KitWindowStyle::RESIZABLE);
    setStatusStringListenerEnabled(true);
    setFrame(frame);
}

cNativeFrame::~cNativeFrame()
{
    // The frame is unset before the label goes, since updateStatusLine() and sizeChanged() leave
    // the label alone when getFrame() is null.
    setFrame(nullptr);
    mStatusLabel.reset();
}

zebPlatform::KitView* cNativeFrame::getStatusLabel() const
{
    return mStatusLabel.get();
}

void cNativeFrame::updateStatusLine()
{
    cMacWindow* window = getNSWindow();
    cFrame* frame = getFrame();
    if (window == nullptr || frame == nullptr)
        return;
    // Has to be read before the first setContentBorderThickness() below, or the status line's own
    // 22 points would be taken for the default. The value -1 means not read yet.
    if (gDefaultBottomBorder == -1)
        gDefaultBottomBorder =
            static_cast<int>(std::trunc(window->contentBorderThicknessForEdge(zebPlatform::KitRectEdge::MIN_Y)));
    zebCore::cString* status = frame->getStatusString();
    // Null is what removes the status line. An empty string still keeps the border and a label
    // without text.
    if (status == nullptr) {
        window->setContentBorderThickness(gDefaultBottomBorder, zebPlatform::KitRectEdge::MIN_Y);
        updateContentInset();
        if (mStatusLabel) {
            mStatusLabel->removeFromSuperview();
            mStatusLabel.reset();
        }
        return;
    }
    // The border is set before updateContentInset(), so that the inset is brought up to date after
    // the thickness has changed.
    window->setContentBorderThickness(STATUS_BORDER_THICKNESS, zebPlatform::KitRectEdge::MIN_Y);
    updateContentInset();
    if (!mStatusLabel) {
        mStatusLabel = std::make_shared<cStatusLabel>(labelFrame(frame->getBounds()->getSize()->x));
        if (const auto& content = getNativeView())
            content->addSubview(mStatusLabel);
    }
    // The member is declared as a plain view because cStatusLabel is local to this file. The cast
    // holds because nothing else is ever stored in it.
    static_cast<cStatusLabel*>(mStatusLabel.get())->setStringValue(status->toStdString());
}

void cNativeFrame::sizeChanged(zebCore::cPropertyChangeEvent* event)
{
    cNativeWindow::sizeChanged(event);
    // The width comes from the model's bounds, the same source as when the label was made.
    if (mStatusLabel && getFrame() != nullptr)
        mStatusLabel->setFrame(labelFrame(getFrame()->getBounds()->getSize()->x));
}

bool cNativeFrame::displayableChanging(zebCore::cPropertyChangeEvent* event)
{
    // A true result ends the change here, with label and border untouched.
    if (cNativeWindow::displayableChanging(event))
        return true;
    // A label of an earlier kit window went with it.
    mStatusLabel.reset();
    // The label has to be dropped before this call: updateStatusLine() adds a label to the content
    // view only when it makes one, so an old one would leave the new window without status text.
    updateStatusLine();
    return false;
}

void cNativeFrame::statusStringChanged(zebCore::cPropertyChangeEvent*)
{
    updateStatusLine();
}

// A width below 1 asks for the picture at its own size; any other width scales it and keeps the
// aspect. The result is null without a kit window or a usable snapshot.
zebImaging::cImage<unsigned char>* cNativeFrame::captureImage(const int& width)
{
    cMacWindow* window = getNSWindow();
    if (window == nullptr)
        return nullptr;
    // What the program drew: the title bar is the desktop's, drawn outside the process where
    // its pixels cannot be read, so the picture (and a scaled one's aspect) is the content's.
    std::unique_ptr<zebPlatform::KitImage> shot = window->snapshot();
    // Also keeps the division below from meeting a zero width.
    if (!shot || shot->pixelWidth() <= 0 || shot->pixelHeight() <= 0)
        return nullptr;
    if (width < 1)
        return cNativeImageConversion::createImage(*shot);
    // Calculated in doubles, since whole-number division would lose the ratio: 800 by 600 at width
    // 400 gives 600 / 800 * 400 = 300. A very flat picture can come to nothing: 1000 by 2 at width
    // 100 gives 0.2, truncated to 0, and the result is null.
    const int height =
        static_cast<int>(std::trunc(double(shot->pixelHeight()) / double(shot->pixelWidth()) * double(width)));
    if (height < 1)
        return nullptr;
    zebPlatform::KitImage scaled(width, height);
    {
        // The inner block ends the drawing before the scaled pixels are read.
        zebPlatform::KitGraphics graphics(scaled);
        graphics.drawImage(*shot, {0, 0, double(width), double(height)});
    }
    return cNativeImageConversion::createImage(scaled);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeFrame, ZEB_NO_FACTORY, zebUI::cNativeWindow, zebUI::cFrameListener)

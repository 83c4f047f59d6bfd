/*
 * Records what the application asks of its presenter as lines of text instead of showing anything,
 * so that the requests can be read back and counted in order. Most lines are a word for the
 * request, the window's number and then its values, with 0 standing for no window. The window
 * calls append to mCalls at once, while menu bar changes wait until the record is read or a menu
 * opens. Readers should therefore go through calls(), which writes the waiting bar lines first.
 */
#include "Platform/Kit/Presenter.h"

#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

namespace {

// Shortest form of the six decimals std::to_string gives: 22 goes from "22.000000" to "22." to
// "22", and 0.5 becomes "0.5". The zeros of 100 survive because the trimming stops at the point.
std::string number(double v)
{
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

const char* shapeName(KitCursor::Shape shape)
{
    switch (shape) {
    case KitCursor::Shape::ARROW: return "arrow";
    case KitCursor::Shape::POINTING_HAND: return "pointing hand";
    case KitCursor::Shape::OPEN_HAND: return "open hand";
    case KitCursor::Shape::CLOSED_HAND: return "closed hand";
    case KitCursor::Shape::RESIZE_UP_DOWN: return "resize up down";
    case KitCursor::Shape::RESIZE_LEFT_RIGHT: return "resize left right";
    case KitCursor::Shape::IBEAM: return "ibeam";
    case KitCursor::Shape::CROSSHAIR: return "crosshair";
    case KitCursor::Shape::IMAGE: return "image";
    }
    // Reached only by a value outside the enumerators above; with no default case, compilers can
    // warn when a new shape lacks a name.
    return "?";
}

} // namespace

std::string rectText(const KitRect& r)
{
    return number(r.minX()) + " " + number(r.minY()) + " " + number(r.size.width) + " " + number(r.size.height);
}

std::string numberText(double value)
{
    return number(value);
}

Presenter::~Presenter() = default;

double Presenter::titleBarHeight() const
{
    return 22;
}

void NullPresenter::windowCreated(KitWindow& w)
{
    mCalls.push_back("created " + std::to_string(w.number()));
}

void NullPresenter::windowDestroyed(KitWindow& w)
{
    mCalls.push_back("destroyed " + std::to_string(w.number()));
}

void NullPresenter::windowFrameChanged(KitWindow& w)
{
    // The content's rectangle is written, not the frame's, so the title bar and toolbar band are
    // left out of the numbers.
    mCalls.push_back("frame " + std::to_string(w.number()) + " " + rectText(w.contentRect()));
}

void NullPresenter::windowTitleChanged(KitWindow& w)
{
    mCalls.push_back("title " + std::to_string(w.number()) + " " + w.title());
}

void NullPresenter::windowOrdered(KitWindow& w, bool visible)
{
    mCalls.push_back("ordered " + std::to_string(w.number()) + (visible ? " front" : " out"));
}

void NullPresenter::windowImageDamaged(KitWindow& w, const KitRect& r)
{
    mCalls.push_back("damaged " + std::to_string(w.number()) + " " + rectText(r));
}

void NullPresenter::cursorChanged(KitWindow& w, const KitCursor& cursor)
{
    mCalls.push_back("cursor " + std::to_string(w.number()) + " " + shapeName(cursor.shape()));
}

void NullPresenter::beep()
{
    mCalls.push_back("beep");
}

void NullPresenter::windowStyleChanged(KitWindow& w)
{
    // The mask is written in decimal: titled, closable, miniaturizable and resizable give 15, and
    // full screen on top of them 16399.
    mCalls.push_back("style " + std::to_string(w.number()) + " " + std::to_string(w.styleMask()));
}

void NullPresenter::windowSizeLimitsChanged(KitWindow& w)
{
    // Minimum width and height come first, then the maximum ones.
    mCalls.push_back("limits " + std::to_string(w.number()) + " " + number(w.minSize().width) + " " +
                     number(w.minSize().height) + " " + number(w.maxSize().width) + " " + number(w.maxSize().height));
}

void NullPresenter::windowMadeKey(KitWindow& w)
{
    mCalls.push_back("key " + std::to_string(w.number()));
}

void NullPresenter::applicationActivated(KitWindow* w, const std::string& startupNotification)
{
    // The startup text follows only when there is one, so the line never ends in a space.
    mCalls.push_back("activated " + std::to_string(w != nullptr ? w->number() : 0) +
                     (startupNotification.empty() ? std::string() : " " + startupNotification));
}

void NullPresenter::windowMiniaturized(KitWindow& w, bool miniaturized)
{
    mCalls.push_back("miniaturized " + std::to_string(w.number()) + (miniaturized ? " yes" : " no"));
}

void NullPresenter::zoomWindow(KitWindow& w, bool zoomed)
{
    // Only the request is noted. Nothing is reported back from here, so the window does not hear
    // of a zoom through this call.
    mCalls.push_back("zoom " + std::to_string(w.number()) + (zoomed ? " yes" : " no"));
}

void NullPresenter::windowAlphaChanged(KitWindow& w)
{
    mCalls.push_back("alpha " + std::to_string(w.number()) + " " + number(w.alphaValue()));
}

void NullPresenter::windowParentChanged(KitWindow& w)
{
    // A sheet's parent goes before a child window's parent; a window with neither gives 0, which
    // is also how a released one reads.
    const KitWindow* parent = w.sheetParent() != nullptr ? w.sheetParent() : w.parentWindow();
    mCalls.push_back("parent " + std::to_string(w.number()) + " " + std::to_string(parent ? parent->number() : 0));
}

void NullPresenter::applicationIconChanged(const std::shared_ptr<const KitImage>& icon)
{
    mCalls.push_back("icon " + std::to_string(icon ? icon->pixelWidth() : 0) + " " +
                     std::to_string(icon ? icon->pixelHeight() : 0));
}

void NullPresenter::modalSessionChanged(KitWindow* w, bool running)
{
    mCalls.push_back("modal " + std::to_string(w != nullptr ? w->number() : 0) + (running ? " begin" : " end"));
}

const std::vector<std::string>& NullPresenter::calls() const
{
    // Reading can therefore add lines. The reference is to the live record, so later requests show
    // through it and may invalidate iterators into it.
    writeMenuBar();
    return mCalls;
}

// Counts lines that begin with the prefix, waiting menu bar lines included. "key 1" also matches
// "key 12", and an empty prefix counts every line.
int NullPresenter::count(const std::string& prefix) const
{
    int n = 0;
    for (const auto& c : calls())
        n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

} // namespace zebPlatform

/*
 * Mirrors a window model onto a platform window: it creates the window, pushes model properties
 * into it and gives it up on close. displayableChanging makes the window and its delegate, then
 * displayableChanged fills in the children's views and shows it, so the two must run in that
 * order. The handlers reach the window through getNSWindow, which yields null before creation and
 * during a close, and changes arriving then are dropped. Apart from the size, displayable-changing
 * and closed handlers, they ignore their event and read the model afresh, which is why some are
 * called here with null. The style mask lives in the peer, so it can change before a window exists
 * and outlasts any one window.
 */
#include "UI/Windows/cNativeWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitView.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cApplication.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cMacWindowDelegate.h"
#include "UI/Windows/cNativeImageConversion.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

namespace {

using zebPlatform::KitRect;

// getNativeView returns a reference, so the "no view" answer needs an object that outlives the
// call; this one empty pointer serves every peer.
const std::shared_ptr<zebPlatform::KitView>& noView()
{
    static const std::shared_ptr<zebPlatform::KitView> none;
    return none;
}

KitRect visibleFrameOf(const zebPlatform::KitWindow& window)
{
    const std::shared_ptr<zebPlatform::KitScreen> screen = window.screen();
    // A window that is on no screen yields an empty rectangle. sizeChanged recognises that by its
    // zero height and turns to the main screen.
    return screen ? screen->visibleFrame : KitRect();
}

// The size a picture of `source` takes in `target` by the policy (the layout's resize
// policies); a source without area keeps its size.
void resizedSize(const cResizePolicyType* policy, int sw, int sh, int tw, int th, int& w, int& h)
{
    // The source size is the answer unless a policy below replaces it, so a null or unlisted
    // policy also means no scaling. The early return keeps zero out of the divisions. Fractions
    // are cut off, so a very flat or narrow source can end with a side of 0, which the caller must
    // check.
    w = sw;
    h = sh;
    if (sw <= 0 || sh <= 0 || policy == nullptr || policy == cResizePolicyType::MAINTAIN_SIZE.get())
        return;
    if (policy == cResizePolicyType::STRETCH.get()) {
        w = tw;
        h = th;
    } else if (policy == cResizePolicyType::MAINTAIN_ASPECT_WIDTH.get()) {
        w = tw;
        h = static_cast<int>(float(tw * sh) / float(sw));
    } else if (policy == cResizePolicyType::MAINTAIN_ASPECT_HEIGHT.get()) {
        h = th;
        w = static_cast<int>(float(th * sw) / float(sh));
    } else if (policy == cResizePolicyType::MAINTAIN_ASPECT_FIT.get()) {
        // Fits by width first, and by height only if that comes out too tall. A 400x300 source in
        // 800x500 first gives 800x600; 600 exceeds 500, so the height becomes 500 and the width
        // 500 * 400 / 300, cut to 666.
        w = tw;
        h = static_cast<int>(float(tw * sh) / float(sw));
        if (h > th) {
            h = th;
            w = static_cast<int>(float(th * sw) / float(sh));
        }
    }
}

// The content view that shows the window's background image, centred and unscaled, under
// the children's views.
class cBackgroundImageView : public zebPlatform::KitView
{
public:
    using KitView::KitView;
    void setImage(std::shared_ptr<zebPlatform::KitImage> image)
    {
        mImage = std::move(image);
        setNeedsDisplay(true);
    }
    void drawRect(zebPlatform::KitGraphics& graphics, const KitRect&) override
    {
        if (!mImage)
            return;
        // Truncation keeps the picture on whole coordinates: a 400 wide image in an 801 wide view
        // starts at 200, not 200.5. An image larger than the view gets a negative origin and so
        // overhangs both sides about equally.
        const double x = std::trunc((bounds().size.width - mImage->pixelWidth()) / 2);
        const double y = std::trunc((bounds().size.height - mImage->pixelHeight()) / 2);
        graphics.drawImage(*mImage, {x, y, double(mImage->pixelWidth()), double(mImage->pixelHeight())});
    }

private:
    std::shared_ptr<zebPlatform::KitImage> mImage;
};

} // namespace

// Subscribes the peer to the model's properties. These switches decide which of the handlers below
// run, so a handler added for a further property may need its own switch here. The peer is tied to
// the model by setWindow, and the destructor undoes that tie.
cNativeWindow::cNativeWindow(cWindow* window)
    : cNativeContainer(window)
{
    setVisibleListenerEnabled(true);
    cComponentListener::setMaximumSizeListenerEnabled(true);
    cComponentListener::setMinimumSizeListenerEnabled(true);
    setWindow(window);
    setActiveListenerEnabled(true);
    setBackgroundImageListenerEnabled(true);
    setBackgroundImageResizePolicyListenerEnabled(true);
    setClosedListenerEnabled(true);
    setDocumentEditedListenerEnabled(true);
    setFullscreenAvailableListenerEnabled(true);
    setFullscreenEnabledListenerEnabled(true);
    setMaximizedListenerEnabled(true);
    setMinimizedListenerEnabled(true);
    setTitleListenerEnabled(true);
    setResizableListenerEnabled(true);
}

cNativeWindow::~cNativeWindow()
{
    // The platform window drops its delegate pointer first, then the delegate is detached from
    // this peer, and last the peer leaves the model. In this order no callback from the window can
    // reach a peer that is half destroyed.
    releaseNSWindow();
    if (mDelegate)
        mDelegate->detach();
    setWindow(nullptr);
}

cWindow* cNativeWindow::getWindowModel() const
{
    // Null when there is no component or it is not a cWindow, so callers test the result before
    // use.
    return dynamic_cast<cWindow*>(getComponent());
}

cMacWindow* cNativeWindow::getNSWindow() const
{
    // During a close the window object still exists in mNSWindow but is hidden from callers, so
    // property changes that arrive meanwhile do not touch it. The method is virtual: a peer that
    // keeps its window elsewhere, as the popup peer does, still gets the shared handlers to act on
    // the right one.
    return mClosing ? nullptr : mNSWindow.get();
}

const std::shared_ptr<zebPlatform::KitView>& cNativeWindow::getNativeView() const
{
    // The test uses the virtual getNSWindow but the view comes from mNSWindow. A subclass that
    // returns another window from getNSWindow must therefore override this method too, as the
    // popup peer does.
    return getNSWindow() != nullptr ? mNSWindow->contentView() : noView();
}

void cNativeWindow::releaseNSWindow()
{
    if (!mNSWindow)
        return;
    // Moving the pointer out first empties mNSWindow, so anything set off by orderOut already
    // finds no window here. The delegate goes before orderOut so that leaving the screen is not
    // reported to the model. The local reference keeps the window alive until both calls are done.
    std::shared_ptr<cMacWindow> window = std::move(mNSWindow);
    window->setDelegate(nullptr);
    window->orderOut();
}

void cNativeWindow::locationChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([](cMacWindow& window, cWindow& model) {
        const KitRect visible = visibleFrameOf(window);
        const zebMath::cPoint2<int>* at = model.getBounds()->getLocation();
        // The model counts y downward, the screen upward, so y is subtracted from the top of the
        // visible frame. With a visible frame from 50 to 850, a model y of 100 puts the window's
        // top edge at 750.
        window.setFrameTopLeftPoint({double(at->x), visible.minY() + visible.size.height - at->y});
    });
}

void cNativeWindow::sizeChanged(zebCore::cPropertyChangeEvent* event)
{
    // Events that isFontEvent picks out are left to the container and do not touch the window's
    // frame.
    if (isFontEvent(event)) {
        cNativeContainer::sizeChanged(event);
        return;
    }
    cMacWindow* window = getNSWindow();
    cWindow* model = getWindowModel();
    if (window == nullptr || model == nullptr)
        return;
    KitRect visible = visibleFrameOf(*window);
    int height = static_cast<int>(std::trunc(visible.size.height));
    // Zero height means the window has no screen yet; the main screen then supplies the reference,
    // as it does when the window is made.
    if (height == 0) {
        visible = zebPlatform::KitScreen::main().visibleFrame;
        height = static_cast<int>(std::trunc(visible.size.height));
    }
    const zebMath::cPoint2<int>* at = model->getBounds()->getLocation();
    const zebMath::cDimension2<int>* size = model->getBounds()->getSize();
    const KitRect& frame = window->frame();
    // The frame is set only when the size differs, so a size that already came from the window is
    // not written back to it. Setting it needs the bottom edge: with a visible frame from 50 to
    // 850, y 100 and height 300 give 50 + (800 - 100) - 300 = 450.
    if (frame.size.width != size->x || frame.size.height != size->y)
        window->setFrame({double(at->x), std::trunc(visible.minY()) + (height - at->y) - size->y, double(size->x),
                          double(size->y)});
    // Runs even when the frame already matched, since the picture's scaling and the children's
    // positions depend on the new size whoever caused it.
    updateBackgroundImage();
    updateChildFrames();
}

void cNativeWindow::updateChildFrames()
{
    cWindow* model = getWindowModel();
    if (model == nullptr)
        return;
    auto* children = model->getComponents();
    // Each child's peer is told its location changed, with a null event, to make it place its view
    // again. A peer's locationChanged must therefore accept null.
    for (int i = 0; i < children->size(); ++i)
        if (cComponent* child = children->get(i))
            if (cNativeComponent* peer = child->getNativeComponent())
                peer->locationChanged(nullptr);
}

void cNativeWindow::maximumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([this](cMacWindow& window, cWindow& model) {
        const zebMath::cDimension2<int>* max = model.getBounds()->getMaximumSize();
        window.setMaxSize({double(max->x), double(max->y)});
        // The resizable bit depends on both limits, so a change to either one has to recompute it.
        updateResizableStyle();
    });
}

void cNativeWindow::minimumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([this](cMacWindow& window, cWindow& model) {
        const zebMath::cDimension2<int>* min = model.getBounds()->getMinimumSize();
        window.setMinSize({double(min->x), double(min->y)});
        updateResizableStyle();
    });
}

// Returning true vetoes the change. That happens in one case only, when the platform window cannot
// be made.
bool cNativeWindow::displayableChanging(zebCore::cPropertyChangeEvent* event)
{
    auto* value = dynamic_cast<zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    cWindow* model = getWindowModel();
    // Turning displayable off is let through untouched; displayableChanged does the closing.
    if (value == nullptr || !value->get() || model == nullptr)
        return false;
    zebPlatform::kitAssertMainThread("cNativeWindow::displayableChanging");
    const zebMath::cPoint2<int>* at = model->getBounds()->getLocation();
    const zebMath::cDimension2<int>* size = model->getBounds()->getSize();
    const KitRect visible = zebPlatform::KitScreen::main().visibleFrame;
    // No window exists to ask for its screen, so the main screen is the reference. The model's
    // bounds include the decorations, while the window is made from a content rectangle, hence the
    // conversion that follows.
    const KitRect frame(at->x, visible.minY() + visible.size.height - at->y - size->y, size->x, size->y);
    const KitRect content = zebPlatform::KitWindow::contentRectForFrameRect(frame, mStyleMask);
    updateResizableStyle();
    // A window made before (closed by the user, or shown once already) is given up.
    releaseNSWindow();
    std::shared_ptr<cMacWindow> window = zebPlatform::KitWindow::make<cMacWindow>(content, unsigned(mStyleMask));
    // On this path the previous window has already been given up, so a vetoed peer is left without
    // one.
    if (!window)
        return true;
    mNSWindow = window;
    // Must come before the update calls further down: they go through getNSWindow, which returns
    // null as long as the closing flag is set.
    setClosing(false);
    window->setTitle(model->getTitle()->toStdString());
    const zebMath::cDimension2<int>* max = model->getBounds()->getMaximumSize();
    const zebMath::cDimension2<int>* min = model->getBounds()->getMinimumSize();
    window->setMaxSize({double(max->x), double(max->y)});
    window->setMinSize({double(min->x), double(min->y)});
    if (mDelegate)
        mDelegate->detach();
    // A fresh delegate is made for each window. The window gets only a raw pointer, so mDelegate
    // has to keep the object alive for as long as the window uses it.
    mDelegate = std::make_shared<cMacWindowDelegate>(this, model);
    window->setDelegate(mDelegate.get());
    if (model->getMaximized()->get())
        window->performZoom();
    // These need mNSWindow in place and bring the new window in line with state that the creation
    // call does not carry.
    updateContentInset();
    documentEditedChanged(nullptr);
    fullscreenAvailableChanged(nullptr);
    return false;
}

void cNativeWindow::displayableChanged(zebCore::cPropertyChangeEvent*)
{
    cMacWindow* window = getNSWindow();
    cWindow* model = getWindowModel();
    if (window == nullptr || model == nullptr)
        return;
    if (!model->getDisplayable()->get()) {
        // Closing can lead to the last outside reference to this peer being dropped; the local one
        // keeps it valid until performClose returns.
        zebTypes::tPointer<cNativeWindow> keep(this);
        window->performClose();
        return;
    }
    // The children's views joined the content view as they became displayable; those made
    // earlier join now.
    addChildViews(window->contentView());
    if (model->getVisible()->get()) {
        // The window is brought up first and minimised afterwards, so a model that is both visible
        // and minimised ends up minimised.
        window->makeKeyAndOrderFront();
        if (model->getMinimized()->get())
            window->miniaturize();
    }
}

void cNativeWindow::addChildViews(const std::shared_ptr<zebPlatform::KitView>& content)
{
    cWindow* model = getWindowModel();
    if (model == nullptr || !content)
        return;
    auto* children = model->getComponents();
    for (int i = 0; i < children->size(); ++i) {
        cComponent* child = children->get(i);
        cNativeComponent* peer = child != nullptr ? child->getNativeComponent() : nullptr;
        // Children without a peer or a view are passed over. The descendant test skips views that
        // already sit in the content view, directly or deeper, so they are not pulled out of their
        // place.
        if (peer != nullptr && peer->getNativeView() && !peer->getNativeView()->isDescendantOf(content.get()))
            content->addSubview(peer->getNativeView());
    }
}

void cNativeWindow::visibleChanged(zebCore::cPropertyChangeEvent*)
{
    cMacWindow* window = getNSWindow();
    cWindow* model = getWindowModel();
    if (window == nullptr || model == nullptr)
        return;
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    if (model->getVisible()->get()) {
        window->makeKeyAndOrderFront();
        cApplication* application = cApplication::getInstance();
        cWindow* mainWindow = application != nullptr ? application->getMainWindow() : nullptr;
        if (kit.keyWindow() != nullptr && kit.windowsMenu() && mainWindow != nullptr)
            kit.addWindowsItem(*kit.keyWindow(), mainWindow->getTitle()->toStdString(), false);
        return;
    }
    // Done before orderOut because it works on the window that is key at this moment; once this
    // one has left the screen, another may be key.
    if (kit.keyWindow() != nullptr && kit.windowsMenu())
        kit.removeWindowsItem(*kit.keyWindow());
    window->orderOut();
}

void cNativeWindow::closedChanged(zebCore::cPropertyChangeEvent* event)
{
    auto* value = dynamic_cast<zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    if (value == nullptr || !value->get())
        return;
    cMacWindow* window = getNSWindow();
    if (window == nullptr || mClosing)
        return;
    // Whatever close() sets off may drop the peer or its window, so both are held locally until
    // the end of the method.
    zebTypes::tPointer<cNativeWindow> keep(this);
    std::shared_ptr<cMacWindow> held = mNSWindow;
    held->close();
    releaseNSWindow();
    // Clears a flag that may have been set while closing, so that the peer does not stay marked as
    // closing after the window is gone.
    setClosing(false);
}

void cNativeWindow::setClosing(const bool& closing)
{
    mClosing = closing;
}

void cNativeWindow::activeChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([](cMacWindow& window, cWindow& model) {
        // Only activation is passed on. A model that turns inactive leaves the window as it is,
        // and a window that is already key is not ordered to the front again.
        if (model.getActive()->get() && !window.isKeyWindow())
            window.makeKeyAndOrderFront();
    });
}

void cNativeWindow::documentEditedChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([](cMacWindow& window, cWindow& model) { window.setDocumentEdited(model.getDocumentEdited()->get()); });
}

void cNativeWindow::fullscreenAvailableChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([](cMacWindow& window, cWindow& model) {
        if (model.getFullscreenAvailable()->get())
            window.setCollectionBehavior(zebPlatform::KitWindowCollectionBehavior::FULL_SCREEN_PRIMARY);
    });
}

void cNativeWindow::fullscreenEnabledChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([](cMacWindow& window, cWindow& model) {
        // The call is a toggle, so it may run only when the two states differ; otherwise it would
        // undo the state the model asks for.
        if (window.isFullScreen() != model.getFullscreenEnabled()->get())
            window.toggleFullScreen();
    });
}

void cNativeWindow::maximizedChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([](cMacWindow& window, cWindow& model) {
        // performZoom switches between the two states as well, hence the same comparison first.
        if (model.getMaximized()->get() != window.isZoomed())
            window.performZoom();
    });
}

void cNativeWindow::minimizedChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([](cMacWindow& window, cWindow& model) {
        if (model.getMinimized()->get())
            window.miniaturize();
        else
            window.deminiaturize();
    });
}

void cNativeWindow::titleChanged(zebCore::cPropertyChangeEvent*)
{
    withWindow([](cMacWindow& window, cWindow& model) { window.setTitle(model.getTitle()->toStdString()); });
}

void cNativeWindow::resizableChanged(zebCore::cPropertyChangeEvent*)
{
    updateResizableStyle();
}

void cNativeWindow::backgroundImageChanged(zebCore::cPropertyChangeEvent*)
{
    updateBackgroundImage();
}

void cNativeWindow::backgroundImageResizePolicyChanged(zebCore::cPropertyChangeEvent*)
{
    updateBackgroundImage();
}

void cNativeWindow::addStyleMask(std::uint32_t bit)
{
    // Stops only when all the given bits are present, whereas removeStyleMask stops only when none
    // are. With mask 2, adding 6 gives 6 and removing 6 gives 0; both go on to the window.
    if ((mStyleMask & bit) == bit)
        return;
    mStyleMask |= bit;
    applyStyleMask();
}

void cNativeWindow::removeStyleMask(std::uint32_t bit)
{
    if ((mStyleMask & bit) == 0)
        return;
    mStyleMask &= ~bit;
    applyStyleMask();
}

void cNativeWindow::setStyleMask(std::uint32_t mask)
{
    if (mask == mStyleMask)
        return;
    mStyleMask = mask;
    applyStyleMask();
}

void cNativeWindow::applyStyleMask()
{
    // Without a window the mask is simply kept, and displayableChanging uses it for the next
    // window.
    if (cMacWindow* window = getNSWindow())
        window->setStyleMask(mStyleMask);
}

void cNativeWindow::updateResizableStyle()
{
    cWindow* model = getWindowModel();
    if (model == nullptr)
        return;
    const zebMath::cDimension2<int>* max = model->getBounds()->getMaximumSize();
    const zebMath::cDimension2<int>* min = model->getBounds()->getMinimumSize();
    // One differing dimension is enough: limits of 200x100 and 200x400 leave the window resizable,
    // while equal limits fix its size even if the model says resizable.
    if (model->getResizable()->get() && (max->x != min->x || max->y != min->y))
        addStyleMask(zebPlatform::KitWindowStyle::RESIZABLE);
    else
        removeStyleMask(zebPlatform::KitWindowStyle::RESIZABLE);
}

void cNativeWindow::updateContentInset(bool withBottomBorder)
{
    cMacWindow* window = getNSWindow();
    if (window == nullptr)
        return;
    const KitRect f = window->frame();
    const KitRect k = window->contentRectForFrameRect(f);
    const double t = withBottomBorder ? window->contentBorderThicknessForEdge(zebPlatform::KitRectEdge::MIN_Y) : 0;
    // The order is left, top, right, bottom. Platform rectangles grow upward, so the gap at minY
    // is the bottom one, and top is the whole vertical difference less that gap. A 500x400 frame
    // at the origin with 500x378 content at its lower left gives 0, 22, 0, 0; a bottom border of
    // 30 makes the last value 30.
    const int inset[4] = {
        static_cast<int>(std::trunc(k.minX() - f.minX())),
        static_cast<int>(std::trunc((f.size.height - k.size.height) - (k.minY() - f.minY()))),
        static_cast<int>(std::trunc((f.size.width - k.size.width) - (k.minX() - f.minX()))),
        static_cast<int>(std::trunc((k.minY() - f.minY()) + t)),
    };
    getNativeInset()->setValues(inset, 4);
}

void cNativeWindow::updateBackgroundImage()
{
    cMacWindow* window = getNSWindow();
    cWindow* model = getWindowModel();
    zebImaging::cImage<unsigned char>* image = model != nullptr ? model->getBackgroundImage() : nullptr;
    if (window == nullptr || image == nullptr)
        return;
    const std::unique_ptr<zebPlatform::KitImage> source = cNativeImageConversion::createKitImage(image);
    if (!source)
        return;
    const KitRect content = window->contentView()->frame();
    int dw = 0, dh = 0;
    resizedSize(model->getBackgroundImageResizePolicy(), source->pixelWidth(), source->pixelHeight(),
                static_cast<int>(std::trunc(content.size.width - content.minX())),
                static_cast<int>(std::trunc(content.size.height - content.minY())), dw, dh);
    // Scaling can cut a side to zero: a 1000x1 picture fitted to a width of 100 gets height 0.1,
    // so 0. Nothing is drawn then, and the content view stays as it was.
    if (dw <= 0 || dh <= 0)
        return;
    // The picture is scaled once here, into an image of its final size, so that each redraw only
    // has to centre it. The inner block ends the drawing context before the image is handed to a
    // view.
    auto drawn = std::make_shared<zebPlatform::KitImage>(dw, dh);
    {
        zebPlatform::KitGraphics graphics(*drawn);
        graphics.drawImage(*source, {0, 0, double(dw), double(dh)});
    }
    // After the first picture the content view is already of this type, so swapping the image is
    // enough and the children stay where they are.
    if (auto* view = dynamic_cast<cBackgroundImageView*>(window->contentView().get())) {
        view->setImage(drawn);
        return;
    }
    // The image view becomes the content view, with the children's views moved into it.
    auto view = std::make_shared<cBackgroundImageView>(content);
    view->setImage(drawn);
    // Holding the old content view keeps it alive until the children have moved and the new view
    // is in place.
    const auto old = window->contentView();
    auto* children = model->getComponents();
    // The children's views leave the old content view before it is replaced, so none goes away
    // with it; the second loop then puts them into the new one.
    for (int i = 0; i < children->size(); ++i)
        if (cComponent* child = children->get(i))
            if (cNativeComponent* peer = child->getNativeComponent())
                if (const auto& childView = peer->getNativeView())
                    childView->removeFromSuperview();
    window->setContentView(view);
    for (int i = 0; i < children->size(); ++i)
        if (cComponent* child = children->get(i))
            if (cNativeComponent* peer = child->getNativeComponent())
                if (const auto& childView = peer->getNativeView())
                    if (!childView->isDescendantOf(view.get()))
                        view->addSubview(childView);
    view->setNeedsDisplay(true);
}

void cNativeWindow::fullScreenEntered()
{
    fullScreenChanged(true);
}

void cNativeWindow::fullScreenExited()
{
    fullScreenChanged(false);
}

void cNativeWindow::fullScreenChanged(bool entered)
{
    cWindow* model = getWindowModel();
    if (model == nullptr)
        return;
    // The window has already changed, so the model only records it. With the listener on, set()
    // would come back through fullscreenEnabledChanged and could ask the window to toggle again.
    setFullscreenEnabledListenerEnabled(false);
    model->getFullscreenEnabled()->set(entered);
    setFullscreenEnabledListenerEnabled(true);
    // The decorations around the content can differ in full screen, so the inset is measured anew
    // in both directions.
    updateContentInset();
}

void cNativeWindow::disableScreenUpdates()
{
    if (cMacWindow* window = getNSWindow())
        window->disableScreenUpdatesUntilFlush();
}

void cNativeWindow::toFront()
{
    if (cMacWindow* window = getNSWindow())
        window->makeKeyAndOrderFront();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeWindow, ZEB_NO_FACTORY, zebUI::cNativeContainer, zebUI::cWindowListener)

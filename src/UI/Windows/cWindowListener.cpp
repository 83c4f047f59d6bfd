/*
 * Turns the changes of a window into typed callbacks, driven by one constant table shared by all
 * listeners of this class. Each row ties a property to its flag bits and callbacks, and for value
 * objects also to the getter that finds the object. The background image is handled outside the
 * rows: an inner change listener, which is also an image listener, is pointed at the current image
 * whenever the window, the image or the flag changes.
 */
#include "UI/Windows/cWindowListener.h"

#include "Imaging/Images/cImageListener.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

// Besides the window and its values it follows the background image (its sample model and
// data buffer) as an image listener.
class cWindowListener::cWindowListenerChangeListener final
    : public cListenerAdaptorChangeListener<cWindowListener, cWindow>,
      public cModifiableRoute<cWindowListener::cWindowListenerChangeListener>,
      public cVetoableRoute<cWindowListener::cWindowListenerChangeListener>,
      public zebImaging::cImageListener<unsigned char>
{
public:
    // Subscribes to both parts of an image, and either one changing ends in the same
    // backgroundImageChanged callback.
    ZEB_DECLARE_CLASS(cWindowListenerChangeListener)
    explicit cWindowListenerChangeListener(cWindowListener* adaptor)
        : cListenerAdaptorChangeListener(adaptor)
        , zebImaging::cImageListener<unsigned char>(SAMPLE_MODEL_LISTENING | DATA_BUFFER_LISTENING)
    {
    }
    void sampleModelChanged(zebCore::cPropertyChangeEvent* event) override
    {
        tell(&cWindowListener::backgroundImageChanged, event);
    }
    void dataBufferChanged(zebCore::cPropertyChangeEvent* event) override
    {
        tell(&cWindowListener::backgroundImageChanged, event);
    }
};

namespace windowListenerFile {
namespace {

using tRow = cWindowListener::Adaptor::tRow;
using L = cWindowListener;

// Builds the names by pasting, so flags and callbacks must keep to the pattern: ACTIVE with active
// needs ACTIVE_VETO, activeChanged, activeChanging and activeChangeCancelled. The row stores the
// address of the static property pointer, not its value, which lets the table be a compile-time
// constant.
#define ZEB_WINDOW_BOOLEAN_ROW(Getter, Property, Bit, Name)                                                        \
    tRow::value<&cWindow::Getter>(&cWindow::Property)                                                               \
        .changed(L::Bit, &L::Name##Changed)                                                                         \
        .vetoable(L::Bit##_VETO, &L::Name##Changing, &L::Name##ChangeCancelled)

// The value objects in the order in which the source of one of their changes is looked for;
// the properties announced only by the window after them.
constexpr tRow ROWS[] = {
    ZEB_WINDOW_BOOLEAN_ROW(getActive, ACTIVE_PROPERTY, ACTIVE, active),
    tRow::value<&cWindow::getBackgroundColor>(&cWindow::BACKGROUND_COLOR_PROPERTY)
        .changed(L::BACKGROUND_COLOR, &L::backgroundColorChanged),
    ZEB_WINDOW_BOOLEAN_ROW(getClosed, CLOSED_PROPERTY, CLOSED, closed),
    ZEB_WINDOW_BOOLEAN_ROW(getCloseButtonEnabled, CLOSE_BUTTON_ENABLED_PROPERTY, CLOSE_BUTTON_ENABLED,
                           closeButtonEnabled),
    ZEB_WINDOW_BOOLEAN_ROW(getDocumentEdited, DOCUMENT_EDITED_PROPERTY, DOCUMENT_EDITED, documentEdited),
    ZEB_WINDOW_BOOLEAN_ROW(getFullscreenAvailable, FULLSCREEN_AVAILABLE_PROPERTY, FULLSCREEN_AVAILABLE,
                           fullscreenAvailable),
    ZEB_WINDOW_BOOLEAN_ROW(getFullscreenEnabled, FULLSCREEN_ENABLED_PROPERTY, FULLSCREEN_ENABLED, fullscreenEnabled),
    ZEB_WINDOW_BOOLEAN_ROW(getMaximized, MAXIMIZED_PROPERTY, MAXIMIZED, maximized),
    ZEB_WINDOW_BOOLEAN_ROW(getMinimized, MINIMIZED_PROPERTY, MINIMIZED, minimized),
    tRow::value<&cWindow::getTitle>(&cWindow::TITLE_PROPERTY)
        .changed(L::TITLE, &L::titleChanged)
        .modifiable(L::TITLE_MODIFIABLE, &L::titleModifying),
    ZEB_WINDOW_BOOLEAN_ROW(getResizable, RESIZABLE_PROPERTY, RESIZABLE, resizable),
    tRow::plain(&cWindow::BACKGROUND_IMAGE_RESIZE_POLICY_PROPERTY)
        .changed(L::BACKGROUND_IMAGE_RESIZE_POLICY, &L::backgroundImageResizePolicyChanged),
    tRow::plain(&cWindow::FOCUSED_COMPONENT_PROPERTY).changed(L::FOCUSED_COMPONENT, &L::focusedComponentChanged),
    tRow::plain(&cWindow::MENU_BAR_PROPERTY).changed(L::MENU_BAR, &L::menuBarChanged),
    tRow::plain(&cWindow::TOOLBAR_PROPERTY).changed(L::TOOLBAR, &L::toolbarChanged),
};

#undef ZEB_WINDOW_BOOLEAN_ROW

} // namespace
} // namespace windowListenerFile

// constinit guarantees that the table is ready before any dynamic initialisation, so a listener
// built during start-up can use it. The lambdas capture nothing and receive the adaptor as an
// argument, because one table serves every instance.
constinit const cWindowListener::Adaptor::tTable cWindowListener::TABLE{
    .rows = windowListenerFile::ROWS,
    .follow = [](cWindowListener* adaptor, cWindow*) { adaptor->followBackgroundImage(); },
    // A new background image is told whatever bit 3 says; the image listener moves to it.
    .replaced =
        [](cWindowListener* adaptor, zebCore::cPropertyChangeEvent* event) {
            if (event->getProperty() != cWindow::BACKGROUND_IMAGE_PROPERTY)
                return;
            // The image listener is moved before the callback runs, so the callback already finds
            // it on the new image, or on none while the flag is off.
            adaptor->followBackgroundImage();
            adaptor->backgroundImageChanged(event);
        },
};

cWindowListener::cWindowListener()
    : Adaptor(TABLE, new cWindowListenerChangeListener(this))
{
}

cWindowListener::~cWindowListener()
{
    // Lets go of the window while this object is still a whole cWindowListener, before its bases
    // are destroyed.
    setWindow(nullptr);
}

void cWindowListener::setWindow(cWindow* window)
{
    Adaptor::retarget(window);
}

// Without a window, or with the flag off, the image listener is given null and so follows no
// image.
void cWindowListener::followBackgroundImage()
{
    cWindow* window = getWindow();
    Adaptor::getChangeListener<cWindowListenerChangeListener>()->setImage(
        window != nullptr && isBackgroundImageListenerEnabled() ? window->getBackgroundImage() : nullptr);
}

void cWindowListener::setBackgroundImageListenerEnabled(const bool& on)
{
    // The flag must be written first, since followBackgroundImage() reads it to choose between the
    // image and null.
    Adaptor::setFlag(BACKGROUND_IMAGE, on);
    followBackgroundImage();
}

} // namespace zebUI

// Both classes are registered without a factory; the inner one also names each listener interface
// it takes part in, the image listener included.
ZEB_DEFINE_CLASS(zebUI::cWindowListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cWindowListener::cWindowListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener,
                 zebCore::cVetoableChangeListener, zebImaging::cImageListener<unsigned char>)

#include "UI/Layout/cComponentListener.h"

#include "Math/Rectangles/cBoundedRectangleListener.h"
#include "UI/Component/cComponent.h"

namespace zebUI {

// Besides the component and its values it follows the component's bounds, as a bounded
// rectangle listener whose own bits switch the bounds' callbacks.
class cComponentListener::cComponentListenerChangeListener final
    : public cListenerAdaptorChangeListener<cComponentListener, cComponent>,
      public cModifiableRoute<cComponentListener::cComponentListenerChangeListener>,
      public cVetoableRoute<cComponentListener::cComponentListenerChangeListener>,
      public zebMath::cBoundedRectangleListener<int>
{
public:
    ZEB_DECLARE_CLASS(cComponentListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;

    void setBoundsBits(int bits, bool on) { setListenerBits(bits, on); }

    using E = zebCore::cPropertyChangeEvent;
    using M = zebCore::cModifiableChangeEvent;
    using L = cComponentListener;
    void locationChanged(E* event) override { tell(&L::locationChanged, event); }
    bool locationChanging(M* event) override { return ask(&L::locationModifiableChange, event); }
    void maximumSizeChanged(E* event) override { tell(&L::maximumSizeChanged, event); }
    bool maximumSizeChanging(M* event) override { return ask(&L::maximumSizeModifiableChange, event); }
    void minimumSizeChanged(E* event) override { tell(&L::minimumSizeChanged, event); }
    bool minimumSizeChanging(M* event) override { return ask(&L::minimumSizeModifiableChange, event); }
    void preferredSizeChanged(E* event) override { tell(&L::preferredSizeChanged, event); }
    bool preferredSizeChanging(M* event) override { return ask(&L::preferredSizeModifiableChange, event); }
    void sizeChanged(E* event) override { tell(&L::sizeChanged, event); }
    bool sizeChanging(M* event) override { return ask(&L::sizeModifiableChange, event); }
    void changingChanged(E* event) override { tell(&L::boundsAdjustingChanged, event); }
};

namespace componentListenerFile {
namespace {

using tRow = cComponentListener::Adaptor::tRow;
using L = cComponentListener;

// Value objects in the order they are joined and left; the plain properties after them.
constexpr tRow ROWS[] = {
    tRow::value<&cComponent::getContextMenuDisplayed>(&cComponent::CONTEXT_MENU_DISPLAYED_PROPERTY)
        .changed(L::CONTEXT_MENU_DISPLAYED, &L::contextMenuDisplayedChanged)
        .vetoable(L::CONTEXT_MENU_DISPLAYED_VETO, &L::contextMenuDisplayedVetoableChange,
                  &L::contextMenuDisplayedVetoableChangeCancelled),
    tRow::value<&cComponent::getDisplayable>(&cComponent::DISPLAYABLE_PROPERTY)
        .changed(L::DISPLAYABLE, &L::displayableChanged)
        .vetoable(L::DISPLAYABLE_VETO, &L::displayableVetoableChange, &L::displayableVetoableChangeCancelled),
    tRow::value<&cComponent::getEnabled>(&cComponent::ENABLED_PROPERTY)
        .changed(L::ENABLED, &L::enabledChanged)
        .vetoable(L::ENABLED_VETO, &L::enabledVetoableChange, &L::enabledVetoableChangeCancelled),
    tRow::value<&cComponent::getToolTipText>(&cComponent::TOOL_TIP_TEXT_PROPERTY)
        .changed(L::TOOL_TIP_TEXT, &L::toolTipTextChanged)
        .modifiable(L::TOOL_TIP_TEXT_MODIFIABLE, &L::toolTipTextModifiableChange),
    tRow::value<&cComponent::getVisible>(&cComponent::VISIBLE_PROPERTY)
        .changed(L::VISIBLE, &L::visibleChanged)
        .vetoable(L::VISIBLE_VETO, &L::visibleVetoableChange, &L::visibleVetoableChangeCancelled),
    // Derived by the component and never replaced: no property record.
    tRow::value<&cComponent::getEffectiveVisible>(nullptr).changed(L::EFFECTIVE_VISIBLE, &L::effectiveVisibleChanged),
    tRow::plain(&cComponent::MOUSE_CURSOR_PROPERTY)
        .changed(L::MOUSE_CURSOR, &L::mouseCursorChanged)
        .modifiable(L::MOUSE_CURSOR_MODIFIABLE, &L::mouseCursorModifiableChange),
    tRow::plain(&cComponent::PARENT_PROPERTY).changed(L::PARENT, &L::parentChanged),
    tRow::plain(&cComponent::CONSTRAINT_PROPERTY).changed(L::CONSTRAINT, &L::constraintChanged),
    tRow::plain(&cComponent::ROTATION_PROPERTY).changed(L::ROTATION, &L::rotationChanged),
};

} // namespace
} // namespace componentListenerFile

// The bounds and the font are followed by nested adaptors, re-pointed when the component
// replaces them; only a replaced font is told (to fontChanged).
constinit const cComponentListener::Adaptor::tTable cComponentListener::TABLE{
    .rows = componentListenerFile::ROWS,
    .followsModifiable = true,
    .follow =
        [](cComponentListener* adaptor, cComponent* component) {
            adaptor->getBoundsListener()->setRectangle(component != nullptr ? component->getBounds() : nullptr);
            adaptor->followFont(component != nullptr ? component->getFont() : nullptr);
        },
    .replaced =
        [](cComponentListener* adaptor, zebCore::cPropertyChangeEvent* event) {
            cComponent* component = adaptor->getComponent();
            if (event->getProperty() == cComponent::BOUNDS_PROPERTY) {
                adaptor->getBoundsListener()->setRectangle(component->getBounds());
            } else if (event->getProperty() == cComponent::FONT_PROPERTY) {
                adaptor->followFont(component->getFont());
                adaptor->fontChanged();
            }
        },
    .releasing = [](cComponentListener* adaptor, zebCore::cObject* component) { adaptor->componentReleased(component); },
};

cComponentListener::cComponentListener()
    : Adaptor(TABLE, new cComponentListenerChangeListener(this))
{
}

cComponentListener::~cComponentListener()
{
    setComponent(nullptr);
}

void cComponentListener::setComponent(cComponent* component)
{
    Adaptor::retarget(component);
}

cComponentListener::cComponentListenerChangeListener* cComponentListener::getBoundsListener() const
{
    return Adaptor::getChangeListener<cComponentListenerChangeListener>();
}

void cComponentListener::setBoundsBit(int bit, bool on)
{
    getBoundsListener()->setBoundsBits(bit, on);
}

bool cComponentListener::isBoundsBit(int bit) const
{
    return (getBoundsListener()->getListenerMask() & bit) != 0;
}

// The bounds' switches are the nested rectangle listener's bits.
#define ZEB_BOUNDS_FLAG(Name, Bit)                                                                           \
    void cComponentListener::set##Name##ListenerEnabled(const bool& on)                                       \
    {                                                                                                         \
        setBoundsBit(zebMath::cBoundedRectangleListener<int>::Bit, on);                                       \
    }                                                                                                         \
    bool cComponentListener::is##Name##ListenerEnabled() const                                                \
    {                                                                                                         \
        return isBoundsBit(zebMath::cBoundedRectangleListener<int>::Bit);                                     \
    }
ZEB_BOUNDS_FLAG(Location, LOCATION_CHANGED)
ZEB_BOUNDS_FLAG(LocationModifiable, LOCATION_CHANGING)
ZEB_BOUNDS_FLAG(Size, SIZE_CHANGED)
ZEB_BOUNDS_FLAG(SizeModifiable, SIZE_CHANGING)
ZEB_BOUNDS_FLAG(BoundsAdjusting, CHANGING_CHANGED)
ZEB_BOUNDS_FLAG(MaximumSize, MAXIMUM_SIZE_CHANGED)
ZEB_BOUNDS_FLAG(MaximumSizeModifiable, MAXIMUM_SIZE_CHANGING)
ZEB_BOUNDS_FLAG(MinimumSize, MINIMUM_SIZE_CHANGED)
ZEB_BOUNDS_FLAG(MinimumSizeModifiable, MINIMUM_SIZE_CHANGING)
ZEB_BOUNDS_FLAG(PreferredSize, PREFERRED_SIZE_CHANGED)
ZEB_BOUNDS_FLAG(PreferredSizeModifiable, PREFERRED_SIZE_CHANGING)
#undef ZEB_BOUNDS_FLAG

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cComponentListener, ZEB_NO_FACTORY, zebCore::cEventListener, zebUI::cFontListener)
ZEB_DEFINE_CLASS(zebUI::cComponentListener::cComponentListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener,
                 zebCore::cVetoableChangeListener, zebMath::cBoundedRectangleListener<int>)

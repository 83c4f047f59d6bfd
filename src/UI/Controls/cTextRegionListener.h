#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cTextRegion;

// Follows one text region for the views that draw it: its enabled boolean and text string
// (their own changes and their replacement), its two alignments, and through nested
// listeners its rectangle's location and size and its font's size, each switched by a bit. A
// replaced rectangle or font is followed from then on without a callback. Colours, shadow and
// the other switches are not followed.
class cTextRegionListener : public virtual zebCore::cEventListener,
                            public cListenerAdaptor<cTextRegionListener, cTextRegion>
{
public:
    ZEB_DECLARE_CLASS(cTextRegionListener)
    class cTextRegionListenerChangeListener;
    using Adaptor = cListenerAdaptor<cTextRegionListener, cTextRegion>;
    enum : std::uint32_t
    {
        ENABLED = 1u << 0,
        FONT = 1u << 1,
        HORIZONTAL_TEXT_ALIGNMENT = 1u << 2,
        VERTICAL_TEXT_ALIGNMENT = 1u << 3,
        RECTANGLE = 1u << 4,
        TEXT = 1u << 5,
    };

    cTextRegionListener();
    ~cTextRegionListener() override;

    cTextRegion* getTextRegion() const { return Adaptor::getObserved(); }
    void setTextRegion(cTextRegion* region);

    ZEB_LISTENER_FLAG(Enabled, ENABLED)
    ZEB_LISTENER_FLAG(Font, FONT)
    ZEB_LISTENER_FLAG(HorizontalTextAlignment, HORIZONTAL_TEXT_ALIGNMENT)
    ZEB_LISTENER_FLAG(VerticalTextAlignment, VERTICAL_TEXT_ALIGNMENT)
    ZEB_LISTENER_FLAG(Rectangle, RECTANGLE)
    ZEB_LISTENER_FLAG(Text, TEXT)

    virtual void enabledChanged(zebCore::cPropertyChangeEvent* event) {}
    // The size of the region's font changed.
    virtual void fontChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void horizontalTextAlignmentChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void verticalTextAlignmentChanged(zebCore::cPropertyChangeEvent* event) {}
    // The location or the size of the region's rectangle changed (once for each).
    virtual void rectangleChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void textChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    cTextRegionListenerChangeListener* nested() const;

    static const Adaptor::tTable TABLE;
};

} // namespace zebUI

#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cImageButton;

// Follows one image button: its draw-background boolean, the replacement of its image set and
// text alignment, and its spacing number (changed and modifiable). The down-arrow flag is not
// followed. The one control adaptor that can be made by class name.
class cImageButtonListener : public virtual zebCore::cEventListener,
                             public cListenerAdaptor<cImageButtonListener, cImageButton>
{
public:
    ZEB_DECLARE_CLASS(cImageButtonListener)
    class cImageButtonListenerChangeListener;
    using Adaptor = cListenerAdaptor<cImageButtonListener, cImageButton>;
    enum : std::uint32_t
    {
        DRAW_BACKGROUND = 1u << 0,
        IMAGE_SET = 1u << 1,
        TEXT_ALIGNMENT = 1u << 2,
        SPACING = 1u << 3,
        SPACING_MODIFIABLE = 1u << 4,
    };

    cImageButtonListener();
    ~cImageButtonListener() override;

    cImageButton* getImageButton() const { return Adaptor::getObserved(); }
    void setImageButton(cImageButton* button);

    ZEB_LISTENER_FLAG(DrawBackground, DRAW_BACKGROUND)
    ZEB_LISTENER_FLAG(ImageSet, IMAGE_SET)
    ZEB_LISTENER_FLAG(TextAlignment, TEXT_ALIGNMENT)
    ZEB_LISTENER_FLAG(Spacing, SPACING)
    ZEB_LISTENER_FLAG(SpacingModifiable, SPACING_MODIFIABLE)

    virtual void drawBackgroundChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void imageSetChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void textAlignmentChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void spacingChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifiableSpacingChange(zebCore::cModifiableChangeEvent* event) { return false; }

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI

#include "UI/Controls/cTextRegionListener.h"

#include "Math/Rectangles/cRectangleListener.h"
#include "UI/Controls/cFontListener.h"
#include "UI/Overlay/cTextRegion.h"

namespace zebUI {

// Besides the region and its values it follows the region's rectangle and font, as a
// rectangle listener and a font adaptor whose own switches stay on.
class cTextRegionListener::cTextRegionListenerChangeListener final
    : public cListenerAdaptorChangeListener<cTextRegionListener, cTextRegion>,
      public zebMath::cRectangleListener<float>,
      public cFontListener
{
public:
    ZEB_DECLARE_CLASS(cTextRegionListenerChangeListener)

    explicit cTextRegionListenerChangeListener(cTextRegionListener* owner)
        : cListenerAdaptorChangeListener(owner)
    {
        zebMath::cRectangleListener<float>::setLocationListenerEnabled(true);
        zebMath::cRectangleListener<float>::setSizeListenerEnabled(true);
        cFontListener::setSizeListenerEnabled(true);
    }

    void follow(cTextRegion* region)
    {
        setRectangle(region != nullptr ? region->getRectangle() : nullptr);
        followFont(region != nullptr ? region->getFont() : nullptr);
    }
    void followRegionFont(cFont* font) { followFont(font); }

    void locationChanged(zebCore::cPropertyChangeEvent* event) override { rectangleMoved(event); }
    // Both nested listeners report here: the font's size, or the rectangle's.
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override
    {
        cTextRegionListener* owner = getOwner();
        if (owner == nullptr)
            return;
        if (isFontEvent(event)) {
            if (owner->isFontListenerEnabled())
                owner->fontChanged(event);
            return;
        }
        rectangleMoved(event);
    }

private:
    void rectangleMoved(zebCore::cPropertyChangeEvent* event)
    {
        if (cTextRegionListener* owner = getOwner(); owner != nullptr && owner->isRectangleListenerEnabled())
            owner->rectangleChanged(event);
    }
};

namespace textRegionListenerFile {
namespace {

using tRow = cTextRegionListener::Adaptor::tRow;
using L = cTextRegionListener;

constexpr tRow ROWS[] = {
    tRow::value<&cTextRegion::getEnabled>(&cTextRegion::ENABLED_PROPERTY).changed(L::ENABLED, &L::enabledChanged),
    tRow::plain(&cTextRegion::HORIZONTAL_TEXT_ALIGNMENT_PROPERTY)
        .changed(L::HORIZONTAL_TEXT_ALIGNMENT, &L::horizontalTextAlignmentChanged),
    tRow::plain(&cTextRegion::VERTICAL_TEXT_ALIGNMENT_PROPERTY)
        .changed(L::VERTICAL_TEXT_ALIGNMENT, &L::verticalTextAlignmentChanged),
    tRow::value<&cTextRegion::getText>(&cTextRegion::TEXT_PROPERTY).changed(L::TEXT, &L::textChanged),
};

} // namespace
} // namespace textRegionListenerFile

// The rectangle and the font are re-pointed when the region replaces them; no callback.
constinit const cTextRegionListener::Adaptor::tTable cTextRegionListener::TABLE{
    .rows = textRegionListenerFile::ROWS,
    .follow = [](cTextRegionListener* adaptor, cTextRegion* region) { adaptor->nested()->follow(region); },
    .replaced =
        [](cTextRegionListener* adaptor, zebCore::cPropertyChangeEvent* event) {
            cTextRegion* region = adaptor->getTextRegion();
            if (event->getProperty() == cTextRegion::RECTANGLE_PROPERTY)
                adaptor->nested()->setRectangle(region->getRectangle());
            else if (event->getProperty() == cTextRegion::FONT_PROPERTY)
                adaptor->nested()->followRegionFont(region->getFont());
        },
};

cTextRegionListener::cTextRegionListener()
    : Adaptor(TABLE, new cTextRegionListenerChangeListener(this))
{
}

cTextRegionListener::~cTextRegionListener()
{
    setTextRegion(nullptr);
}

void cTextRegionListener::setTextRegion(cTextRegion* region)
{
    Adaptor::retarget(region);
}

cTextRegionListener::cTextRegionListenerChangeListener* cTextRegionListener::nested() const
{
    return Adaptor::getChangeListener<cTextRegionListenerChangeListener>();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTextRegionListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cTextRegionListener::cTextRegionListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebMath::cRectangleListener<float>,
                 zebUI::cFontListener)

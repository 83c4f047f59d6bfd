/*
 * Ties a background panel to the view that draws it. A listener follows the panel's two colours
 * through a constant table; the peer is both that listener and the panel's native component, and
 * makes the view when the base class asks for one. The view reads the colours from the panel at
 * each draw and stores none, so the peer's change callbacks have nothing to pass on.
 */
#include "UI/Component/cNativeBackgroundPanel.h"

#include "UI/Layout/cBackgroundPanel.h"

namespace zebUI {

class cBackgroundPanelListener::cBackgroundPanelListenerChangeListener final
    : public cListenerAdaptorChangeListener<cBackgroundPanelListener, cBackgroundPanel>
{
public:
    ZEB_DECLARE_CLASS(cBackgroundPanelListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace nativeBackgroundPanelFile {
namespace {

using tRow = cBackgroundPanelListener::Adaptor::tRow;
using L = cBackgroundPanelListener;

// Each row joins a getter and its property to the bit that switches it and the callback it
// reaches. The bits are 1 and 2, so both colours together make the mask 3.
constexpr tRow ROWS[] = {
    tRow::value<&cBackgroundPanel::getBackgroundColor>(&cBackgroundPanel::BACKGROUND_COLOR_PROPERTY)
        .changed(L::BACKGROUND_COLOR, &L::backgroundColorChanged),
    tRow::value<&cBackgroundPanel::getOutlineColor>(&cBackgroundPanel::OUTLINE_COLOR_PROPERTY)
        .changed(L::OUTLINE_COLOR, &L::outlineColorChanged),
};

} // namespace
} // namespace nativeBackgroundPanelFile

constinit const cBackgroundPanelListener::Adaptor::tTable cBackgroundPanelListener::TABLE{
    .rows = nativeBackgroundPanelFile::ROWS,
};

cBackgroundPanelListener::cBackgroundPanelListener()
    : Adaptor(TABLE, new cBackgroundPanelListenerChangeListener(this))
{
}

cBackgroundPanelListener::~cBackgroundPanelListener()
{
    // Lets go of the panel while the listener's base is still whole.
    setBackgroundPanel(nullptr);
}

void cBackgroundPanelListener::setBackgroundPanel(cBackgroundPanel* panel)
{
    Adaptor::retarget(panel);
}

cNativeBackgroundPanel::cNativeBackgroundPanel(cBackgroundPanel* panel)
    : cNativePanel(panel)
{
    setBackgroundPanel(panel);
}

cNativeBackgroundPanel::~cNativeBackgroundPanel() = default;

cBackgroundPanel* cNativeBackgroundPanel::getBackgroundPanel() const
{
    // Null when the component is none or of another type.
    return dynamic_cast<cBackgroundPanel*>(getComponent());
}

std::shared_ptr<zebPlatform::KitView> cNativeBackgroundPanel::createNativeView()
{
    return std::make_shared<cMacBackgroundView>(getBackgroundPanel(), modelBoundsToFrame());
}

cMacBackgroundView::cMacBackgroundView(cBackgroundPanel* panel, const zebPlatform::KitRect& frame)
    : KitView(frame)
    , mBackgroundPanel(panel)
{
}

bool cMacBackgroundView::keepsLightLook() const
{
    return KitView::keepsLightLook() || (mBackgroundPanel != nullptr && mBackgroundPanel->getBackgroundColor() != nullptr);
}

void cMacBackgroundView::drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty)
{
    if (mBackgroundPanel == nullptr)
        return;
    // Bytes from 0 to 255 become 0.0 to 1.0: 51 gives 0.2.
    auto colorOf = [](const zebMath::cColor4<unsigned char>* c) {
        const unsigned char* v = c->getValues();
        return zebPlatform::KitColor{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    };
    // The background goes first, as it would cover the frame if filled afterwards. A null colour
    // skips its step.
    if (const auto* background = mBackgroundPanel->getBackgroundColor()) {
        graphics.setFillColor(colorOf(background));
        graphics.fillRect(dirty);
    }
    if (const auto* outline = mBackgroundPanel->getOutlineColor()) {
        graphics.setFillColor(colorOf(outline));
        // The frame follows the whole bounds: framing the dirty area would draw lines inside the
        // panel on a partial redraw.
        graphics.frameRect(bounds(), 1.0);
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cBackgroundPanelListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cBackgroundPanelListener::cBackgroundPanelListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(zebUI::cNativeBackgroundPanel, ZEB_NO_FACTORY, zebUI::cNativePanel)

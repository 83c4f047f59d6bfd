#include "UI/Component/cNativeBackgroundPanel.h"

#include "UI/Layout/cBackgroundPanel.h"

namespace zebUI {

class cBackgroundPanelListener::cBackgroundPanelListenerChangeListener : public zebCore::cObjectListener,
                                                                         public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cBackgroundPanelListenerChangeListener)

    explicit cBackgroundPanelListenerChangeListener(cBackgroundPanelListener* owner)
        : mOwner(owner)
    {
    }
    void objectReleased(zebCore::cObject* object) override
    {
        if (mOwner != nullptr && mOwner->mPanel != nullptr &&
            object == static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mOwner->mPanel))) {
            // The panel is going: its colours are already gone.
            mOwner->mPanel = nullptr;
        }
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        cBackgroundPanel* panel = mOwner != nullptr ? mOwner->mPanel : nullptr;
        if (panel == nullptr)
            return;
        const zebCore::cObject* source = event->getSource();
        if (source == static_cast<zebCore::cObject*>(panel->getBackgroundColor()) && panel->getBackgroundColor()) {
            mOwner->backgroundColorChanged(event);
        } else if (source == static_cast<zebCore::cObject*>(panel->getOutlineColor()) && panel->getOutlineColor()) {
            mOwner->outlineColorChanged(event);
        } else if (source == static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(panel))) {
            const bool background = event->getProperty() == cBackgroundPanel::BACKGROUND_COLOR_PROPERTY;
            const bool outline = event->getProperty() == cBackgroundPanel::OUTLINE_COLOR_PROPERTY;
            if (!background && !outline)
                return;
            mOwner->follow(dynamic_cast<zebCore::cEventProducer*>(event->getOldValue()), false);
            if (!(mOwner->mFlags & (background ? 1u : 2u)))
                return;
            mOwner->follow(dynamic_cast<zebCore::cEventProducer*>(event->getNewValue()), true);
            if (background)
                mOwner->backgroundColorChanged(event);
            else
                mOwner->outlineColorChanged(event);
        }
    }
    cBackgroundPanelListener* mOwner;
};

cBackgroundPanelListener::cBackgroundPanelListener()
    : mChangeListener(new cBackgroundPanelListenerChangeListener(this))
{
}

cBackgroundPanelListener::~cBackgroundPanelListener()
{
    setBackgroundPanel(nullptr);
    mChangeListener->mOwner = nullptr;
}

void cBackgroundPanelListener::follow(zebCore::cEventProducer* color, bool on)
{
    if (color == nullptr)
        return;
    if (on)
        color->addPropertyChangeListener(mChangeListener.get());
    else
        color->removePropertyChangeListener(mChangeListener.get());
}

void cBackgroundPanelListener::setBackgroundPanel(cBackgroundPanel* panel)
{
    if (panel == mPanel)
        return;
    if (mPanel != nullptr) {
        static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mPanel))->removeObjectListener(mChangeListener.get());
        mPanel->removePropertyChangeListener(mChangeListener.get());
        if (mFlags & 1)
            follow(mPanel->getBackgroundColor(), false);
        if (mFlags & 2)
            follow(mPanel->getOutlineColor(), false);
    }
    mPanel = panel;
    if (mPanel != nullptr) {
        static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mPanel))->addObjectListener(mChangeListener.get());
        mPanel->addPropertyChangeListener(mChangeListener.get());
        if (mFlags & 1)
            follow(mPanel->getBackgroundColor(), true);
        if (mFlags & 2)
            follow(mPanel->getOutlineColor(), true);
    }
}

void cBackgroundPanelListener::setBackgroundColorListenerEnabled(bool on)
{
    if (((mFlags & 1) != 0) == on)
        return;
    mFlags = on ? (mFlags | 1) : (mFlags & ~1u);
    if (mPanel != nullptr)
        follow(mPanel->getBackgroundColor(), on);
}

void cBackgroundPanelListener::setOutlineColorListenerEnabled(bool on)
{
    if (((mFlags & 2) != 0) == on)
        return;
    mFlags = on ? (mFlags | 2) : (mFlags & ~2u);
    if (mPanel != nullptr)
        follow(mPanel->getOutlineColor(), on);
}

cNativeBackgroundPanel::cNativeBackgroundPanel(cBackgroundPanel* panel)
    : cNativePanel(panel)
{
    setBackgroundPanel(panel);
}

cNativeBackgroundPanel::~cNativeBackgroundPanel() = default;

cBackgroundPanel* cNativeBackgroundPanel::getBackgroundPanel() const
{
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

void cMacBackgroundView::drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty)
{
    if (mBackgroundPanel == nullptr)
        return;
    auto colorOf = [](const zebMath::cColor4<unsigned char>* c) {
        const unsigned char* v = c->getValues();
        return zebPlatform::KitColor{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    };
    if (const auto* background = mBackgroundPanel->getBackgroundColor()) {
        graphics.setFillColor(colorOf(background));
        graphics.fillRect(dirty);
    }
    if (const auto* outline = mBackgroundPanel->getOutlineColor()) {
        graphics.setFillColor(colorOf(outline));
        graphics.frameRect(bounds(), 1.0);
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cBackgroundPanelListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cBackgroundPanelListener::cBackgroundPanelListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(zebUI::cNativeBackgroundPanel, ZEB_NO_FACTORY, zebUI::cNativePanel)

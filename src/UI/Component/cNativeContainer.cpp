/*
 * Keeps a container's native view and its children's views in step with the model. A size change
 * makes the children's peers place themselves again, and a displayable change attaches child views
 * that are not yet below the container's view. Both walk the model's children and skip null
 * children and those without a peer.
 */
#include "UI/Component/cNativeContainer.h"

#include "Platform/Kit/KitView.h"
#include "UI/Component/cContainer.h"

namespace zebUI {

cNativeContainer::cNativeContainer(cContainer* container)
    : cNativeComponent(container, false)
    , mNativeInset(new zebMath::cInset<int>())
{
    setContainer(container);
}

cNativeContainer::~cNativeContainer()
{
    mNativeInset = nullptr;
    setContainer(nullptr);
}

float cNativeContainer::getChildFrameY(const cComponent* child) const
{
    cComponent* self = getComponent();
    if (child == nullptr || self == nullptr)
        return 0;
    // Model y runs down from the top, view y up from the bottom: in a container 100 high, a child
    // 20 high at y 10 gets 100 - 20 - 10 = 70.
    const int height = self->getBounds()->getSize()->y;
    return static_cast<float>(height - child->getBounds()->getSize()->y - child->getBounds()->getLocation()->y);
}

void cNativeContainer::sizeChanged(zebCore::cPropertyChangeEvent* event)
{
    cNativeComponent::sizeChanged(event);
    if (isFontEvent(event))
        return;
    auto* container = dynamic_cast<cContainer*>(getComponent());
    if (container == nullptr)
        return;
    // A child's bottom-up y depends on this container's height, so it goes stale here even when
    // the child's own bounds have not changed.
    auto* children = container->getComponents();
    for (int i = 0; i < children->size(); ++i)
        if (cComponent* child = children->get(i))
            if (cNativeComponent* peer = child->getNativeComponent())
                peer->locationChanged(nullptr);
}

void cNativeContainer::displayableChanged(zebCore::cPropertyChangeEvent* event)
{
    if (getNativeView())
        getNativeView()->setAutoresizesSubviews(false);
    cNativeComponent::displayableChanged(event);
    // Read after the base call, so that a view put in place or removed by that call is seen here.
    const auto& view = getNativeView();
    auto* container = dynamic_cast<cContainer*>(getComponent());
    if (!view || container == nullptr)
        return;
    auto* children = container->getComponents();
    for (int i = 0; i < children->size(); ++i) {
        cComponent* child = children->get(i);
        cNativeComponent* peer = child != nullptr ? child->getNativeComponent() : nullptr;
        if (peer == nullptr || !peer->getNativeView())
            continue;
        // Tests for any depth, so a child view already nested inside another subview stays where
        // it is.
        if (!peer->getNativeView()->isDescendantOf(view.get()))
            view->addSubview(peer->getNativeView());
    }
}

cNativePanel::cNativePanel(cContainer* panel)
    : cNativeContainer(panel)
{
}

std::shared_ptr<zebPlatform::KitView> cNativePanel::createNativeView()
{
    return std::make_shared<zebPlatform::KitView>(modelBoundsToFrame());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeContainer, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cContainerListener)
ZEB_DEFINE_CLASS(zebUI::cNativePanel, ZEB_NO_FACTORY, zebUI::cNativeContainer)

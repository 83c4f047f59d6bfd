#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Rectangles/cInset.h"
#include "Platform/Kit/KitGeometry.h"
#include "UI/Component/cContainerListener.h"
#include "UI/Component/cNativeComponent.h"

namespace zebUI {

class cContainer;

// The peer of a container: its view holds the children's views; it computes each child's
// bottom-up y from its own height, re-frames the children when it changes size, and adds a
// native inset to the container's inset.
class cNativeContainer : public cNativeComponent, public cContainerListener
{
public:
    ZEB_DECLARE_CLASS(cNativeContainer)

    explicit cNativeContainer(cContainer* container);
    ~cNativeContainer() override;

    zebMath::cInset<int>* getNativeInset() const { return mNativeInset.get(); }
    // Container height - child height - child y; 0 for no child.
    virtual float getChildFrameY(const cComponent* child) const;
    // Where the model's bottom-left corner lies in the view: a view drawn beyond its model
    // bounds moves its children's frames by as much, so they show where the model puts them.
    virtual zebPlatform::KitPoint getChildFrameOrigin() const { return {0, 0}; }

    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebMath::cInset<int>> mNativeInset;
};

// The peer of a plain panel: a plain view.
class cNativePanel : public cNativeContainer
{
public:
    ZEB_DECLARE_CLASS(cNativePanel)
    explicit cNativePanel(cContainer* panel);
    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
};

} // namespace zebUI

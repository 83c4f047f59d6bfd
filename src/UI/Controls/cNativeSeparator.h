#pragma once

#include <memory>
#include <optional>

#include "Core/Objects/cClass.h"
#include "Platform/Kit/KitBox.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cSeparator.h"
#include "UI/Controls/cSeparatorListener.h"

namespace zebUI {

// The peer of a separator: a custom kit box with a line border in the model's colour (the box's
// own border colour while the model has none), and size outputs that make it one point thick
// and free in length along its orientation.
class cNativeSeparator : public cNativeComponent, public cSeparatorListener
{
public:
    ZEB_DECLARE_CLASS(cNativeSeparator)

    explicit cNativeSeparator(cSeparator* separator);
    ~cNativeSeparator() override;

    zebPlatform::KitBox* getBox() const;
    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void destroyNativeView() override;
    void locationChanged(zebCore::cPropertyChangeEvent* event) override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void colorChanged(zebCore::cPropertyChangeEvent* event) override;
    void orientationChanged(zebCore::cPropertyChangeEvent* event) override;
    void updateSizes();

private:
    // The box's border colour as it was made.
    std::optional<zebPlatform::KitColor> mDefaultBorderColor;
};

} // namespace zebUI

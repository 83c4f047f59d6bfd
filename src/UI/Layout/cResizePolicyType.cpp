#include "UI/Layout/cResizePolicyType.h"

namespace zebUI {

void cResizePolicyType::adjustTransform(const cResizePolicyType* policy, zebMath::cTransform<float>* transform,
                                        const int& width, const int& height)
{
    if (transform == nullptr || policy == nullptr || width <= 0 || height <= 0)
        return;
    const float a = static_cast<float>(width) / static_cast<float>(height);
    float sx = 1.0f;
    float sy = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;
    if (policy == MAINTAIN_ASPECT_HEIGHT.get() || (policy == MAINTAIN_ASPECT_FIT.get() && a > 1.0f)) {
        sx = a;
        tx = 0.5f - 0.5f * a;
    } else if (policy == MAINTAIN_ASPECT_WIDTH.get() || policy == MAINTAIN_ASPECT_FIT.get()) {
        sy = static_cast<float>(height) / static_cast<float>(width);
        ty = 0.5f - 0.5f * sy;
    } else {
        return;
    }
    zebMath::Matrix4<float> m;
    m(0, 0) = 1.0f / sx;
    m(0, 3) = (1.0f - 2.0f * tx - sx) / sx;
    m(1, 1) = 1.0f / sy;
    m(1, 3) = (1.0f - 2.0f * ty - sy) / sy;
    transform->setMatrix(m * transform->getMatrix());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cResizePolicyType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cResizePolicyType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, STRETCH, "stretch")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, MAINTAIN_ASPECT_WIDTH, "maintain aspect width")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, MAINTAIN_ASPECT_HEIGHT, "maintain aspect height")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, MAINTAIN_ASPECT_FIT, "maintain aspect fit")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, MAINTAIN_SIZE, "maintain size")

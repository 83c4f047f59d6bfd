/*
 * Applies a resize policy in two ways: getResizedSize computes a whole-number size, and
 * applyToProjection scales a projection about its centre. Policies are compared by identity with
 * the enumeration's constants. In both methods a policy that matches none of the tested ones falls
 * through, to the source's size in the first and to an unchanged transform in the second.
 */
#include "UI/Layout/cResizePolicyType.h"

namespace zebUI {

namespace {

// The side across of a size whose side along is `side`, with the aspect across : along of
// the source; the side itself when the source has no extent along.
int keepAspect(int side, int across, int along, int otherwise)
{
    if (along == 0)
        return otherwise;
    // Multiplied before dividing to keep the precision, so side times across must fit an int. The
    // cast drops the fraction: 100 * 50 / 300 gives 16.
    return static_cast<int>(static_cast<float>(side * across) / static_cast<float>(along));
}

} // namespace

zebMath::cDimension2<int>* cResizePolicyType::getResizedSize(const cResizePolicyType* policy,
                                                             const zebMath::cDimension2<int>& source,
                                                             const zebMath::cDimension2<int>& target)
{
    const int sw = source.x;
    const int sh = source.y;
    const int tw = target.x;
    const int th = target.y;
    // Fitted to the target's width, and to its height.
    const int widthFitHeight = keepAspect(tw, sh, sw, th);
    // For a 200 by 100 source and a 300 by 100 target, widthFitHeight is 150 and heightFitWidth is
    // 200.
    const int heightFitWidth = keepAspect(th, sw, sh, tw);
    if (policy == STRETCH.get())
        return new zebMath::cDimension2<int>(tw, th);
    if (policy == MAINTAIN_ASPECT_WIDTH.get())
        return new zebMath::cDimension2<int>(tw, widthFitHeight);
    if (policy == MAINTAIN_ASPECT_HEIGHT.get())
        return new zebMath::cDimension2<int>(heightFitWidth, th);
    if (policy == MAINTAIN_ASPECT_FIT.get()) {
        // Fitting to the width would be too tall, so the height decides: the 300 by 100 target
        // above gives 200 by 100. A 100 by 100 target gives a widthFitHeight of 50 and so 100 by
        // 50.
        if (th < widthFitHeight)
            return new zebMath::cDimension2<int>(heightFitWidth, th);
        return new zebMath::cDimension2<int>(tw, widthFitHeight);
    }
    return new zebMath::cDimension2<int>(sw, sh);
}

void cResizePolicyType::applyToProjection(const cResizePolicyType* policy, zebMath::cTransform<float>* transform,
                                          const int& width, const int& height)
{
    // Also keeps the two divisions below from dividing by zero.
    if (transform == nullptr || policy == nullptr || width <= 0 || height <= 0)
        return;
    const float a = static_cast<float>(width) / static_cast<float>(height);
    float sx = 1.0f;
    float sy = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;
    // Fit shrinks the longer side of the view: x when it is wider than high, otherwise y. A square
    // view takes the second branch with a scale of 1 and changes nothing.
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
    // With tx = 0.5 - 0.5 * sx this comes to 0, which keeps the picture centred. A 200 by 100 view
    // has sx 2 and tx -0.5, so x is scaled by 0.5 and moved by (1 + 1 - 2) / 2 = 0.
    m(0, 3) = (1.0f - 2.0f * tx - sx) / sx;
    m(1, 1) = 1.0f / sy;
    m(1, 3) = (1.0f - 2.0f * ty - sy) / sy;
    // On the left, so that the scaling acts on the projection's result and not on its input.
    transform->setMatrix(m * transform->getMatrix());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cResizePolicyType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cResizePolicyType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, STRETCH, "stretch")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, MAINTAIN_ASPECT_WIDTH, "maintain aspect width")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, MAINTAIN_ASPECT_HEIGHT, "maintain aspect height")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, MAINTAIN_ASPECT_FIT, "maintain aspect fit")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cResizePolicyType, MAINTAIN_SIZE, "maintain size")

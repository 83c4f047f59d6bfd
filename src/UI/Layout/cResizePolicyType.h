#pragma once

#include "Core/Objects/cEnumeration.h"
#include "Math/Matrices/cTransform.h"

namespace zebUI {

// How something of one size is fitted into another: stretched, scaled with its aspect kept
// to the width, the height or whichever fits, or left at its size.
class cResizePolicyType : public zebCore::cEnumeration<cResizePolicyType>
{
public:
    ZEB_DECLARE_CLASS(cResizePolicyType)
    static tConstant STRETCH;
    static tConstant MAINTAIN_ASPECT_WIDTH;
    static tConstant MAINTAIN_ASPECT_HEIGHT;
    static tConstant MAINTAIN_ASPECT_FIT;
    static tConstant MAINTAIN_SIZE;

    // Premultiplies a projection so that a view of width by height keeps the picture's aspect
    // (by the policy); nothing for a null transform or a policy without such a fit.
    static void adjustTransform(const cResizePolicyType* policy, zebMath::cTransform<float>* transform,
                                const int& width, const int& height);

private:
    explicit cResizePolicyType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI

#pragma once

#include "Core/Objects/cEnumeration.h"
#include "Math/Matrices/cTransform.h"
#include "Math/Tuples/cDimension.h"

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

    // A new size: the source fitted to the target by the policy. A side the aspect cannot be
    // taken from (a source without width or height) leaves the target's size.
    static zebMath::cDimension2<int>* getResizedSize(const cResizePolicyType* policy,
                                                      const zebMath::cDimension2<int>& source,
                                                      const zebMath::cDimension2<int>& target);
    // Premultiplies a projection so that a view of width by height keeps the picture's aspect
    // (by the policy); nothing for a null transform, an empty view or a policy without a fit.
    static void applyToProjection(const cResizePolicyType* policy, zebMath::cTransform<float>* transform,
                                  const int& width, const int& height);

private:
    explicit cResizePolicyType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI

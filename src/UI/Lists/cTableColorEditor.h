#pragma once

#include <functional>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Math/Tuples/cColor.h"

namespace zebUI {

// The editor of a colour column (its descriptor's editor): it shows a colour chooser on a row's
// colour object, writes each colour the user picks into that very object, and tells after each
// change. It opens without a colour too (null), on a colour of its own then.
class cTableColorEditor : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cTableColorEditor)

    virtual void editColor(zebMath::cColor4<float>* color, std::function<void()> changed) = 0;
};

} // namespace zebUI

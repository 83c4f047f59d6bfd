#pragma once

#include "Core/Objects/cObject.h"

namespace Pelorin {

// The manager of the anatomical information sets (term information in use). Its work comes with
// its own area of the program; until then it is a class that the application can hold and
// publish, which loads nothing.
class cAnatomicalInfoManager : public virtual zebCore::cObject
{
public:
    // Loads the term information sets; nothing until the identification's work.
    virtual void load() {}
};

} // namespace Pelorin

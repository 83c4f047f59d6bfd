#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebCore {

class cString;

// Asks the user a yes/no question without knowing the user interface (the application
// answers it with a question dialog).
class cQuestion : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cQuestion)

    // True for an affirmative answer; yesIsDefault presets "yes".
    virtual bool ask(const cString& question, const bool& yesIsDefault) = 0;
};

} // namespace zebCore

#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebCore {

class cError;

// Told of every error its producers report. The answer is the listener's own business:
// producers do not use it.
class cErrorListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cErrorListener)

    virtual bool errorOccurred(cError* error) = 0;
};

} // namespace zebCore

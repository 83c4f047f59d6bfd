#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Threads/cMutex.h"

namespace zebXML {

// Base of every object of the XML layer. While at least one lives, Xerces-C and Xalan-C stay
// initialised; the first one made initialises them and the last one destroyed terminates them.
// Objects of this layer are made and destroyed on several threads: each change of the live
// count, with the initialisation or termination it triggers, is one step under one lock.
class cXercesObject : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cXercesObject)

    cXercesObject();
    cXercesObject(const cXercesObject& other);
    cXercesObject& operator=(const cXercesObject&) { return *this; }
    ~cXercesObject() override;

    // The number of live objects of the layer (for tests and diagnostics).
    static int getLiveCount();
    // How many times the libraries were initialised since the process started.
    static int getInitializationCount();
};

namespace detail {
// The one lock of the XML libraries' lifetime: the live counts of this layer and of the
// signature layer, and every initialisation and termination they trigger.
zebCore::cMutexBase& getLibraryMutex();
} // namespace detail

} // namespace zebXML

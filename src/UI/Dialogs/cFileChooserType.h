#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// The kinds of file chooser dialog: choose existing files, name a file to write, choose
// folders. Found by constant name through the class registry.
class cFileChooserType : public zebCore::cEnumeration<cFileChooserType>
{
public:
    ZEB_DECLARE_CLASS(cFileChooserType)
    static tConstant OPEN;
    static tConstant SAVE_AS;
    static tConstant DIRECTORY;

private:
    explicit cFileChooserType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI

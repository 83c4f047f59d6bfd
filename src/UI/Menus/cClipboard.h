#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebUI {

// What a peer that edits text offers the edit menu: cut, copy, paste, select all and delete,
// each with an enabled test.
class cClipboard : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cClipboard)

    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    virtual void selectAll() = 0;
    virtual void deleteSelection() = 0;
    virtual bool isCutEnabled() const = 0;
    virtual bool isCopyEnabled() const = 0;
    virtual bool isPasteEnabled() const = 0;
    virtual bool isSelectAllEnabled() const = 0;
    virtual bool isDeleteEnabled() const = 0;
};

} // namespace zebUI

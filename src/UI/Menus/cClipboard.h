#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"

namespace zebUI {

// What a peer that edits or shows text offers the edit commands: cut, copy, paste, select all
// and delete, each with an observable enabled flag (all false until the implementer sets them,
// usually in place). Its static text operations reach the system clipboard.
class cClipboard : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cClipboard)
    static const zebCore::cProperty* CUT_ENABLED_PROPERTY;
    static const zebCore::cProperty* COPY_ENABLED_PROPERTY;
    static const zebCore::cProperty* PASTE_ENABLED_PROPERTY;
    static const zebCore::cProperty* SELECT_ALL_ENABLED_PROPERTY;
    static const zebCore::cProperty* DELETE_ENABLED_PROPERTY;

    cClipboard();
    ~cClipboard() override;

    virtual zebCore::cBoolean* getCutEnabled() const { return mCutEnabled.get(); }
    virtual zebCore::cBoolean* getCopyEnabled() const { return mCopyEnabled.get(); }
    virtual zebCore::cBoolean* getPasteEnabled() const { return mPasteEnabled.get(); }
    virtual zebCore::cBoolean* getSelectAllEnabled() const { return mSelectAllEnabled.get(); }
    virtual zebCore::cBoolean* getDeleteEnabled() const { return mDeleteEnabled.get(); }
    // Replace the flag objects: null is refused, the object held already fires nothing.
    bool setCutEnabled(zebCore::cBoolean* enabled);
    bool setCopyEnabled(zebCore::cBoolean* enabled);
    bool setPasteEnabled(zebCore::cBoolean* enabled);
    bool setSelectAllEnabled(zebCore::cBoolean* enabled);
    bool setDeleteEnabled(zebCore::cBoolean* enabled);

    // The commands act on the implementer's current selection; delete does nothing unless the
    // implementer says otherwise.
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    virtual void selectAll() = 0;
    virtual void deleteSelection() {}

    // Plain text to and from the system clipboard, through cNativeClipboard.
    static bool setString(const zebCore::cString& text);
    static bool getString(zebCore::cString& text);

private:
    zebTypes::tPointer<zebCore::cBoolean> mCutEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mCopyEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mPasteEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mSelectAllEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mDeleteEnabled;
};

} // namespace zebUI

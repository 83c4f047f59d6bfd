#include "UI/Menus/cClipboard.h"

#include "UI/Menus/cNativeClipboard.h"

namespace zebUI {

cClipboard::cClipboard()
    : mCutEnabled(new zebCore::cBoolean(false))
    , mCopyEnabled(new zebCore::cBoolean(false))
    , mPasteEnabled(new zebCore::cBoolean(false))
    , mSelectAllEnabled(new zebCore::cBoolean(false))
    , mDeleteEnabled(new zebCore::cBoolean(false))
{
}

cClipboard::~cClipboard() = default;

bool cClipboard::setCutEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, CUT_ENABLED_PROPERTY, mCutEnabled, enabled);
}

bool cClipboard::setCopyEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, COPY_ENABLED_PROPERTY, mCopyEnabled, enabled);
}

bool cClipboard::setPasteEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, PASTE_ENABLED_PROPERTY, mPasteEnabled, enabled);
}

bool cClipboard::setSelectAllEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, SELECT_ALL_ENABLED_PROPERTY, mSelectAllEnabled, enabled);
}

bool cClipboard::setDeleteEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, DELETE_ENABLED_PROPERTY, mDeleteEnabled, enabled);
}

bool cClipboard::setString(const zebCore::cString& text)
{
    return cNativeClipboard::writeString(text);
}

bool cClipboard::getString(zebCore::cString& text)
{
    return cNativeClipboard::readString(text);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cClipboard, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cClipboard, CUT_ENABLED_PROPERTY, "cut enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cClipboard, COPY_ENABLED_PROPERTY, "copy enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cClipboard, PASTE_ENABLED_PROPERTY, "paste enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cClipboard, SELECT_ALL_ENABLED_PROPERTY, "select all enabled", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cClipboard, DELETE_ENABLED_PROPERTY, "delete enabled", zebCore::cBoolean, nullptr, nullptr)

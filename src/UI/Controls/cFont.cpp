#include "UI/Controls/cFont.h"

namespace zebUI {

cFont::cFont(const zebCore::cString& face, int size, bool bold, bool italic)
    : mBold(new zebCore::cBoolean(bold))
    , mFace(new zebCore::cString(face))
    , mItalic(new zebCore::cBoolean(italic))
    , mSize(new zebCore::cNumber<int>(size))
{
}

bool cFont::setBold(zebCore::cBoolean* bold)
{
    return setObjectProperty(this, BOLD_PROPERTY, mBold, bold);
}

bool cFont::setFace(zebCore::cString* face)
{
    return setObjectProperty(this, FACE_PROPERTY, mFace, face);
}

bool cFont::setItalic(zebCore::cBoolean* italic)
{
    return setObjectProperty(this, ITALIC_PROPERTY, mItalic, italic);
}

bool cFont::setSize(zebCore::cNumber<int>* size)
{
    return setObjectProperty(this, SIZE_PROPERTY, mSize, size);
}

zebCore::cObject* cFont::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == BOLD_PROPERTY)
        return mBold.get();
    if (p == FACE_PROPERTY)
        return mFace.get();
    if (p == ITALIC_PROPERTY)
        return mItalic.get();
    if (p == SIZE_PROPERTY)
        return mSize.get();
    return cEventProducer::getPropertyValue(p);
}

bool cFont::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    if (p == BOLD_PROPERTY)
        return setBold(dynamic_cast<zebCore::cBoolean*>(v));
    if (p == FACE_PROPERTY)
        return setFace(dynamic_cast<zebCore::cString*>(v));
    if (p == ITALIC_PROPERTY)
        return setItalic(dynamic_cast<zebCore::cBoolean*>(v));
    if (p == SIZE_PROPERTY)
        return setSize(dynamic_cast<zebCore::cNumber<int>*>(v));
    return cEventProducer::setPropertyValue(p, v);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cFont, ZEB_FACTORY(zebUI::cFont), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cFont, BOLD_PROPERTY, "bold", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cFont, FACE_PROPERTY, "face", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cFont, ITALIC_PROPERTY, "italic", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cFont, SIZE_PROPERTY, "size", zebCore::cNumber<int>, nullptr, nullptr)

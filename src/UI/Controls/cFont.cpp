/*
 * Holds a font's four values as observable objects and gives each font a native side of its own.
 * The single setters exchange a value object, whereas set and assignment write into the existing
 * ones, so whoever listens to those objects keeps hearing them. Equality looks at the four values
 * only, not at object identity or the native side.
 */
#include "UI/Controls/cFont.h"

#include "UI/Graphics2D/cNativeFont.h"

namespace zebUI {

cFont::cFont()
    : cFont(zebCore::cString(), 12, false, false)
{
}

// Members are initialised in declaration order, so the native font, declared last, is handed a
// font whose four values already exist.
cFont::cFont(const zebCore::cString& face, const int& size, const bool& bold, const bool& italic)
    : mBold(new zebCore::cBoolean(bold))
    , mFace(new zebCore::cString(face))
    , mItalic(new zebCore::cBoolean(italic))
    , mSize(new zebCore::cNumber<int>(size))
    , mNativeFont(new cNativeFont(this))
{
}

// Nothing is shared with the source: setting the copy's size from 12 to 14 leaves the original at
// 12. cObjectBase and cObject are virtual bases, which the most derived class has to initialise
// itself.
cFont::cFont(const cFont& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer(other)
    , mBold(new zebCore::cBoolean(other.mBold->get()))
    , mFace(new zebCore::cString(*other.mFace))
    , mItalic(new zebCore::cBoolean(other.mItalic->get()))
    , mSize(new zebCore::cNumber<int>(other.mSize->get()))
    , mNativeFont(new cNativeFont(this))
{
}

cFont::~cFont() = default;

bool cFont::setBold(zebCore::cBoolean* bold)
{
    return setNonNullObjectProperty(this, BOLD_PROPERTY, mBold, bold);
}

bool cFont::setFace(zebCore::cString* face)
{
    return setNonNullObjectProperty(this, FACE_PROPERTY, mFace, face);
}

bool cFont::setItalic(zebCore::cBoolean* italic)
{
    return setNonNullObjectProperty(this, ITALIC_PROPERTY, mItalic, italic);
}

bool cFont::setSize(zebCore::cNumber<int>* size)
{
    return setNonNullObjectProperty(this, SIZE_PROPERTY, mSize, size);
}

void cFont::set(const cFont* font)
{
    // Assigning a font to itself ends here, without touching its values.
    if (font == nullptr || font == this)
        return;
    // The values change one after another, so going from plain 12 to bold 14 passes through bold
    // 12; a listener should not take the first change for the finished font.
    mBold->set(font->mBold->get());
    mFace->set(*font->mFace);
    mItalic->set(font->mItalic->get());
    mSize->set(font->mSize->get());
}

// Writes values and leaves the pointers alone; a memberwise assignment would copy the pointers,
// the native font's among them.
cFont& cFont::operator=(const cFont& other)
{
    set(&other);
    return *this;
}

bool cFont::operator==(const cFont& other) const
{
    // "Serif" 12 equals "serif" 12, so a hash or an ordering of fonts has to ignore the face's
    // case as well.
    return mFace->equalsIgnoreCase(*other.mFace) && mBold->get() == other.mBold->get() &&
           mItalic->get() == other.mItalic->get() && mSize->get() == other.mSize->get();
}

cFont* cFont::getBoldSystemFont()
{
    return cNativeFont::createBoldSystemFont();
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

// True tells that the property was recognised, not that the value was taken: a string offered as
// the size casts to null, is refused, and the old size stays.
bool cFont::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    if (p == BOLD_PROPERTY)
        setBold(dynamic_cast<zebCore::cBoolean*>(v));
    else if (p == FACE_PROPERTY)
        setFace(dynamic_cast<zebCore::cString*>(v));
    else if (p == ITALIC_PROPERTY)
        setItalic(dynamic_cast<zebCore::cBoolean*>(v));
    else if (p == SIZE_PROPERTY)
        setSize(dynamic_cast<zebCore::cNumber<int>*>(v));
    else
        return cEventProducer::setPropertyValue(p, v);
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cFont, ZEB_FACTORY(zebUI::cFont), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cFont, BOLD_PROPERTY, "bold", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cFont, FACE_PROPERTY, "face", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cFont, ITALIC_PROPERTY, "italic", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cFont, SIZE_PROPERTY, "size", zebCore::cNumber<int>, nullptr, nullptr)

/*
 * Looks up a platform font for a font's settings once and keeps the answer. The first getNSFont
 * call does the work and sets mMade; later calls return the kept result, even when it is null.
 * Each change heard through the listener base runs releaseNSFont, so the next call looks up again.
 */
#include "UI/Graphics2D/cNativeFont.h"

#include "Platform/Kit/KitGraphics.h"
#include "UI/Controls/cFont.h"

namespace zebUI {

cNativeFont::cNativeFont(cFont* font)
{
    setBoldListenerEnabled(true);
    setFaceListenerEnabled(true);
    setItalicListenerEnabled(true);
    setSizeListenerEnabled(true);
    cFontListener::setFont(font);
}

cNativeFont::~cNativeFont()
{
    // Stops following before the kit font goes.
    cFontListener::setFont(nullptr);
    releaseNSFont();
}

// The result stays owned by this object, so callers must not hold it past the next change of the
// font or its settings.
const zebPlatform::KitFont* cNativeFont::getNSFont()
{
    if (mMade)
        return mNSFont.get();
    // Set before the checks so that a failed lookup is remembered too and not repeated on each
    // call.
    mMade = true;
    const cFont* font = getFont();
    if (font == nullptr || font->getFace() == nullptr)
        return nullptr;
    const std::string family = font->getFace()->toStdString();
    if (!zebPlatform::KitFont::hasFamily(family))
        return nullptr;
    mNSFont = std::make_unique<zebPlatform::KitFont>();
    mNSFont->family = family;
    // A missing size counts as 12, a missing bold or italic as off.
    mNSFont->size = font->getSize() != nullptr ? font->getSize()->get() : 12;
    mNSFont->bold = font->getBold() != nullptr && font->getBold()->get();
    mNSFont->italic = font->getItalic() != nullptr && font->getItalic()->get();
    return mNSFont.get();
}

cFont* cNativeFont::createBoldSystemFont()
{
    zebPlatform::KitFont bold = zebPlatform::KitFont::systemFont(zebPlatform::KitFont::systemFontSize());
    bold.bold = true;
    // The cast drops any fraction of the size, while the kit font stored below keeps it.
    auto* font = new cFont(zebCore::cString(bold.family.c_str()), static_cast<int>(bold.size), true, false);
    // The kit font found on the way is not looked up again.
    cNativeFont* native = font->getNativeFont();
    native->mNSFont = std::make_unique<zebPlatform::KitFont>(bold);
    native->mMade = true;
    return font;
}

void cNativeFont::releaseNSFont()
{
    mNSFont.reset();
    mMade = false;
}

void cNativeFont::fontChanged() { releaseNSFont(); }
void cNativeFont::boldChanged(zebCore::cPropertyChangeEvent*) { releaseNSFont(); }
void cNativeFont::faceChanged(zebCore::cPropertyChangeEvent*) { releaseNSFont(); }
void cNativeFont::italicChanged(zebCore::cPropertyChangeEvent*) { releaseNSFont(); }
void cNativeFont::sizeChanged(zebCore::cPropertyChangeEvent*) { releaseNSFont(); }

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeFont, ZEB_NO_FACTORY, zebCore::cObject, zebUI::cFontListener)

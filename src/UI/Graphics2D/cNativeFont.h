#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "UI/Controls/cFontListener.h"

namespace zebPlatform {
struct KitFont;
}

namespace zebUI {

class cFont;

// The platform half of a font, made by the font itself: the kit font its face, size, bold and
// italic settings make, made on first use and kept until one of them changes. A face no
// installed font family has gives none.
class cNativeFont : public virtual zebCore::cObject, private cFontListener
{
public:
    ZEB_DECLARE_CLASS(cNativeFont)

    // Follows the font (not retained).
    explicit cNativeFont(cFont* font);
    ~cNativeFont() override;

    cFont* getFont() const { return cFontListener::getFont(); }
    // Follows another font (null: none); the kit font is made again.
    void setFont(cFont* font) { cFontListener::setFont(font); }

    // The kept kit font, made when none is kept; null without a face an installed family has.
    const zebPlatform::KitFont* getNSFont();
    // A new font of the kit's bold system font: its family, its size, bold; its native font
    // keeps that kit font from the start.
    static cFont* createBoldSystemFont();

private:
    void fontChanged() override;
    void boldChanged(zebCore::cPropertyChangeEvent* event) override;
    void faceChanged(zebCore::cPropertyChangeEvent* event) override;
    void italicChanged(zebCore::cPropertyChangeEvent* event) override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void releaseNSFont();

    std::unique_ptr<zebPlatform::KitFont> mNSFont;
    bool mMade = false;
};

} // namespace zebUI

#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"

namespace zebUI {

class cNativeFont;

// A text font: face (the family or font name the platform knows), size in whole points, bold
// and italic. Each value is an observable object of its own that is never null; a copy gets
// value objects of its own. Every font makes its native side (the kit font it stands for, made
// on first use) and keeps it for its whole life; a copy makes one of its own.
class cFont : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cFont)
    static const zebCore::cProperty* BOLD_PROPERTY;
    static const zebCore::cProperty* FACE_PROPERTY;
    static const zebCore::cProperty* ITALIC_PROPERTY;
    static const zebCore::cProperty* SIZE_PROPERTY;

    // An empty face at 12 points, neither bold nor italic.
    cFont();
    cFont(const zebCore::cString& face, const int& size, const bool& bold = false, const bool& italic = false);
    // New value objects holding the other font's current values.
    cFont(const cFont& other);
    ~cFont() override;

    zebCore::cBoolean* getBold() const { return mBold.get(); }
    zebCore::cString* getFace() const { return mFace.get(); }
    zebCore::cBoolean* getItalic() const { return mItalic.get(); }
    zebCore::cNumber<int>* getSize() const { return mSize.get(); }
    cNativeFont* getNativeFont() const { return mNativeFont.get(); }
    // Replace a value object; null is refused (false).
    bool setBold(zebCore::cBoolean* bold);
    bool setFace(zebCore::cString* face);
    bool setItalic(zebCore::cBoolean* italic);
    bool setSize(zebCore::cNumber<int>* size);

    // Copies bold, face, italic and size, in that order, into this font's own value objects,
    // each through its observed setter (a vetoed value stays as it was); null copies nothing.
    void set(const cFont* font);
    cFont& operator=(const cFont& other);
    // Same face ignoring case, same flags and size.
    bool operator==(const cFont& other) const;

    // A new font describing the kit's bold system font; its native side already holds that
    // kit font.
    static cFont* getBoldSystemFont();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // The four values: a value of another class counts as null; the answer is true.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mBold;
    zebTypes::tPointer<zebCore::cString> mFace;
    zebTypes::tPointer<zebCore::cBoolean> mItalic;
    zebTypes::tPointer<zebCore::cNumber<int>> mSize;
    // Last: it goes first, while the values it follows are still there.
    zebTypes::tPointer<cNativeFont> mNativeFont;
};

} // namespace zebUI

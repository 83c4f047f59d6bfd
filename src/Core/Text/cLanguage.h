#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cLocale;

// The languages of the user interface, with their localisation codes.
class cLanguage : public cEnumeration<cLanguage>
{
public:
    ZEB_DECLARE_CLASS(cLanguage)

    static tConstant CHINESE;
    static tConstant CHINESE_SIMPLIFIED;
    static tConstant ENGLISH;
    static tConstant ENGLISH_US;
    static tConstant JAPANESE;
    static tConstant PORTUGUESE;
    static tConstant PORTUGUESE_BRAZILIAN;
    static tConstant RUSSIAN;
    static tConstant SPANISH;
    static tConstant SPANISH_MEXICO;

    ~cLanguage() override;

    cString getDisplayName() const;
    cString getCode() const;
    // The general language of a regional variant, or null.
    const cLanguage* getParent() const { return mParent; }
    // The main bundle's locale of this language's code; null when the bundle lacks it.
    cLocale* getLocale() const;

    // The first language whose enumeration name equals the text ignoring ASCII case.
    static const cLanguage* fromName(const cString& name);
    // The first language whose display name, respectively code, equals the text; null for
    // the empty text.
    static const cLanguage* fromDisplayName(const cString& text);
    static const cLanguage* fromCode(const cString& code);

    // The display names of the languages offered to the user; one list for the whole run.
    static cArrayList<cString*>* getSupportedLanguageNames();

private:
    cLanguage(const cStringBase& name, const cStringBase& displayName, const cStringBase& code,
              const cLanguage* parent);

    zebTypes::tPointer<cString> mDisplayName;
    zebTypes::tPointer<cString> mCode;
    const cLanguage* mParent;
};

} // namespace zebCore

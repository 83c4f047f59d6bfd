#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"

namespace zebUI {

// A text font: face (family name), size in points, bold and italic. Each value may be null.
class cFont : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cFont)
    static const zebCore::cProperty* BOLD_PROPERTY;
    static const zebCore::cProperty* FACE_PROPERTY;
    static const zebCore::cProperty* ITALIC_PROPERTY;
    static const zebCore::cProperty* SIZE_PROPERTY;

    cFont() = default;
    cFont(const zebCore::cString& face, int size, bool bold = false, bool italic = false);

    zebCore::cBoolean* getBold() const { return mBold.get(); }
    zebCore::cString* getFace() const { return mFace.get(); }
    zebCore::cBoolean* getItalic() const { return mItalic.get(); }
    zebCore::cNumber<int>* getSize() const { return mSize.get(); }
    bool setBold(zebCore::cBoolean* bold);
    bool setFace(zebCore::cString* face);
    bool setItalic(zebCore::cBoolean* italic);
    bool setSize(zebCore::cNumber<int>* size);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mBold;
    zebTypes::tPointer<zebCore::cString> mFace;
    zebTypes::tPointer<zebCore::cBoolean> mItalic;
    zebTypes::tPointer<zebCore::cNumber<int>> mSize;
};

} // namespace zebUI

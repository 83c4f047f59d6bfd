#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Values/cBoolean.h"

namespace zebSomadex {

class cAnatomicalObjectStringFormatter;
class cAnatomicalStructureGroupController;
class cAnatomicalStructureIdentifiableObject;
class cAnatomicalTerm;
class cAnatomicalTermDatabase;

// Names an identifiable object, a structure on one side: the group's name when a group
// controller knows one, else the term's extended name or name followed by " - " and the side
// word of the term database's language (both languages, joined by the separator, for a
// multilingual term), optionally followed by the structure id and the object's own id.
class cAnatomicalStructureIdentifiableObjectStringFormatter : public zebCore::cStringFormatter
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureIdentifiableObjectStringFormatter)

    cAnatomicalStructureIdentifiableObjectStringFormatter();
    ~cAnatomicalStructureIdentifiableObjectStringFormatter() override;

    // Optional: without one a structure is named by its own term.
    cAnatomicalStructureGroupController* getAnatomicalStructureGroupController() const { return mGroupController.get(); }
    bool setAnatomicalStructureGroupController(cAnatomicalStructureGroupController* controller);

    // Between the two languages; never null, " - " at first. Null is refused (false).
    zebCore::cString* getSeparator() const { return mSeparator.get(); }
    bool setSeparator(zebCore::cString* separator);

    // Side words of the first language and of the second; null means no word.
    zebCore::cString* getLeft() const { return mLeft.get(); }
    bool setLeft(zebCore::cString* left) { return holdOptional(mLeft, left); }
    zebCore::cString* getRight() const { return mRight.get(); }
    bool setRight(zebCore::cString* right) { return holdOptional(mRight, right); }
    zebCore::cString* getSecondLeft() const { return mSecondLeft.get(); }
    bool setSecondLeft(zebCore::cString* left) { return holdOptional(mSecondLeft, left); }
    zebCore::cString* getSecondRight() const { return mSecondRight.get(); }
    bool setSecondRight(zebCore::cString* right) { return holdOptional(mSecondRight, right); }

    // The switches are read at each format; the objects themselves are replaced by the
    // setters, which refuse null (false).
    zebCore::cBoolean* getShowAnatomicalStructureId() const { return mShowStructureId.get(); }
    bool setShowAnatomicalStructureId(zebCore::cBoolean* show);
    zebCore::cBoolean* getShowIdentifiableObjectId() const { return mShowObjectId.get(); }
    bool setShowIdentifiableObjectId(zebCore::cBoolean* show);
    // A null object is written as "0" while this is true.
    zebCore::cBoolean* getShowZero() const { return mShowZero.get(); }
    bool setShowZero(zebCore::cBoolean* show);

    // Takes the side words from the database (through proxies to the database they stand
    // for; both languages of a multilingual database). Null changes nothing.
    void setAnatomicalTermDatabase(cAnatomicalTermDatabase* database);

    zebCore::cString format(const zebCore::cObject* object) const override;

private:
    zebCore::cString formatIdentifiableObject(const cAnatomicalStructureIdentifiableObject* object) const;
    zebCore::cString formatAnatomicalTerm(const cAnatomicalTerm* term, const cAnatomicalStructureIdentifiableObject* object,
                                          const zebCore::cString* left, const zebCore::cString* right) const;
    static bool isOn(const zebCore::cBoolean* flag) { return flag != nullptr && flag->get(); }
    static bool holdOptional(zebTypes::tPointer<zebCore::cString>& member, zebCore::cString* value)
    {
        member = value;
        return true;
    }

    zebTypes::tPointer<cAnatomicalStructureGroupController> mGroupController;
    zebTypes::tPointer<zebCore::cString> mSeparator;
    zebTypes::tPointer<zebCore::cString> mLeft;
    zebTypes::tPointer<zebCore::cString> mSecondLeft;
    zebTypes::tPointer<zebCore::cString> mRight;
    zebTypes::tPointer<zebCore::cString> mSecondRight;
    zebTypes::tPointer<zebCore::cBoolean> mShowStructureId;
    zebTypes::tPointer<zebCore::cBoolean> mShowObjectId;
    zebTypes::tPointer<zebCore::cBoolean> mShowZero;
    // Made on first need, with its own default separator.
    mutable zebTypes::tPointer<cAnatomicalObjectStringFormatter> mObjectFormatter;
};

} // namespace zebSomadex

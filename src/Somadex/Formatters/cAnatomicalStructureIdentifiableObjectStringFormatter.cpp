/*
 * Composes the display text of a structure together with its side. format sorts its input by kind:
 * an identifiable object goes to formatIdentifiableObject, which tries the group name first and
 * then formatAnatomicalTerm, while other objects mostly go to a general object formatter. The side
 * words have to be set beforehand, singly or through setAnatomicalTermDatabase, because a null
 * word leaves the side out of the text.
 */
#include "Somadex/Formatters/cAnatomicalStructureIdentifiableObjectStringFormatter.h"

#include "Core/Values/cNumber.h"
#include "Somadex/Formatters/cAnatomicalObjectStringFormatter.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseProxy.h"
#include "Somadex/Terms/cMultilingualAnatomicalTerm.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"

namespace zebSomadex {

namespace {

using tObject = cAnatomicalStructureIdentifiableObject;

// " - " before a further part, unless it is the first.
void appendPart(zebCore::cString& text, const zebCore::cString& part)
{
    // Keeps an id from starting with a separator when the term gave no text: 12 added to an empty
    // text is "12", added to "Femur" it is "Femur - 12".
    if (!text.isEmpty())
        text.append(" - ");
    text.append(part);
}

// Holds a value that must not be null; false (and nothing held anew) for null.
template <class T>
bool holdRequired(zebTypes::tPointer<T>& member, T* value)
{
    if (value == nullptr)
        return false;
    member = value;
    return true;
}

} // namespace

// All switches start off, so ids stay hidden and a null object gives the empty text; the side
// words start as null.
cAnatomicalStructureIdentifiableObjectStringFormatter::cAnatomicalStructureIdentifiableObjectStringFormatter()
    : mSeparator(new zebCore::cString(" - "))
    , mShowStructureId(new zebCore::cBoolean(false))
    , mShowObjectId(new zebCore::cBoolean(false))
    , mShowZero(new zebCore::cBoolean(false))
{
}

cAnatomicalStructureIdentifiableObjectStringFormatter::~cAnatomicalStructureIdentifiableObjectStringFormatter() = default;

bool cAnatomicalStructureIdentifiableObjectStringFormatter::setAnatomicalStructureGroupController(
    cAnatomicalStructureGroupController* controller)
{
    // Null is accepted and takes the controller away, which brings back naming by the term.
    mGroupController = controller;
    return true;
}

bool cAnatomicalStructureIdentifiableObjectStringFormatter::setSeparator(zebCore::cString* separator)
{
    return holdRequired(mSeparator, separator);
}

bool cAnatomicalStructureIdentifiableObjectStringFormatter::setShowAnatomicalStructureId(zebCore::cBoolean* show)
{
    return holdRequired(mShowStructureId, show);
}

bool cAnatomicalStructureIdentifiableObjectStringFormatter::setShowIdentifiableObjectId(zebCore::cBoolean* show)
{
    return holdRequired(mShowObjectId, show);
}

bool cAnatomicalStructureIdentifiableObjectStringFormatter::setShowZero(zebCore::cBoolean* show)
{
    return holdRequired(mShowZero, show);
}

void cAnatomicalStructureIdentifiableObjectStringFormatter::setAnatomicalTermDatabase(cAnatomicalTermDatabase* database)
{
    // A proxy speaks for the database it stands for; one that stands for nothing says nothing.
    while (const auto* proxy = kindOf<const cAnatomicalTermDatabaseProxy>(database)) {
        // Follows a chain of proxies to its end. If that end is null, the words already held stay
        // as they are.
        database = proxy->getAnatomicalTermDatabase();
    }
    if (database == nullptr)
        return;
    // The words of the two languages are kept apart because formatAnatomicalTerm pairs each term
    // with the words of its own language. A language without a database has its words set to null,
    // not left over from an earlier call.
    if (const auto* multilingual = kindOf<const cMultilingualAnatomicalTermDatabase>(database)) {
        const cAnatomicalTermDatabase* first = multilingual->getAnatomicalTermDatabase1();
        const cAnatomicalTermDatabase* second = multilingual->getAnatomicalTermDatabase2();
        mLeft = first != nullptr ? first->getLeft() : nullptr;
        mRight = first != nullptr ? first->getRight() : nullptr;
        mSecondLeft = second != nullptr ? second->getLeft() : nullptr;
        mSecondRight = second != nullptr ? second->getRight() : nullptr;
        return;
    }
    mLeft = database->getLeft();
    mRight = database->getRight();
}

zebCore::cString cAnatomicalStructureIdentifiableObjectStringFormatter::format(const zebCore::cObject* object) const
{
    if (object == nullptr)
        return isOn(mShowZero.get()) ? zebCore::cString("0") : zebCore::cString();
    // Tested first, as only this path adds the side and the ids.
    if (const auto* identifiable = kindOf<const tObject>(object))
        return formatIdentifiableObject(identifiable);
    // An identifier without an identifiable object shows as itself while ids are shown.
    if (const auto* number = dynamic_cast<const zebCore::cNumber<int>*>(object))
        if (isOn(mShowStructureId.get()) || isOn(mShowObjectId.get()))
            return zebCore::cString(number->get());
    // A number also gets here while both id switches are off; being neither an anatomical object
    // nor a term, it comes out empty.
    if (!mObjectFormatter)
        mObjectFormatter = new cAnatomicalObjectStringFormatter();
    return mObjectFormatter->format(object);
}

zebCore::cString cAnatomicalStructureIdentifiableObjectStringFormatter::formatIdentifiableObject(
    const tObject* object) const
{
    zebCore::cString text;
    const cAnatomicalStructure* structure = object->getAnatomicalStructure();
    if (mGroupController)
        text.append(mGroupController->getGroupName(structure));
    // A group name stands alone: term, side word and ids are all left out once the controller has
    // given one.
    if (!text.isEmpty() || structure == nullptr)
        return text;
    const cAnatomicalTerm* term = structure->getAnatomicalTerm();
    // Without a term the ids are not shown either, even when their switches are on.
    if (term == nullptr)
        return text;
    // With both id switches on, the left word "left", structure id 12 and object id 40, the term
    // "Femur" becomes "Femur - left - 12 - 40". For a multilingual term the ids come once, after
    // both languages.
    text.append(formatAnatomicalTerm(term, object, mLeft.get(), mRight.get()));
    if (isOn(mShowStructureId.get()) && structure->getId() != nullptr)
        appendPart(text, zebCore::cString(structure->getId()->get()));
    if (isOn(mShowObjectId.get()) && object->getId() != nullptr)
        appendPart(text, zebCore::cString(object->getId()->get()));
    return text;
}

zebCore::cString cAnatomicalStructureIdentifiableObjectStringFormatter::formatAnatomicalTerm(
    const cAnatomicalTerm* term, const tObject* object, const zebCore::cString* left,
    const zebCore::cString* right) const
{
    zebCore::cString text;
    // The left and right arguments serve a plain term; a multilingual one passes the held words of
    // each language to a further call instead. With the separator " / " a left object can read
    // "Femur - left / Fémur - gauche": the separator joins the languages only, and the " - "
    // before side words and ids is fixed.
    if (const auto* multilingual = kindOf<const cMultilingualAnatomicalTerm>(term)) {
        // Each language with its own side word; the separator whenever the second exists.
        if (const cAnatomicalTerm* first = multilingual->getAnatomicalTerm1())
            text.append(formatAnatomicalTerm(first, object, mLeft.get(), mRight.get()));
        if (const cAnatomicalTerm* second = multilingual->getAnatomicalTerm2()) {
            text.append(*mSeparator);
            text.append(formatAnatomicalTerm(second, object, mSecondLeft.get(), mSecondRight.get()));
        }
        return text;
    }
    const zebCore::cString* extended = term->getExtendedName();
    if (extended != nullptr && !extended->isEmpty())
        text.append(*extended);
    else if (term->getName() != nullptr)
        text.append(*term->getName());
    // Without a name no side word is written, so the text cannot consist of a side alone.
    if (text.isEmpty())
        return text;
    // A side other than left or right adds nothing, and neither does a side whose word is null.
    const int side = object->getSide();
    if (side == tObject::LEFT_SIDE && left != nullptr) {
        text.append(" - ");
        text.append(*left);
    } else if (side == tObject::RIGHT_SIDE && right != nullptr) {
        text.append(" - ");
        text.append(*right);
    }
    return text;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter,
                 ZEB_FACTORY(zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter),
                 zebCore::cStringFormatter)

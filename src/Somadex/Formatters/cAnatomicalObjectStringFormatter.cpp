/*
 * Turns an object into text by its kind, each case leading to a simpler one: an anatomical object
 * is replaced by its term, a multilingual term by its two terms, and a plain term gives its own
 * text. format calls itself for the first two, so the choice between extended name and name is
 * made in one place.
 */
#include "Somadex/Formatters/cAnatomicalObjectStringFormatter.h"

#include "Somadex/Objects/cAnatomicalObject.h"
#include "Somadex/Terms/cMultilingualAnatomicalTerm.h"

namespace zebSomadex {

cAnatomicalObjectStringFormatter::cAnatomicalObjectStringFormatter()
    : mSeparator(new zebCore::cString(" - "))
{
}

cAnatomicalObjectStringFormatter::~cAnatomicalObjectStringFormatter() = default;

bool cAnatomicalObjectStringFormatter::setSeparator(zebCore::cString* separator)
{
    if (separator == nullptr)
        return false;
    mSeparator = separator;
    return true;
}

zebCore::cString cAnatomicalObjectStringFormatter::format(const zebCore::cObject* object) const
{
    if (object == nullptr)
        return zebCore::cString();
    if (const auto* anatomicalObject = kindOf<const cAnatomicalObject>(object)) {
        // Through the virtual getters, so that a proxy is named by its target's term.
        const zebCore::cNumber<int>* termId = anatomicalObject->getAnatomicalTermId();
        const cAnatomicalTermDatabase* terms = anatomicalObject->getAnatomicalTermDatabase();
        // An object without a term id, or without a term database, has no term to look up and ends
        // as the empty text.
        const cAnatomicalTerm* term = termId != nullptr && terms != nullptr ? terms->getAnatomicalTerm(termId->get())
                                                                             : nullptr;
        return term != nullptr ? format(term) : zebCore::cString();
    }
    // Before the plain term: a multilingual term names both of its languages.
    if (const auto* multilingual = kindOf<const cMultilingualAnatomicalTerm>(object)) {
        // A missing term goes in as null and comes back empty. The separator needs text on both
        // sides: "Arm" and "Bras" give "Arm - Bras", while "Arm" alone stays "Arm".
        zebCore::cString first = format(multilingual->getAnatomicalTerm1());
        const zebCore::cString second = format(multilingual->getAnatomicalTerm2());
        if (first.isEmpty())
            return second;
        if (!second.isEmpty()) {
            first.append(*mSeparator);
            first.append(second);
        }
        return first;
    }
    if (const auto* term = kindOf<const cAnatomicalTerm>(object)) {
        const zebCore::cString* extended = term->getExtendedName();
        // An extended name that exists but is empty does not hide the plain name.
        if (extended != nullptr && !extended->isEmpty())
            return zebCore::cString(*extended);
        return term->getName() != nullptr ? zebCore::cString(*term->getName()) : zebCore::cString();
    }
    return zebCore::cString();
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalObjectStringFormatter, ZEB_FACTORY(zebSomadex::cAnatomicalObjectStringFormatter),
                 zebCore::cStringFormatter)

/*
 * Wraps two plain terms in an object that is itself a term, so it can stand in a list of plain
 * terms. Setting term 1 also passes its id and names to the base class, while term 2 is merely
 * stored and shows up in the text form. The id and names are taken over at that moment: if term 1
 * is later given another name object, the wrapper keeps the old one until setAnatomicalTerm1 runs
 * again.
 */
#include "Somadex/Terms/cMultilingualAnatomicalTerm.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebSomadex {

using tSetter = zebCore::cEventProducer;

cMultilingualAnatomicalTerm::cMultilingualAnatomicalTerm() = default;

cMultilingualAnatomicalTerm::cMultilingualAnatomicalTerm(cAnatomicalTerm* term1, cAnatomicalTerm* term2)
{
    // Term 1 needs the setter because the id and names come with it; nothing is derived from term
    // 2, so a plain assignment is enough.
    setAnatomicalTerm1(term1);
    mAnatomicalTerm2 = term2;
}

cMultilingualAnatomicalTerm::~cMultilingualAnatomicalTerm()
{
    mAnatomicalTerm2 = nullptr;
    mAnatomicalTerm1 = nullptr;
}

bool cMultilingualAnatomicalTerm::setAnatomicalTerm1(cAnatomicalTerm* term)
{
    // The result is not used: the id and names are taken over again even when the same term is set
    // twice.
    tSetter::setObjectProperty(this, ANATOMICAL_TERM_1, mAnatomicalTerm1, term);
    if (term == nullptr) {
        setId(nullptr);
        // New empty strings rather than null, so a reader of the names still finds an object.
        setName(new zebCore::cString());
        setExtendedName(new zebCore::cString());
        return true;
    }
    setId(term->getId());
    setName(term->getName());
    setExtendedName(term->getExtendedName());
    return true;
}

bool cMultilingualAnatomicalTerm::setAnatomicalTerm2(cAnatomicalTerm* term)
{
    return tSetter::setObjectProperty(this, ANATOMICAL_TERM_2, mAnatomicalTerm2, term);
}

zebCore::cStringBase cMultilingualAnatomicalTerm::toString() const
{
    // Terms whose texts are "Herz" and "Heart" give "Herz - Heart"; with only one of them present,
    // its text stands alone without the dash.
    if (mAnatomicalTerm1 && mAnatomicalTerm2) {
        zebCore::cStringBase text = mAnatomicalTerm1->toString();
        text.append(" - ");
        text.append(mAnatomicalTerm2->toString());
        return text;
    }
    if (mAnatomicalTerm1)
        return mAnatomicalTerm1->toString();
    if (mAnatomicalTerm2)
        return mAnatomicalTerm2->toString();
    return cAnatomicalTerm::toString();
}

zebCore::cObject* cMultilingualAnatomicalTerm::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == ANATOMICAL_TERM_1)
        return mAnatomicalTerm1.get();
    if (property != nullptr && property == ANATOMICAL_TERM_2)
        return mAnatomicalTerm2.get();
    return cAnatomicalTerm::getPropertyValue(property);
}

bool cMultilingualAnatomicalTerm::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    using zebCore::collectionDetail::castElement;
    // Must go through the setter, or the id and names would stay those of the former term.
    if (property != nullptr && property == ANATOMICAL_TERM_1)
        return setAnatomicalTerm1(castElement<cAnatomicalTerm*>(value));
    if (property != nullptr && property == ANATOMICAL_TERM_2)
        return setAnatomicalTerm2(castElement<cAnatomicalTerm*>(value));
    return cAnatomicalTerm::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cMultilingualAnatomicalTerm, ZEB_FACTORY(zebSomadex::cMultilingualAnatomicalTerm),
                 zebSomadex::cAnatomicalTerm)
ZEB_DEFINE_PROPERTY(zebSomadex::cMultilingualAnatomicalTerm, ANATOMICAL_TERM_1, "anatomical term 1",
                    zebSomadex::cAnatomicalTerm, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cMultilingualAnatomicalTerm, ANATOMICAL_TERM_2, "anatomical term 2",
                    zebSomadex::cAnatomicalTerm, nullptr, nullptr)

#pragma once

#include "Somadex/Terms/cAnatomicalTerm.h"

namespace zebSomadex {

// A term of one id holding two plain terms: term 1 (the user's language, or English where
// that language lacks the id) gives the id and names; term 2 is the English term beside it.
class cMultilingualAnatomicalTerm : public cAnatomicalTerm
{
public:
    ZEB_DECLARE_CLASS(cMultilingualAnatomicalTerm)
    static const zebCore::cProperty* ANATOMICAL_TERM_1;
    static const zebCore::cProperty* ANATOMICAL_TERM_2;

    cMultilingualAnatomicalTerm();
    explicit cMultilingualAnatomicalTerm(cAnatomicalTerm* term1, cAnatomicalTerm* term2 = nullptr);
    ~cMultilingualAnatomicalTerm() override;

    cAnatomicalTerm* getAnatomicalTerm1() const { return mAnatomicalTerm1.get(); }
    // Shares term 1's id and name objects; null leaves no id and empty names.
    bool setAnatomicalTerm1(cAnatomicalTerm* term);
    cAnatomicalTerm* getAnatomicalTerm2() const { return mAnatomicalTerm2.get(); }
    bool setAnatomicalTerm2(cAnatomicalTerm* term);

    // "term 1 - term 2", or the one present, or the own name.
    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<cAnatomicalTerm> mAnatomicalTerm1;
    zebTypes::tPointer<cAnatomicalTerm> mAnatomicalTerm2;
};

} // namespace zebSomadex

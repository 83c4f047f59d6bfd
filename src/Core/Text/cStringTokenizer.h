#pragma once

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// Splits a text into tokens at a set of delimiter units, optionally handing each
// delimiter out as a token of its own. Holds copies of the text and the delimiters.
class cStringTokenizer : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cStringTokenizer)

    cStringTokenizer(const cString& text, const cString& delimiters, const bool& returnDelimiters);
    // Splits at white space: space, tab, line feed, vertical tab, form feed, carriage return.
    explicit cStringTokenizer(const cString& text);
    ~cStringTokenizer() override;

    cString getText() const { return mText; }
    // Starts over on a new text (the mark is kept).
    void setText(const cString& text);
    cString getDelimiters() const { return mDelimiters; }
    void setDelimiters(const cString& delimiters);
    // The flag object itself: changing it changes the tokenizer.
    cBoolean* getReturnDelimiters() const { return mReturnDelimiters.get(); }
    void setReturnDelimiters(cBoolean* returnDelimiters);

    bool hasMoreTokens() const;
    // The next token; empty once the text is used up.
    cString nextToken();
    // The tokens nextToken would still answer.
    int countTokens() const;
    // Where the next token is, advancing past it; nothing is written at the end.
    void nextTokenRange(int& begin, int& length);

    int getPosition() const { return mPosition; }
    void mark() { mMark = mPosition; }
    void reset() { mPosition = mMark; }

private:
    cStringTokenizer(const cStringTokenizer&) = delete;
    cStringTokenizer& operator=(const cStringTokenizer&) = delete;

    bool returnsDelimiters() const { return mReturnDelimiters && mReturnDelimiters->get(); }
    bool isDelimiter(unsigned short unit) const;
    bool isAtEnd(int index) const { return mText.charAt(index) == 0; }
    int tokenLengthAt(int index) const;
    // Moves index over delimiters to the next token and answers its length (0 at the end).
    int skipToToken(int& index) const;
    // The length of the token nextToken would answer at index with delimiters returned.
    int returnedTokenLengthAt(int index) const;

    cString mText;
    cString mDelimiters;
    zebTypes::tPointer<cBoolean> mReturnDelimiters;
    int mPosition = 0;
    int mMark = 0;
};

} // namespace zebCore

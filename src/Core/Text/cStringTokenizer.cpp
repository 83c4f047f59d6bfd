/*
 * Cuts a text into tokens on demand, scanning forward from a stored position instead of building a
 * list. nextToken and nextTokenRange move that position, while hasMoreTokens and countTokens run
 * the same scan on a local copy, so asking consumes nothing. The flag for returning delimiters is
 * read anew on each call. A unit of 0 ends the scan wherever it stands.
 */
#include "Core/Text/cStringTokenizer.h"

namespace zebCore {

cStringTokenizer::cStringTokenizer(const cString& text, const cString& delimiters, const bool& returnDelimiters)
    : mText(text)
    , mDelimiters(delimiters)
    , mReturnDelimiters(new cBoolean(returnDelimiters))
{
}

cStringTokenizer::cStringTokenizer(const cString& text)
    : cStringTokenizer(text, cString(" \t\n\v\f\r"), false)
{
}

cStringTokenizer::~cStringTokenizer() = default;

void cStringTokenizer::setText(const cString& text)
{
    mText.set(text);
    mPosition = 0;
}

void cStringTokenizer::setDelimiters(const cString& delimiters)
{
    // The position stays, so the new set applies from the next token on.
    mDelimiters.set(delimiters);
}

void cStringTokenizer::setReturnDelimiters(cBoolean* returnDelimiters)
{
    if (returnDelimiters == nullptr || returnDelimiters == mReturnDelimiters.get())
        return;
    mReturnDelimiters = returnDelimiters;
}

bool cStringTokenizer::isDelimiter(unsigned short unit) const
{
    // 0 means the end of the text, so it is ruled out before the search.
    return unit != 0 && mDelimiters.indexOf(unit) >= 0;
}

int cStringTokenizer::tokenLengthAt(int index) const
{
    int length = 0;
    for (unsigned short unit = mText.charAt(index); unit != 0 && !isDelimiter(unit);
         unit = mText.charAt(index + length))
        ++length;
    return length;
}

int cStringTokenizer::skipToToken(int& index) const
{
    // With "a,,b" split at commas and index 1, the lengths at 1 and 2 are 0, so index moves to 3
    // and the answer is 1.
    int length = tokenLengthAt(index);
    while (length == 0) {
        if (isAtEnd(index))
            return 0;
        ++index;
        length = tokenLengthAt(index);
    }
    return length;
}

int cStringTokenizer::returnedTokenLengthAt(int index) const
{
    if (isAtEnd(index))
        return 0;
    const int length = tokenLengthAt(index);
    // Length 0 before the end means a delimiter stands here; it goes out alone, so "a,,b" gives
    // four tokens.
    return length > 0 ? length : 1;
}

bool cStringTokenizer::hasMoreTokens() const
{
    if (returnsDelimiters())
        return !isAtEnd(mPosition);
    int index = mPosition;
    return skipToToken(index) != 0;
}

cString cStringTokenizer::nextToken()
{
    if (isAtEnd(mPosition))
        return cString();
    int length = 0;
    if (returnsDelimiters())
        length = returnedTokenLengthAt(mPosition);
    else
        length = skipToToken(mPosition);
    // Only delimiters were left: skipToToken has already moved mPosition to the end.
    if (length == 0)
        return cString();
    cString token(mText.getCharacters(), mPosition, length);
    mPosition += length;
    return token;
}

int cStringTokenizer::countTokens() const
{
    int count = 0;
    int index = mPosition;
    if (returnsDelimiters()) {
        for (int length = returnedTokenLengthAt(index); length > 0; length = returnedTokenLengthAt(index)) {
            ++count;
            index += length;
        }
        return count;
    }
    for (int length = skipToToken(index); length > 0; length = skipToToken(index)) {
        ++count;
        index += length;
    }
    return count;
}

void cStringTokenizer::nextTokenRange(int& begin, int& length)
{
    if (isAtEnd(mPosition))
        return;
    // This must run before begin is set, since skipToToken may move mPosition past delimiters.
    const int found = returnsDelimiters() ? returnedTokenLengthAt(mPosition) : skipToToken(mPosition);
    begin = mPosition;
    length = found;
    mPosition += found;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cStringTokenizer, ZEB_NO_FACTORY, zebCore::cObject)

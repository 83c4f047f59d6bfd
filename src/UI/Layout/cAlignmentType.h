/*
 * Splits alignments into a horizontal and a vertical type over one common base, so the compiler
 * rejects a horizontal constant where a vertical one is expected. Code that serves both axes can
 * take the base type.
 */
#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// Where something is placed in a space along one axis; the horizontal and vertical
// alignments share this enumeration's list of values.
class cAlignmentType : public zebCore::cEnumeration<cAlignmentType>
{
public:
    ZEB_DECLARE_CLASS(cAlignmentType)

protected:
    // Protected, so values are made through a subclass that fixes the axis.
    explicit cAlignmentType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

class cHorizontalAlignmentType : public cAlignmentType
{
public:
    ZEB_DECLARE_CLASS(cHorizontalAlignmentType)
    static const zebTypes::tPointer<const cHorizontalAlignmentType> LEFT;
    static const zebTypes::tPointer<const cHorizontalAlignmentType> CENTER;
    static const zebTypes::tPointer<const cHorizontalAlignmentType> RIGHT;

private:
    // Private, yet the constants can still be built in the source file, as the initialiser of a
    // static member has access to its class.
    explicit cHorizontalAlignmentType(const zebCore::cStringBase& name)
        : cAlignmentType(name)
    {
    }
};

class cVerticalAlignmentType : public cAlignmentType
{
public:
    ZEB_DECLARE_CLASS(cVerticalAlignmentType)
    static const zebTypes::tPointer<const cVerticalAlignmentType> TOP;
    static const zebTypes::tPointer<const cVerticalAlignmentType> CENTER;
    static const zebTypes::tPointer<const cVerticalAlignmentType> BOTTOM;

private:
    explicit cVerticalAlignmentType(const zebCore::cStringBase& name)
        : cAlignmentType(name)
    {
    }
};

} // namespace zebUI

#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The answer of a comparison.
class cComparatorResult : public cEnumeration<cComparatorResult>
{
public:
    ZEB_DECLARE_CLASS(cComparatorResult)

    static tConstant EQUAL;
    static tConstant LESS_THAN;
    static tConstant GREATER_THAN;

    // LESS_THAN for a negative value, GREATER_THAN for a positive one, EQUAL for 0.
    static const cComparatorResult* fromInt(const int& value);

private:
    explicit cComparatorResult(const cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// The ordering of sorted containers: the type's own less-than (for pointers their
// addresses, an arbitrary but stable order).
template <class T>
class cComparator : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cComparator)

    virtual const cComparatorResult* compare(T a, T b) const
    {
        if (a < b)
            return cComparatorResult::LESS_THAN;
        if (b < a)
            return cComparatorResult::GREATER_THAN;
        return cComparatorResult::EQUAL;
    }
};

// Orders texts as the user's language does, ignoring case; null reads as the empty text.
class cNativeLocalizedComparator : public cComparator<cString*>
{
public:
    ZEB_DECLARE_CLASS(cNativeLocalizedComparator)

    const cComparatorResult* compare(cString* a, cString* b) const override;
};

// Orders objects by their formatted texts, ignoring ASCII case.
template <class T>
class cObjectComparator : public cComparator<T>
{
public:
    ZEB_DECLARE_CLASS(cObjectComparator)

    // Without a formatter the objects' own text forms are compared.
    explicit cObjectComparator(cStringFormatter* formatter = nullptr)
        : mFormatter(formatter != nullptr ? formatter : new cObjectToStringFormatter())
    {
    }

    const cComparatorResult* compare(T a, T b) const override
    {
        cString left = formatOf(a);
        cString right = formatOf(b);
        return compareTexts(left, right);
    }

    cStringFormatter* getFormatter() const { return mFormatter.get(); }

    // The text an object is compared by, and the comparison of two such texts: a sort may
    // write each element's text once and compare the texts.
    cString formatOf(T object) const
    {
        const cObject* part = object != nullptr ? static_cast<const cObject*>(object) : nullptr;
        return mFormatter->format(part);
    }
    virtual const cComparatorResult* compareTexts(const cString& a, const cString& b) const
    {
        return cComparatorResult::fromInt(a.compareIgnoreCase(b));
    }

private:
    zebTypes::tPointer<cStringFormatter> mFormatter;
};

// Orders objects by their formatted texts as the user's language does.
template <class T>
class cLocalizedObjectComparator : public cObjectComparator<T>
{
public:
    ZEB_DECLARE_CLASS(cLocalizedObjectComparator)

    explicit cLocalizedObjectComparator(cStringFormatter* formatter = nullptr)
        : cObjectComparator<T>(formatter)
        , mTextComparator(new cNativeLocalizedComparator())
    {
    }

    const cComparatorResult* compareTexts(const cString& a, const cString& b) const override
    {
        // The text comparator only reads its texts.
        return mTextComparator->compare(const_cast<cString*>(&a), const_cast<cString*>(&b));
    }

private:
    zebTypes::tPointer<cComparator<cString*>> mTextComparator;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cComparator<T>), ZEB_FACTORY(zebCore::cComparator<T>),
                          zebCore::cObject)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cObjectComparator<T>),
                          ZEB_FACTORY(zebCore::cObjectComparator<T>), zebCore::cComparator<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cLocalizedObjectComparator<T>),
                          ZEB_FACTORY(zebCore::cLocalizedObjectComparator<T>), zebCore::cObjectComparator<T>)

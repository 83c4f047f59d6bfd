#pragma once

// Enumerations: classes whose values are a fixed set of named constant objects made
// during static initialisation. Constants are compared by pointer, listed in creation
// order by getValues, and found by identifier as fields of their class record.
//
// Declaring one (header):
//
//     class cColour : public zebCore::cEnumeration<cColour>
//     {
//     public:
//         ZEB_DECLARE_CLASS(cColour)
//         static tConstant RED;     // tConstant = const zebTypes::tPointer<const cColour>
//         static tConstant GREEN;
//         int getCode() const { return mCode; }          // optional data of its own
//
//     private:
//         cColour(const zebCore::cStringBase& name, int code) : cEnumeration(name), mCode(code) {}
//         int mCode;
//     };
//
// Defining it (source file, global scope; the class first, then the constants in order):
//
//     ZEB_DEFINE_CLASS(zebFoo::cColour, ZEB_NO_FACTORY, zebCore::cEnumeration<zebFoo::cColour>)
//     ZEB_DEFINE_ENUMERATION_CONSTANT(zebFoo::cColour, RED, "red", 1)
//     ZEB_DEFINE_ENUMERATION_CONSTANT(zebFoo::cColour, GREEN, "green", 2)
//
// The arguments after the identifier go to the constructor (display name first), which
// may stay private. Look-ups: `cColour::getValues()`, `cColour::RED->getName()`,
// `cColour::ZEB_CLASS->getField("RED")->getObject()`.

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/cRawArray.h"
#include "Core/Text/cStringBase.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cString;

// The common base of all enumerations: the display name, as a string object so that it
// can serve as the value of NAME_PROPERTY. Equality and hash are identity.
class cEnumerationBase : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cEnumerationBase)
    static const cProperty* NAME_PROPERTY;

    explicit cEnumerationBase(const cStringBase& name);
    ~cEnumerationBase() override;

    cStringBase toString() const override;
    const cObject* getConstPropertyValue(const cProperty* property) const override;

    const cString* getName() const { return mName.get(); }

    // Registers a freshly made constant of T as field `identifier` of T's class record
    // and hands it to the static owning pointer being initialised. Used by
    // ZEB_DEFINE_ENUMERATION_CONSTANT only.
    template <class T>
    static const T* addConstant(const char* identifier, const T* constant)
    {
        cClass::getClassForType(typeid(T))->addField(cStringBase(identifier), const_cast<T*>(constant));
        return constant;
    }

private:
    cEnumerationBase(const cEnumerationBase&) = delete;
    cEnumerationBase& operator=(const cEnumerationBase&) = delete;

    zebTypes::tPointer<cString> mName;
};

// T is the concrete enumeration, deriving from cEnumeration<T>. Every constant of T
// appends itself to T's list of values when it is made and stays in it for the run.
template <class T>
class cEnumeration : public cEnumerationBase
{
public:
    ZEB_DECLARE_CLASS(cEnumeration)

    using tConstant = const zebTypes::tPointer<const T>;

    explicit cEnumeration(const cStringBase& name)
        : cEnumerationBase(name)
    {
        list().add(static_cast<const T*>(this));
        retain();
    }

    // All constants of T in creation order.
    static const cRawArray<const T*>* getValues() { return &list(); }

protected:
    // The first constant whose display name equals the text ignoring case, or null.
    static const T* findByName(const cStringBase& name)
    {
        const cRawArray<const T*>& values = list();
        for (int i = 0; i < values.getCount(); ++i)
            if (const T* value = values.get(i); value != nullptr && value->toString().equalsIgnoreCase(name))
                return value;
        return nullptr;
    }

private:
    static cRawArray<const T*>& list()
    {
        // Made on first use (the first constant), destroyed at process exit.
        static cRawArray<const T*> values(0);
        return values;
    }
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cEnumeration<T>), ZEB_NO_FACTORY, zebCore::cEnumerationBase)

// Defines the constant `Identifier` of enumeration Type: makes it with the remaining
// arguments, registers it as a field of Type and keeps it in Type::Identifier.
#define ZEB_DEFINE_ENUMERATION_CONSTANT(Type, Identifier, ...)                                               \
    Type::tConstant Type::Identifier = ::zebCore::cEnumerationBase::addConstant<Type>(#Identifier,             \
                                                                                      new Type(__VA_ARGS__));

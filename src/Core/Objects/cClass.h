#pragma once

#include <typeinfo>

#include "Core/Objects/cObject.h"
#include "Core/Objects/cRawArray.h"
#include "Core/Text/cStringBase.h"

namespace zebCore {

class cClass;
class cProperty;
class cField;

using tCreateInstanceFunction = cObject* (*)();

// Creates a new T with its default constructor: a counted object left to the current pool.
template <class T>
cObject* defaultCreateInstanceFunction()
{
    return new T();
}

// A property record: display name, alias, value class and the concrete class to create
// for a value when the value class cannot be created. Held in a static of its owner class
// named after its identifier (VALUE_PROPERTY); objects compare these pointers, never names.
class cProperty : public virtual cObjectBase
{
public:
    cProperty(const cStringBase& name, const cStringBase& alias, const cClass* valueClass, const cClass* instanceClass);

    cStringBase toString() const override;

    const cStringBase& getName() const { return mName; }
    const cStringBase& getAlias() const { return mAlias; }
    const cClass* getValueClass() const { return mValueClass; }
    const cClass* getInstanceClass() const { return mInstanceClass; }

private:
    cStringBase mName;
    cStringBase mAlias;
    const cClass* mValueClass;
    const cClass* mInstanceClass;
};

// A named object attached to a class (enumerations register each constant as one).
class cField : public virtual cObjectBase
{
public:
    cField(const cStringBase& name, cObject* object);

    cStringBase toString() const override;

    const cStringBase& getName() const { return mName; }
    cObject* getObject() const { return mObject; }

private:
    cStringBase mName;
    cObject* mObject;
};

// The registry record of a class. Every class describes itself before main runs; a record
// can be looked up before its own registration ran (it then has names only) and is
// completed in place when the registration runs, so pointers taken earlier stay valid.
class cClass : public virtual cObjectBase
{
public:
    static cClass* getClassForType(const std::type_info* type);
    static cClass* getClassForType(const std::type_info& type) { return getClassForType(&type); }
    static cClass* getClassForName(const cStringBase& fullName);
    static cClass* getClassForName(const char* fullName);

    static cProperty* createProperty(const std::type_info& ownerType, const char* identifier, const char* name,
                                     const std::type_info* valueType, const std::type_info* instanceType,
                                     const char* alias);

    // The registration of class T with its factory and bases, in the order given.
    template <class T, class... Bases>
    static const cClass* registerClass(tCreateInstanceFunction createInstance)
    {
        cClass* c = getClassForType(typeid(T));
        const std::type_info* bases[] = {&typeid(Bases)..., nullptr};
        c->initializeWithBases(createInstance, static_cast<int>(sizeof...(Bases)), bases);
        return c;
    }

    // getClass of a class whose record may not be registered yet (templates, static order).
    template <class T>
    static const cClass* classOf(const cClass* registered)
    {
        return registered != nullptr ? registered : getClassForType(typeid(T));
    }

    void initialize(tCreateInstanceFunction createInstance, const std::type_info* baseType);
    void initializeWithBases(tCreateInstanceFunction createInstance, int count, const std::type_info* const* baseTypes);

    cStringBase getName() const { return mName; }
    cStringBase getShortName() const { return mShortName; }
    cStringBase getNamespace() const { return mNamespace; }
    const char* getNameUTF8() const { return mNameUTF8; }

    const cRawArray<const cClass*>* getBaseClasses() const { return &mBases; }
    const cRawArray<const cField*>* getFields() const { return &mFields; }
    const cRawArray<const cProperty*>* getDeclaredProperties() const { return &mProperties; }

    const cField* getField(const cStringBase& name) const;
    const cProperty* getProperty(const cStringBase& name) const;
    // A new array owned by the caller: own properties first, then each base's, depth first.
    cRawArray<const cProperty*>* getProperties() const;

    void addField(const cStringBase& name, cObject* object);

    cObject* createInstance() const;
    bool isInstantiable() const { return mCreateInstance != nullptr; }
    bool isRegistered() const { return mRegistered; }

    bool isKindOf(const cClass* other) const;
    bool isSubclassOf(const cClass* other) const;

    cStringBase toString() const override;

private:
    explicit cClass(const char* fullName);
    void collectProperties(cRawArray<const cProperty*>* into) const;

    cStringBase mName;
    cStringBase mShortName;
    cStringBase mNamespace;
    const char* mNameUTF8;
    cRawArray<const cClass*> mBases;
    cRawArray<const cField*> mFields;
    cRawArray<const cProperty*> mProperties;
    bool mRegistered = false;
    tCreateInstanceFunction mCreateInstance = nullptr;
};

} // namespace zebCore

// --- registration -------------------------------------------------------------------------
//
// In the class body (public section):
//     ZEB_DECLARE_CLASS(cFoo)
//     static const zebCore::cProperty* VALUE_PROPERTY;
// In the source file, at global scope, classes in declaration order, each followed by its
// properties:
//     ZEB_DEFINE_CLASS(zebCore::cFoo, ZEB_FACTORY(zebCore::cFoo), zebCore::cEventProducer)
//     ZEB_DEFINE_PROPERTY(zebCore::cFoo, VALUE_PROPERTY, "value", zebCore::cString, nullptr, nullptr)
// The instance type is null or &typeid(T); the alias null or a text.
// Class templates define theirs in the header, with the template head and the type in parentheses:
//     ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cFoo<T>), ZEB_FACTORY(zebCore::cFoo<T>), zebCore::cObject)
//     ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebCore::cFoo<T>), VALUE_PROPERTY, "value", zebCore::cObject, nullptr, nullptr)
// A specialisation registers itself wherever its virtual table is made (wherever one is
// constructed): nothing needs to name ZEB_CLASS. The specialisations that must be found by
// name before any of them exists (made by name, by a reader) are registered in the template's
// source file, which also compiles them once for every user:
//     ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cFoo<int>)          // in cFoo.cpp
//     ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cFoo<int>)            // in cFoo.h, after the definitions
// The registry test lists every class that declares a record, and these specialisations.

#define ZEB_UNPAREN(x) ZEB_UNPAREN_I x
#define ZEB_UNPAREN_I(...) __VA_ARGS__

#define ZEB_FACTORY(...) (&::zebCore::defaultCreateInstanceFunction<__VA_ARGS__>)
#define ZEB_NO_FACTORY (static_cast<::zebCore::tCreateInstanceFunction>(nullptr))

#define ZEB_DECLARE_CLASS(Name)                   \
    static const ::zebCore::cClass* ZEB_CLASS;    \
    const ::zebCore::cClass* getClass() const override;

#define ZEB_DEFINE_CLASS(Type, Factory, ...)                                                                  \
    const ::zebCore::cClass* Type::ZEB_CLASS =                                                                \
        ::zebCore::cClass::registerClass<Type __VA_OPT__(, ) __VA_ARGS__>(Factory);                           \
    const ::zebCore::cClass* Type::getClass() const { return ::zebCore::cClass::classOf<Type>(ZEB_CLASS); }

#define ZEB_DEFINE_PROPERTY(Owner, Identifier, Name, ValueType, InstanceType, Alias)                         \
    const ::zebCore::cProperty* Owner::Identifier =                                                           \
        ::zebCore::cClass::createProperty(typeid(Owner), #Identifier, Name, &typeid(ValueType), InstanceType, Alias);

#define ZEB_DEFINE_TEMPLATE_CLASS(TemplateHead, Type, Factory, ...)                                           \
    ZEB_UNPAREN(TemplateHead) const ::zebCore::cClass* ZEB_UNPAREN(Type)::ZEB_CLASS =                         \
        ::zebCore::cClass::registerClass<ZEB_UNPAREN(Type) __VA_OPT__(, ) __VA_ARGS__>(Factory);              \
    ZEB_UNPAREN(TemplateHead) const ::zebCore::cClass* ZEB_UNPAREN(Type)::getClass() const                    \
    {                                                                                                         \
        return ::zebCore::cClass::classOf<ZEB_UNPAREN(Type)>(ZEB_CLASS);                                      \
    }

#define ZEB_DEFINE_TEMPLATE_PROPERTY(TemplateHead, Type, Identifier, Name, ValueType, InstanceType, Alias)   \
    ZEB_UNPAREN(TemplateHead) const ::zebCore::cProperty* ZEB_UNPAREN(Type)::Identifier =                     \
        ::zebCore::cClass::createProperty(typeid(ZEB_UNPAREN(Type)), #Identifier, Name, &typeid(ValueType),   \
                                          InstanceType, Alias);

#define ZEB_REGISTER_TEMPLATE_CLASS(...) template class __VA_ARGS__;
#define ZEB_EXTERN_TEMPLATE_CLASS(...) extern template class __VA_ARGS__;

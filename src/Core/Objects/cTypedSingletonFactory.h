#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// Lazily created singletons of base class T (the application, the native application).
// Every class that can serve offers itself with setSingletonClass from its static
// initialiser; within one chain of classes the most derived one wins whatever the order
// of registration. Its registration names newInstance<U> as create-instance function, so
// getInstance is createInstance of the chosen class.
template <class T>
class cTypedSingletonFactory : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cTypedSingletonFactory)

    // While true, the next newInstance releases the instance instead of making one.
    static inline bool mDeleteSingletonObject = false;

    // Null when no class was chosen or the instance is no T.
    static T* getInstance()
    {
        const cClass* c = sSingletonClass;
        if (c == nullptr)
            return nullptr;
        return dynamic_cast<T*>(c->createInstance());
    }

    static void setSingletonClass(const cClass* c)
    {
        if (c != nullptr && (sSingletonClass == nullptr || !sSingletonClass->isSubclassOf(c)))
            sSingletonClass = c;
    }

    static const cClass* getSingletonClass() { return sSingletonClass; }
    // Puts back a choice noted before (null: none), for programs whose tests run both with and
    // without the singleton.
    static void restoreSingletonClass(const cClass* c) { sSingletonClass = c; }

    template <class U>
    static cObject* newInstance()
    {
        static zebTypes::tPointer<U> instance;
        if (mDeleteSingletonObject) {
            instance = nullptr;
            return nullptr;
        }
        if (!instance)
            instance = new U();
        return static_cast<T*>(instance.get());
    }

    // Ends the singleton's life: getInstance with the delete flag set releases it.
    static void deleteInstance()
    {
        mDeleteSingletonObject = true;
        getInstance();
        mDeleteSingletonObject = false;
    }

private:
    // Constant-initialised, so offers made by any static initialiser find it set up.
    static inline const cClass* sSingletonClass = nullptr;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cTypedSingletonFactory<T>), ZEB_NO_FACTORY,
                          zebCore::cObject)

// Registers Type (factory: the singleton factory of Base) and offers it as Base's singleton.
// Use at global scope in Type's source file instead of ZEB_DEFINE_CLASS.
#define ZEB_DEFINE_SINGLETON_CLASS(Base, Type, ...)                                                              \
    ZEB_DEFINE_CLASS(Type, (&::zebCore::cTypedSingletonFactory<Base>::newInstance<Type>), __VA_ARGS__)          \
    static const bool ZEB_SINGLETON_CAT(zebSingletonOffer, __LINE__) =                                          \
        (::zebCore::cTypedSingletonFactory<Base>::setSingletonClass(Type::ZEB_CLASS), true);

#define ZEB_SINGLETON_CAT(a, b) ZEB_SINGLETON_CAT_I(a, b)
#define ZEB_SINGLETON_CAT_I(a, b) a##b

/*
 * Keeps one record per class in a map keyed by demangled full name, and answers questions about
 * bases, fields and properties by walking those records. Looking up by type creates a missing
 * record, so a class can be named as a base, owner or value class before its own registration
 * fills that same record in. Looking up by text only finds. Searches try the class itself, then
 * recurse depth first through its bases in registration order.
 */
#include "Core/Objects/cClass.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "Platform/Demangle.h"

namespace zebCore {

namespace {

// The process-wide name map. Written during static initialisation; the lock only covers
// records that are first asked for later (a template instance looked up at run time).
struct sRegistry
{
    std::mutex mutex;
    std::map<std::string, cClass*> byName;
};

// Made on the first call, because registrations in other source files may run before the statics
// of this one.
sRegistry& registry()
{
    // Never destroyed: lookups may still happen while other statics are being destroyed.
    static sRegistry* instance = new sRegistry();
    return *instance;
}

} // namespace

// --- cProperty, cField --------------------------------------------------------------------

cProperty::cProperty(const cStringBase& name, const cStringBase& alias, const cClass* valueClass,
                     const cClass* instanceClass)
    : mName(name)
    , mAlias(alias)
    , mValueClass(valueClass)
    , mInstanceClass(instanceClass)
{
}

cStringBase cProperty::toString() const
{
    return cStringBase("Property ") + mName;
}

cField::cField(const cStringBase& name, cObject* object)
    : mName(name)
    , mObject(object)
{
    // The field takes its own reference, so the object does not depend on a pool to stay alive;
    // null is accepted.
    if (mObject != nullptr)
        mObject->retain();
}

cStringBase cField::toString() const
{
    return cStringBase("Field ") + mName;
}

// --- cClass -------------------------------------------------------------------------------

cClass::cClass(const char* fullName)
    : mName(fullName)
    , mNameUTF8(nullptr)
    , mBases(0)
    , mFields(0)
    , mProperties(0)
{
    // Splits at the first "::" only: "zebCore::cFoo" gives "zebCore" and "cFoo", while "a::b::c"
    // gives "a" and "b::c".
    const char* separator = std::strstr(fullName, "::");
    if (separator == nullptr) {
        mShortName = mName;
        mNamespace = cStringBase("");
    } else {
        mNamespace = cStringBase(fullName, 0, static_cast<int>(separator - fullName));
        mShortName = cStringBase(separator + 2);
    }
}

cClass* cClass::getClassForType(const std::type_info* type)
{
    if (type == nullptr)
        return nullptr;
    std::string name = zebPlatform::demangle(type->name());
    sRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byName.find(name);
    if (it != r.byName.end())
        return it->second;
    auto* c = new cClass(name.c_str());
    auto inserted = r.byName.emplace(std::move(name), c).first;
    // Taken from the key inside the map, since name has been moved from. Map nodes stay put on
    // later insertions and nothing here erases one, so the pointer remains valid.
    c->mNameUTF8 = inserted->first.c_str();
    return c;
}

cClass* cClass::getClassForName(const char* fullName)
{
    if (fullName == nullptr)
        return nullptr;
    sRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byName.find(fullName);
    return it != r.byName.end() ? it->second : nullptr;
}

cClass* cClass::getClassForName(const cStringBase& fullName)
{
    cStringBase copy(fullName);
    return getClassForName(copy.getCString());
}

cProperty* cClass::createProperty(const std::type_info& ownerType, const char* /*identifier*/, const char* name,
                                  const std::type_info* valueType, const std::type_info* instanceType,
                                  const char* alias)
{
    // The owner's record is created here if its registration has not run. A null instanceType
    // passes through as a null class, and a null alias becomes an empty one, which getProperty
    // skips.
    cClass* owner = getClassForType(&ownerType);
    auto* property = new cProperty(cStringBase(name), alias != nullptr ? cStringBase(alias) : cStringBase(""),
                                   getClassForType(valueType), getClassForType(instanceType));
    owner->mProperties.add(property);
    return property;
}

void cClass::initialize(tCreateInstanceFunction createInstance, const std::type_info* baseType)
{
    const std::type_info* bases[] = {baseType, nullptr};
    initializeWithBases(createInstance, baseType != nullptr ? 1 : 0, bases);
}

void cClass::initializeWithBases(tCreateInstanceFunction createInstance, int count,
                                 const std::type_info* const* baseTypes)
{
    // A repeated registration changes nothing: the first factory stays and the bases are not added
    // twice.
    if (mRegistered)
        return;
    mRegistered = true;
    mCreateInstance = createInstance;
    for (int i = 0; i < count; ++i)
        if (const cClass* base = getClassForType(baseTypes[i]))
            mBases.add(base);
}

// An own field hides one of the same name in a base.
const cField* cClass::getField(const cStringBase& name) const
{
    for (int i = 0; i < mFields.getCount(); ++i)
        if (mFields.get(i)->getName().equals(name))
            return mFields.get(i);
    for (int i = 0; i < mBases.getCount(); ++i)
        if (const cField* f = mBases.get(i)->getField(name))
            return f;
    return nullptr;
}

// Within one class every name is tried before any alias, but an own alias still wins over a base's
// property name, because bases are searched last.
const cProperty* cClass::getProperty(const cStringBase& name) const
{
    for (int i = 0; i < mProperties.getCount(); ++i)
        if (mProperties.get(i)->getName().equals(name))
            return mProperties.get(i);
    for (int i = 0; i < mProperties.getCount(); ++i) {
        const cStringBase& alias = mProperties.get(i)->getAlias();
        if (!alias.isEmpty() && alias.equals(name))
            return mProperties.get(i);
    }
    for (int i = 0; i < mBases.getCount(); ++i)
        if (const cProperty* p = mBases.get(i)->getProperty(name))
            return p;
    return nullptr;
}

// A base reached along two inheritance paths is visited once for each path.
void cClass::collectProperties(cRawArray<const cProperty*>* into) const
{
    into->addAll(mProperties);
    for (int i = 0; i < mBases.getCount(); ++i)
        mBases.get(i)->collectProperties(into);
}

cRawArray<const cProperty*>* cClass::getProperties() const
{
    auto* all = new cRawArray<const cProperty*>(0);
    collectProperties(all);
    return all;
}

void cClass::addField(const cStringBase& name, cObject* object)
{
    mFields.add(new cField(name, object));
}

// Null when the class was registered without a factory or its registration has not run yet.
cObject* cClass::createInstance() const
{
    return mCreateInstance != nullptr ? mCreateInstance() : nullptr;
}

// Strict: a class is not its own subclass. A record whose registration has not run has no bases
// yet, so the answer is false until then.
bool cClass::isSubclassOf(const cClass* other) const
{
    if (other == nullptr)
        return false;
    for (int i = 0; i < mBases.getCount(); ++i) {
        const cClass* base = mBases.get(i);
        if (base == other || base->isSubclassOf(other))
            return true;
    }
    return false;
}

bool cClass::isKindOf(const cClass* other) const
{
    return other != nullptr && (other == this || isSubclassOf(other));
}

cStringBase cClass::toString() const
{
    return cObjectBase::toString();
}

} // namespace zebCore

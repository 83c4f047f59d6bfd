/*
 * Rebuilds objects from a SerializedObjects document. Each child of the root goes through
 * readObject, which picks a class from the element's name and attributes, creates the object,
 * reads the child elements into it and then hands it to its parent. Relative paths, manifests and
 * "this." references depend on the producer on top of a stack, which deserialize pushes before
 * reading and pops afterwards. Lookups of classes, number types and object kinds are cached. Only
 * the registry of object readers is guarded by a mutex; the caches, the key buffer and the stack
 * are used without one, so a handler must not read on two threads at once.
 */
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"

#include <map>
#include <string>
#include <string_view>

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cStringTokenizer.h"
#include "Core/Values/cNumber.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cMutex.h"
#include "IO/Locations/cPath.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "IO/Serialization/cDeserializer.h"
#include "XML/DOM/XMLElementReading.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/Serialization/cSerializedObjectsXMLSerializerHandler.h"

using xercesc::DOMNode;

namespace zebXML {

namespace {

const XMLCh PROPERTY[] = u"property";
const XMLCh VALUE[] = u"value";
const XMLCh NAMESPACE[] = u"namespace";
const XMLCh TEMPLATE[] = u"template";

// The attributes the format gives meaning to, read in one pass; null where absent.
struct sAttributes
{
    const XMLCh* property = nullptr;
    const XMLCh* value = nullptr;
    const XMLCh* space = nullptr;
    const XMLCh* templateText = nullptr;

    // A node that is not an element has no attribute map and leaves all four pointers null.
    explicit sAttributes(const DOMNode* node)
    {
        const xercesc::DOMNamedNodeMap* map = node->getAttributes();
        const XMLSize_t count = map != nullptr ? map->getLength() : 0;
        for (XMLSize_t i = 0; i < count; ++i) {
            const DOMNode* item = map->item(i);
            const XMLCh* name = item->getNodeName();
            const XMLCh** slot = xercesc::XMLString::equals(name, PROPERTY)    ? &property
                                 : xercesc::XMLString::equals(name, VALUE)     ? &value
                                 : xercesc::XMLString::equals(name, NAMESPACE) ? &space
                                 : xercesc::XMLString::equals(name, TEMPLATE)  ? &templateText
                                                                               : nullptr;
            // The first match fills a slot and later ones are ignored. Names are compared whole,
            // so a prefixed "x:value" is not taken for "value".
            if (slot != nullptr && *slot == nullptr)
                *slot = attributeValue(item);
        }
    }
};

// The class lookup makes string views of its arguments, and a view must not be built from a null
// pointer.
const XMLCh* orEmpty(const XMLCh* units)
{
    return units != nullptr ? units : u"";
}

struct cObjectReaders
{
    zebCore::cMutex mutex;
    std::map<std::u16string, zebTypes::tPointer<cXMLObjectDeserializerHandler>> readers;
};

// Allocated once and never freed, so the registry is still usable while other static objects are
// being destroyed at exit.
cObjectReaders& objectReaders()
{
    static cObjectReaders* instance = new cObjectReaders();
    return *instance;
}

// Whether any object reader is registered: most reads have none, and spare the lookups.
bool hasObjectReaders()
{
    cObjectReaders& registry = objectReaders();
    zebCore::cLockGuard guard(registry.mutex);
    return !registry.readers.empty();
}

// The view borrows the characters, so it must not outlive the string or a change to it.
std::u16string_view viewOf(const zebCore::cString& text)
{
    return {reinterpret_cast<const char16_t*>(text.getCharacters()), static_cast<std::size_t>(text.length())};
}

std::u16string keyOf(const zebCore::cString& text)
{
    return std::u16string(viewOf(text));
}

// The class cache's key: the three names apart by a unit no name holds, then the property.
void setClassKey(std::u16string& key, std::u16string_view space, std::u16string_view name,
                 std::u16string_view templateText, const zebCore::cProperty* property)
{
    // Without the separators, "AB" with "C" and "A" with "BC" would share a key. Namespace "Core",
    // name "Version" and no template give Core, \x01, Version, \x01, \x01 and then the pointer.
    key.assign(space);
    key += u'\x01';
    key += name;
    key += u'\x01';
    key += templateText;
    key += u'\x01';
    // The property's address is stored as raw units, four of them for an 8-byte pointer. It
    // belongs in the key because the same name can resolve to a different class under another
    // property.
    key.append(reinterpret_cast<const char16_t*>(&property), sizeof(property) / sizeof(char16_t));
}

// The number type an element name names: display name ignoring case, else type name; never
// String, Void or Boolean.
const zebCore::cDataType* numberDataType(const zebCore::cString& name)
{
    if (name.isEmpty())
        return nullptr;
    const zebCore::cDataType* type = zebCore::cDataType::getDataTypeByName(name);
    if (type == nullptr || type == zebCore::cDataType::STRING_DATA_TYPE.get()
        || type == zebCore::cDataType::VOID_DATA_TYPE.get() || type == zebCore::cDataType::BOOLEAN_DATA_TYPE.get()
        || type->getTypeName().isEmpty())
        return nullptr;
    return type;
}

// A template that names a number type is replaced by that type's own name, since registered class
// names are spelled that way. Other text is put between the brackets as it stands: "String" gives
// "<String>", because numberDataType refuses it.
zebCore::cString templateSuffix(const zebCore::cString& templateText)
{
    if (templateText.isEmpty())
        return zebCore::cString();
    if (const zebCore::cDataType* type = numberDataType(templateText))
        return zebCore::cString("<") + zebCore::cString(type->getTypeName()) + ">";
    return zebCore::cString("<") + templateText + ">";
}

// The two full names a namespace and class name stand for: as written, then with "zeb".
void fullNames(const zebCore::cString& space, const zebCore::cString& name, const zebCore::cString& templateText,
               zebCore::cString& first, zebCore::cString& second)
{
    // Namespace "Core" and name "Version" give "Core::cVersion" and "zebCore::cVersion". Without a
    // namespace nothing is prefixed and both names come out as "cVersion".
    const zebCore::cString prefix = space.isEmpty() ? zebCore::cString() : space + "::";
    const zebCore::cString suffix = templateSuffix(templateText);
    first = prefix + "c" + name + suffix;
    second = (prefix.isEmpty() ? zebCore::cString() : zebCore::cString("zeb") + prefix) + "c" + name + suffix;
}

const zebCore::cClass* registeredClass(const zebCore::cString& fullName)
{
    // A class that is known by name but not registered counts as not found.
    const zebCore::cClass* found = zebCore::cClass::getClassForName(fullName);
    return found != nullptr && found->isRegistered() ? found : nullptr;
}

} // namespace

cSerializedObjectsXMLDeserializerHandler::cSerializedObjectsXMLDeserializerHandler() = default;

cSerializedObjectsXMLDeserializerHandler::~cSerializedObjectsXMLDeserializerHandler() = default;

// The root's name is compared with its prefix, so a root written as "x:SerializedObjects" is not
// accepted.
bool cSerializedObjectsXMLDeserializerHandler::accepts(cDOMDocument* document)
{
    if (document == nullptr || document->getXercesDocument() == nullptr)
        return false;
    const xercesc::DOMElement* root = document->getXercesDocument()->getDocumentElement();
    return root != nullptr && zebXML::toString(root->getNodeName()) == "SerializedObjects";
}

zebCore::cList<zebIO::cNamedObject*>* cSerializedObjectsXMLDeserializerHandler::deserialize(
    zebIO::cInputStreamProducer* producer, cDOMDocument* document, const bool& delayedLoad,
    zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    if (!mProducers)
        mProducers = new zebCore::cStack<zebIO::cInputStreamProducer*>();
    // From here until the pop, topProducer answers this producer, and relative paths and manifests
    // met during the read are resolved with it.
    mProducers->push(producer);
    zebTypes::tPointer<cDOMNode> root(document->getDocumentElement());
    zebCore::cArrayList<zebIO::cNamedObject*>* objects = readObjects(root.get(), delayedLoad, certificate);
    mProducers->pop();
    return objects;
}

zebCore::cArrayList<zebIO::cNamedObject*>* cSerializedObjectsXMLDeserializerHandler::readObjects(
    cDOMNode* root, const bool& delayedLoad, zebCore::cString* certificate)
{
    // Room for every top-level element at once: the list would otherwise grow by one each time.
    int elements = 0;
    if (root != nullptr)
        for (const DOMNode* child = root->getXercesNode()->getFirstChild(); child != nullptr;
             child = child->getNextSibling())
            elements += child->getNodeType() == DOMNode::ELEMENT_NODE ? 1 : 0;
    // Made before the pool scope below opens, so that the list is not among the things that go
    // when the scope ends.
    auto* objects = new zebCore::cArrayList<zebIO::cNamedObject*>(elements);
    if (root != nullptr && root->getNodeName() == "SerializedObjects") {
        // What the read makes and nothing keeps goes with this scope.
        zebCore::cPoolScope scope;
        for (DOMNode* child = root->getXercesNode()->getFirstChild(); child != nullptr; child = child->getNextSibling())
            if (zebIO::cNamedObject* item = readObject(child, nullptr, delayedLoad, certificate))
                objects->add(item);
    }
    // A document without usable objects answers null, just as deserialize does for a document it
    // does not accept. Callers cannot tell the two apart by the result.
    if (objects->size() > 0)
        return objects;
    return nullptr;
}

// Handles one element and, by recursion, everything below it. With a null parent the result is
// returned for readObjects to collect. With a parent the object is attached here, as a property
// value or a collection member, and the child loop ignores what is returned.
zebIO::cNamedObject* cSerializedObjectsXMLDeserializerHandler::readObject(DOMNode* node, zebCore::cObject* parent,
                                                                          const bool& delayedLoad,
                                                                          zebCore::cString* certificate)
{
    // Text and comments name no class: they yield nothing, without a message.
    if (node == nullptr || node->getNodeType() != DOMNode::ELEMENT_NODE)
        return nullptr;
    const sAttributes attributes(node);
    const zebCore::cString property = zebXML::toString(attributes.property);
    const zebCore::cString value = zebXML::toString(attributes.value);
    const XMLCh* name = node->getNodeName();
    // Starts as the caller's certificate. A manifest with a single result replaces it with that
    // result's own, and the named object made below then carries the replacement. Child elements
    // are still read with the caller's certificate.
    zebTypes::tPointer<zebCore::cString> resultCertificate(certificate);
    zebCore::cObject* object = nullptr;
    const zebCore::cProperty* parentProperty = nullptr;
    bool isNumber = false;
    bool builtByReader = false;
    // Null without a parent. The "property" attribute is looked up in the parent's class, and the
    // answer decides later between setting a property and adding to a collection.
    auto propertyOfParent = [&]() -> const zebCore::cProperty* {
        return parent != nullptr ? parent->getClass()->getProperty(property) : nullptr;
    };

    if (xercesc::XMLString::equals(name, u"manifest")) {
        auto* parentList = dynamic_cast<zebCore::cList<zebIO::cNamedObject*>*>(parent);
        // A placeholder can only stand where a named object is expected: at the top level or in a
        // list of named objects. A manifest anywhere else, such as one that fills a property, is
        // read at once even when delayed loading is asked for.
        if (delayedLoad && (parent == nullptr || parentList != nullptr)) {
            auto* delayed = new zebIO::cDelayedLoadDeserializerResult(value, property, topProducer());
            // Within a list the placeholder is added here, because the child loop drops the return
            // value. At the top level readObjects adds it, so it is never added twice.
            if (parentList != nullptr)
                parentList->add(delayed);
            return delayed;
        }
        object = readSourceDocument(value, resultCertificate);
        parentProperty = propertyOfParent();
    } else if (xercesc::XMLString::equals(name, u"source")) {
        parentProperty = propertyOfParent();
        const sReference reference = parseReference(value);
        if (!reference.className.isEmpty()) {
            // A "this.member" reference yields an object that continues through the common steps
            // below. A "space::class::field" reference is given to the parent right here through
            // setConstPropertyValue; object stays null and the method ends at the null check.
            if (!reference.member.isEmpty()) {
                object = resolveThis(reference.className, reference.member);
            } else if (!reference.field.isEmpty()) {
                zebCore::cObject* resolved = resolveField(reference.space, reference.className, reference.field);
                if (parent != nullptr)
                    parent->setConstPropertyValue(parentProperty, resolved);
            }
        }
    } else if (parent == nullptr && xercesc::XMLString::equals(name, u"List")) {
        // Only a top-level "List" is taken this way. Further down the name goes through the
        // ordinary number and class lookup.
        object = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    } else {
        parentProperty = propertyOfParent();
        // Number types are tried first, so an object reader registered for such a name is not
        // asked.
        if (const zebCore::cDataType* type = cachedNumberDataType(name)) {
            const zebCore::cClass* found = numberClass(type);
            object = found != nullptr ? found->createInstance() : nullptr;
            setValueText(object, value);
            isNumber = true;
        } else {
            cXMLObjectDeserializerHandler* reader = nullptr;
            if (hasObjectReaders())
                reader = findObjectDeserializerHandler(zebXML::toString(attributes.space), zebXML::toString(name),
                                                       zebXML::toString(attributes.templateText));
            if (reader != nullptr) {
                zebTypes::tPointer<cDOMNode> wrapper(createDOMNode(node));
                // A reader that answers null hands the element back: the class route below then
                // creates the object and its children are read as usual. When the reader does
                // deliver an object, it has dealt with the children itself and they are not read
                // again.
                object = reader->deserialize(wrapper.get(), certificate);
                builtByReader = object != nullptr;
            }
            if (object == nullptr)
                if (const zebCore::cClass* objectClass =
                        findClass(orEmpty(attributes.space), name, orEmpty(attributes.templateText), parentProperty))
                    object = createObject(objectClass, value);
        }
    }
    if (object == nullptr)
        return nullptr;
    // This reference is used again after the recursion below, which may add entries to mKinds. The
    // container must therefore keep references valid on insertion, as the standard map types do
    // and a vector does not.
    const sKinds& kinds = kindsOf(object);
    if (kinds.path)
        resolvePath(object);
    // Children are read before the object is attached, so the parent receives it already filled.
    if (!builtByReader)
        for (DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
            readObject(child, object, delayedLoad, certificate);
    if (parent != nullptr) {
        const sKinds& parentKinds = kindsOf(parent);
        // A matching property takes precedence over membership: a collection that has the named
        // property gets it set, and nothing is added. If the parent is no collection and has no
        // such property, the object is not attached at all.
        if (parentProperty == nullptr && parentKinds.collection) {
            // A number directly inside a collection is not added; it reaches a parent only through
            // a property.
            if (!isNumber) {
                if (parentKinds.namedList) {
                    auto* namedList = dynamic_cast<zebCore::cArrayList<zebIO::cNamedObject*>*>(parent);
                    auto* named = kinds.named ? dynamic_cast<zebIO::cNamedObject*>(object) : nullptr;
                    // An object that is already named goes in unchanged, keeping its own name and
                    // certificate. Anything else is wrapped, with the "property" text as its name.
                    namedList->add(named != nullptr ? named
                                                    : new zebIO::cNamedObject(object, property, resultCertificate.get()));
                } else {
                    dynamic_cast<zebCore::cCollectionBase*>(parent)->addObject(object);
                }
            }
        } else if (parentProperty != nullptr) {
            parent->setPropertyValue(parentProperty, object);
        }
    }
    // Only the root's children keep their named object; below them it would be dropped unseen.
    if (parent != nullptr)
        return nullptr;
    return new zebIO::cNamedObject(object, property, resultCertificate.get());
}

// The casts run once for each class and their answers are kept under the object's cClass. This
// relies on objects with the same cClass having the same bases, since the first one seen answers
// for the rest.
const cSerializedObjectsXMLDeserializerHandler::sKinds&
cSerializedObjectsXMLDeserializerHandler::kindsOf(const zebCore::cObject* object)
{
    const zebCore::cClass* objectClass = object->getClass();
    auto found = mKinds.find(objectClass);
    if (found != mKinds.end())
        return found->second;
    sKinds kinds;
    kinds.path = dynamic_cast<const zebIO::cPath*>(object) != nullptr;
    kinds.collection = dynamic_cast<const zebCore::cCollectionBase*>(object) != nullptr;
    kinds.namedList = dynamic_cast<const zebCore::cArrayList<zebIO::cNamedObject*>*>(object) != nullptr;
    kinds.named = dynamic_cast<const zebIO::cNamedObject*>(object) != nullptr;
    kinds.serializable = dynamic_cast<const zebCore::cSerializableObject*>(object) != nullptr;
    kinds.byteNumber = dynamic_cast<const zebCore::cNumber<unsigned char>*>(object) != nullptr;
    return mKinds.emplace(objectClass, kinds).first->second;
}

const zebCore::cDataType* cSerializedObjectsXMLDeserializerHandler::cachedNumberDataType(const XMLCh* name)
{
    // mKey is a shared buffer that spares an allocation for each element. The pointer overload of
    // findClass overwrites it too, so its content must not be relied on across such a call.
    mKey.assign(name);
    if (auto found = mNumberTypes.find(mKey); found != mNumberTypes.end())
        return found->second;
    const zebCore::cDataType* type = numberDataType(zebXML::toString(name));
    // A null is stored as well: most names that are not numbers would otherwise be looked up again
    // for each element.
    mNumberTypes.emplace(mKey, type);
    return type;
}

const zebCore::cClass* cSerializedObjectsXMLDeserializerHandler::numberClass(const zebCore::cDataType* type)
{
    if (auto found = mNumberClasses.find(type); found != mNumberClasses.end())
        return found->second;
    // A type name of "int" asks for "zebCore::cNumber<int>". A failed lookup is also kept, so a
    // number class registered afterwards is not seen through this cache.
    const zebCore::cClass* made =
        registeredClass(zebCore::cString("zebCore::cNumber<") + zebCore::cString(type->getTypeName()) + ">");
    mNumberClasses.emplace(type, made);
    return made;
}

// Reads another document in full and answers its content as one object, or null when there is no
// location, the read fails or there are no results. The certificate is passed by reference and
// changes only when there is exactly one result.
zebCore::cObject* cSerializedObjectsXMLDeserializerHandler::readSourceDocument(
    const zebCore::cString& location, zebTypes::tPointer<zebCore::cString>& certificate)
{
    if (location.isEmpty())
        return nullptr;
    zebTypes::tPointer<cXMLDeserializer> nested(new cXMLDeserializer(zebIO::cURI(location), topProducer()));
    // A manifest that names its own document, or one of the documents that lead to it, is
    // skipped like one that cannot be read: following it would never end.
    if (nested->isBeingRead()) {
        fireError(zebCore::cString("SerializedObjectsXMLDeserializerHandler: the manifest \"") + location
                  + "\" names a document that is already being read; it is skipped");
        return nullptr;
    }
    if (!nested->deserialize())
        return nullptr;
    zebCore::cList<zebIO::cNamedObject*>* results = nested->getResults();
    if (results == nullptr)
        return nullptr;
    if (results->size() == 1) {
        certificate = results->get(0)->getCertificate();
        return results->get(0)->getObject();
    }
    // Several results become one list of bare objects: their names and certificates are left
    // behind, and the caller's certificate stays as it was.
    auto* objects = new zebCore::cArrayList<zebCore::cObject*>(0);
    for (int i = 0; i < results->size(); ++i)
        objects->add(results->get(i)->getObject());
    return objects;
}

// Splits a reference from its end, with the delimiters kept as tokens. "this.path" gives three
// tokens: member "path", k = 0 and class "this". "Core::Version::CURRENT" gives seven: field
// "CURRENT", k = 3, class "Version" and namespace "Core".
cSerializedObjectsXMLDeserializerHandler::sReference
cSerializedObjectsXMLDeserializerHandler::parseReference(const zebCore::cString& text)
{
    sReference reference;
    if (text.isEmpty())
        return reference;
    std::vector<zebCore::cString> tokens;
    zebTypes::tPointer<zebCore::cStringTokenizer> tokenizer(new zebCore::cStringTokenizer(text, ":.", true));
    while (tokenizer->hasMoreTokens())
        tokens.push_back(tokenizer->nextToken());
    const int n = static_cast<int>(tokens.size());
    // A single word leaves k at -1, so the class name stays empty and readObject makes nothing of
    // the reference.
    int k = n - 2;
    if (n >= 2 && tokens[n - 2] == ".") {
        reference.member = tokens[n - 1];
        k = n - 3;
    } else if (n >= 3 && tokens[n - 2] == ":" && tokens[n - 3] == ":") {
        reference.field = tokens[n - 1];
        k = n - 4;
    }
    if (k >= 0)
        reference.className = tokens[k];
    // The namespace lies three tokens before the class, beyond two colons. Only the nearest one is
    // kept: "A::B::C::F" gives namespace "B" and ignores "A".
    if (k >= 3)
        reference.space = tokens[k - 3];
    return reference;
}

zebCore::cObject* cSerializedObjectsXMLDeserializerHandler::resolveThis(const zebCore::cString& className,
                                                                        const zebCore::cString& member)
{
    // "this" means the handler, not the object being read. Such a reference therefore reaches the
    // handler's own properties, whose values getPropertyValue supplies.
    if (className.isEmpty() || member.isEmpty() || !(className == "this"))
        return nullptr;
    const zebCore::cProperty* record = getClass()->getProperty(member);
    return record != nullptr ? getPropertyValue(record) : nullptr;
}

zebCore::cObject* cSerializedObjectsXMLDeserializerHandler::resolveField(const zebCore::cString& space,
                                                                         const zebCore::cString& className,
                                                                         const zebCore::cString& field)
{
    if (className.isEmpty() || field.isEmpty())
        return nullptr;
    // Looked up without a property, so the found class is not checked against a value class or
    // exchanged for an instance class. The answer is the object the field itself holds, not a new
    // instance.
    const zebCore::cClass* found = findClass(space, className, zebCore::cString(), nullptr);
    const zebCore::cField* record = found != nullptr ? found->getField(field) : nullptr;
    return record != nullptr ? record->getObject() : nullptr;
}

cXMLObjectDeserializerHandler* cSerializedObjectsXMLDeserializerHandler::findObjectDeserializerHandler(
    const zebCore::cString& space, const zebCore::cString& name, const zebCore::cString& templateText)
{
    cObjectReaders& registry = objectReaders();
    {
        zebCore::cLockGuard guard(registry.mutex);
        if (registry.readers.empty())
            return nullptr;
    }
    // The names are built with the lock released, because that involves data type lookups. The
    // registry may change in the meantime, so the search takes the lock again and starts from
    // scratch.
    zebCore::cString first;
    zebCore::cString second;
    fullNames(space, name, templateText, first, second);
    zebCore::cLockGuard guard(registry.mutex);
    for (const zebCore::cString* fullName : {&first, &second}) {
        auto found = registry.readers.find(keyOf(*fullName));
        if (found != registry.readers.end())
            return found->second.get();
    }
    return nullptr;
}

// The key is the full name, such as "zebCore::cVersion" or "Core::cVersion", because those are the
// two forms the search tries. Registering the same name again replaces the earlier handler.
void cSerializedObjectsXMLDeserializerHandler::registerObjectDeserializerHandler(const zebCore::cString& className,
                                                                                 cXMLObjectDeserializerHandler* handler)
{
    cObjectReaders& registry = objectReaders();
    zebCore::cLockGuard guard(registry.mutex);
    registry.readers[keyOf(className)] = handler;
}

const zebCore::cClass* cSerializedObjectsXMLDeserializerHandler::findClass(const zebCore::cString& space,
                                                                           const zebCore::cString& name,
                                                                           const zebCore::cString& templateText,
                                                                           const zebCore::cProperty* property)
{
    // A local key rather than mKey: findClassUncached can call this method again, and a shared
    // buffer would then hold the inner call's key when the outer result is stored.
    std::u16string key;
    setClassKey(key, viewOf(space), viewOf(name), viewOf(templateText), property);
    if (auto cached = mClasses.find(key); cached != mClasses.end())
        return cached->second;
    const zebCore::cClass* resolved = findClassUncached(space, name, templateText, property);
    // Only successes are kept. A class registered later can still be found, and each failed lookup
    // reports its message again.
    if (resolved != nullptr)
        mClasses.emplace(std::move(key), resolved);
    return resolved;
}

// The quick way in for elements: a cache hit needs no string objects, only the reused buffer. On a
// miss the other overload resolves and stores the class under an equal key. None of the three
// texts may be null.
const zebCore::cClass* cSerializedObjectsXMLDeserializerHandler::findClass(const XMLCh* space, const XMLCh* name,
                                                                           const XMLCh* templateText,
                                                                           const zebCore::cProperty* property)
{
    setClassKey(mKey, space, name, templateText, property);
    if (auto cached = mClasses.find(mKey); cached != mClasses.end())
        return cached->second;
    return findClass(zebXML::toString(space), zebXML::toString(name), zebXML::toString(templateText), property);
}

const zebCore::cClass* cSerializedObjectsXMLDeserializerHandler::findClassUncached(const zebCore::cString& space,
                                                                                   const zebCore::cString& name,
                                                                                   const zebCore::cString& templateText,
                                                                                   const zebCore::cProperty* property)
{
    zebCore::cString first;
    zebCore::cString second;
    fullNames(space, name, templateText, first, second);
    // The name as written wins over the one with "zeb" in front, which is tried only if the first
    // is not registered.
    const zebCore::cClass* found = registeredClass(first);
    if (found == nullptr && !second.isEmpty())
        found = registeredClass(second);
    if (found != nullptr) {
        const zebCore::cClass* valueClass = property != nullptr ? property->getValueClass() : nullptr;
        // Without a property, or with one that names no value class, there is nothing to check
        // against and the class is accepted as found.
        if (valueClass == nullptr)
            return found;
        if (found->isKindOf(valueClass)) {
            if (found->isInstantiable())
                return found;
            // The element names a fitting class that cannot be instantiated, such as an abstract
            // base. The property's instance class is used instead if it can be created; otherwise
            // the lookup fails with the message below.
            const zebCore::cClass* instanceClass = property->getInstanceClass();
            if (instanceClass != nullptr && instanceClass->isInstantiable())
                return instanceClass;
        }
    }
    // The DOM gives names such as "#text" to nodes that are not elements; these fail without a
    // message.
    if (name.startsWith(static_cast<unsigned short>('#')))
        return nullptr;
    // "Version" is also looked for in "Core" when it is written under "Utilities". The second call
    // has another namespace, so it cannot come back here, and its result is cached under both
    // keys.
    if (name == "Version" && space == "Utilities")
        return findClass(zebCore::cString("Core"), name, templateText, property);
    fireInformation(zebCore::cString("SerializedObjectsXMLDeserializerHandler: could not access class ") + name, true);
    return nullptr;
}

zebCore::cObject* cSerializedObjectsXMLDeserializerHandler::createObject(const zebCore::cClass* objectClass,
                                                                         const zebCore::cString& value)
{
    zebCore::cObject* object = objectClass->createInstance();
    if (object == nullptr) {
        fireInformation(zebCore::cString("SerializedObjectXMLDeserializerHandler: Could not create object from cClass ")
                            + zebCore::cString(objectClass->getShortName()),
                        true);
        return nullptr;
    }
    // The value is applied as soon as the object exists, before readObject resolves its path or
    // reads its children.
    setValueText(object, value);
    return object;
}

void cSerializedObjectsXMLDeserializerHandler::setValueText(zebCore::cObject* object, const zebCore::cString& text)
{
    if (object == nullptr)
        return;
    const sKinds& kinds = kindsOf(object);
    // Tested first so that a byte number goes to setSerializedText even if it is serializable as
    // well. An object of neither kind ignores the text.
    if (kinds.byteNumber)
        setSerializedText(object, text);
    else if (kinds.serializable)
        dynamic_cast<zebCore::cSerializableObject*>(object)->fromSerializedString(text);
}

// Makes a relative path start from the path of the file being read. Absolute paths stay as they
// are, and so do relative ones when the current producer does not read from a file, as there is
// nothing to join them to.
void cSerializedObjectsXMLDeserializerHandler::resolvePath(zebCore::cObject* object)
{
    auto* path = dynamic_cast<zebIO::cPath*>(object);
    if (path == nullptr || path->isAbsolute())
        return;
    auto* producer = dynamic_cast<zebIO::cFileInputStreamProducer*>(topProducer());
    if (producer == nullptr)
        return;
    const zebIO::cPath joined(producer->getPath().getPath(), path->toString());
    // The joined text is parsed back into the same object, so readObject goes on to attach the
    // object it already holds.
    path->parse(joined.toString());
}

zebIO::cInputStreamProducer* cSerializedObjectsXMLDeserializerHandler::topProducer() const
{
    return mProducers ? mProducers->top() : nullptr;
}

// Values are worked out from the current producer on each call, so they change as documents are
// pushed and popped. Properties are told apart by address, and any other property answers null.
zebCore::cObject* cSerializedObjectsXMLDeserializerHandler::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == INPUT_STREAM_PRODUCER_PROPERTY)
        return topProducer();
    if (property == CURRENT_PATH_PROPERTY) {
        // A producer that does not read from a file has no current path, and the answer is null.
        auto* producer = dynamic_cast<zebIO::cFileInputStreamProducer*>(topProducer());
        return producer != nullptr ? producer->getPropertyValue(zebIO::cFileInputStreamProducer::PATH_PROPERTY)
                                   : nullptr;
    }
    return nullptr;
}

} // namespace zebXML

// The two properties registered here make the producer and its path available by name to "this."
// references.
ZEB_DEFINE_CLASS(zebXML::cSerializedObjectsXMLDeserializerHandler,
                 ZEB_FACTORY(zebXML::cSerializedObjectsXMLDeserializerHandler), zebXML::cXMLDeserializerHandler,
                 zebCore::cErrorProducer)
ZEB_DEFINE_PROPERTY(zebXML::cSerializedObjectsXMLDeserializerHandler, INPUT_STREAM_PRODUCER_PROPERTY,
                    "input stream producer", zebIO::cInputStreamProducer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebXML::cSerializedObjectsXMLDeserializerHandler, CURRENT_PATH_PROPERTY, "current path",
                    zebIO::cUNCPath, nullptr, nullptr)

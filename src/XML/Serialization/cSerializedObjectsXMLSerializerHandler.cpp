/*
 * Turns lists of named objects into "SerializedObjects" XML, walking each object's property
 * records and collection members depth first. The walk is written once as a template over a sink:
 * cTextSink produces UTF-8 text directly and cDOMSink builds a DOM tree. serialize tries the text
 * sink first for UTF-8 and starts again with the tree when that sink gives up, so both must yield
 * the same elements in the same order. Two pieces of state are shared by the walk: mPath, the
 * objects now being written, which stops cycles, and mClasses, which keeps what infoOf worked out
 * for each class.
 */
#include "XML/Serialization/cSerializedObjectsXMLSerializerHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <xercesc/util/XMLException.hpp>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Values/cNumber.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMWriter.h"

namespace zebXML {

namespace {

// LIST is both an element name and the suffix that marks a collection class as a list, as in
// "ArrayList".
const zebCore::cString LIST("List");
const zebCore::cString ROOT("SerializedObjects");
const zebCore::cString SOURCE("source");
const XMLCh NAMESPACE_ATTRIBUTE[] = u"namespace";
const XMLCh PROPERTY_ATTRIBUTE[] = u"property";
const XMLCh TEMPLATE_ATTRIBUTE[] = u"template";
const XMLCh VALUE_ATTRIBUTE[] = u"value";

// The data type a value class names, when it is a primitive number type: the primitive's own
// name ("float"), or the boxed number class that holds one ("zebCore::cNumber<float>").
const zebCore::cDataType* primitiveType(const zebCore::cStringBase& className)
{
    zebCore::cString name(className);
    // Since substring includes its end index, "zebCore::cNumber<float>" (23 characters, prefix 17)
    // is cut from 17 to 21, which leaves "float".
    const zebCore::cString boxed("zebCore::cNumber<");
    if (name.startsWith(boxed) && name.endsWith(static_cast<unsigned short>('>')))
        name = zebCore::cString(name.substring(boxed.length(), name.length() - 2));
    const zebCore::cDataType* type = zebCore::cDataType::getDataTypeByName(name);
    // Strings and void count as no primitive, so write handles a property of such a type as an
    // object or leaves it out when null.
    if (type == nullptr || type == zebCore::cDataType::STRING_DATA_TYPE.get()
        || type == zebCore::cDataType::VOID_DATA_TYPE.get())
        return nullptr;
    return type;
}

zebCore::cString withoutPrefix(const zebCore::cString& text, const char* prefix)
{
    // Text without the prefix comes back unchanged: "zebCore" gives "Core", while "Foo" stays
    // "Foo".
    const zebCore::cString start(prefix);
    return text.startsWith(start) ? zebCore::cString(text.substring(start.length())) : text;
}

// Builds the document as a DOM tree.
class cDOMSink
{
public:
    using tNode = xercesc::DOMElement*;

    // The document is borrowed, so it must outlive the sink.
    explicit cDOMSink(xercesc::DOMDocument* document)
        : mDocument(document)
    {
    }

    // An invalid name makes createElement throw a DOMException. serialize catches it; writeObject
    // lets it through to its caller.
    tNode begin(tNode parent, const zebCore::cString& name)
    {
        xercesc::DOMElement* element = mDocument->createElement(toXMLCh(name));
        // Appended at once: the document owns it even when a later step throws.
        parent->appendChild(element);
        return element;
    }
    void attribute(tNode element, const XMLCh* name, const zebCore::cString& value)
    {
        element->setAttribute(name, toXMLCh(value));
    }
    // Nothing to close here, because begin has already fixed the nesting by appending to the
    // parent.
    void end(tNode) {}
    // Goes by the tag name, since writeObject may start below any element and not just below the
    // root.
    bool isRoot(tNode element) const { return xercesc::XMLString::equals(element->getTagName(), toXMLCh(ROOT)); }

private:
    xercesc::DOMDocument* mDocument;
};

// Writes the document straight as UTF-8 text, byte for byte as the XML library's writer
// prints the same tree with pretty printing, without building the tree. It gives up (and the
// tree is built and written instead) on anything that writer would treat specially: a name
// it would refuse, or a character it would escape, replace or refuse in a way not copied here.
class cTextSink
{
public:
    using tNode = int;

    // Outside attribute values utf8 refuses line break characters, so a newLine such as "\r\n"
    // sets mFailed and sends the document through the tree. An empty newLine stands for "\n".
    explicit cTextSink(const zebCore::cString& newLine)
    {
        if (newLine.isEmpty())
            mNewLine = "\n";
        else if (!utf8(newLine.getCharacters(), newLine.length(), mNewLine, false))
            mFailed = true;
        mText.reserve(1 << 16);
        mText += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";
        mText += mNewLine;
    }

    // The root element; its children are added with begin and it is closed by finish.
    tNode root(const zebCore::cString& name) { return begin(-1, name); }

    // A node is just a nesting level: 0 for the root, 1 for its children. That is enough only
    // because elements are written strictly depth first, so the parent is always the innermost
    // open element.
    tNode begin(tNode parent, const zebCore::cString& name)
    {
        // After a failure the levels are still counted, so the walk can run to its end without
        // checking; finish then discards the text.
        if (mFailed)
            return parent + 1;
        const int level = parent + 1;
        if (level > 0) {
            // Must run before hasChildren is set, because an unset flag is how closeStartTag knows
            // that the parent's start tag still lacks its ">".
            closeStartTag();
            mOpen.back().hasChildren = true;
            // The writer sets the children of the root apart by an empty line.
            if (level == 1)
                mText += mNewLine;
            mText += mNewLine;
            // Two spaces for each level: a child of the root is indented by 2, its own child by 4.
            mText.append(static_cast<std::size_t>(2 * level), ' ');
        }
        mText += '<';
        const std::size_t start = mText.size();
        // The name is checked as an XML 1.0 name and written without escapes. A refused name may
        // leave a half-written tag behind, which does no harm as mFailed keeps the text from being
        // used.
        if (name.isEmpty() || !xercesc::XMLChar1_0::isValidName(toXMLCh(name), static_cast<XMLSize_t>(name.length()))
            || !utf8(name.getCharacters(), name.length(), mText, false)) {
            mFailed = true;
            return level;
        }
        // The name is remembered by offset and length, not by pointer, since mText may move in
        // memory as it grows.
        mOpen.push_back({start, mText.size() - start, false});
        return level;
    }

    // Adds to the start tag that is still open, so it must be called after begin and before the
    // next begin or end. The attributes appear in the order of the calls, which therefore has to
    // match the order in which the XML library's writer prints them.
    void attribute(tNode, const XMLCh* name, const zebCore::cString& value)
    {
        if (mFailed)
            return;
        // The name is narrowed unit by unit, which suits the ASCII constants passed here. At most
        // 29 units are copied after the leading space, leaving room in the 32 bytes for the equals
        // sign and the quote.
        char start[32] = {' '};
        std::size_t length = 1;
        for (const XMLCh* unit = name; *unit != 0 && length < sizeof(start) - 2; ++unit)
            start[length++] = static_cast<char>(*unit);
        start[length++] = '=';
        start[length++] = '"';
        mText.append(start, length);
        if (!utf8(value.getCharacters(), value.length(), mText, true))
            mFailed = true;
        mText += '"';
    }

    // Elements must be ended innermost first: the entry popped is the last one opened, and the
    // level only sets the indent.
    void end(tNode level)
    {
        if (mFailed || mOpen.empty())
            return;
        const sOpen open = mOpen.back();
        mOpen.pop_back();
        // Without children the start tag was never closed by a ">", so "/>" completes it.
        if (!open.hasChildren) {
            mText += "/>";
            return;
        }
        // Mirrors the empty line that begin puts before each child of the root.
        if (level == 0)
            mText += mNewLine;
        mText += mNewLine;
        mText.append(static_cast<std::size_t>(2 * level), ' ');
        mText += "</";
        // Copies the name back out of the start tag, so no separate string is kept for each open
        // element.
        mText.append(mText, open.nameStart, open.nameLength);
        mText += '>';
    }

    bool isRoot(tNode level) const { return level == 0; }

    // The whole text, or null when the tree must be written instead.
    const std::string* finish()
    {
        // Exactly the root may be open at this point; any other count means a begin without its
        // end. As the root is closed here, a second call returns null. The pointer leads into the
        // sink and is valid only while the sink lives.
        if (mFailed || mOpen.size() != 1)
            return nullptr;
        end(0);
        mText += mNewLine;
        return &mText;
    }

private:
    struct sOpen
    {
        std::size_t nameStart;
        std::size_t nameLength;
        bool hasChildren;
    };

    void closeStartTag()
    {
        // Does nothing from the second child on, as the ">" was written before the first.
        if (!mOpen.empty() && !mOpen.back().hasChildren)
            mText += '>';
    }

    // Appends the units as UTF-8, escaped as in an attribute value where asked; false for
    // what the writer would handle otherwise (controls, lone surrogates, non-characters).
    // Written a piece at a time through a local buffer, which is much faster than by the byte.
    static bool utf8(const unsigned short* units, int count, std::string& out, bool attribute)
    {
        constexpr int PIECE = 64;
        // The longest a unit becomes: an escape of 6 bytes, or 4 bytes for a pair of units.
        char buffer[PIECE * 6 + 8];
        // Each pass converts up to 64 units. A surrogate pair that starts on the last unit of a
        // piece takes one unit of the next, and i then simply carries on behind it. On a false
        // return earlier pieces may already be in the output, so callers must give up the whole
        // text.
        for (int i = 0; i < count;) {
            char* next = buffer;
            for (const int pieceEnd = std::min(count, i + PIECE); i < pieceEnd; ++i) {
                const unsigned int c = units[i];
                // Plain ASCII takes this short way. Only "&", "<" and the double quote are
                // escaped, and only in attribute values; ">" is written as it is.
                if (c >= 0x20 && c < 0x7F) {
                    const char* escape = !attribute ? nullptr
                                         : c == '&' ? "&amp;"
                                         : c == '<' ? "&lt;"
                                         : c == '"' ? "&quot;"
                                                    : nullptr;
                    if (escape == nullptr)
                        *next++ = static_cast<char>(c);
                    else
                        while (*escape != 0)
                            *next++ = *escape++;
                    continue;
                }
                // An XML parser turns a raw tab or line break in an attribute value into a space;
                // as a character reference it survives reading.
                if (c == '\t' || c == '\n' || c == '\r') {
                    if (!attribute)
                        return false;
                    for (const char* escape = c == '\t' ? "&#x9;" : c == '\n' ? "&#xA;" : "&#xD;"; *escape != 0;)
                        *next++ = *escape++;
                    continue;
                }
                // What gets here below 0xA0 is a control character: those under 0x20 other than
                // tab and line breaks, and 0x7F to 0x9F.
                if (c < 0xA0 || c == 0xFFFE || c == 0xFFFF)
                    return false;
                unsigned long code = c;
                if (c >= 0xD800 && c < 0xE000) {
                    // Refuses a low surrogate that comes first, a high one at the end of the text,
                    // and a high one not followed by a low one.
                    if (c >= 0xDC00 || i + 1 >= count || units[i + 1] < 0xDC00 || units[i + 1] >= 0xE000)
                        return false;
                    // For example 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written
                    // below as F0 9F 98 80. The increment consumes the second unit of the pair.
                    code = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00u);
                }
                // The size of the code decides the byte count: 0xE9 becomes the two bytes C3 A9,
                // 0x20AC the three bytes E2 82 AC.
                if (code < 0x800) {
                    *next++ = static_cast<char>(0xC0 | (code >> 6));
                    *next++ = static_cast<char>(0x80 | (code & 0x3F));
                } else if (code < 0x10000) {
                    *next++ = static_cast<char>(0xE0 | (code >> 12));
                    *next++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    *next++ = static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    *next++ = static_cast<char>(0xF0 | (code >> 18));
                    *next++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                    *next++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    *next++ = static_cast<char>(0x80 | (code & 0x3F));
                }
            }
            out.append(buffer, static_cast<std::size_t>(next - buffer));
        }
        return true;
    }

    std::string mText;
    std::string mNewLine;
    // The elements begun but not yet ended, innermost last.
    std::vector<sOpen> mOpen;
    // Once set it stays set; every later call then does nothing and finish returns null.
    bool mFailed = false;
};

} // namespace

zebCore::cString serializedText(const zebCore::cObject* object)
{
    // Byte numbers read as characters elsewhere; in documents they are decimal numbers.
    if (const auto* byte = dynamic_cast<const zebCore::cNumber<unsigned char>*>(object))
        return zebCore::cString(static_cast<int>(byte->get()));
    // Only objects that are not serializable fall back to toString, and null gives an empty text.
    if (const auto* serializable = dynamic_cast<const zebCore::cSerializableObject*>(object))
        return serializable->toSerializedString();
    return object != nullptr ? zebCore::cString(object->toString()) : zebCore::cString();
}

void setSerializedText(zebCore::cObject* object, const zebCore::cString& text)
{
    // The byte test comes first to match serializedText, which writes bytes as decimal numbers.
    // The cast keeps the low eight bits, so 300 is stored as 44. An object of neither kind is left
    // unchanged.
    if (auto* byte = dynamic_cast<zebCore::cNumber<unsigned char>*>(object))
        byte->set(static_cast<unsigned char>(zebCore::cString::toNumber<int>(text, false)));
    else if (auto* serializable = dynamic_cast<zebCore::cSerializableObject*>(object))
        serializable->fromSerializedString(text);
}

struct cSerializedObjectsXMLSerializerHandler::sProperty
{
    const zebCore::cProperty* record;
    // The data type when the value is a primitive number.
    const zebCore::cDataType* type;
    zebCore::cString name;
};

// What write needs to know about a class, worked out once by infoOf from the first object of that
// class it meets. The flags hold for every later object of the class.
struct cSerializedObjectsXMLSerializerHandler::sClassInfo
{
    // For a class cArrayList<int> in zebCore these three are "ArrayList", "Core" and "int".
    zebCore::cString name;
    zebCore::cString space;
    zebCore::cString argument;
    bool namedList = false;
    bool collection = false;
    bool serializable = false;
    bool byteNumber = false;
    // The property records in order.
    std::vector<sProperty> properties;
};

namespace {

// The text of a value whose class is known: the same as serializedText, sparing the casts that
// the class answers once.
zebCore::cString valueText(const zebCore::cObject* object,
                           const cSerializedObjectsXMLSerializerHandler::sClassInfo& info)
{
    // The info must belong to the object's own class; that is why the result of the cast is used
    // without a test. Byte numbers are left to serializedText, which writes them in decimal.
    if (info.serializable && !info.byteNumber)
        return dynamic_cast<const zebCore::cSerializableObject*>(object)->toSerializedString();
    return serializedText(object);
}

} // namespace

cSerializedObjectsXMLSerializerHandler::cSerializedObjectsXMLSerializerHandler() = default;

bool cSerializedObjectsXMLSerializerHandler::serialize(zebIO::cOutputStream* stream,
                                                       zebCore::cList<zebIO::cNamedObject*>* objects,
                                                       const zebIO::cTextEncodingType* encoding,
                                                       const zebCore::cString& newLine)
{
    // An empty list counts as a failure, and nothing is written for it.
    if (stream == nullptr || objects == nullptr || objects->size() == 0)
        return false;
    // UTF-8, the usual case, is written straight as text; anything else through the tree.
    if (encoding == zebIO::cTextEncodingType::ZEB_UTF_8.get()) {
        cTextSink sink(newLine);
        const cTextSink::tNode root = sink.root(ROOT);
        // Null entries are skipped, and an object without a name is written without a "property"
        // attribute.
        for (int i = 0; i < objects->size(); ++i)
            if (zebIO::cNamedObject* item = objects->get(i))
                write(sink, item->getObject(), item->getName() != nullptr ? *item->getName() : zebCore::cString(),
                      root);
        // The stream is first touched here, when the text is complete, so giving up earlier leaves
        // it clean for the tree. A short write returns false and does not lead to a second
        // attempt.
        if (const std::string* text = sink.finish()) {
            const int count = static_cast<int>(text->size());
            return stream->write(reinterpret_cast<const unsigned char*>(text->data()), count) == count;
        }
    }
    zebTypes::tPointer<cDOMDocument> document(new cDOMDocument(ROOT));
    xercesc::DOMDocument* xerces = document->getXercesDocument();
    if (xerces == nullptr)
        return false;
    // A name or text the XML library refuses (a character XML cannot hold) fails the whole
    // document: nothing is written rather than a part of it.
    try {
        cDOMSink sink(xerces);
        for (int i = 0; i < objects->size(); ++i)
            if (zebIO::cNamedObject* item = objects->get(i))
                write(sink, item->getObject(), item->getName() != nullptr ? *item->getName() : zebCore::cString(),
                      xerces->getDocumentElement());
        zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document.get()));
        if (!newLine.isEmpty())
            writer->setNewLine(new zebCore::cString(newLine));
        // The whole document is turned into bytes before any reach the stream, so an exception up
        // to this point leaves the stream untouched.
        zebTypes::tPointer<zebCore::cBuffer<unsigned char>> bytes(writer->serialize(encoding, false));
        if (!bytes)
            return false;
        return stream->write(bytes->getData(), bytes->getSize()) == bytes->getSize();
    } catch (const xercesc::DOMException&) {
    } catch (const xercesc::XMLException&) {
    }
    return false;
}

// Splits the name in place: "List<int>" returns "int" and leaves "List" in className. The cut runs
// from the first "<" to just before the last character, taken to be the closing ">", so a nested
// argument such as "List<int>" in "Map<List<int>>" stays whole.
zebCore::cString cSerializedObjectsXMLSerializerHandler::getTemplateArgument(zebCore::cString& className)
{
    const int open = className.indexOf(static_cast<unsigned short>('<'));
    if (open == -1)
        return zebCore::cString();
    const zebCore::cString argument(className.substring(open + 1, className.length() - 2));
    className = zebCore::cString(className.substring(0, open - 1));
    return argument;
}

const cSerializedObjectsXMLSerializerHandler::sClassInfo&
cSerializedObjectsXMLSerializerHandler::infoOf(const zebCore::cObject* object)
{
    const zebCore::cClass* objectClass = object->getClass();
    // The info sits behind a unique_ptr so that its address stays fixed while the map grows. write
    // relies on this: it holds a reference, and loops over the properties, while its recursion
    // adds further classes.
    std::unique_ptr<sClassInfo>& slot = mClasses[objectClass];
    if (slot)
        return *slot;
    slot = std::make_unique<sClassInfo>();
    sClassInfo& info = *slot;
    info.name = zebCore::cString(objectClass->getShortName());
    if (info.name.startsWith(static_cast<unsigned short>('c')))
        info.name = zebCore::cString(info.name.substring(1));
    info.space = withoutPrefix(zebCore::cString(objectClass->getNamespace()), "zeb");
    info.argument = getTemplateArgument(info.name);
    // When the argument names a known data type, that type's own name is used, so different
    // spellings of one type are written alike.
    if (!info.argument.isEmpty())
        if (const zebCore::cDataType* type = zebCore::cDataType::getDataTypeByName(info.argument))
            info.argument = *type->getName();
    info.namedList = dynamic_cast<const zebCore::cArrayList<zebIO::cNamedObject*>*>(object) != nullptr;
    info.collection = dynamic_cast<const zebCore::cCollectionBase*>(object) != nullptr;
    info.serializable = dynamic_cast<const zebCore::cSerializableObject*>(object) != nullptr;
    info.byteNumber = dynamic_cast<const zebCore::cNumber<unsigned char>*>(object) != nullptr;
    if (!info.serializable && !info.namedList) {
        // The array of records is freed here, while the record pointers copied from it are kept in
        // the info.
        std::unique_ptr<zebCore::cRawArray<const zebCore::cProperty*>> properties(objectClass->getProperties());
        for (int i = 0; properties && i < properties->getCount(); ++i) {
            const zebCore::cProperty* record = properties->get(i);
            if (record == nullptr)
                continue;
            const zebCore::cClass* valueClass = record->getValueClass();
            // A record without a value class gets a null type and is written as an object.
            info.properties.push_back({record, valueClass != nullptr ? primitiveType(valueClass->getName()) : nullptr,
                                       zebCore::cString(record->getName())});
        }
    }
    return info;
}

// Writes one object below an existing DOM element, for callers that build the tree themselves.
// With a null argument it does nothing.
void cSerializedObjectsXMLSerializerHandler::writeObject(zebCore::cObject* object, const zebCore::cString& propertyName,
                                                         cDOMElement* parent, cDOMDocument* document)
{
    if (object == nullptr || parent == nullptr || document == nullptr || document->getXercesDocument() == nullptr)
        return;
    cDOMSink sink(document->getXercesDocument());
    write(sink, object, propertyName, parent->getXercesElement());
}

// Writes one element for the object, then recurses into its property values and members. Every
// begin is matched by an end on each normal way out, which cTextSink needs to produce its text.
template <class tSink>
void cSerializedObjectsXMLSerializerHandler::write(tSink& sink, zebCore::cObject* object,
                                                   const zebCore::cString& propertyName, typename tSink::tNode parent)
{
    // Writing an object below itself again would never end. The link left out is in most
    // graphs a parent link, which the reader makes again when it attaches the child.
    if (object == nullptr || std::find(mPath.begin(), mPath.end(), object) != mPath.end())
        return;
    // The path holds only the objects being written at this moment, not all those seen before. An
    // object reached twice side by side is therefore written in full both times.
    mPath.push_back(object);
    // Removes the object again on every way out, exceptions included. An entry left behind would
    // make later calls skip that object as if it were its own ancestor.
    struct sLeave
    {
        std::vector<const zebCore::cObject*>& path;
        ~sLeave() { path.pop_back(); }
    } leave{mPath};
    const sClassInfo& info = infoOf(object);
    // Such a list becomes a bare "List" without namespace or template, and each item's name goes
    // into the "property" attribute of its element.
    if (info.namedList) {
        auto* named = dynamic_cast<zebCore::cArrayList<zebIO::cNamedObject*>*>(object);
        const typename tSink::tNode list = sink.begin(parent, LIST);
        if (!propertyName.isEmpty())
            sink.attribute(list, PROPERTY_ATTRIBUTE, propertyName);
        for (int i = 0; i < named->size(); ++i)
            if (zebIO::cNamedObject* item = named->get(i))
                write(sink, item->getObject(), item->getName() != nullptr ? *item->getName() : zebCore::cString(),
                      list);
        sink.end(list);
        return;
    }
    // Directly below the root, a cArrayList<int> is written as "List" with no template; deeper
    // down it is "ArrayList" with the template "int". The namespace is written in both cases.
    const bool topLevelList = info.collection && info.name.endsWith(LIST) && sink.isRoot(parent);
    const typename tSink::tNode element = sink.begin(parent, topLevelList ? LIST : info.name);
    if (!info.space.isEmpty())
        sink.attribute(element, NAMESPACE_ATTRIBUTE, info.space);
    if (!propertyName.isEmpty())
        sink.attribute(element, PROPERTY_ATTRIBUTE, propertyName);
    if (!info.argument.isEmpty() && !topLevelList)
        sink.attribute(element, TEMPLATE_ATTRIBUTE, info.argument);
    // The text of a serializable object stands for all of it, so neither properties nor members
    // follow.
    if (info.serializable) {
        sink.attribute(element, VALUE_ATTRIBUTE, valueText(object, info));
        sink.end(element);
        return;
    }
    for (const sProperty& property : info.properties) {
        if (property.type != nullptr) {
            // The box is held by a tPointer and let go after this property, unlike the other
            // property values below, which stay raw pointers. A null box still gives an element,
            // with an empty value.
            zebTypes::tPointer<zebCore::cObject> boxed(object->getPropertyValue(property.record));
            const typename tSink::tNode primitive = sink.begin(element, *property.type->getName());
            sink.attribute(primitive, PROPERTY_ATTRIBUTE, property.name);
            sink.attribute(primitive, VALUE_ATTRIBUTE,
                           boxed ? valueText(boxed.get(), infoOf(boxed.get())) : zebCore::cString());
            sink.end(primitive);
            continue;
        }
        // The const getter is asked only when the ordinary one yields nothing. A property null in
        // both is left out of the document.
        const zebCore::cObject* value = object->getPropertyValue(property.record);
        if (value == nullptr)
            value = object->getConstPropertyValue(property.record);
        if (value == nullptr)
            continue;
        // An enumeration constant is written as a reference to its static field, not by content,
        // so that reading can find the same constant again.
        if (const auto* constant = dynamic_cast<const zebCore::cEnumerationBase*>(value))
            writeEnumeration(sink, constant, property.name, element);
        else
            write(sink, const_cast<zebCore::cObject*>(value), property.name, element);
    }
    // Members follow the properties and carry no name, which tells them apart from property
    // values. A null member leaves no element, since write returns at once for null.
    if (info.collection) {
        auto* collection = dynamic_cast<zebCore::cCollectionBase*>(object);
        std::unique_ptr<zebCore::cRetainedIterator<const zebCore::cObject*>> members(collection->objectIterator());
        for (; members && members->isValid(); members->next())
            write(sink, const_cast<zebCore::cObject*>(members->current()), zebCore::cString(), element);
    }
    sink.end(element);
}

void cSerializedObjectsXMLSerializerHandler::writeEnumeration(const zebCore::cEnumerationBase* constant,
                                                              const zebCore::cString& propertyName,
                                                              cDOMElement* parent, cDOMDocument* document)
{
    if (constant == nullptr || parent == nullptr || document == nullptr || document->getXercesDocument() == nullptr)
        return;
    cDOMSink sink(document->getXercesDocument());
    writeEnumeration(sink, constant, propertyName, parent->getXercesElement());
}

// Writes a "source" element whose value names the static field that holds the constant.
template <class tSink>
void cSerializedObjectsXMLSerializerHandler::writeEnumeration(tSink& sink, const zebCore::cEnumerationBase* constant,
                                                              const zebCore::cString& propertyName,
                                                              typename tSink::tNode parent)
{
    const zebCore::cClass* constantClass = constant->getClass();
    zebCore::cString shortName(constantClass->getShortName());
    if (shortName.startsWith(static_cast<unsigned short>('c')))
        shortName = zebCore::cString(shortName.substring(1));
    // The field name is derived from the constant's text, so the two must agree: "light blue" of a
    // class cColor in zebFoo gives "zebFoo::Color::LIGHT_BLUE". Unlike the "namespace" attribute,
    // the reference keeps the "zeb" prefix.
    const zebCore::cString field = zebCore::cString(constant->toString()).replace(' ', '_').toUpperCase();
    const zebCore::cString reference = zebCore::cString(constantClass->getNamespace()) + "::" + shortName + "::" + field;
    const typename tSink::tNode source = sink.begin(parent, SOURCE);
    sink.attribute(source, PROPERTY_ATTRIBUTE, propertyName);
    sink.attribute(source, VALUE_ATTRIBUTE, reference);
    sink.end(source);
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cSerializedObjectsXMLSerializerHandler,
                 ZEB_FACTORY(zebXML::cSerializedObjectsXMLSerializerHandler), zebXML::cXMLSerializerHandler)

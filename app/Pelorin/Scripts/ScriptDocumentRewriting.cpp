/*
 * Turns a parsed script document of version 5 or 4.1 into a second DOM document made of generic
 * elements, then lets the generic deserializer build the objects from it. The handler first checks
 * that the root declares its property and value, then passes the document to its rewriter. There
 * rewrite walks the source tree through translate, which asks rewriteElement for one target
 * element at a time. The target document, the open lists and the view flags are members shared by
 * these methods, so rewrite resets them before each run. For version 5, read afterwards combines
 * the flags with the lesson states that came back.
 */
#include "Pelorin/Scripts/ScriptDocumentRewriting.h"

#include <xercesc/util/XMLString.hpp>

#include "Core/Text/cString.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/States/cPlaneState.h"
#include "XML/DOM/XMLElementReading.h"
#include "XML/DOM/XMLText.h"
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"

namespace Pelorin {

namespace {

using xercesc::DOMElement;
using xercesc::DOMNode;
using xercesc::XMLString;

// The result is never null: a null node or a node that is no element gives an empty text, as
// Xerces does for a missing attribute. Callers rely on this when they compare the result or look
// at its first character, as copyComponents does.
const XMLCh* scriptAttribute(const DOMNode* node, const char16_t* name)
{
    if (node == nullptr || node->getNodeType() != DOMNode::ELEMENT_NODE)
        return u"";
    return static_cast<const DOMElement*>(node)->getAttribute(name);
}

// Compares exactly, case included, unlike flagValue and the lesson state test in translate, which
// ignore case.
bool scriptNameEquals(const XMLCh* a, const char16_t* b)
{
    return XMLString::equals(a, b);
}

bool scriptStartsWith(const XMLCh* text, const char16_t* prefix)
{
    return XMLString::startsWith(text, prefix);
}

// The name of the field of the browser type a plane state's type text names.
const char16_t* planeTypeField(const XMLCh* text)
{
    // The types are compared by address with the shared type objects. Whatever is none of the
    // three below, axial included, ends as AXIAL.
    const zebImaging::cVolumeBrowserType* type = cPlaneState::typeFromText(zebXML::toString(text));
    if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        return u"CORONAL";
    if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        return u"SAGITTAL";
    if (type == zebImaging::cVolumeBrowserType::OBLIQUE.get())
        return u"OBLIQUE";
    return u"AXIAL";
}

// A boolean flag's value: "true" in any case.
bool flagValue(const DOMElement* element)
{
    // Everything else counts as false, so a value of "1" switches a flag off.
    return zebXML::toString(scriptAttribute(element, u"value")).equalsIgnoreCase(zebCore::cStringBase("true"));
}

} // namespace

cScriptDocumentRewriter::cScriptDocumentRewriter(eFormat format)
    : mV5(format == eFormat::V5)
{
}

// Looks only at the direct children of the root and compares case-sensitively. One matching String
// is enough, whatever other Strings with the same property say.
bool cScriptDocumentRewriter::declares(zebXML::cDOMDocument* document, const char16_t* property, const char16_t* value)
{
    const DOMElement* root = zebXML::rootElement(document);
    if (!zebXML::isElement(root, u"PelorinScript"))
        return false;
    for (const DOMNode* child = root->getFirstChild(); child != nullptr; child = child->getNextSibling())
        if (zebXML::isElement(child, u"String") && scriptNameEquals(scriptAttribute(child, u"property"), property) &&
            scriptNameEquals(scriptAttribute(child, u"value"), value))
            return true;
    return false;
}

zebXML::cDOMDocument* cScriptDocumentRewriter::rewrite(zebXML::cDOMDocument* script)
{
    const DOMElement* root = zebXML::rootElement(script);
    if (root == nullptr)
        return nullptr;
    // The new document goes to the caller. mTarget and the two list pointers only point into it,
    // so they are of no use once it is gone, and the next run has to set them anew.
    auto* target = new zebXML::cDOMDocument(zebCore::cString("SerializedObjects"));
    mTarget = target->getXercesDocument();
    mLessonStates = nullptr;
    mModelStates = nullptr;
    mDescend = true;
    mViewFlags.clear();
    // The root goes through the same rules as the elements below it. If translate has no rule for
    // it, the SerializedObjects element stays empty.
    translate(root, mTarget->getDocumentElement());
    return target;
}

zebCore::cList<zebIO::cNamedObject*>* cScriptDocumentRewriter::read(zebIO::cInputStreamProducer* producer,
                                                                    zebXML::cDOMDocument* script,
                                                                    const bool& delayedLoad,
                                                                    zebCore::cString* certificate)
{
    zebTypes::tPointer<zebXML::cDOMDocument> rewritten(rewrite(script));
    if (!rewritten)
        return nullptr;
    zebTypes::tPointer<zebXML::cSerializedObjectsXMLDeserializerHandler> reader(
        new zebXML::cSerializedObjectsXMLDeserializerHandler());
    zebCore::cList<zebIO::cNamedObject*>* results = reader->deserialize(producer, rewritten.get(), delayedLoad, certificate);
    // Version 4.1 collects no flags, so its list is returned as the reader built it.
    if (!mV5 || results == nullptr || results->size() == 0 || results->get(0) == nullptr)
        return results;
    // The generic reader has no place for the view flags: each lesson state gets its view here,
    // when every state of the list was read (so that the flags and the states line up).
    auto* read = dynamic_cast<cScript*>(results->get(0)->getObject());
    cScript::tLessonStates* states = read != nullptr ? read->getLessonStates() : nullptr;
    // Flags and states are paired by index alone, so the counts must agree. With three flags
    // collected and two states read, no state gets a view, since nothing tells which flags belong
    // to which state.
    if (states == nullptr || states->size() != static_cast<int>(mViewFlags.size()))
        return results;
    // A null entry is skipped but still uses up its index, which keeps the later states with their
    // own flags.
    for (int i = 0; i < states->size(); ++i)
        if (cLessonState* state = states->get(i)) {
            const sViewFlags& flags = mViewFlags[i];
            state->setViewState(new cViewState(flags.control, flags.dissection, flags.axial, flags.coronal, flags.sagittal));
        }
    return results;
}

// Appends the list to the parent at once, so it stands where its first item was met, and later
// items join it there. Needs the mTarget that rewrite sets.
DOMElement* cScriptDocumentRewriter::list(const char16_t* templateText, const char16_t* property, DOMElement* parent)
{
    DOMElement* list = mTarget->createElement(u"List");
    list->setAttribute(u"template", templateText);
    list->setAttribute(u"namespace", u"Core");
    list->setAttribute(u"property", property);
    parent->appendChild(list);
    return list;
}

// Rewrites one source node below the target parent, then its children. List items take two passes:
// the first finds or opens the list and calls translate again with the list as parent; the second
// sees the list's property on that parent and builds the item. Nodes that are no elements, such as
// the line feeds between elements, are dropped.
void cScriptDocumentRewriter::translate(const DOMNode* node, DOMElement* parent)
{
    if (node == nullptr || parent == nullptr || node->getNodeType() != DOMNode::ELEMENT_NODE)
        return;
    const auto* element = static_cast<const DOMElement*>(node);
    const XMLCh* name = element->getNodeName();
    const XMLCh* parentProperty = parent->getAttribute(u"property");
    // A lesson state is recognised by its property, in any case, and not by its element name.
    if (zebXML::toString(scriptAttribute(element, u"property")).equalsIgnoreCase(zebCore::cStringBase("lesson state")) &&
        !scriptNameEquals(parentProperty, u"lesson states")) {
        // Makes the first model state of this lesson state open a new list. Without the reset it
        // would be added to the list of the lesson state before.
        mModelStates = nullptr;
        if (mLessonStates == nullptr)
            mLessonStates = list(u"Pelorin::cLessonState*", u"lesson states", parent);
        translate(node, mLessonStates);
        return;
    }
    if (scriptNameEquals(name, u"PelorinModelState") && !scriptNameEquals(parentProperty, u"pelorin model states")) {
        // Opened at the first model state, so a lesson state that has none gets no list.
        if (mModelStates == nullptr)
            mModelStates = list(u"Pelorin::cModelState*", u"pelorin model states", parent);
        translate(node, mModelStates);
        return;
    }
    // The plane states are direct children in the source but items of a list in the target, and
    // that list is made even when it stays empty. In version 4.1 the element goes on to
    // rewriteElement, which has no rule for it, and is dropped.
    if (mV5 && scriptNameEquals(name, u"PlanesState")) {
        DOMElement* planes = mTarget->createElement(u"PlanesState");
        planes->setAttribute(u"namespace", u"Pelorin");
        planes->setAttribute(u"property", scriptAttribute(element, u"property"));
        DOMElement* states = list(u"Pelorin::cPlaneState*", u"plane states", planes);
        for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
            translate(child, states);
        parent->appendChild(planes);
        return;
    }
    DOMElement* rewritten = rewriteElement(element);
    // An element without a rule is left out together with everything below it.
    if (rewritten == nullptr)
        return;
    if (mDescend)
        for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
            translate(child, rewritten);
    // rewriteElement clears this for a tuple only. It must be true again before the next element,
    // or that one would lose its children.
    mDescend = true;
    // The flags come from the source element because viewFlagsOf looks for the source names; in
    // the target, PelorinDissectionAreaState is already called DissectionAreaState.
    if (mV5 && parent == mLessonStates && scriptNameEquals(name, u"PelorinLessonState"))
        mViewFlags.push_back(viewFlagsOf(element));
    parent->appendChild(rewritten);
}

// Picks the target element by the source name and returns it unattached; translate appends it.
// Null means there is no counterpart, which in version 4.1 includes Boolean and PlaneState.
// Children are left to translate, but tuples and plane states get their content here.
DOMElement* cScriptDocumentRewriter::rewriteElement(const DOMElement* element)
{
    const XMLCh* name = element->getNodeName();
    const XMLCh* property = element->getAttribute(u"property");
    const XMLCh* value = element->getAttribute(u"value");
    // A plain value with either property becomes a Version element whatever its kind, so this
    // covers the version of a dataset reference as well as that of the script.
    const bool version = scriptNameEquals(property, u"version") || scriptNameEquals(property, u"compatible version");
    auto make = [this](const XMLCh* newName, const char16_t* space) {
        DOMElement* made = mTarget->createElement(newName);
        if (space != nullptr)
            made->setAttribute(u"namespace", space);
        return made;
    };
    auto plainValue = [&](const char16_t* newName, const char16_t* templateText) {
        DOMElement* made = make(version ? u"Version" : newName, u"Core");
        if (templateText != nullptr)
            made->setAttribute(u"template", templateText);
        made->setAttribute(u"property", property);
        made->setAttribute(u"value", value);
        return made;
    };
    // The name without its first `skip` characters and its last `cut`.
    auto trimmed = [name](int skip, int cut) {
        const zebCore::cString text = zebXML::toString(name);
        // The end index is inclusive. PelorinLessonState has 18 characters, so skipping 7 and
        // cutting 0 takes 7 to 17, "LessonState"; Point2i with 0 and 1 takes 0 to 5, "Point2".
        return zebCore::cString(text.substring(skip, text.length() - 1 - cut));
    };
    auto tuple = [&](const char16_t* templateText, bool dropLast) {
        const zebCore::cString newName = dropLast ? trimmed(0, 1) : zebXML::toString(name);
        DOMElement* made = make(zebXML::toXMLCh(newName), u"Math");
        made->setAttribute(u"template", templateText);
        made->setAttribute(u"property", property);
        copyComponents(element, made);
        // The components are copied already. If translate went on into the children, each Integer
        // would be added a second time, as a Number.
        mDescend = false;
        return made;
    };

    if (scriptNameEquals(name, u"PelorinScript"))
        return make(u"Script", u"Pelorin");
    if (scriptNameEquals(name, u"String") || (mV5 && scriptNameEquals(name, u"Boolean")))
        return plainValue(name, nullptr);
    // An Integer "angle" of 30 becomes a Number with the template Int and the same property and
    // value.
    if (scriptNameEquals(name, u"Integer"))
        return plainValue(u"Number", u"Int");
    if (scriptNameEquals(name, u"Float"))
        return plainValue(u"Number", u"Float");
    if (scriptNameEquals(name, u"Point2i") || scriptNameEquals(name, u"Dimension2i"))
        return tuple(u"Int", true);
    if (scriptNameEquals(name, u"Point3f") || scriptNameEquals(name, u"Vector3f"))
        return tuple(u"Float", true);
    if (scriptNameEquals(name, u"Quaternion"))
        return tuple(u"Float", false);
    // No property is copied here: these elements become list items, and the list carries the
    // property.
    if (scriptNameEquals(name, u"PelorinLessonState") || scriptNameEquals(name, u"PelorinModelState"))
        return make(zebXML::toXMLCh(trimmed(7, 0)), u"Pelorin");
    // The property is fixed, whatever the source element says.
    if (scriptNameEquals(name, u"DatasetReference")) {
        DOMElement* made = make(name, u"Imaging");
        made->setAttribute(u"property", u"dataset reference");
        return made;
    }
    if (scriptNameEquals(name, u"PelorinDissectionAreaState") || scriptNameEquals(name, u"PelorinCrossSectionAreaState") ||
        scriptNameEquals(name, u"PelorinRenderedSceneViewState") || scriptNameEquals(name, u"PelorinVolumeDatasetViewState")) {
        DOMElement* made = make(zebXML::toXMLCh(trimmed(7, 0)), u"Pelorin");
        made->setAttribute(u"property", property);
        return made;
    }
    if (scriptNameEquals(name, u"AnatomicalStructureStateModelState")) {
        DOMElement* made = make(name, u"Somadex");
        made->setAttribute(u"property", u"anatomical structure state model state");
        return made;
    }
    // Type and state are attributes in the source and child elements in the target. The type
    // becomes a reference to a named field, such as "Imaging::VolumeBrowserType::CORONAL", while
    // the state is passed on as its text.
    if (mV5 && scriptNameEquals(name, u"PlaneState")) {
        DOMElement* made = make(name, u"Pelorin");
        made->setAttribute(u"property", property);
        DOMElement* type = mTarget->createElement(u"source");
        type->setAttribute(u"property", u"plane type");
        const zebCore::cString reference =
            zebCore::cString("Imaging::VolumeBrowserType::") + zebXML::toString(planeTypeField(element->getAttribute(u"type")));
        type->setAttribute(u"value", zebXML::toXMLCh(reference));
        made->appendChild(type);
        DOMElement* state = make(u"String", u"Core");
        state->setAttribute(u"property", u"plane state");
        state->setAttribute(u"value", element->getAttribute(u"state"));
        made->appendChild(state);
        return made;
    }
    return nullptr;
}

// Copies the components of a tuple and renames them if the target is a dimension. A Dimension2i
// with the Integers x 640 and y 480 gives a Dimension2 with the Ints width 640 and height 480,
// whereas a point keeps x and y.
void cScriptDocumentRewriter::copyComponents(const DOMElement* element, DOMElement* target)
{
    const bool dimension = scriptStartsWith(target->getNodeName(), u"Dimension");
    for (const DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        const XMLCh* property = scriptAttribute(child, u"property");
        const XMLCh* value = scriptAttribute(child, u"value");
        // A component that lacks its property or its value is left out, not copied with an empty
        // attribute.
        if (*property == 0 || *value == 0)
            continue;
        if (dimension) {
            if (scriptNameEquals(property, u"x"))
                property = u"width";
            else if (scriptNameEquals(property, u"y"))
                property = u"height";
            else if (scriptNameEquals(property, u"z"))
                property = u"length";
        }
        DOMElement* component = mTarget->createElement(scriptNameEquals(child->getNodeName(), u"Integer") ? u"Int" : child->getNodeName());
        component->setAttribute(u"property", property);
        component->setAttribute(u"value", value);
        target->appendChild(component);
    }
}

// Each flag starts as true, so a flag the script does not mention leaves its area visible, and if
// a flag occurs twice the last one wins. The control flag is a direct child of the lesson state;
// the other four are one level down, in the two area states.
cScriptDocumentRewriter::sViewFlags cScriptDocumentRewriter::viewFlagsOf(const DOMElement* lessonState)
{
    sViewFlags flags;
    auto flag = [](const DOMNode* node, const char16_t* property, bool& out) {
        if (zebXML::isElement(node, u"Boolean") && scriptNameEquals(scriptAttribute(node, u"property"), property))
            out = flagValue(static_cast<const DOMElement*>(node));
    };
    for (const DOMNode* child = lessonState->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        flag(child, u"control area visible", flags.control);
        if (zebXML::isElement(child, u"PelorinDissectionAreaState"))
            for (const DOMNode* value = child->getFirstChild(); value != nullptr; value = value->getNextSibling())
                flag(value, u"visible", flags.dissection);
        if (zebXML::isElement(child, u"PelorinCrossSectionAreaState"))
            for (const DOMNode* value = child->getFirstChild(); value != nullptr; value = value->getNextSibling()) {
                flag(value, u"axial visible", flags.axial);
                flag(value, u"coronal visible", flags.coronal);
                flag(value, u"sagittal visible", flags.sagittal);
            }
    }
    return flags;
}

// Property and value are kept as pointers, not copied, so the texts must live as long as the
// handler. String literals do.
cRewritingScriptXMLDeserializerHandler::cRewritingScriptXMLDeserializerHandler(cScriptDocumentRewriter::eFormat format,
                                                                               const char16_t* property,
                                                                               const char16_t* value)
    : mRewriter(format)
    , mProperty(property)
    , mValue(value)
{
}

cRewritingScriptXMLDeserializerHandler::~cRewritingScriptXMLDeserializerHandler() = default;

bool cRewritingScriptXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    return cScriptDocumentRewriter::declares(document, mProperty, mValue);
}

zebCore::cList<zebIO::cNamedObject*>* cRewritingScriptXMLDeserializerHandler::deserialize(
    zebIO::cInputStreamProducer* producer, zebXML::cDOMDocument* document, const bool& delayedLoad,
    zebCore::cString* certificate)
{
    // Checked here too, so a document of another version gives null before anything is rewritten,
    // even if the caller did not ask first.
    if (!accepts(document))
        return nullptr;
    return mRewriter.read(producer, document, delayedLoad, certificate);
}

zebXML::cDOMDocument* cRewritingScriptXMLDeserializerHandler::rewrite(zebXML::cDOMDocument* document)
{
    return accepts(document) ? mRewriter.rewrite(document) : nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRewritingScriptXMLDeserializerHandler, ZEB_NO_FACTORY, zebXML::cXMLDeserializerHandler)

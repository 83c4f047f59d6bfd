/*
 * Builds the XML of one script or one lesson state as a DOM tree and, in serialize, turns that
 * tree into bytes for a stream. serialize picks the root name by the kind of the first object,
 * writeObject checks the parent node, and a cWriter then works down from the script through its
 * lesson states to their areas and planes. Null values are left out instead of being written as a
 * default. Line feeds and tabs are text nodes of the tree, so the order of the calls is also the
 * layout of the output.
 */
#include "Pelorin/Scripts/ScriptXMLWriting.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/util/XMLException.hpp>

#include "Core/Values/cBoolean.h"
#include "Pelorin/Scripts/cScript.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMWriter.h"

namespace Pelorin::scriptXMLWriting {

namespace {

using xercesc::DOMElement;
using xercesc::DOMNode;

// Builds the elements of one document.
class cWriter
{
public:
    // The document makes the nodes and must be the one the parent belongs to, because DOM refuses
    // to append a node of another document.
    cWriter(eFormat format, xercesc::DOMDocument* document)
        : mV5(format == eFormat::V5)
        , mDocument(document)
    {
    }

    void text(DOMNode* parent, const char16_t* text) { parent->appendChild(mDocument->createTextNode(text)); }

    // Appends the new element at once, so elements stand in the order of the calls. A null
    // property gives an element without that attribute.
    DOMElement* element(DOMNode* parent, const char16_t* name, const char* property)
    {
        DOMElement* element = mDocument->createElement(name);
        if (property != nullptr)
            element->setAttribute(u"property", zebXML::toXMLCh(zebCore::cString(property)));
        parent->appendChild(element);
        return element;
    }

    void value(DOMNode* parent, const char16_t* kind, const char* property, const zebCore::cString& value)
    {
        element(parent, kind, property)->setAttribute(u"value", zebXML::toXMLCh(value));
    }

    // A null number writes nothing, which keeps a value that is not set apart from 0.
    void integer(DOMNode* parent, const char* property, const zebCore::cNumber<int>* number)
    {
        if (number != nullptr)
            value(parent, u"Integer", property, zebCore::cString(number->get()));
    }

    // Fixed notation with 16 digits after the point.
    void real(DOMNode* parent, const char* property, const zebCore::cNumber<float>* number)
    {
        // A scale of 0.5 becomes "0.5000000000000000".
        if (number != nullptr)
            value(parent, u"Float", property, zebCore::cString(number->get(), 16));
    }

    void boolean(DOMNode* parent, const char* property, bool flag)
    {
        value(parent, u"Boolean", property, zebCore::cString(flag));
    }

    void string(DOMNode* parent, const char* property, const zebCore::cString* text)
    {
        // Only null is left out here; an empty text still gets its element. structureStates
        // filters empty texts itself.
        if (text != nullptr)
            value(parent, u"String", property, *text);
    }

    // Points and sizes alike: "x" and "y" components.
    void pair(DOMNode* parent, const char16_t* kind, const char* property, const zebMath::cTuple<int>* tuple)
    {
        if (tuple == nullptr)
            return;
        DOMElement* node = element(parent, kind, property);
        // Wrapped as numbers only so that integer can write them. A size of 640 by 480 gives x 640
        // and y 480; copyComponents renames these to width and height on reading.
        const zebCore::cNumber<int> x(tuple->getValues()[0]);
        const zebCore::cNumber<int> y(tuple->getValues()[1]);
        integer(node, "x", &x);
        integer(node, "y", &y);
    }

    void datasetReference(DOMNode* parent, const zebImaging::cDatasetReference* reference)
    {
        if (reference == nullptr)
            return;
        // Once there is a reference its element is written, even if identifier and version are
        // both missing.
        DOMElement* node = element(parent, u"DatasetReference", "dataset reference");
        string(node, "identifier", reference->getIdentifier());
        if (reference->getVersion() != nullptr)
            value(node, u"String", "version", zebCore::cString(reference->getVersion()->toString()));
    }

    void dissectionArea(DOMNode* parent, const cDissectionAreaState* state, const cViewState* view)
    {
        DOMElement* node = element(parent, u"PelorinDissectionAreaState", "pelorin dissection area state");
        integer(node, "angle", state->getAngle());
        bool visible = false;
        // The getter returns whether the flag is known and puts its value into the argument. An
        // unknown flag is not written, and viewFlagsOf then takes the area as visible.
        if (mV5 && view != nullptr && view->getDissectionAreaVisible(visible))
            boolean(node, "visible", visible);
        if (const cRenderedSceneViewState* scene = state->getRenderedSceneViewState()) {
            DOMElement* sceneNode = element(node, u"PelorinRenderedSceneViewState", "pelorin rendered scene view state");
            real(sceneNode, "image scale", scene->getImageScale());
            real(sceneNode, "surface opacity", scene->getSurfaceOpacity());
            pair(sceneNode, u"Point2i", "image location", scene->getImageLocation());
            pair(sceneNode, u"Dimension2i", "component size", scene->getComponentSize());
        }
    }

    void crossSectionArea(DOMNode* parent, const cCrossSectionAreaState* state, const cViewState* view)
    {
        DOMElement* node = element(parent, u"PelorinCrossSectionAreaState", "pelorin cross section area state");
        integer(node, "offsetZ", state->getOffsetZ());
        bool axial = false;
        bool coronal = false;
        bool sagittal = false;
        // One call yields all three flags, so they are written together or not at all.
        if (mV5 && view != nullptr && view->getCrossSectionViewsVisible(axial, coronal, sagittal)) {
            boolean(node, "axial visible", axial);
            boolean(node, "coronal visible", coronal);
            boolean(node, "sagittal visible", sagittal);
        }
        if (const cVolumeDatasetViewState* volume = state->getVolumeDatasetViewState()) {
            DOMElement* volumeNode =
                element(node, u"PelorinVolumeDatasetViewState", "pelorin volume dataset view state");
            real(volumeNode, "image scale", volume->getImageScale());
            pair(volumeNode, u"Point2i", "image location", volume->getImageLocation());
            pair(volumeNode, u"Dimension2i", "component size", volume->getComponentSize());
        }
    }

    void structureStates(DOMNode* parent, const zebSomadex::cAnatomicalStructureStateModelState* states)
    {
        DOMElement* node =
            element(parent, u"AnatomicalStructureStateModelState", "anatomical structure state model state");
        // The two arrays run in step: text i belongs to property i. Null and empty texts are left
        // out, but the enclosing element is written even if none remains.
        const zebCore::cString* texts[] = {states->getLeftStates(), states->getRightStates(),
                                           states->getUnilateralStates()};
        const char* properties[] = {"left states", "right states", "unilateral states"};
        for (int i = 0; i < 3; ++i)
            if (texts[i] != nullptr && !texts[i]->isEmpty())
                string(node, properties[i], texts[i]);
    }

    void planes(DOMNode* parent, const cPlanesState* planes)
    {
        DOMElement* node = element(parent, u"PlanesState", "planes state");
        const cPlanesState::tPlaneStates* states = planes->getPlaneStates();
        // A null list leaves an empty PlanesState element, and null entries are passed over.
        for (int i = 0; states != nullptr && i < states->size(); ++i) {
            const cPlaneState* state = states->get(i);
            if (state == nullptr)
                continue;
            DOMElement* planeNode = element(node, u"PlaneState", "plane state");
            zebTypes::tPointer<zebCore::cString> type(cPlaneState::typeToText(state->getPlaneType()));
            zebTypes::tPointer<zebCore::cString> display(cPlaneState::stateToText(state->getPlaneState()));
            // Type and state are written as attributes, not as child elements, because
            // rewriteElement reads them from there.
            planeNode->setAttribute(u"type", zebXML::toXMLCh(*type));
            planeNode->setAttribute(u"state", zebXML::toXMLCh(*display));
        }
    }

    // The content of one lesson state into the node.
    void lessonStateContent(DOMNode* node, cLessonState* state)
    {
        // The view may be null. It only supplies visibility flags, so the areas themselves are
        // written without it.
        const cViewState* view = state->getViewState();
        integer(node, "id", state->getId());
        datasetReference(node, state->getDatasetReference());
        bool control = false;
        if (mV5 && view != nullptr && view->getControlAreaVisible(control))
            boolean(node, "control area visible", control);
        // This break and the next are written whether or not there is a dissection area. A version
        // 4.1 state without areas and structures thus ends in two breaks with a tab and one plain
        // line feed.
        text(node, u"\n\t");
        if (const cDissectionAreaState* dissection = state->getDissectionAreaState())
            dissectionArea(node, dissection, view);
        text(node, u"\n\t");
        if (const cCrossSectionAreaState* crossSection = state->getCrossSectionAreaState()) {
            crossSectionArea(node, crossSection, view);
            // Unlike the break after the dissection area, this one is written only if the cross
            // section is.
            text(node, u"\n\t");
        }
        if (const zebSomadex::cAnatomicalStructureStateModelState* states =
                state->getAnatomicalStructureStateModelState())
            structureStates(node, states);
        // Version 4.1 has no planes, so its lesson state closes here with a plain line feed.
        if (!mV5) {
            text(node, u"\n");
            return;
        }
        text(node, u"\n\t");
        if (const cPlanesState* planeStates = state->getPlanesState())
            planes(node, planeStates);
        text(node, u"\n");
    }

    void lessonState(DOMNode* parent, cLessonState* state)
    {
        // The property "lesson state" is what translate goes by when the script is read again.
        lessonStateContent(element(parent, u"PelorinLessonState", "lesson state"), state);
    }

    void script(DOMNode* parent, cScript* script)
    {
        const char16_t* version = mV5 ? u"5" : u"4.1";
        // Set directly because the text is UTF-16 already, whereas value takes a cString.
        element(parent, u"String", "version")->setAttribute(u"value", version);
        text(parent, u"\n");
        // Both versions name 4.1 here; only the version above differs.
        element(parent, u"String", "compatible version")->setAttribute(u"value", u"4.1");
        text(parent, u"\n");
        cScript::tLessonStates* states = script->getLessonStates();
        // A null state writes neither an element nor a line feed.
        for (int i = 0; i < states->size(); ++i)
            if (cLessonState* state = states->get(i)) {
                lessonState(parent, state);
                text(parent, u"\n");
            }
    }

    // Handles the two kinds of object that can be written and returns false for others, null
    // included. A script fills the parent with its version and its states. A single lesson state
    // becomes a child element in version 5, while in version 4.1 the parent itself is the lesson
    // state.
    bool write(DOMNode* parent, zebCore::cObject* object)
    {
        if (auto* script = dynamic_cast<cScript*>(object)) {
            text(parent, u"\n");
            // The local variable hides the method of the same name, hence the explicit this.
            this->script(parent, script);
            return true;
        }
        auto* state = dynamic_cast<cLessonState*>(object);
        if (state == nullptr)
            return false;
        text(parent, u"\n");
        if (mV5) {
            lessonState(parent, state);
        } else {
            // The cast holds because writeObject lets only element nodes through.
            static_cast<DOMElement*>(parent)->setAttribute(u"property", u"lesson state");
            lessonStateContent(parent, state);
        }
        return true;
    }

private:
    bool mV5;
    xercesc::DOMDocument* mDocument;
};

// Only the first entry of the list counts; later ones are ignored. The object can be of any kind,
// so the callers still have to test its type.
zebCore::cObject* firstScriptObject(zebCore::cList<zebIO::cNamedObject*>* objects)
{
    if (objects == nullptr || objects->size() == 0 || objects->get(0) == nullptr)
        return nullptr;
    return objects->get(0)->getObject();
}

} // namespace

// The parent must belong to the given document. Xerces exceptions are not caught here: a direct
// caller has to handle them and may be left with a partly filled parent.
bool writeObject(eFormat format, zebXML::cDOMDocument* document, zebXML::cDOMNode* parent,
                 zebCore::cList<zebIO::cNamedObject*>* objects)
{
    if (document == nullptr || document->getXercesDocument() == nullptr || parent == nullptr ||
        parent->getXercesNode() == nullptr || parent->getXercesNode()->getNodeType() != DOMNode::ELEMENT_NODE)
        return false;
    cWriter writer(format, document->getXercesDocument());
    return writer.write(parent->getXercesNode(), firstScriptObject(objects));
}

bool serialize(eFormat format, zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
               const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine)
{
    zebCore::cObject* object = firstScriptObject(objects);
    if (stream == nullptr || object == nullptr)
        return false;
    // Settled before a document is created, with the same two kinds that cWriter::write knows.
    const char* rootName = nullptr;
    if (dynamic_cast<cScript*>(object) != nullptr)
        rootName = "PelorinScript";
    else if (dynamic_cast<cLessonState*>(object) != nullptr)
        rootName = "PelorinLessonState";
    else
        return false;
    // A text the XML library refuses (a character XML cannot hold) fails the whole document:
    // nothing is written rather than a part of it.
    try {
        zebTypes::tPointer<zebXML::cDOMDocument> document(new zebXML::cDOMDocument(zebCore::cString(rootName)));
        zebTypes::tPointer<zebXML::cDOMElement> root(document->getDocumentElement());
        if (!writeObject(format, document.get(), root.get(), objects))
            return false;
        zebTypes::tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(document.get()));
        // The tree already holds the line feeds and tabs of the format, and pretty printing would
        // add its own on top.
        writer->setPrettyPrint(new zebCore::cBoolean(false));
        // An empty text leaves the writer's own line ending in place.
        if (!newLine.isEmpty())
            writer->setNewLine(new zebCore::cString(newLine));
        zebTypes::tPointer<zebCore::cBuffer<unsigned char>> bytes(writer->serialize(encoding, false));
        if (!bytes)
            return false;
        // True only if the stream took every byte; a short write counts as a failure.
        return stream->write(bytes->getData(), bytes->getSize()) == bytes->getSize();
    } catch (const xercesc::DOMException&) {
    } catch (const xercesc::XMLException&) {
    }
    // Reached only after one of the two Xerces exceptions above; other exceptions pass on to the
    // caller.
    return false;
}

} // namespace Pelorin::scriptXMLWriting

/*
 * Turns one PelorinDatasetViewState element into a cState. deserialize walks the children and
 * hands each nested element to a function that checks its element name and walks its own children
 * the same way, so the call tree mirrors the document. Children are told apart by their "property"
 * attribute, simple values come from "value", and unknown properties are passed over. The
 * visibility flags are spread over the root and both area elements, so they are gathered in one
 * struct that is passed down and becomes a view state after the walk.
 */
#include "Pelorin/States/cDatasetViewStateObjectDeserializerHandler.h"

#include "Core/Values/cBoolean.h"
#include "Pelorin/States/cState.h"
#include "XML/DOM/XMLElementReading.h"

namespace Pelorin {

namespace {

using xercesc::DOMElement;
using xercesc::DOMNode;
using zebCore::cString;

// The area flags of the view, all shown until the document says otherwise.
struct sDatasetViewFlags
{
    // A flag that the document leaves out keeps this value, so an area is hidden only by an
    // explicit entry.
    bool control = true;
    bool dissection = true;
    bool axial = true;
    bool coronal = true;
    bool sagittal = true;
};

cString viewStateAttribute(const DOMNode* node, const char16_t* name)
{
    // Text nodes, such as the white space between elements, end here with an empty string. It
    // matches none of the property names compared below, so the loops need no node test of their
    // own. The test also makes the cast to DOMElement valid.
    if (node == nullptr || node->getNodeType() != DOMNode::ELEMENT_NODE)
        return cString();
    return zebXML::toString(static_cast<const DOMElement*>(node)->getAttribute(name));
}

cString propertyOf(const DOMNode* node)
{
    return viewStateAttribute(node, u"property");
}

int intValue(const DOMNode* node)
{
    return zebCore::cString::toNumber<int>(viewStateAttribute(node, u"value"), false);
}

float floatValue(const DOMNode* node)
{
    return zebCore::cString::toNumber<float>(viewStateAttribute(node, u"value"), false);
}

bool booleanValue(const DOMNode* node)
{
    return zebCore::cBoolean::parse(viewStateAttribute(node, u"value"));
}

// A pair of ints from "x"/"y" or "width"/"height" children; null for another element name.
template <class T>
T* pairOf(const DOMNode* node, const char16_t* name, const char* first, const char* second)
{
    // The element name is checked as well as the property, so a child marked "component size" that
    // is not a Dimension2 gives null instead of a pair of zeros.
    if (!zebXML::isElement(node, name))
        return nullptr;
    // Starting from zeros lets the two children come in either order and lets one be absent. Width
    // 500 and height 400 give (500, 400); width alone gives (500, 0), a size that
    // stateTargets::fittedScale counts as absent.
    T* pair = new T(0, 0);
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const cString property = propertyOf(child);
        if (property == first)
            pair->setValue(0, intValue(child));
        else if (property == second)
            pair->setValue(1, intValue(child));
    }
    return pair;
}

zebImaging::cDatasetReference* datasetReferenceOf(const DOMNode* node)
{
    if (!zebXML::isElement(node, u"DatasetReference"))
        return nullptr;
    // The reference is returned even if neither child is found; a part that is missing is just
    // never set.
    auto* reference = new zebImaging::cDatasetReference();
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const cString property = propertyOf(child);
        if (property == "identifier")
            reference->setIdentifier(new cString(viewStateAttribute(child, u"value")));
        else if (property == "version")
            reference->setVersion(new zebCore::cVersion(viewStateAttribute(child, u"value")));
    }
    return reference;
}

// The view-state values both kinds share; false for a property of neither.
template <class T>
bool readViewValue(const DOMNode* child, const cString& property, T* state)
{
    // The result says that the property name was known, not that a value was found. An "image
    // location" child that is not a Point2 passes null to the setter and still returns true.
    if (property == "image scale")
        state->setImageScale(new zebCore::cNumber<float>(floatValue(child)));
    else if (property == "image location")
        state->setImageLocation(pairOf<zebMath::cPoint2<int>>(child, u"Point2", "x", "y"));
    else if (property == "component size")
        state->setComponentSize(pairOf<zebMath::cDimension2<int>>(child, u"Dimension2", "width", "height"));
    else
        return false;
    return true;
}

cRenderedSceneViewState* renderedSceneViewStateOf(const DOMNode* node)
{
    if (!zebXML::isElement(node, u"PelorinRenderedSceneViewState"))
        return nullptr;
    auto* state = new cRenderedSceneViewState();
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const cString property = propertyOf(child);
        // The shared values are tried first; only a name they do not know is compared with the one
        // value that this kind adds.
        if (!readViewValue(child, property, state) && property == "surface opacity")
            state->setSurfaceOpacity(new zebCore::cNumber<float>(floatValue(child)));
    }
    return state;
}

cVolumeDatasetViewState* volumeDatasetViewStateOf(const DOMNode* node)
{
    if (!zebXML::isElement(node, u"PelorinVolumeDatasetViewState"))
        return nullptr;
    auto* state = new cVolumeDatasetViewState();
    // The result is dropped because this kind reads nothing beyond the shared values.
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
        readViewValue(child, propertyOf(child), state);
    return state;
}

cDissectionAreaState* dissectionAreaStateOf(const DOMNode* node, sDatasetViewFlags& flags)
{
    if (!zebXML::isElement(node, u"PelorinDissectionAreaState"))
        return nullptr;
    auto* state = new cDissectionAreaState();
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const cString property = propertyOf(child);
        // The angle and the nested view state go into the area state, while "visible" goes to the
        // shared flags, since visibility is part of the view that deserialize builds at the end.
        if (property == "angle")
            state->setAngle(new zebCore::cNumber<int>(intValue(child)));
        else if (property == "pelorin rendered scene view state")
            state->setRenderedSceneViewState(renderedSceneViewStateOf(child));
        else if (property == "visible")
            flags.dissection = booleanValue(child);
    }
    return state;
}

cCrossSectionAreaState* crossSectionAreaStateOf(const DOMNode* node, sDatasetViewFlags& flags)
{
    // Returning before the loop leaves the flags untouched, so an element of another name sets no
    // area's visibility.
    if (!zebXML::isElement(node, u"PelorinCrossSectionAreaState"))
        return nullptr;
    auto* state = new cCrossSectionAreaState();
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const cString property = propertyOf(child);
        // One element carries the slice, the nested view state and three flags. The flags have
        // separate names here because this one area state stands for three views, whereas the
        // dissection area needs just "visible".
        if (property == "offsetZ")
            state->setOffsetZ(new zebCore::cNumber<int>(intValue(child)));
        else if (property == "pelorin volume dataset view state")
            state->setVolumeDatasetViewState(volumeDatasetViewStateOf(child));
        else if (property == "axial visible")
            flags.axial = booleanValue(child);
        else if (property == "coronal visible")
            flags.coronal = booleanValue(child);
        else if (property == "sagittal visible")
            flags.sagittal = booleanValue(child);
    }
    return state;
}

zebSomadex::cAnatomicalStructureStateModelState* structureStatesOf(const DOMNode* node)
{
    // The element name differs from the property name that leads here, "anatomical structure state
    // model state"; both must match before the states are read.
    if (!zebXML::isElement(node, u"AnatomicalStructureStateModelState"))
        return nullptr;
    auto* states = new zebSomadex::cAnatomicalStructureStateModelState();
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const cString property = propertyOf(child);
        // Each side's states are passed on as one string, without being split or checked here.
        if (property == "left states")
            states->setLeftStates(new cString(viewStateAttribute(child, u"value")));
        else if (property == "right states")
            states->setRightStates(new cString(viewStateAttribute(child, u"value")));
        else if (property == "unilateral states")
            states->setUnilateralStates(new cString(viewStateAttribute(child, u"value")));
    }
    return states;
}

} // namespace

cDatasetViewStateObjectDeserializerHandler::cDatasetViewStateObjectDeserializerHandler() = default;

cDatasetViewStateObjectDeserializerHandler::~cDatasetViewStateObjectDeserializerHandler() = default;

zebCore::cObject* cDatasetViewStateObjectDeserializerHandler::deserialize(zebXML::cDOMNode* element, zebCore::cString*)
{
    const DOMNode* node = element != nullptr ? element->getXercesNode() : nullptr;
    if (!zebXML::isElement(node, u"PelorinDatasetViewState"))
        return nullptr;
    // From this point a state is returned even if no child is recognised. Parts without an entry
    // are never set, apart from the view state, which is set at the end in every case.
    auto* state = new cState();
    sDatasetViewFlags flags;
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        // The order of the children does not matter. If a property occurs twice, both are read and
        // the later one is set last.
        const cString property = propertyOf(child);
        if (property == "name")
            state->setName(new cString(viewStateAttribute(child, u"value")));
        else if (property == "dataset reference")
            state->setDatasetReference(datasetReferenceOf(child));
        else if (property == "pelorin dissection area state")
            state->setDissectionAreaState(dissectionAreaStateOf(child, flags));
        else if (property == "pelorin cross section area state")
            state->setCrossSectionAreaState(crossSectionAreaStateOf(child, flags));
        else if (property == "anatomical structure state model state")
            state->setAnatomicalStructureStateModelState(structureStatesOf(child));
        else if (property == "control area visible")
            flags.control = booleanValue(child);
    }
    // Built after the loop because an area element may come anywhere among the children and still
    // change a flag. The five bools are positional, so a swapped pair would compile unnoticed. If
    // only "coronal visible" is read as false, the call is cViewState(true, true, true, false,
    // true).
    state->setViewState(new cViewState(flags.control, flags.dissection, flags.axial, flags.coronal, flags.sagittal));
    return state;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDatasetViewStateObjectDeserializerHandler,
                 ZEB_FACTORY(Pelorin::cDatasetViewStateObjectDeserializerHandler), zebXML::cXMLObjectDeserializerHandler)

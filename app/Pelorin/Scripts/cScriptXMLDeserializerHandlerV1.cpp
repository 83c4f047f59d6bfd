/*
 * Turns a version 1.0 script document into a cScript, one lesson state for each State element, in
 * document order. View settings are converted directly from attributes. Structure ids belong to
 * the first edition's own object database, so they are set on a scratch model and captured from
 * there into the state. That database and the scratch model are shared by all readings, which
 * therefore hold a mutex while they use them.
 */
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV1.h"

#include <mutex>

#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Text/cStringTokenizer.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "XML/DOM/XMLElementReading.h"

namespace Pelorin {

namespace {

using xercesc::DOMElement;
using xercesc::DOMNode;
using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;

// The cast is valid for elements only, so callers test the node with isElement first. A missing
// attribute reads as empty text, which is how the readers below tell that a setting was not given.
zebCore::cString v1Attribute(const DOMNode* element, const char16_t* name)
{
    return zebXML::toString(static_cast<const DOMElement*>(element)->getAttribute(name));
}

int v1Integer(const zebCore::cString& text)
{
    return zebCore::cString::toNumber<int>(text, false);
}

float v1Real(const zebCore::cString& text)
{
    return zebCore::cString::toNumber<float>(text, false);
}

// The ids of a "," list.
zebCore::cSimpleArrayList<int>* v1Ids(const zebCore::cString& text)
{
    // The caller takes over the list. "5,9,12" gives the ids 5, 9 and 12 in that order.
    auto* ids = new zebCore::cSimpleArrayList<int>(0);
    zebCore::cStringTokenizer tokens(text, zebCore::cString(","), false);
    while (tokens.hasMoreTokens())
        ids->add(v1Integer(tokens.nextToken()));
    return ids;
}

// The first edition's object database and the scratch model of its ids: one pair for the run.
// Readings take turns on it.
struct sFirstEdition
{
    // Guards both pointers and the contents of the scratch model, so it has to be held until the
    // state has been captured.
    std::mutex mutex;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> database;
    zebTypes::tPointer<tStateModel> scratch;
};

sFirstEdition& firstEdition()
{
    // Never deleted, so no destructor runs at exit while another thread may still be reading.
    static sFirstEdition* shared = new sFirstEdition();
    return *shared;
}

// Null without an application or a database manager.
zebSomadex::cAnatomicalStructureDatabase* v1StructureDatabase()
{
    cPelorin* application = cPelorin::getInstance();
    cDatabaseManager* manager = application != nullptr ? application->getDatabaseManager() : nullptr;
    return manager != nullptr ? manager->getStructureDatabase() : nullptr;
}

// Loaded when first needed; a failed load is tried again next time.
zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* loadFirstEditionDatabase(sFirstEdition& shared)
{
    // The caller must hold the mutex.
    if (shared.database)
        return shared.database.get();
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(
        zebIO::cURI(zebCore::cString("resource:///AnatomicalStructureIdentifiableObjectDatabaseV1.xml"))));
    if (!reader->deserialize())
        return nullptr;
    zebCore::cList<zebIO::cNamedObject*>* results = reader->getResults();
    if (results == nullptr || results->size() == 0 || results->get(0) == nullptr)
        return nullptr;
    auto* database =
        dynamic_cast<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase*>(results->get(0)->getObject());
    if (database == nullptr)
        return nullptr;
    // Linked before it is stored, so later readings that take the early return get a database
    // already linked.
    database->setAnatomicalStructureDatabase(v1StructureDatabase());
    // From here the shared pointer holds the database, which has to outlast the local reader.
    shared.database = database;
    return database;
}

void prepareScratch(sFirstEdition& shared)
{
    // The model is reused, so what an earlier reading added is taken out first; otherwise its
    // structures would appear in this state too.
    if (shared.scratch) {
        shared.scratch->setAllAdded(false);
        return;
    }
    shared.scratch = new tStateModel();
    // Needs a loaded database, which the caller has tested. The ids are registered only once, as
    // the database is not replaced after loading.
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase::tObjects* objects =
        shared.database->getAnatomicalStructureIdentifiableObjects();
    for (int i = 0; objects != nullptr && i < objects->size(); ++i)
        if (const zebSomadex::cAnatomicalStructureIdentifiableObject* object = objects->get(i))
            if (object->getId() != nullptr)
                shared.scratch->registerObject(object->getId()->get(), true);
}

void readStructureStates(const DOMNode* element, cLessonState* state)
{
    // Set before the tests below, so the state names its dataset even if that is not present. In
    // that case, or when the database cannot be loaded, the state gets no structure states but
    // keeps its views.
    state->setDatasetReference(new zebImaging::cDatasetReference(zebCore::cStringBase("net.halvane.plm"),
                                                                zebCore::cVersion(zebCore::cStringBase("2.0"))));
    cPelorin* application = cPelorin::getInstance();
    cDatasetManager* datasets = application != nullptr ? application->getDatasetManager() : nullptr;
    if (datasets == nullptr || datasets->findDataset(state->getDatasetReference()) == nullptr)
        return;
    sFirstEdition& shared = firstEdition();
    // Held to the end of the method, as the capture still reads the scratch model.
    std::lock_guard<std::mutex> lock(shared.mutex);
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database = loadFirstEditionDatabase(shared);
    if (database == nullptr)
        return;
    prepareScratch(shared);
    const zebCore::cString visible = v1Attribute(element, u"visible");
    if (!visible.isEmpty()) {
        zebTypes::tPointer<zebCore::cSimpleArrayList<int>> ids(v1Ids(visible));
        shared.scratch->setObjectsAdded(ids.get(), true);
    }
    const zebCore::cString selected = v1Attribute(element, u"selected");
    if (!selected.isEmpty()) {
        zebTypes::tPointer<zebCore::cSimpleArrayList<int>> ids(v1Ids(selected));
        shared.scratch->setObjectsSelected(ids.get(), true, false);
    }
    // A temporary model that joins the structure database, the first edition's objects and the
    // scratch ids, because captureFrom reads from a complete model.
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModel> model(new zebSomadex::cAnatomicalStructureStateModel());
    model->setAnatomicalStructureDatabase(v1StructureDatabase());
    model->setAnatomicalStructureIdentifiableObjectDatabase(database);
    model->setIdentifiableObjectStateModel(shared.scratch.get());
    auto* states = new zebSomadex::cAnatomicalStructureStateModelState();
    states->setAnatomicalStructureDatabase(v1StructureDatabase());
    // Has to come before the scratch model is detached, or there would be no ids left to capture.
    states->captureFrom(model.get());
    // The scratch model outlives this reading: nothing may keep listening to it.
    model->setIdentifiableObjectStateModel(nullptr);
    state->setAnatomicalStructureStateModelState(states);
}

zebMath::cPoint2<int>* v1Location(const DOMNode* element)
{
    return new zebMath::cPoint2<int>(v1Integer(v1Attribute(element, u"xLocation")),
                                     v1Integer(v1Attribute(element, u"yLocation")));
}

void readDissectionView(const DOMNode* element, cLessonState* state)
{
    auto* area = new cDissectionAreaState();
    state->setDissectionAreaState(area);
    // An absent angle, scale or opacity leaves its value unset in the state, so it is not mistaken
    // for zero.
    const zebCore::cString angle = v1Attribute(element, u"angle");
    if (!angle.isEmpty())
        area->setAngle(new zebCore::cNumber<int>(v1Integer(angle)));
    auto* view = new cRenderedSceneViewState();
    area->setRenderedSceneViewState(view);
    const zebCore::cString scale = v1Attribute(element, u"scale");
    // Scale is written in percent: 150 becomes 1.5.
    if (!scale.isEmpty())
        view->setImageScale(new zebCore::cNumber<float>(v1Real(scale) / 100.0f));
    const zebCore::cString opacity = v1Attribute(element, u"surfaceOpacity");
    // Opacity is written from 0 to 255: 51 becomes 0.2 and 255 becomes 1.
    if (!opacity.isEmpty())
        view->setSurfaceOpacity(new zebCore::cNumber<float>(v1Real(opacity) / 255.0f));
    view->setImageLocation(v1Location(element));
    // A fixed size, not read from the document; the image location is stored together with it.
    view->setComponentSize(new zebMath::cDimension2<int>(505, 625));
}

void readCrossSectionView(const DOMNode* element, cLessonState* state)
{
    auto* area = new cCrossSectionAreaState();
    state->setCrossSectionAreaState(area);
    const zebCore::cString slice = v1Attribute(element, u"slice");
    // The slice number is taken over unchanged as the z offset.
    if (!slice.isEmpty())
        area->setOffsetZ(new zebCore::cNumber<int>(v1Integer(slice)));
    auto* view = new cVolumeDatasetViewState();
    area->setVolumeDatasetViewState(view);
    const zebCore::cString scale = v1Attribute(element, u"scale");
    if (!scale.isEmpty())
        view->setImageScale(new zebCore::cNumber<float>(v1Real(scale) / 100.0f));
    view->setImageLocation(v1Location(element));
    view->setComponentSize(new zebMath::cDimension2<int>(795, 520));
}

cLessonState* readState(const DOMNode* element)
{
    auto* state = new cLessonState();
    // A state without an id stays in the script without a number, so findLessonState cannot return
    // it.
    const zebCore::cString id = v1Attribute(element, u"id");
    if (!id.isEmpty())
        state->setId(new zebCore::cNumber<int>(v1Integer(id)));
    // Text nodes and unknown elements are skipped. If a view element occurs twice, the later one
    // replaces the whole area state of the earlier.
    for (const DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (zebXML::isElement(child, u"IdentifiableObjectState"))
            readStructureStates(child, state);
        else if (zebXML::isElement(child, u"PelorinRenderedSceneViewState"))
            readDissectionView(child, state);
        else if (zebXML::isElement(child, u"PelorinVolumeViewState"))
            readCrossSectionView(child, state);
    }
    return state;
}

} // namespace

cScriptXMLDeserializerHandlerV1::cScriptXMLDeserializerHandlerV1() = default;

cScriptXMLDeserializerHandlerV1::~cScriptXMLDeserializerHandlerV1() = default;

bool cScriptXMLDeserializerHandlerV1::accepts(zebXML::cDOMDocument* document)
{
    const DOMElement* root = zebXML::rootElement(document);
    // The name is tested first, so the attribute is read only from a matching root. The version is
    // compared as text: "1.0" is accepted, "1" is not.
    return zebXML::isElement(root, u"PelorinScript") && v1Attribute(root, u"version") == "1.0";
}

zebCore::cList<zebIO::cNamedObject*>* cScriptXMLDeserializerHandlerV1::deserialize(zebIO::cInputStreamProducer*,
                                                                                  zebXML::cDOMDocument* document,
                                                                                  const bool&,
                                                                                  zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    auto* script = new cScript();
    // Replaces the constructor's "5" and "1", so the script reports the format it was read from.
    script->setVersion(new zebCore::cVersion(zebCore::cStringBase("1.0")));
    script->setCompatibleVersion(new zebCore::cVersion(zebCore::cStringBase("1.0")));
    // The root exists here because accepts has already matched it.
    for (const DOMNode* child = zebXML::rootElement(document)->getFirstChild(); child != nullptr;
         child = child->getNextSibling())
        if (zebXML::isElement(child, u"State"))
            script->getLessonStates()->add(readState(child));
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    results->add(new zebIO::cNamedObject(script, zebCore::cStringBase(), certificate));
    return results;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLDeserializerHandlerV1, ZEB_FACTORY(Pelorin::cScriptXMLDeserializerHandlerV1),
                 zebXML::cXMLDeserializerHandler)

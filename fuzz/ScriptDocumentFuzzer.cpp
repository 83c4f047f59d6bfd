// Reads arbitrary bytes as a lesson script document, as the lesson view and state sharing do:
// through the one script reader (first byte even) or straight through the version 5, 4.1 or
// 1.0 reader; every script read is written again in both formats, and what version 5 writes
// must read back with as many lesson states. The application holds the tiny body's structures
// and a male body, so that version 1.0 structure states go through the first edition's ids.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Datasets/Data/cDataset.h"
#include "Datasets/Data/cDatasetReference.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandler.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV4_1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Platform/Bundle.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"
#include "demobody/Documents.h"

namespace {

// Serializes a script through the handler class of the given name, looked up at run time, into a
// memory stream and returns the bytes. An empty string means the serializer reported failure, so
// callers can't tell that apart from an empty document.
std::string writtenScript(Pelorin::cScript* script, const char* handler)
{
    zebTypes::tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
    zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(out.get()));
    if (!serializer->serialize(script, zebCore::cClass::getClassForName(zebCore::cStringBase(handler)),
                               zebCore::cStringBase()))
        return std::string();
    // The length comes from the stream's position, so the buffer needs no terminator and null
    // bytes in it would be kept.
    return std::string(reinterpret_cast<const char*>(out->getBuffer()->getData()),
                       static_cast<std::size_t>(out->getPosition()));
}

// The first edition's id database is read from the bundle once, on the first version 1.0
// reading with structure states; the folder goes once that reading is done.
void setUpFirstEditionReading()
{
    // This must be a writable array: mkdtemp replaces the six X characters in place, and the
    // folder's real path is read from it afterwards.
    char folder[] = "/tmp/zeb-script-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        std::abort();
    const std::filesystem::path bundle(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything reads the file.
    std::ofstream(bundle / "AnatomicalStructureIdentifiableObjectDatabaseV1.xml") << demobody::labelDatabaseXml();
    zebPlatform::Bundle::setMainBundlePath(bundle.string());
    zebXML::cXMLDeserializer::registerHandler(
        new zebSomadex::cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler());
    // The singleton's class is chosen before the first getInstance below, which is expected to
    // hand back a cPelorin.
    zebCore::cTypedSingletonFactory<zebCore::cApplication>::setSingletonClass(Pelorin::cPelorin::ZEB_CLASS);
    Pelorin::cPelorin* application = Pelorin::cPelorin::getInstance();
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(
        new zebXML::cXMLDeserializer(zebCore::cString(demobody::structureDatabaseXml().c_str())));
    // A failure in the set-up aborts instead of returning, since otherwise every later input would
    // run without the structures.
    if (!reader->deserialize() || reader->getResults() == nullptr || reader->getResults()->size() == 0)
        std::abort();
    auto* structures = dynamic_cast<zebSomadex::cAnatomicalStructureDatabase*>(reader->getResults()->get(0)->getObject());
    if (structures == nullptr)
        std::abort();
    zebTypes::tPointer<Pelorin::cDatabaseManager> databases(new Pelorin::cDatabaseManager());
    databases->setStructureDatabase(structures);
    application->setDatabaseManager(databases);
    auto* imaging = new zebImaging::cDataset();
    imaging->setDatasetReference(new zebImaging::cDatasetReference(zebCore::cStringBase("net.halvane.plm.synthetic"),
                                                                   zebCore::cVersion(zebCore::cStringBase("2.0"))));
    zebTypes::tPointer<Pelorin::cPelorinDataset> male(new Pelorin::cPelorinDataset());
    male->setDataset(imaging);
    zebTypes::tPointer<Pelorin::cDatasetManager> datasets(new Pelorin::cDatasetManager());
    // The dataset is added before the initial one is selected, so that the selection has one to
    // pick.
    datasets->addDataset(male);
    datasets->selectInitialDataset();
    application->setDatasetManager(datasets);
    // A minimal version 1.0 script with one structure state, enough to bring about the id
    // database's reading while the folder still exists. Its result isn't checked.
    const zebCore::cString first("<PelorinScript version='1.0'><State><IdentifiableObjectState visible='1'/></State></PelorinScript>");
    zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(first));
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    zebTypes::tPointer<Pelorin::cScriptXMLDeserializerHandlerV1> v1(new Pelorin::cScriptXMLDeserializerHandlerV1());
    zebTypes::tPointer<zebCore::cList<zebIO::cNamedObject*>> read(v1->deserialize(nullptr, document.get(), false, nullptr));
    // With an error code, remove_all reports a file system error there instead of throwing, so a
    // folder that can't be removed doesn't end the run.
    std::error_code ignored;
    std::filesystem::remove_all(bundle, ignored);
}

} // namespace

// The first byte chooses the reader and the rest is the document. Input that can't be parsed,
// accepted or read as a script returns 0; past the set-up, only a failed version 5 round trip
// aborts here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Byte 0 must exist for the mode, and the limit of 262144 bytes keeps the cast of size - 1 to
    // int in range.
    if (size < 1 || size > (1 << 18))
        return 0;
    zebCore::cMemoryManager::getInstance();
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    // Runs once, on the first input, and before the pool scope below opens, so the set-up doesn't
    // fall within one input's scope. The default handlers come first because the set-up itself
    // deserializes a database.
    static const bool registered = [] {
        zebXML::cXMLDeserializer::registerDefaultHandlers();
        setUpFirstEditionReading();
        return zebXML::cXMLDeserializer::registerHandler(new Pelorin::cScriptXMLDeserializerHandler());
    }();
    (void)registered;
    zebCore::cPoolScope scope;
    const std::uint8_t mode = data[0];
    zebTypes::tPointer<zebXML::cDOMParser> parser(
        new zebXML::cDOMParser(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return 0;
    zebTypes::tPointer<zebXML::cXMLDeserializerHandler> reader;
    // Bits 1 and 2 alone decide; the others are ignored. For example, 0x02 and 0x03 both give 1
    // and version 5, 0x06 gives 3 and version 1.0, and 0x08 gives 0 and the general reader.
    switch ((mode >> 1) & 3) {
    case 1: reader = new Pelorin::cScriptXMLDeserializerHandlerV5(); break;
    case 2: reader = new Pelorin::cScriptXMLDeserializerHandlerV4_1(); break;
    case 3: reader = new Pelorin::cScriptXMLDeserializerHandlerV1(); break;
    default: reader = new Pelorin::cScriptXMLDeserializerHandler(); break;
    }
    if (!reader->accepts(document.get()))
        return 0;
    zebTypes::tPointer<zebCore::cList<zebIO::cNamedObject*>> results(reader->deserialize(nullptr, document.get(), false, nullptr));
    if (!results || results->size() == 0 || results->get(0) == nullptr)
        return 0;
    auto* script = dynamic_cast<Pelorin::cScript*>(results->get(0)->getObject());
    if (script == nullptr)
        return 0;
    (void)writtenScript(script, "Pelorin::cScriptXMLSerializerHandlerV4_1");
    const std::string v5 = writtenScript(script, "Pelorin::cScriptXMLSerializerHandlerV5");
    // The text is read back through the registered handlers, not the reader chosen above, so a
    // script read as version 1.0 is checked this way too.
    zebTypes::tPointer<zebXML::cXMLDeserializer> again(new zebXML::cXMLDeserializer(zebCore::cString(v5)));
    // Exactly one result is required here, while the first reading only needs at least one.
    if (!again->deserialize() || again->getResults() == nullptr || again->getResults()->size() != 1)
        std::abort();
    auto* reread = dynamic_cast<Pelorin::cScript*>(again->getResults()->get(0)->getObject());
    if (reread == nullptr)
        std::abort();
    // Null entries are left out of the count: a list of three states with one null gives 2, and
    // the reread list must then have size 2.
    int written = 0;
    for (int i = 0; i < script->getLessonStates()->size(); ++i)
        written += script->getLessonStates()->get(i) != nullptr ? 1 : 0;
    if (reread->getLessonStates()->size() != written)
        std::abort();
    return 0;
}

// The models file as outside input: the document is read by the models reader as if it lay in
// an archive beside a plain model "a.obj", its library "a.mtl" and a model "b.obj" encrypted
// with the key a file's "EncryptionKey" element can name (its own text "front", the key
// store's "net.example.store" part "back"). Every model read then builds its scene graph (the
// object models parse the files their locations name, inside the archive) and is cloned.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Core/Objects/cPoolScope.h"
#include "Crypto/cKeyStore.h"
#include "Graphics/Models/cModelsXMLDeserializerHandler.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Zip/cZipFile.h"
#include "IO/Zip/cZipFileInputStreamProducer.h"
#include "IO/support/ZipWriter.h"
#include "XML/DOM/cBase64.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace {

ioTest::ZipEntrySpec entry(const std::string& name, const std::string& data, const std::string& password)
{
    ioTest::ZipEntrySpec spec;
    spec.name = name;
    spec.data = data;
    spec.aesStrength = password.empty() ? 0 : 3;
    spec.password = password;
    return spec;
}

// The archive, written once into a private folder.
zebIO::cZipFile* archive()
{
    static zebTypes::tPointer<zebIO::cZipFile> zip = [] {
        char folder[] = "/tmp/zeb-models-fuzz-XXXXXX";
        if (::mkdtemp(folder) == nullptr)
            std::abort();
        const std::string path = std::string(folder) + "/models.zip";
        const std::string bytes = ioTest::makeZip({
            entry("a.obj", "mtllib a.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/1/1\n", ""),
            entry("a.mtl", "Kd 1 0 0\nNs 64\n", ""),
            entry("b.obj", "v 0 0 0\nv 0 1 0\nv 0 0 1\nf -3 -2 -1\n", "frontback"),
        });
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            std::abort();
        std::fclose(file);
        zebTypes::tPointer<zebIO::cZipFile> made(
            new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(path.c_str())))));
        return made;
    }();
    return zip.get();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zebCore::cMemoryManager::getInstance();
    // The libraries stay up between inputs, as in a running program.
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    static const bool ready = [] {
        zebCrypto::cKeyStore::addKey(zebCore::cStringBase("net.example.store"), zebCore::cStringBase("back"));
        return archive() != nullptr;
    }();
    (void)ready;
    const zebCore::cPoolScope pool;
    // Each input starts from an archive without a key.
    zebTypes::tPointer<zebIO::cZipFileInputStreamProducer> producer(archive()->createInputStreamProducer());
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(
        new zebXML::cXMLDeserializer(zebCore::cString(std::string(reinterpret_cast<const char*>(data), size))));
    zebIO::cInputStream* opened = nullptr;
    zebTypes::tPointer<zebXML::cDOMDocument> document(reader->parseDocument(opened));
    if (!document)
        return 0;
    zebTypes::tPointer<zebGraphics::cModelsXMLDeserializerHandler> handler(new zebGraphics::cModelsXMLDeserializerHandler());
    if (!handler->accepts(document.get()))
        return 0;
    zebTypes::tPointer<zebCore::cList<zebIO::cNamedObject*>> results(
        handler->deserialize(producer.get(), document.get(), false, nullptr));
    if (!results)
        return 0;
    zebCore::cObject* object = results->get(0)->getObject();
    zebTypes::tPointer<zebCore::cArrayList<zebGraphics::cModel*>> models(new zebCore::cArrayList<zebGraphics::cModel*>(0));
    if (auto* list = dynamic_cast<zebCore::cList<zebGraphics::cModel*>*>(object))
        for (int i = 0; i < list->size(); ++i)
            models->add(list->get(i));
    else if (auto* model = dynamic_cast<zebGraphics::cModel*>(object))
        models->add(model);
    for (int i = 0; i < models->size(); ++i) {
        zebGraphics::cModel* model = models->get(i);
        model->getModelSceneGraph();
        zebTypes::tPointer<zebGraphics::cModel> copy(model->clone());
        (void)copy->toString();
    }
    return 0;
}

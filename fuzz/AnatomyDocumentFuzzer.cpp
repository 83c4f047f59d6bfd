// Parses arbitrary bytes as an XML document and reads it with the readers of the anatomy
// vocabularies: terms files, colour tables and bounding-box stores, each handler in turn, then
// uses what they build (term lookups, a join, colour conversions, enclosing boxes).
#include <cstddef>
#include <cstdint>

#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Datasets/Data/cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"

namespace {

// Null stands for both a missing and an empty result list. The callers pass it straight to
// dynamic_cast, which turns null into null, so their block is skipped without a further check.
zebCore::cObject* firstObject(zebCore::cList<zebIO::cNamedObject*>* results)
{
    return results != nullptr && results->size() > 0 ? results->get(0)->getObject() : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The limit of 1,048,576 bytes also keeps the later cast of size to int in range.
    if (size > (1 << 20))
        return 0;
    zebCore::cMemoryManager::getInstance();
    // Being static, it is built by the first input that passes the size check and then outlives
    // every call.
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    // Declared ahead of the pointers below, so it is destroyed after them, once they have let go
    // of their objects.
    const zebCore::cPoolScope scope;
    zebTypes::tPointer<zebXML::cDOMParser> parser(
        new zebXML::cDOMParser(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    // Input that yields no document ends here; the handlers below all share this one tree.
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return 0;

    // The root element is not looked at first: each handler is given the document whatever it
    // holds, and the cast decides whether its block runs.
    zebTypes::tPointer<zebSomadex::cAnatomicalTermDatabaseXMLDeserializerHandler> terms(
        new zebSomadex::cAnatomicalTermDatabaseXMLDeserializerHandler());
    if (auto* database = dynamic_cast<zebSomadex::cAnatomicalTermDatabase*>(
            firstObject(terms->deserialize(nullptr, document.get(), false, nullptr)))) {
        // Probes -2, 5, 12 and so on up to 1993, so a negative id is looked up too.
        for (int id = -2; id < 2000; id += 7)
            (void)database->getAnatomicalTerm(id);
        // The second database is new and has been given no terms, so the join has one filled side
        // at most.
        zebTypes::tPointer<zebSomadex::cMultilingualAnatomicalTermDatabase> joined(
            new zebSomadex::cMultilingualAnatomicalTermDatabase(database, new zebSomadex::cAnatomicalTermDatabase()));
        if (auto* first = joined->getAnatomicalTerms()->get(0))
            (void)first->toString();
    }

    zebTypes::tPointer<zebSomadex::cColorTableXMLDeserializerHandler> colors(
        new zebSomadex::cColorTableXMLDeserializerHandler());
    if (auto* table = dynamic_cast<zebSomadex::cColorTable*>(
            firstObject(colors->deserialize(nullptr, document.get(), false, nullptr)))) {
        // Two changes in a row: the one to RGB starts from a table already set to BGRA.
        table->setColorSpace(zebImaging::cColorSpace::BGRA_COLOR_SPACE.get());
        table->setColorSpace(zebImaging::cColorSpace::RGB_COLOR_SPACE.get());
        (void)table->getColor(7);
    }

    zebTypes::tPointer<zebImaging::cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler> boxes(
        new zebImaging::cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler());
    if (auto* store = dynamic_cast<zebImaging::cIdentifiableObjectBoundingBoxStore*>(
            firstObject(boxes->deserialize(nullptr, document.get(), false, nullptr)))) {
        // Asks for ids 0 to 63 regardless of which ones the store read.
        auto* ids = new zebCore::cSimpleArrayList<int>(0);
        for (int id = 0; id < 64; ++id)
            ids->add(id);
        bool complete = false;
        zebTypes::tPointer<zebGeometry::cBoundingBox> box(store->createBoundingBox(ids, complete));
    }
    // Rejected documents return 0 as well, so libFuzzer may still keep them in its corpus.
    return 0;
}

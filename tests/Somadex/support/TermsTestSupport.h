#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace termsTest {

// Each test starts and ends with an empty autorelease pool.
class PoolFixture : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// The results of reading the text with this area's readers registered; null when it fails.
inline zebCore::cList<zebIO::cNamedObject*>* readResults(const std::string& text)
{
    zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cAnatomicalTermDatabaseXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cColorTableXMLDeserializerHandler());
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(zebCore::cString(text)));
    if (!reader->deserialize())
        return nullptr;
    return reader->getResults();
}

// The object of the single result, as T; null when there is none.
template <class T>
T* readObject(const std::string& text)
{
    zebCore::cList<zebIO::cNamedObject*>* results = readResults(text);
    if (results == nullptr || results->size() != 1)
        return nullptr;
    return dynamic_cast<T*>(results->get(0)->getObject());
}

// A term with an id and a name.
inline zebSomadex::cAnatomicalTerm* term(int id, const char* name)
{
    return new zebSomadex::cAnatomicalTerm(id, zebCore::cString(name), zebCore::cString());
}

// A new list of the terms.
inline zebCore::cArrayList<zebSomadex::cAnatomicalTerm*>* termList(
    std::initializer_list<zebSomadex::cAnatomicalTerm*> terms)
{
    auto* list = new zebCore::cArrayList<zebSomadex::cAnatomicalTerm*>(0);
    for (zebSomadex::cAnatomicalTerm* t : terms)
        list->add(t);
    return list;
}

// The name the database files under the id, or "-" for none.
inline std::string nameOf(const zebSomadex::cAnatomicalTermDatabase* database, int id)
{
    const zebSomadex::cAnatomicalTerm* found = database->getAnatomicalTerm(id);
    return found != nullptr ? found->getName()->toStdString() : "-";
}

} // namespace termsTest

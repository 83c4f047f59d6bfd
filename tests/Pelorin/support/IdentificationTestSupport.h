#pragma once

// Shared helpers of the identification tests: the application with its settings and a dataset
// manager publishing the current dataset (the cross sections' fixture), the small body of the
// anatomy tests as a dataset, colour tables, and a log of state-model events.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Core/Collections/cIndexedMap.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Somadex/Colors/cColorTable.h"
#include "Somadex/support/AnatomyTestSupport.h"

namespace identificationTest {

using zebTypes::tPointer;
using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;
using tStateEvent = zebSomadex::cIdentifiableObjectStateModelEvent<int>;
using tLabel = zebSomadex::cAnatomicalStructureIdentifiableObject;

// A colour table in the colour space with the given colours (4 bytes each) by key.
inline zebSomadex::cColorTable* colorTable(const zebImaging::cColorSpace* space,
                                           const std::vector<std::pair<int, std::vector<int>>>& colors)
{
    auto* table = new zebSomadex::cColorTable();
    table->setColorSpace(space);
    auto* map = new zebCore::cIndexedMap<zebSomadex::cColorTable::tColor*>(100);
    for (const auto& [key, c] : colors)
        map->put(key, new zebSomadex::cColorTable::tColor(static_cast<unsigned char>(c[0]), static_cast<unsigned char>(c[1]),
                                                          static_cast<unsigned char>(c[2]), static_cast<unsigned char>(c[3])));
    table->setColorMap(map);
    return table;
}

// The events of a state model, one word each: "begin", "end", "selected:5,9", ...
class cStateLog : public zebSomadex::cIdentifiableObjectStateModelEventListener<int>
{
public:
    void objectsSelected(tStateEvent* event) override { note(event); }
    void objectsDeselected(tStateEvent* event) override { note(event); }
    void objectsAdded(tStateEvent* event) override { note(event); }
    void objectsRemoved(tStateEvent* event) override { note(event); }
    void stateChangeBegin(tStateEvent*) override { words.push_back("begin"); }
    void stateChangeEnd(tStateEvent*) override { words.push_back("end"); }

    std::string text() const
    {
        std::string out;
        for (const std::string& word : words)
            out += (out.empty() ? "" : " ") + word;
        return out;
    }
    std::vector<std::string> words;

private:
    void note(tStateEvent* event)
    {
        // The type's name as its constant is written: "objects added" as OBJECTS_ADDED.
        std::string word = event->getType()->getName()->toStdString();
        for (char& c : word)
            c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        word += ":";
        for (int i = 0; i < event->getIds()->size(); ++i)
            word += (i > 0 ? "," : "") + std::to_string(event->getIds()->get(i));
        words.push_back(word);
    }
};

// "h" removed, "v" added, "H" highlighted, "-" unknown for each id of the list.
inline std::string statesOf(const tStateModel* model, std::initializer_list<int> ids)
{
    std::string out;
    for (int id : ids)
        out += model->isSelected(id) ? 'H' : (model->isAdded(id) ? 'v' : (model->isRegistered(id) ? 'h' : '-'));
    return out;
}

// The cross sections' fixture with the anatomy tests' small body as the current dataset:
//   1 trunk (unilateral)         2 lung (bilateral): 10 left, 11 right
//                                3 heart (unilateral): 12
//   4 ribs (bilateral): 13 both
//   5 column (unilateral)        6 C1 (unilateral): 14
//                                7 C2 (unilateral): 15
//   8 eye (bilateral): 16 left, 17 right
// Every label known and removed at the start.
class BodyFixture : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        dataset = makeDataset(body);
    }
    void TearDown() override
    {
        hideDatasets();
        dataset = nullptr;
        CrossSectionFixture::TearDown();
    }
    // A dataset over the body's structures and labels, with a state model of its own.
    static Pelorin::cPelorinDataset* makeDataset(const anatomyTest::sBody& of)
    {
        auto* made = new Pelorin::cPelorinDataset();
        made->setAnatomicalStructureIdentifiableObjectDatabase(of.labels.get());
        return made;
    }
    void makeCurrent() { showDataset(dataset); }
    tStateModel* states() const { return dataset->getIdentifiableObjectStateModel(); }
    zebSomadex::cAnatomicalStructureStateModel* structureModel() const
    {
        return dataset->getAnatomicalStructureStateModel();
    }
    zebSomadex::cAnatomicalStructure* structure(int id) const { return body.structure(id); }
    tLabel* label(int id) const { return body.labels->getIdentifiableObject(id); }

    anatomyTest::cPoolTest pool;
    anatomyTest::sBody body = anatomyTest::makeBody();
    tPointer<Pelorin::cPelorinDataset> dataset;
};

} // namespace identificationTest

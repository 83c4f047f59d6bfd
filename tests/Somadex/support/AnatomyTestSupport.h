#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Objects/cAnatomicalStructure.h"

namespace anatomyTest {

using zebSomadex::cAnatomicalObject;
using zebSomadex::cAnatomicalStructure;
using tObjects = zebCore::cArrayList<cAnatomicalObject*>;

// A new list of the given objects.
inline tObjects* objects(std::initializer_list<cAnatomicalObject*> elements)
{
    auto* list = new tObjects(0);
    for (cAnatomicalObject* element : elements)
        list->add(element);
    return list;
}

// A new structure with its laterality and, when there are any, its children as its list.
inline cAnatomicalStructure* structure(int id, bool bilateral, std::initializer_list<cAnatomicalObject*> children = {})
{
    auto* made = new cAnatomicalStructure(id, new zebCore::cNumber<int>(1000 + id));
    made->setLaterality(new zebCore::cString(bilateral ? "bilateral" : "unilateral"));
    if (children.size() > 0)
        made->setAnatomicalObjects(objects(children));
    return made;
}

// Writes "<property display name>" for every property change.
class cPropertyLog : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        names.push_back(event->getProperty()->getName().toStdString());
        events.push_back(event);
    }
    std::vector<std::string> names;
    std::vector<zebTypes::tPointer<zebCore::cPropertyChangeEvent>> events;
};

// Empties the current pool around each test.
class cPoolTest
{
public:
    cPoolTest() { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    ~cPoolTest() { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace anatomyTest

#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"

namespace anatomyTest {

using zebSomadex::cAnatomicalStructureDatabase;
using zebSomadex::cAnatomicalStructureIdentifiableObject;
using zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase;
using zebSomadex::cAnatomicalStructureStateModel;
using tLabel = cAnatomicalStructureIdentifiableObject;

// A small body, structure id (laterality) and labels:
//   1 trunk (unilateral)         2 lung (bilateral): 10 left, 11 right
//                                3 heart (unilateral): 12
//   4 ribs (bilateral): 13 both
//   5 column (unilateral)        6 C1 (unilateral): 14
//                                7 C2 (unilateral): 15
//   8 eye (bilateral): 16 left, 17 right
struct sBody
{
    // Unique in the process, so that the store finds this body's structures.
    std::string identifier;
    zebTypes::tPointer<cAnatomicalStructureDatabase> structures;
    zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabase> labels;
    zebTypes::tPointer<zebSomadex::cIdentifiableObjectStateModel<int>> states;
    zebTypes::tPointer<cAnatomicalStructureStateModel> model;

    cAnatomicalStructure* structure(int id) const { return structures->getAnatomicalStructure(id); }
};

inline tLabel* label(int id, int structureId, int side)
{
    auto* made = new tLabel(id, structureId);
    made->setSide(side);
    return made;
}

// A body of the given top-level structures and labels, with every label registered (hidden)
// and a structure state model following it.
inline sBody makeBody(tObjects* top, std::initializer_list<tLabel*> labels)
{
    static int made = 0;
    sBody body;
    body.identifier = "test.structures." + std::to_string(++made);
    body.structures = new cAnatomicalStructureDatabase();
    body.structures->setIdentifier(new zebCore::cString(body.identifier));
    body.structures->setAnatomicalObjects(top);
    body.labels = new cAnatomicalStructureIdentifiableObjectDatabase();
    auto* list = new zebCore::cArrayList<tLabel*>(0);
    for (tLabel* l : labels)
        list->add(l);
    body.labels->setAnatomicalStructureDatabase(body.structures.get());
    body.labels->setAnatomicalStructureIdentifiableObjects(list);
    body.states = new zebSomadex::cIdentifiableObjectStateModel<int>();
    for (tLabel* l : labels)
        body.states->registerObject(l->getId()->get(), true);
    body.model = new cAnatomicalStructureStateModel();
    body.model->setIdentifiableObjectStateModel(body.states.get());
    body.model->setAnatomicalStructureDatabase(body.structures.get());
    body.model->setAnatomicalStructureIdentifiableObjectDatabase(body.labels.get());
    return body;
}

// The small body described above.
inline sBody makeBody()
{
    return makeBody(objects({
                        structure(1, false, {structure(2, true), structure(3, false)}),
                        structure(4, true),
                        structure(5, false, {structure(6, false), structure(7, false)}),
                        structure(8, true),
                    }),
                    {label(10, 2, tLabel::LEFT_SIDE), label(11, 2, tLabel::RIGHT_SIDE),
                     label(12, 3, tLabel::UNILATERAL_SIDE), label(13, 4, tLabel::BOTH_SIDES),
                     label(14, 6, tLabel::UNILATERAL_SIDE), label(15, 7, tLabel::UNILATERAL_SIDE),
                     label(16, 8, tLabel::LEFT_SIDE), label(17, 8, tLabel::RIGHT_SIDE)});
}

// "<left><right><unilateral>" codes of each structure 1 to last, "|" between structures.
inline std::string structureStates(const cAnatomicalStructureStateModel* model, int last = 8)
{
    std::string out;
    for (int id = 1; id <= last; ++id) {
        if (id > 1)
            out += '|';
        for (int side : {tLabel::LEFT_SIDE, tLabel::RIGHT_SIDE, tLabel::UNILATERAL_SIDE})
            out += std::to_string(model->getStructureState(id, side));
    }
    return out;
}

// A new identifier list.
inline zebCore::cSimpleArrayList<int>* idList(std::initializer_list<int> values)
{
    auto* list = new zebCore::cSimpleArrayList<int>(0);
    for (int v : values)
        list->add(v);
    return list;
}

} // namespace anatomyTest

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

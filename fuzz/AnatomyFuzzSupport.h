#pragma once

// The anatomy the anatomy fuzz targets work on: the synthetic body's structures and labels
// (ids as in its files), made once and put back in order after every input.

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"

namespace anatomyFuzz {

using namespace zebSomadex;
using tLabel = cAnatomicalStructureIdentifiableObject;

inline cAnatomicalStructure* structure(int id, bool bilateral)
{
    auto* made = new cAnatomicalStructure(id, new zebCore::cNumber<int>(1000 + id));
    made->setLaterality(new zebCore::cString(bilateral ? "bilateral" : "unilateral"));
    made->setAnatomicalObjects(new zebCore::cArrayList<cAnatomicalObject*>(0));
    return made;
}

// 101 to 112 at the top (105, 106, 110, 111, 112 bilateral), 113 the column holding 114, 115
// and 116, which hold the vertebrae 120 to 126, 127 to 138 and 139 to 143.
inline cAnatomicalStructureDatabase* syntheticStructures()
{
    static zebTypes::tPointer<cAnatomicalStructureDatabase> database = [] {
        auto* made = new cAnatomicalStructureDatabase();
        made->setIdentifier(new zebCore::cString("net.halvane.somadex.synthetic"));
        auto* top = new zebCore::cArrayList<cAnatomicalObject*>(0);
        for (int id = 101; id <= 112; ++id)
            top->add(structure(id, id == 105 || id == 106 || id == 110 || id == 111 || id == 112));
        cAnatomicalStructure* column = structure(113, false);
        const int groups[3][3] = {{114, 120, 126}, {115, 127, 138}, {116, 139, 143}};
        for (const auto& g : groups) {
            cAnatomicalStructure* group = structure(g[0], false);
            for (int id = g[1]; id <= g[2]; ++id)
                group->getAnatomicalObjects()->add(structure(id, false));
            column->getAnatomicalObjects()->add(group);
        }
        top->add(column);
        made->setAnatomicalObjects(top);
        return zebTypes::tPointer<cAnatomicalStructureDatabase>(made);
    }();
    return database.get();
}

// Labels 1 to 16 and 20 to 43 as in the synthetic body's label database.
inline cAnatomicalStructureIdentifiableObjectDatabase* syntheticLabels()
{
    static zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabase> database = [] {
        auto* made = new cAnatomicalStructureIdentifiableObjectDatabase();
        auto* labels = new zebCore::cArrayList<tLabel*>(0);
        auto add = [&](int id, int structureId, int side) {
            auto* label = new tLabel(id, structureId);
            label->setSide(side);
            labels->add(label);
        };
        const int structureOf[] = {101, 102, 103, 104, 105, 105, 106, 106, 107, 108, 109, 110, 110, 111, 111, 112};
        for (int id = 1; id <= 16; ++id) {
            int side = tLabel::UNILATERAL_SIDE;
            if (id == 16)
                side = tLabel::BOTH_SIDES;
            else if (id == 5 || id == 7 || id == 12 || id == 14)
                side = tLabel::LEFT_SIDE;
            else if (id == 6 || id == 8 || id == 13 || id == 15)
                side = tLabel::RIGHT_SIDE;
            add(id, structureOf[id - 1], side);
        }
        for (int id = 20; id <= 43; ++id)
            add(id, id + 100, tLabel::UNILATERAL_SIDE);
        made->setAnatomicalStructureDatabase(syntheticStructures());
        made->setAnatomicalStructureIdentifiableObjects(labels);
        return zebTypes::tPointer<cAnatomicalStructureIdentifiableObjectDatabase>(made);
    }();
    return database.get();
}

// Links every structure to its own parent again and enables it: an input may have lent the
// structures to proxies that are gone, or switched them off.
inline void restore(cAnatomicalObjectContainer* container)
{
    cAnatomicalObjectContainer::tObjects* children = container->getAnatomicalObjects();
    container->setAnatomicalObjects(children);
    for (int i = 0; children != nullptr && i < children->size(); ++i) {
        if (auto* child = kindOf<cAnatomicalStructure>(children->get(i)))
            child->setEnabled(true, false);
        restore(children->get(i));
    }
}

} // namespace anatomyFuzz

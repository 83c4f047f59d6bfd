#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The position of a node as the child indexes from the root down to it, taken when the path
// is made (it does not follow later changes). The root's path is empty; a node missing from
// its parent's children contributes -1.
template <class N, class E>
class cTreeNodePath : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cTreeNodePath)

    explicit cTreeNodePath(N node)
        : mIndexes(new cArrayList<int>(0))
    {
        for (N current = node; current != nullptr && current->getParent() != nullptr; current = current->getParent())
            mIndexes->insert(0, current->getParent()->getChildren()->indexOf(current));
    }
    cTreeNodePath(const cTreeNodePath&) = delete;
    cTreeNodePath& operator=(const cTreeNodePath&) = delete;

    cList<int>* getIndices() const { return mIndexes.get(); }

private:
    zebTypes::tPointer<cArrayList<int>> mIndexes;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class N, class E>), (zebCore::cTreeNodePath<N, E>), ZEB_NO_FACTORY,
                          zebCore::cObject)

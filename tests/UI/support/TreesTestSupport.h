#pragma once

// Trees of the tree and tree-table pane tests: a tree of any node kind whose structure the test
// changes by hand, each change told before and after as trees do.

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cTree.h"
#include "Core/Objects/tPointer.h"

namespace treesTest {

template <class N>
class cTestTree : public zebCore::cTree<N>
{
public:
    using tNode = std::remove_pointer_t<N>;

    explicit cTestTree(N root)
        : mRoot(root)
    {
    }

    N getRoot() const override { return mRoot.get(); }
    N getParent(N node) const override
    {
        auto found = mParents.find(node);
        return found != mParents.end() ? found->second : nullptr;
    }
    int getChildCount(N node) const override
    {
        auto found = mChildren.find(node);
        return found != mChildren.end() ? static_cast<int>(found->second.size()) : 0;
    }
    N getChild(const int& index, N parent) const override
    {
        auto found = mChildren.find(parent);
        if (found == mChildren.end() || index < 0 || index >= static_cast<int>(found->second.size()))
            return nullptr;
        return found->second[index].get();
    }
    int getIndexOfChild(N child) const override
    {
        const N parent = getParent(child);
        for (int i = 0; i < getChildCount(parent); ++i)
            if (getChild(i, parent) == child)
                return i;
        return -1;
    }
    N removeChild(const int& index, N parent) override
    {
        N child = getChild(index, parent);
        remove(parent, index, index);
        return child;
    }

    // Appends children, told as one addition.
    void add(N parent, std::initializer_list<N> children)
    {
        const int from = getChildCount(parent);
        auto& list = mChildren[parent];
        this->fireTreeChanging(parent, zebCore::cCollectionEventType::ADD.get(), from,
                               from + static_cast<int>(children.size()) - 1);
        for (N child : children) {
            list.emplace_back(child);
            mParents[child] = parent;
        }
        this->fireTreeChanged(parent, zebCore::cCollectionEventType::ADD.get(), from, getChildCount(parent) - 1);
    }
    // Appends children without telling anyone: a branch built before it joins the tree.
    void attach(N parent, std::initializer_list<N> children)
    {
        for (N child : children) {
            mChildren[parent].emplace_back(child);
            mParents[child] = parent;
        }
    }
    // Removes the children from..to (inclusive), told as one removal.
    void remove(N parent, int from, int to)
    {
        this->fireTreeChanging(parent, zebCore::cCollectionEventType::REMOVE.get(), from, to);
        auto& list = mChildren[parent];
        for (int i = from; i <= to; ++i)
            mParents.erase(list[i].get());
        list.erase(list.begin() + from, list.begin() + to + 1);
        this->fireTreeChanged(parent, zebCore::cCollectionEventType::REMOVE.get(), from, to);
    }
    // Puts the children of a node in a new order, told as a change of all of them.
    void reorder(N parent, const std::function<bool(N, N)>& before)
    {
        auto& list = mChildren[parent];
        const int last = static_cast<int>(list.size()) - 1;
        this->fireTreeChanging(parent, zebCore::cCollectionEventType::CHANGE.get(), 0, last);
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return before(a.get(), b.get()); });
        this->fireTreeChanged(parent, zebCore::cCollectionEventType::CHANGE.get(), 0, last);
    }

private:
    zebTypes::tPointer<tNode> mRoot;
    std::map<N, std::vector<zebTypes::tPointer<tNode>>> mChildren;
    std::map<N, N> mParents;
};

} // namespace treesTest

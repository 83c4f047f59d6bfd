/*
 * Gives table tests rows and a tree whose contents they control directly. A column names one of
 * the item's property objects, and the item answers it with the matching field. The tree keeps a
 * separate root and a map from each parent's address to its list of children, and answers its
 * queries by searching that map. Adding and removing a child each fire a changing event, alter the
 * list, then fire the changed event with the same index, so listeners can look at the tree before
 * and after.
 */
#pragma once

// Rows for the installer framework's table panes: an item with a flag, a three-state flag, a
// name and an enabled flag, and a tree of items that tells its changes as a tree does. One source
// of each test program that uses them writes KESTRIN_TEST_DEFINE_TABLE_ITEMS() at file scope.

#include <map>
#include <vector>

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cTree.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cIndeterminateBoolean.h"
#include "Kestrin/framework/UI/cTableColumn.h"

namespace kestrinTest {

using zebCore::cEventProducer;
using zebCore::cString;
using zebTypes::tPointer;

// A row with a flag, a three-state flag, a name and an enabled flag.
class cItem : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cItem)
    static const zebCore::cProperty* FLAG_PROPERTY;
    static const zebCore::cProperty* STATE_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* ENABLED_PROPERTY;

    explicit cItem(const char* text = "")
        : name(new cString(text))
    {
    }
    // Properties are matched by the address of the property object, not by its name. The pointer
    // returned stays owned by the item's field. Any other property gives null, since the base
    // class is not asked.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == FLAG_PROPERTY)
            return flag.get();
        if (property == STATE_PROPERTY)
            return state.get();
        if (property == NAME_PROPERTY)
            return name.get();
        if (property == ENABLED_PROPERTY)
            return enabled.get();
        return nullptr;
    }
    // These fields are public so that a test can set a row's values directly; a new item starts
    // unflagged, with state 0, and enabled.
    tPointer<zebCore::cBoolean> flag{new zebCore::cBoolean(false)};
    tPointer<zebCore::cIndeterminateBoolean> state{new zebCore::cIndeterminateBoolean(0)};
    tPointer<cString> name;
    tPointer<zebCore::cBoolean> enabled{new zebCore::cBoolean(true)};
};

// A tree of items kept as child lists by node; changes are told as a tree does.
class cItemTree : public zebCore::cTree<cEventProducer*>
{
public:
    cEventProducer* getRoot() const override { return mRoot.get(); }
    // Searches every child list, as nodes do not store their parent. The root is in no list unless
    // it was also added as a child, so it gives null, as does an unknown node. The cast is needed
    // because the map's keys are const pointers.
    cEventProducer* getParent(cEventProducer* node) const override
    {
        for (const auto& [parent, children] : mChildren)
            for (const auto& child : children)
                if (child.get() == node)
                    return const_cast<cEventProducer*>(parent);
        return nullptr;
    }
    int getChildCount(cEventProducer* node) const override
    {
        // Uses find because operator[] would insert an entry and cannot be called in a const
        // method. A leaf has no entry and counts 0.
        auto found = mChildren.find(node);
        return found != mChildren.end() ? static_cast<int>(found->second.size()) : 0;
    }
    cEventProducer* getChild(const int& index, cEventProducer* parent) const override
    {
        auto found = mChildren.find(parent);
        // An index outside the list gives null; removeChild relies on this as its own range check.
        if (found == mChildren.end() || index < 0 || index >= static_cast<int>(found->second.size()))
            return nullptr;
        return found->second[index].get();
    }
    int getIndexOfChild(cEventProducer* child) const override
    {
        for (const auto& [parent, children] : mChildren)
            for (std::size_t i = 0; i < children.size(); ++i)
                if (children[i].get() == child)
                    return static_cast<int>(i);
        return -1;
    }
    cEventProducer* removeChild(const int& index, cEventProducer* parent) override
    {
        cEventProducer* child = getChild(index, parent);
        if (child == nullptr)
            return nullptr;
        fireTreeChanging(parent, zebCore::cCollectionEventType::REMOVE.get(), index, index);
        // Erasing drops the list's hold on the child, so this pointer keeps it alive while the
        // listeners of the changed event run.
        tPointer<cEventProducer> keep(child);
        auto& children = mChildren[parent];
        children.erase(children.begin() + index);
        fireTreeChanged(parent, zebCore::cCollectionEventType::REMOVE.get(), index, index);
        return child;
    }
    // Fires no event, so listeners already attached are not told of a new root.
    void setRoot(cItem* root) { mRoot = root; }
    cItem* add(cEventProducer* parent, const char* name)
    {
        auto* child = new cItem(name);
        // Creates the empty list for a parent's first child. The new child goes to the end: with
        // two children present its index is 2, and both events report 2 to 2. The reference stays
        // good even if other parents gain entries, because std::map does not move its elements.
        auto& children = mChildren[parent];
        const int index = static_cast<int>(children.size());
        fireTreeChanging(parent, zebCore::cCollectionEventType::ADD.get(), index, index);
        children.emplace_back(child);
        fireTreeChanged(parent, zebCore::cCollectionEventType::ADD.get(), index, index);
        return child;
    }

private:
    tPointer<cItem> mRoot;
    // The lists hold the children; the keys are bare addresses that keep no parent alive. Deeper
    // levels are further entries in the same map.
    std::map<const cEventProducer*, std::vector<tPointer<cEventProducer>>> mChildren;
};

inline zebUI::cTableColumn* textColumn(const char* title)
{
    return new zebUI::cTableColumn(zebUI::TEXT, cString(title), cItem::NAME_PROPERTY, 0.0f);
}

} // namespace kestrinTest

// Defines the static members that cItem only declares. They need exactly one definition in a
// program, which a header included by several sources cannot give by itself. A further property
// needs its declaration in cItem, a branch in getPropertyValue and a line here.
#define KESTRIN_TEST_DEFINE_TABLE_ITEMS()                                                                          \
    ZEB_DEFINE_CLASS(kestrinTest::cItem, ZEB_NO_FACTORY, zebCore::cEventProducer)                                  \
    ZEB_DEFINE_PROPERTY(kestrinTest::cItem, FLAG_PROPERTY, "flag", zebCore::cBoolean, nullptr, nullptr)            \
    ZEB_DEFINE_PROPERTY(kestrinTest::cItem, STATE_PROPERTY, "state", zebCore::cIndeterminateBoolean, nullptr,      \
                        nullptr)                                                                                   \
    ZEB_DEFINE_PROPERTY(kestrinTest::cItem, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)            \
    ZEB_DEFINE_PROPERTY(kestrinTest::cItem, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)

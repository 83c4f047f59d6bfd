// The menu tree's model: containers adopt and release their children, pass their displayable
// value down depth first, and report their lists' changes through their adaptors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/MenuTestSupport.h"

using namespace zebUI;
using namespace menuTest;
using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

using tList = zebCore::cArrayList<cMenuComponent*>;

// Writes down, for each component, when its displayable value is about to turn true.
class cShownOrder : public zebCore::cVetoableChangeListener
{
public:
    // Listens to the displayable object the component has at this moment, so call it after the
    // tree is built and before the change to be observed.
    void watch(cMenuComponent* c)
    {
        c->getDisplayable()->addVetoableChangeListener(this);
        mWatched.push_back(c);
    }
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override
    {
        // The callback runs before the new value is stored, so a value that still reads false is
        // about to become true. A change to false finds true here and is not recorded.
        for (cMenuComponent* c : mWatched)
            if (event->getSource() == c->getDisplayable() && !c->getDisplayable()->get())
                order.push_back(c->getMenuText()->toStdString());
        // False lets the change go ahead. Returning true would veto it and stop the display from
        // passing further.
        return false;
    }
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent*) override {}
    std::vector<std::string> order;

private:
    std::vector<cMenuComponent*> mWatched;
};

// A container adaptor that logs every list callback with its range.
class cListLog : public cMenuContainerListener, public uiTest::sCallbackLog
{
public:
    void menuComponentsAdded(tMenuComponentEvent* e) override { log("added", e); }
    bool menuComponentsAdding(tMenuComponentEvent* e) override { return log("adding", e); }
    void menuComponentsChanged(tMenuComponentEvent* e) override { log("changed", e); }
    bool menuComponentsChanging(tMenuComponentEvent* e) override { return log("changing", e); }
    void menuComponentsRemoved(tMenuComponentEvent* e) override { log("removed", e); }
    bool menuComponentsRemoving(tMenuComponentEvent* e) override { return log("removing", e); }

private:
    // Both ends of the range are inclusive, so one component added at index 2 is logged as "added
    // 2-2". The false result matters to the three callbacks that run before a change, where it
    // means no veto.
    bool log(const char* what, tMenuComponentEvent* e)
    {
        names.push_back(std::string(what) + " " + std::to_string(e->getFromIndex()) + "-" +
                        std::to_string(e->getToIndex()));
        return false;
    }
};

// Returns a bare new menu that the caller must take into a tPointer. The items need no other
// holder: the local pointer ends with each pass and the list keeps the item alive.
cMenu* menuWith(std::initializer_list<const char*> texts)
{
    auto* menu = new cMenu(cString("menu"));
    for (const char* text : texts) {
        tPointer<cMenuItem> item(new cMenuItem(cString(text)));
        menu->getMenuComponents()->add(item.get());
    }
    return menu;
}

class MenuContainerTest : public MenuFixture
{
};

} // namespace

TEST_F(MenuContainerTest, ChildrenAreAdoptedAndReleasedAsTheListChanges)
{
    tPointer<cMenu> menu(new cMenu(cString("File")));
    tPointer<cMenuItem> open(new cMenuItem(cString("Open"))), save(new cMenuItem(cString("Save")));
    // Added to a container that is not shown: adopted, not displayable.
    menu->getMenuComponents()->add(open.get());
    EXPECT_EQ(open->getParentMenu(), menu.get());
    EXPECT_FALSE(open->getDisplayable()->get());
    // Turning the menu on reaches a child that was added while the menu was still hidden.
    menu->getDisplayable()->set(true);
    EXPECT_TRUE(open->getDisplayable()->get());
    // Added to a shown one: shown.
    menu->getMenuComponents()->add(save.get());
    EXPECT_TRUE(save->getDisplayable()->get());
    EXPECT_EQ(save->getParentMenu(), menu.get());
    // Replaced: the old one released, the new one adopted.
    tPointer<cMenuItem> close(new cMenuItem(cString("Close")));
    // One call does both halves: "Open" loses its parent and its display, and "Close" gains them.
    menu->getMenuComponents()->set(0, close.get());
    EXPECT_EQ(open->getParentMenu(), nullptr);
    EXPECT_FALSE(open->getDisplayable()->get());
    EXPECT_EQ(close->getParentMenu(), menu.get());
    EXPECT_TRUE(close->getDisplayable()->get());
    // Removed: released.
    menu->getMenuComponents()->remove(save.get());
    EXPECT_EQ(save->getParentMenu(), nullptr);
    EXPECT_FALSE(save->getDisplayable()->get());
    // Hiding passes down in the same way as showing.
    menu->getDisplayable()->set(false);
    EXPECT_FALSE(close->getDisplayable()->get());
}

TEST_F(MenuContainerTest, DisplayablePassesDownDepthFirstInListOrder)
{
    tPointer<cMenuBar> bar(new cMenuBar());
    tPointer<cMenu> file(menuWith({"Open", "Save"})), edit(menuWith({"Undo"}));
    // menuWith gives each menu the text "menu", so both are renamed to be told apart in the
    // recorded order.
    file->setMenuText(new cString("File"));
    edit->setMenuText(new cString("Edit"));
    bar->getMenuComponents()->add(file.get());
    bar->getMenuComponents()->add(edit.get());
    cShownOrder shown;
    // The order of these registrations has no effect on the result, since names are recorded when
    // the events arrive.
    for (cMenu* m : {file.get(), edit.get()}) {
        shown.watch(m);
        for (int i = 0; i < m->getMenuComponents()->size(); ++i)
            shown.watch(m->getMenuComponents()->get(i));
    }
    bar->getDisplayable()->set(true);
    // Each menu finishes its own children before the next one starts. Going level by level would
    // give File, Edit, Open, Save, Undo instead.
    EXPECT_EQ(shown.order, (std::vector<std::string>{"File", "Open", "Save", "Edit", "Undo"}));
    // The nearest menu bar above, never the component itself.
    EXPECT_EQ(file->getMenuComponents()->get(1)->getMenuBar(), bar.get());
    EXPECT_EQ(file->getMenuBar(), bar.get());
    EXPECT_EQ(bar->getMenuBar(), nullptr);
    tPointer<cMenu> context(menuWith({"Copy"}));
    // A menu that hangs under no bar gives its items none to find.
    EXPECT_EQ(context->getMenuComponents()->get(0)->getMenuBar(), nullptr);
    EXPECT_EQ(bar->getWindowMenuOffset(), 1);
}

TEST_F(MenuContainerTest, ReplacingTheWholeListAdoptsTheNewChildrenAndReleasesTheOld)
{
    tPointer<cMenu> menu(menuWith({"a", "b", "c"}));
    menu->getDisplayable()->set(true);
    cMenuComponent* oldChild = menu->getMenuComponents()->get(0);
    // Keeps the first child alive once the old list lets go of it, so that its released state can
    // still be read below.
    tPointer<cMenuComponent> keep(oldChild);
    tPointer<tList> replacement(new tList());
    tPointer<cMenuItem> d(new cMenuItem(cString("d"))), e(new cMenuItem(cString("e")));
    replacement->add(d.get());
    replacement->add(e.get());
    tPointer<cListLog> log(new cListLog());
    log->setMenuContainer(menu.get());
    log->setComponentsAddedListenerEnabled(true);
    log->setComponentsRemovedListenerEnabled(true);
    EXPECT_TRUE(menu->setMenuComponents(replacement.get()));
    // The removal of the three old children is reported before the arrival of the two new ones.
    // The "removing" and "adding" callbacks stay silent because their bits were not turned on.
    EXPECT_EQ(log->names, (std::vector<std::string>{"removed 0-2", "added 0-1"}));
    EXPECT_EQ(d->getParentMenu(), menu.get());
    EXPECT_TRUE(e->getDisplayable()->get());
    EXPECT_EQ(oldChild->getParentMenu(), nullptr);
    EXPECT_FALSE(oldChild->getDisplayable()->get());
    // The adaptors moved to the new list: its later changes are heard, the old list's are not.
    tPointer<cMenuItem> f(new cMenuItem(cString("f")));
    // The menu uses the given list itself and not a copy, so adding to the list directly adopts
    // the item.
    replacement->add(f.get());
    EXPECT_EQ(f->getParentMenu(), menu.get());
    EXPECT_EQ(log->names.back(), "added 2-2");
    // An empty side reports nothing.
    log->names.clear();
    tPointer<tList> empty(new tList());
    menu->setMenuComponents(empty.get());
    // The replaced list holds d, e and f by now, hence 0-2. The empty list that takes its place
    // has no range to report.
    EXPECT_EQ(log->names, (std::vector<std::string>{"removed 0-2"}));
    log->names.clear();
    // The reverse case: the list that leaves is empty, so the three returning children are the
    // only report.
    menu->setMenuComponents(replacement.get());
    EXPECT_EQ(log->names, (std::vector<std::string>{"added 0-2"}));
}

TEST_F(MenuContainerTest, TheListSubscriptionLastsWhileAnyListBitIsSet)
{
    tPointer<cMenu> menu(menuWith({}));
    tPointer<cListLog> log(new cListLog());
    // The bits are set before there is a container here, while the previous test sets the
    // container first. Both orders must end in a working subscription.
    log->setComponentsAddingListenerEnabled(true);
    log->setComponentsRemovingListenerEnabled(true);
    log->setMenuContainer(menu.get());
    tPointer<cMenuItem> x(new cMenuItem(cString("x")));
    menu->getMenuComponents()->add(x.get());
    // Clearing one of the two bits must not end the shared subscription, or the removal on the
    // next line would go unheard.
    log->setComponentsAddingListenerEnabled(false);
    menu->getMenuComponents()->remove(x.get());
    EXPECT_EQ(log->names, (std::vector<std::string>{"adding 0-0", "removing 0-0"}));
    log->setComponentsRemovingListenerEnabled(false);
    menu->getMenuComponents()->add(x.get());
    menu->getMenuComponents()->remove(x.get());
    // With the last bit cleared, neither the add nor the remove is logged, so the two earlier
    // entries are all there is.
    EXPECT_EQ(log->names.size(), 2u);
    // Turned on again, it follows the container's current list.
    log->setComponentsAddedListenerEnabled(true);
    menu->getMenuComponents()->add(x.get());
    EXPECT_EQ(log->names.back(), "added 0-0");
}

TEST_F(MenuContainerTest, SettersRefuseNullFireOnChangeAndParentFiresEveryTime)
{
    tPointer<cMenu> menu(new cMenu(cString("m")));
    tPointer<cMenuItem> item(new cMenuItem(cString("i")));
    tPointer<cPropertyNames> names(new cPropertyNames());
    item->addPropertyChangeListener(names.get());
    EXPECT_FALSE(item->setMenuText(nullptr));
    EXPECT_FALSE(item->setDisplayable(nullptr));
    // Setting the text it already has is accepted but fires nothing. The empty log below covers
    // this call and the two refused ones.
    EXPECT_TRUE(item->setMenuText(item->getMenuText()));
    EXPECT_TRUE(names->names.empty());
    // The second call passes the same menu and still fires, unlike the setter for the text.
    item->setParentMenu(menu.get());
    item->setParentMenu(menu.get());
    EXPECT_EQ(names->names, (std::vector<std::string>{"parent menu", "parent menu"}));
    tPointer<cString> shared(new cString("shared"));
    EXPECT_TRUE(item->setMenuText(shared.get()));
    // The item keeps the string object it was given, so a change made through the caller's pointer
    // shows up in the item.
    shared->set(cString("changed"));
    EXPECT_EQ(item->toString(), zebCore::cStringBase("changed"));
    // The reflective setter takes a value of another class as null.
    EXPECT_TRUE(item->setPropertyValue(cMenuComponent::MENU_TEXT_PROPERTY, new cBoolean(true)));
    // The text is still the shared object, although the reflective call above answered true.
    EXPECT_EQ(item->getMenuText(), shared.get());
    // A null parent is a valid value, so here the wrong class clears the parent and does not leave
    // it in place.
    EXPECT_TRUE(item->setPropertyValue(cMenuComponent::PARENT_MENU_PROPERTY, shared.get()));
    EXPECT_EQ(item->getParentMenu(), nullptr);
    EXPECT_EQ(item->getPropertyValue(cMenuComponent::MENU_TEXT_PROPERTY), shared.get());
}

TEST_F(MenuContainerTest, AChildOutlivingItsContainerLosesItsParentSilently)
{
    tPointer<cMenuItem> item(new cMenuItem(cString("i")));
    {
        // The inner scope ends the menu's last pointer in this test while the item lives on
        // through its own.
        tPointer<cMenu> menu(new cMenu(cString("m")));
        menu->getMenuComponents()->add(item.get());
        menu->getDisplayable()->set(true);
    }
    tPointer<cPropertyNames> names(new cPropertyNames());
    // Attached before the pool is recycled, so a parent change fired during that step would be
    // logged and fail the test.
    item->addPropertyChangeListener(names.get());
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(item->getParentMenu(), nullptr);
    EXPECT_TRUE(names->names.empty());
}

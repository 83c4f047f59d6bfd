// The named actions, keys and menus on the hot paths of start-up and input, each against the
// least work that would do the same, in one run:
// - BM_ActionStore_ProducersFirst and BM_ActionStore_ListenersFirst register 500 producers and
//   300 listeners (by exact name, as the application does) in either order; against
//   BM_ActionStore_DirectAttachment, which attaches each listener to its producers knowing them.
// - BM_KeyPress_TranslateAndMatchShortcuts turns one typed character into its key type and matches
//   it against 40 tool shortcuts as the tool manager does (each shortcut's character in both
//   cases, found by name); against BM_KeyPress_TranslateAndComparePointers, the same key found and
//   compared with the shortcuts' pointers. Per key.
// - BM_Menu_Validate100Items validates a shown 100-item menu (each item's target asked for its
//   model's enabled value); against BM_Menu_Read100EnabledValues, reading the 100 values.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Platform/Kit/KitMenu.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cKeyType.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cNativeKeyMap.h"
#include "UI/Menus/cNativeMenu.h"

namespace menusBenchFile {

using namespace zebUI;
using zebTypes::tPointer;

namespace {

constexpr int PRODUCER_COUNT = 500;
constexpr int LISTENER_COUNT = 300;
constexpr int SHORTCUT_COUNT = 40;
constexpr int MENU_ITEM_COUNT = 100;

class cQuiet : public cActionEventListener
{
public:
    void actionPerformed(const cActionEvent*) override {}
};

// Producers of 250 commands (two per command, as menu item and toolbar button), and listeners
// each under one of those commands.
struct sActions
{
    sActions()
    {
        for (int i = 0; i < PRODUCER_COUNT; ++i) {
            tPointer<cActionEventProducer> producer(new cActionEventProducer());
            producer->getActionCommand()->set(zebCore::cString(command(i / 2)));
            producers.push_back(producer);
        }
        for (int i = 0; i < LISTENER_COUNT; ++i) {
            listeners.push_back(tPointer<cQuiet>(new cQuiet()));
            names.emplace_back(command(i * 5 / 6));
        }
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    static std::string command(int i) { return "Action number " + std::to_string(i); }

    std::vector<tPointer<cActionEventProducer>> producers;
    std::vector<tPointer<cQuiet>> listeners;
    std::vector<zebCore::cString> names;
};

const sActions& actions()
{
    static const sActions made;
    return made;
}

void registration(benchmark::State& state, bool producersFirst)
{
    const sActions& a = actions();
    for (auto _ : state) {
        tPointer<cActionEventProducerStore> store(new cActionEventProducerStore());
        auto producers = [&] {
            for (const auto& p : a.producers)
                store->addActionEventProducer(p.get());
        };
        auto listeners = [&] {
            for (int i = 0; i < LISTENER_COUNT; ++i)
                store->addActionEventListener(a.names[i], a.listeners[i].get(), false);
        };
        if (producersFirst) {
            producers();
            listeners();
        } else {
            listeners();
            producers();
        }
        state.PauseTiming();
        store = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        state.ResumeTiming();
    }
}

void BM_ActionStore_ProducersFirst(benchmark::State& state)
{
    registration(state, true);
}
BENCHMARK(BM_ActionStore_ProducersFirst)->Unit(benchmark::kMicrosecond);

void BM_ActionStore_ListenersFirst(benchmark::State& state)
{
    registration(state, false);
}
BENCHMARK(BM_ActionStore_ListenersFirst)->Unit(benchmark::kMicrosecond);

void BM_ActionStore_DirectAttachment(benchmark::State& state)
{
    const sActions& a = actions();
    for (auto _ : state) {
        for (int i = 0; i < LISTENER_COUNT; ++i) {
            const int command = i * 5 / 6;
            a.producers[2 * command]->addActionEventListener(a.listeners[i].get());
            a.producers[2 * command + 1]->addActionEventListener(a.listeners[i].get());
        }
        state.PauseTiming();
        for (int i = 0; i < LISTENER_COUNT; ++i) {
            const int command = i * 5 / 6;
            a.producers[2 * command]->removeActionEventListener(a.listeners[i].get());
            a.producers[2 * command + 1]->removeActionEventListener(a.listeners[i].get());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ActionStore_DirectAttachment)->Unit(benchmark::kMicrosecond);

// The tools' shortcuts: letters, digits and a few named keys.
std::vector<const cKeyType*> shortcuts()
{
    std::vector<const cKeyType*> keys;
    const auto* values = cKeyType::getValues();
    for (int i = 0; i < values->getCount() && static_cast<int>(keys.size()) < SHORTCUT_COUNT; ++i)
        if (values->get(i)->getCode() > 32)
            keys.push_back(values->get(i));
    return keys;
}

// The typed characters, a different one each time.
const std::u16string& typed()
{
    static const std::u16string text = u"abcdefghijklmnopqrstuvwxyz0123456789.,;-";
    return text;
}

void BM_KeyPress_TranslateAndMatchShortcuts(benchmark::State& state)
{
    const std::vector<const cKeyType*> tools = shortcuts();
    std::size_t next = 0;
    for (auto _ : state) {
        const cKeyType* key = cNativeKeyMap::getKeyType(typed()[next++ % typed().size()]);
        int matched = 0;
        for (const cKeyType* shortcut : tools) {
            const zebCore::cString character(shortcut->getCharacter());
            matched += cKeyType::forName(character.toUpperCase()) == key || cKeyType::forName(character.toLowerCase()) == key;
        }
        benchmark::DoNotOptimize(matched);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyPress_TranslateAndMatchShortcuts);

void BM_KeyPress_TranslateAndComparePointers(benchmark::State& state)
{
    const std::vector<const cKeyType*> tools = shortcuts();
    std::size_t next = 0;
    for (auto _ : state) {
        const cKeyType* key = cNativeKeyMap::getKeyType(typed()[next++ % typed().size()]);
        int matched = 0;
        for (const cKeyType* shortcut : tools)
            matched += shortcut == key;
        benchmark::DoNotOptimize(matched);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyPress_TranslateAndComparePointers);

// A shown context menu of 100 items, every third one disabled by a condition of its own.
struct sMenu
{
    sMenu()
        : menu(new cMenu(zebCore::cString("Menu")))
    {
        for (int i = 0; i < MENU_ITEM_COUNT; ++i) {
            tPointer<cMenuItem> item(new cMenuItem(zebCore::cString("Item " + std::to_string(i))));
            item->setEnabled(new zebCore::cBoolean(i % 3 != 0));
            menu->getMenuComponents()->add(item.get());
            items.push_back(item);
        }
        menu->getDisplayable()->set(true);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    tPointer<cMenu> menu;
    std::vector<tPointer<cMenuItem>> items;
};

void BM_Menu_Validate100Items(benchmark::State& state)
{
    sMenu shown;
    zebPlatform::KitMenu& kit = *shown.menu->getNativeMenu()->getNativeMenu();
    for (auto _ : state) {
        kit.update();
        benchmark::DoNotOptimize(kit.items().front()->enabled);
    }
}
BENCHMARK(BM_Menu_Validate100Items)->Unit(benchmark::kMicrosecond);

void BM_Menu_Read100EnabledValues(benchmark::State& state)
{
    sMenu shown;
    std::vector<char> enabled(MENU_ITEM_COUNT);
    for (auto _ : state) {
        for (int i = 0; i < MENU_ITEM_COUNT; ++i)
            enabled[i] = shown.items[i]->getEnabled()->get();
        benchmark::DoNotOptimize(enabled.data());
    }
}
BENCHMARK(BM_Menu_Read100EnabledValues)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace menusBenchFile

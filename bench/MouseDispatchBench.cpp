// Mouse-move dispatch, per event, in one run:
// - the whole path: a kit event into a window, its tracking areas, the component view, the
//   native producer, the process-wide controller, a new model event, the motion producer and
//   three listeners;
// - the model part alone: from the native producer's entry operation on;
// - the peer: a plain chain of four virtual calls handing a stack event to three listeners.

#include <benchmark/benchmark.h>

#include <memory>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cMacComponentView.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Component/cNativeMouseEventProducer.h"

namespace mouseDispatchBenchFile {

namespace {

using namespace zebUI;

// Sends one mouse move after another down three paths of different length and adds up x in the
// listeners, so that every path has a result to compare. Scene builds the real objects for the
// first two benchmarks: the panel makes its own peer, the peer makes the native view, and that
// view hangs in a window, so an event given to the window or straight to the peer ends in the same
// listeners. The third benchmark copies the shape of that path with small structs and no pooled
// objects. Setup stays outside the timed loops, but emptying the object pool is timed in the first
// two.
class cBenchPeer : public cNativeContainer
{
public:
    explicit cBenchPeer(cContainer* c)
        : cNativeContainer(c)
    {
    }
    std::shared_ptr<zebPlatform::KitView> createNativeView() override
    {
        return std::make_shared<cMacComponentView>(getComponent(), modelBoundsToFrame());
    }
};

class cBenchPanel : public cContainer
{
public:
    explicit cBenchPanel(bool topLevel)
        : cContainer(topLevel)
    {
        // The peer is attached during construction because Scene asks it for the native view and
        // the second benchmark uses it as the producer.
        setNativeComponent(new cBenchPeer(this));
    }
};

class cCounter : public cMouseMotionEventListener
{
public:
    void mouseMotionEventOccurred(cMouseEvent* e) override { sum += e->getLocation()->x; }
    long long sum = 0;
};

// A window 200 x 100 holding one input panel with three motion listeners.
struct Scene
{
    Scene()
    {
        // The panel gets the same 200 x 100, so the moves at x 10 to 17 and y 50 fall inside it.
        window = zebPlatform::KitWindow::create({0, 0, 200, 100});
        panel = new cBenchPanel(true);
        // The bounds are set before the native view is taken, since createNativeView computes the
        // view's frame from them.
        panel->getBounds()->setBounds(0, 0, 200, 100);
        panel->getDisplayable()->set(true);
        window->contentView()->addSubview(panel->getNativeComponent()->getNativeView());
        for (auto& l : listeners)
            panel->addMouseMotionEventListener(&l);
    }
    // The listeners are declared last and so would be destroyed first, while the panel still held
    // their addresses. Dropping the panel, the window and the pooled objects in this body lets
    // them go while the listeners still exist.
    ~Scene()
    {
        panel->getDisplayable()->set(false);
        panel = nullptr;
        window.reset();
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    std::shared_ptr<zebPlatform::KitWindow> window;
    zebTypes::tPointer<cBenchPanel> panel;
    cCounter listeners[3];
};

void recycleEvery(long long i)
{
    // True for i = 1023, 2047 and so on, that is after each 1024th event. Without it the pooled
    // events would pile up for the whole run; with it the cost of freeing them is spread over the
    // batch.
    if ((i & 1023) == 1023)
        zebCore::cMemoryManager::getInstance()->recyclePool();
}

void BM_MouseMoveThroughKitAndModel(benchmark::State& state)
{
    Scene scene;
    long long i = 0;
    for (auto _ : state) {
        zebPlatform::KitInput::mouseMoved(*scene.window, {double(10 + (i & 7)), 50});
        recycleEvery(i++);
    }
    benchmark::DoNotOptimize(scene.listeners[0].sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MouseMoveThroughKitAndModel);

void BM_MouseMoveFromTheNativeProducer(benchmark::State& state)
{
    Scene scene;
    zebPlatform::KitEvent event;
    event.type = zebPlatform::KitEventType::MOUSE_MOVED;
    // Type and window are the same for each move, so they are set once and the loop changes only
    // the location.
    event.window = scene.window.get();
    cNativeMouseEventProducer* producer = scene.panel->getNativeComponent();
    long long i = 0;
    for (auto _ : state) {
        event.locationInWindow = {double(10 + (i & 7)), 50};
        producer->mouseMoved(event);
        recycleEvery(i++);
    }
    benchmark::DoNotOptimize(scene.listeners[0].sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MouseMoveFromTheNativeProducer);

// The peer: view -> producer -> controller -> listeners, as plain virtual calls.
struct PlainEvent
{
    int x;
    int y;
    bool consumed;
};
struct PlainListener
{
    virtual ~PlainListener() = default;
    virtual void moved(PlainEvent& e) = 0;
};
struct PlainCounter : PlainListener
{
    void moved(PlainEvent& e) override { sum += e.x; }
    long long sum = 0;
};
struct PlainProducer
{
    virtual ~PlainProducer() = default;
    virtual void fire(PlainEvent& e)
    {
        // The flag is tested before each listener, so one that consumed the event would stop the
        // rest. PlainCounter leaves it alone, so all three are called.
        for (PlainListener* l : listeners)
            if (!e.consumed)
                l->moved(e);
    }
    PlainListener* listeners[3] = {};
};
struct PlainController
{
    virtual ~PlainController() = default;
    virtual void moved(double x, double y, PlainProducer* p)
    {
        // Turns y over for a height of 100: y = 20 becomes 80, and the benchmark's 50 stays 50.
        PlainEvent e{static_cast<int>(x), static_cast<int>(100 - y), false};
        p->fire(e);
    }
};
struct PlainView
{
    virtual ~PlainView() = default;
    virtual void mouseMoved(double x, double y) { controller->moved(x, y, producer); }
    // Neither pointer has an initial value, so both must be set before the first mouseMoved.
    PlainController* controller;
    PlainProducer* producer;
};

void BM_MouseMovePlainVirtualChain(benchmark::State& state)
{
    PlainCounter counters[3];
    PlainProducer producer;
    // fire calls through each slot without a null test, so all three must be filled.
    for (int k = 0; k < 3; ++k)
        producer.listeners[k] = &counters[k];
    PlainController controller;
    auto view = std::make_unique<PlainView>();
    view->controller = &controller;
    view->producer = &producer;
    // The volatile pointer is read again on each pass, which keeps the compiler from working out
    // the view's type and turning the first virtual call into a direct one.
    PlainView* volatile target = view.get();
    long long i = 0;
    for (auto _ : state) {
        target->mouseMoved(double(10 + (i & 7)), 50);
        ++i;
    }
    benchmark::DoNotOptimize(counters[0].sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MouseMovePlainVirtualChain);

} // namespace
} // namespace mouseDispatchBenchFile

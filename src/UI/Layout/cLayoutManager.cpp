/*
 * Works out how much room a container's children can use and sets their bounds, then repeats the
 * affected parts when the container or a child reports a change. Attaching a container puts one
 * listener on each child; the listeners call back into the manager, which recomputes one size,
 * runs a pass, or goes through updateAll for everything. Size computations and passes reach the
 * children through getLaidOutComponentCount and getLaidOutComponent, so the visibility flag is
 * applied in one place. The listener list has to stay parallel to the container's child list,
 * since insertions and removals are matched by index.
 */
#include "UI/Layout/cLayoutManager.h"

#include <algorithm>
#include <climits>

#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Tuples/Saturate.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"

namespace zebUI {

// Follows the layout-non-visible boolean: a new value changes which children are laid out.
class cLayoutManager::cLayoutManagerChangeListener : public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cLayoutManagerChangeListener)
    explicit cLayoutManagerChangeListener(cLayoutManager* manager)
        : mManager(manager)
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        // The source is compared with the flag in use now, so an event from any other object is
        // ignored.
        if (mManager == nullptr || event == nullptr ||
            event->getSource() != mManager->mLayoutNonVisibleComponents.get())
            return;
        // Laying out hidden children adds children to the set, leaving them out takes some away.
        mManager->updateAll(mManager->mLayoutNonVisibleComponents->get());
    }
    // Raw back pointer, cleared by the manager's destructor, so a listener that outlives the
    // manager does nothing.
    cLayoutManager* mManager;
};

namespace {

// Null when there is no constraint or one of another type; the child then has no rectangle of its
// own. The child is dereferenced unchecked, so callers test it first.
const zebMath::cRectangle<int>* rectangleConstraint(const cComponent* child)
{
    const zebCore::cObject* constraint = child->getConstraint();
    if (constraint == nullptr || !constraint->isInstanceOf(zebMath::cRectangle<int>::ZEB_CLASS))
        return nullptr;
    return dynamic_cast<const zebMath::cRectangle<int>*>(constraint);
}

} // namespace

// The limits start at 0 and INT_MAX, so a manager without a container restricts nothing. The
// change listener merely stores the this pointer it is given, as the manager is not fully built
// yet.
cLayoutManager::cLayoutManager()
    : mMaximumSize(new zebMath::cDimension2<int>(INT_MAX, INT_MAX))
    , mMinimumSize(new zebMath::cDimension2<int>(0, 0))
    , mComponentListeners(new zebCore::cArrayList<cLayoutManagerComponentListener*>())
    , mLayoutNonVisibleComponents(new zebCore::cBoolean(true))
    , mChangeListener(new cLayoutManagerChangeListener(this))
    , mLayoutInProgress(new zebCore::cBoolean(false))
{
    mLayoutNonVisibleComponents->addPropertyChangeListener(mChangeListener.get());
    setLocationListenerEnabled(true);
    setSizeListenerEnabled(true);
    setComponentsInsertedListenerEnabled(true);
    setComponentsRemovingListenerEnabled(true);
    setComponentsRemovedListenerEnabled(true);
}

// The component listeners hold a raw manager pointer and use it unchecked, so they have to be off
// their children before the manager is gone.
cLayoutManager::~cLayoutManager()
{
    mLayoutNonVisibleComponents->removePropertyChangeListener(mChangeListener.get());
    mChangeListener->mManager = nullptr;
    dropComponentListeners();
    cContainerListener::setContainer(nullptr);
}

// Detaches before clearing, because the list is the way to reach the listeners.
void cLayoutManager::dropComponentListeners()
{
    for (int i = 0; i < mComponentListeners->size(); ++i)
        mComponentListeners->get(i)->setComponent(nullptr);
    mComponentListeners->clear();
}

// The old children's listeners go first, while the list still describes the old container. The new
// list is built in child order, so index i means the same child in both lists. With null the
// method stops after detaching, and the size tuples keep their last values.
void cLayoutManager::setContainer(cContainer* container)
{
    dropComponentListeners();
    cContainerListener::setContainer(container);
    if (container == nullptr)
        return;
    zebCore::cArrayList<cComponent*>* children = container->getComponents();
    for (int i = 0; i < children->size(); ++i)
        mComponentListeners->add(new cLayoutManagerComponentListener(this, children->get(i)));
    updateAll(true);
}

// Replaces the flag object, not its value. The listener moves along, since propertyChange accepts
// events from the current object alone. False is returned for null; passing the object already in
// use counts as success.
bool cLayoutManager::setLayoutNonVisibleComponents(zebCore::cBoolean* layoutNonVisible)
{
    if (layoutNonVisible == nullptr)
        return false;
    if (layoutNonVisible == mLayoutNonVisibleComponents.get())
        return true;
    mLayoutNonVisibleComponents->removePropertyChangeListener(mChangeListener.get());
    layoutNonVisible->addPropertyChangeListener(mChangeListener.get());
    mLayoutNonVisibleComponents = layoutNonVisible;
    return true;
}

// With the flag true the child's own visibility is not read at all. Null is never laid out.
bool cLayoutManager::isLaidOut(const cComponent* child) const
{
    return child != nullptr && (mLayoutNonVisibleComponents->get() || child->getVisible()->get());
}

// With the flag true this is the plain list size, null entries included, so loops over the count
// still test what getLaidOutComponent returns. Without a container it is 0, which spares callers a
// check of their own.
int cLayoutManager::getLaidOutComponentCount() const
{
    cContainer* container = getContainer();
    if (container == nullptr)
        return 0;
    zebCore::cArrayList<cComponent*>* children = container->getComponents();
    if (mLayoutNonVisibleComponents->get())
        return children->size();
    int count = 0;
    for (int i = 0; i < children->size(); ++i)
        if (isLaidOut(children->get(i)))
            ++count;
    return count;
}

cComponent* cLayoutManager::getLaidOutComponent(const int& index) const
{
    cContainer* container = getContainer();
    if (container == nullptr || index < 0)
        return nullptr;
    zebCore::cArrayList<cComponent*>* children = container->getComponents();
    if (mLayoutNonVisibleComponents->get())
        return index < children->size() ? children->get(index) : nullptr;
    int count = 0;
    for (int i = 0; i < children->size(); ++i) {
        cComponent* child = children->get(i);
        // The counter rises for laid-out children alone. With children visible, hidden, visible
        // and index 1, the first makes it 1, the second is passed over and the third makes it 2,
        // which is index + 1. Each lookup starts from the front, so a full pass takes quadratic
        // time in this mode.
        if (isLaidOut(child) && ++count == index + 1)
            return child;
    }
    return nullptr;
}

// Constraints are compared by address: another object with an equal value does not match.
cComponent* cLayoutManager::findComponent(const cContainer* container, const zebCore::cObject* constraint,
                                          const cLayoutManager* laidOutBy)
{
    if (container == nullptr || constraint == nullptr)
        return nullptr;
    zebCore::cArrayList<cComponent*>* children = container->getComponents();
    for (int i = 0; i < children->size(); ++i) {
        cComponent* child = children->get(i);
        if (child != nullptr && child->getConstraint() == constraint &&
            (laidOutBy == nullptr || laidOutBy->isLaidOut(child)))
            return child;
    }
    return nullptr;
}

void cLayoutManager::setSize(zebMath::cDimension2<int>* size, int width, int height)
{
    const int values[2] = {width, height};
    size->setValues(values, 2);
}

// Accepts null, so the result of getLaidOutComponent can be passed straight in.
const zebCore::cNumber<float>* cLayoutManager::fractionOf(const cComponent* child)
{
    const zebCore::cObject* constraint = child != nullptr ? child->getConstraint() : nullptr;
    if (constraint == nullptr || !constraint->isInstanceOf(zebCore::cNumber<float>::ZEB_CLASS))
        return nullptr;
    return dynamic_cast<const zebCore::cNumber<float>*>(constraint);
}

// Gives the sign of the change, not the amount: from 100 by 50 to 100 by 80, index 0 gives 0 and
// index 1 gives 1. A null event, values of another type or an index outside 0 and 1 also give 0.
int cLayoutManager::sizeChange(const zebCore::cPropertyChangeEvent* event, int index)
{
    const auto* before = dynamic_cast<const zebMath::cDimension2<int>*>(event != nullptr ? event->getOldValue() : nullptr);
    const auto* after = dynamic_cast<const zebMath::cDimension2<int>*>(event != nullptr ? event->getNewValue() : nullptr);
    if (before == nullptr || after == nullptr || index < 0 || index > 1)
        return 0;
    return after->getValues()[index] > before->getValues()[index]   ? 1
           : after->getValues()[index] < before->getValues()[index] ? -1
                                                                    : 0;
}

void cLayoutManager::beginLayout()
{
    mLayoutInProgress->set(mLayoutDepth >= 0);
    ++mLayoutDepth;
}

void cLayoutManager::endLayout()
{
    // The depth before the decrement tells whether an outer pass is still open. With two nested
    // passes the inner end reads 2 and keeps the flag true, and the outer end reads 1 and turns it
    // false. Each beginLayout therefore needs exactly one endLayout.
    const int depth = mLayoutDepth--;
    mLayoutInProgress->set(depth > 1);
}

void cLayoutManager::placeComponent(cComponent* child, int x, int y, int width, int height, const bool& centre)
{
    if (child == nullptr)
        return;
    if (centre) {
        const zebMath::cDimension2<int>* maximum = child->getBounds()->getMaximumSize();
        // The two directions are handled independently. A slot at x 10, 100 wide, with a maximum
        // width of 40 gives x = 10 + 50 - 20 = 40 and width 40, so both centres lie at 60. x is
        // computed before width is overwritten, as it needs the slot's width.
        if (maximum->x < width) {
            x = x + width / 2 - maximum->x / 2;
            width = maximum->x;
        }
        if (maximum->y < height) {
            y = y + height / 2 - maximum->y / 2;
            height = maximum->y;
        }
    }
    child->getBounds()->setBounds(x, y, width, height);
}

// The order keeps the minimum from passing the maximum in between. With limits of 50 and 100, a
// joining child with limits of 200 and 300 moves them to 200 and 300; writing the minimum first
// would leave 200 above 100 for a moment. When limits shrink, the same holds the other way round.
void cLayoutManager::updateAll(bool joined)
{
    if (joined) {
        updateMaximumSize();
        updateMinimumSize();
    } else {
        updateMinimumSize();
        updateMaximumSize();
    }
    updatePreferredSize();
    layoutContainer();
}

// A moved or resized inner area changes where children go; the limits are not recomputed for it.
void cLayoutManager::componentBoundsLocationChanged(zebCore::cPropertyChangeEvent*)
{
    layoutContainer();
}

void cLayoutManager::componentBoundsSizeChanged(zebCore::cPropertyChangeEvent*)
{
    layoutContainer();
}

void cLayoutManager::componentsInserted(zebCore::cListEvent<cComponent*>* event)
{
    cContainer* container = getContainer();
    if (container == nullptr || event == nullptr)
        return;
    zebCore::cArrayList<cComponent*>* children = container->getComponents();
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        // Inserting at the child's own index keeps the lists parallel; the bound turns an index
        // past the end into an append.
        const int at = std::min(i, mComponentListeners->size());
        mComponentListeners->insert(at, new cLayoutManagerComponentListener(this, children->get(i)));
    }
    updateAll(true);
}

void cLayoutManager::componentsRemoving(zebCore::cListEvent<cComponent*>* event)
{
    if (event == nullptr)
        return;
    // Runs backwards so that a removal does not shift the entries still to be visited: for 1 to 2,
    // removing 1 first would move the other listener from 2 to 1. Sizes and bounds are left to
    // componentsRemoved.
    for (int i = event->getToIndex(); i >= event->getFromIndex(); --i) {
        if (!mComponentListeners->isValidIndex(i))
            continue;
        mComponentListeners->get(i)->setComponent(nullptr);
        mComponentListeners->removeAt(i);
    }
}

void cLayoutManager::componentsRemoved(zebCore::cListEvent<cComponent*>*)
{
    updateAll(true);
}

void cLayoutManager::layoutContainer()
{
    cContainer* container = getContainer();
    if (container == nullptr)
        return;
    beginLayout();
    const zebMath::cBoundedRectangle<int>* area = container->getComponentBounds();
    const int n = getLaidOutComponentCount();
    for (int i = 0; i < n; ++i) {
        cComponent* child = getLaidOutComponent(i);
        if (child == nullptr)
            continue;
        // The rectangle is taken as it stands, without adding the area's location, so its
        // coordinates are in the same space as the area's.
        if (const zebMath::cRectangle<int>* r = rectangleConstraint(child))
            child->getBounds()->setBounds(r->getLocation()->x, r->getLocation()->y, r->getSize()->x, r->getSize()->y);
        else
            child->getBounds()->setBounds(area->getLocation()->x, area->getLocation()->y, area->getSize()->x,
                                          area->getSize()->y);
    }
    endLayout();
}

// How far the laid-out children reach: a child with a rectangle constraint by the right and
// bottom edges of its bounds as they are now, any other by its maximum or minimum size.
void cLayoutManager::reachOfChildren(bool maximum, int& width, int& height) const
{
    // width and height come in with the caller's starting values and can only be raised.
    const int n = getLaidOutComponentCount();
    for (int i = 0; i < n; ++i) {
        const cComponent* child = getLaidOutComponent(i);
        if (child == nullptr)
            continue;
        const zebMath::cBoundedRectangle<int>* bounds = child->getBounds();
        if (rectangleConstraint(child) != nullptr) {
            // A child at x 10 with width 30 reaches 40. The addition saturates because a plain int
            // sum could overflow for very large bounds.
            width = std::max(width, zebMath::saturatingAdd(bounds->getLocation()->x, bounds->getSize()->x));
            height = std::max(height, zebMath::saturatingAdd(bounds->getLocation()->y, bounds->getSize()->y));
        } else {
            const zebMath::cDimension2<int>* limit = maximum ? bounds->getMaximumSize() : bounds->getMinimumSize();
            width = std::max(width, limit->x);
            height = std::max(height, limit->y);
        }
    }
}

void cLayoutManager::updateMaximumSize()
{
    if (getContainer() == nullptr)
        return;
    // -1 marks that no child has raised the value, which 0 could not do: a child with a maximum of
    // 0 must give 0, not unlimited.
    int width = -1;
    int height = -1;
    reachOfChildren(true, width, height);
    // Without children to say otherwise, unlimited.
    setSize(mMaximumSize.get(), width < 0 ? INT_MAX : width, height < 0 ? INT_MAX : height);
}

void cLayoutManager::updateMinimumSize()
{
    if (getContainer() == nullptr)
        return;
    int width = 0;
    int height = 0;
    reachOfChildren(false, width, height);
    setSize(mMinimumSize.get(), width, height);
}

// The first laid-out child alone decides; without one the container's preferred size stays as it
// was. A count above 0 implies a container, so it is not tested again.
void cLayoutManager::updatePreferredSize()
{
    if (getLaidOutComponentCount() <= 0)
        return;
    if (const cComponent* first = getLaidOutComponent(0))
        getContainer()->getComponentBounds()->getPreferredSize()->assign(first->getBounds()->getPreferredSize());
}

// No pass follows, as the base pass does not read the children's limits; a derived manager whose
// pass does has to override this.
void cLayoutManager::childMaximumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    updateMaximumSize();
}

void cLayoutManager::childMinimumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    updateMinimumSize();
}

void cLayoutManager::childPreferredSizeChanged(zebCore::cPropertyChangeEvent*)
{
    updatePreferredSize();
}

void cLayoutManager::childConstraintChanged(zebCore::cPropertyChangeEvent*)
{
    layoutContainer();
}

void cLayoutManager::childVisibleChanged(zebCore::cPropertyChangeEvent* event)
{
    // With hidden children laid out too, showing or hiding one does not change the set.
    if (mLayoutNonVisibleComponents->get())
        return;
    const auto* shown = dynamic_cast<const zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    updateAll(shown != nullptr && shown->get());
}

// The manager is stored before setComponent attaches the listener, so it is there for the first
// callback.
cLayoutManager::cLayoutManagerComponentListener::cLayoutManagerComponentListener(cLayoutManager* manager,
                                                                                  cComponent* child)
    : mManager(manager)
{
    setMaximumSizeListenerEnabled(true);
    setMinimumSizeListenerEnabled(true);
    setPreferredSizeListenerEnabled(true);
    setConstraintListenerEnabled(true);
    setVisibleListenerEnabled(true);
    setComponent(child);
}

// This and the callbacks below forward without a null check, relying on the manager to detach its
// listeners first.
void cLayoutManager::cLayoutManagerComponentListener::maximumSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    mManager->childMaximumSizeChanged(event);
}

void cLayoutManager::cLayoutManagerComponentListener::minimumSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    mManager->childMinimumSizeChanged(event);
}

void cLayoutManager::cLayoutManagerComponentListener::preferredSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    mManager->childPreferredSizeChanged(event);
}

void cLayoutManager::cLayoutManagerComponentListener::constraintChanged(zebCore::cPropertyChangeEvent* event)
{
    mManager->childConstraintChanged(event);
}

void cLayoutManager::cLayoutManagerComponentListener::visibleChanged(zebCore::cPropertyChangeEvent* event)
{
    mManager->childVisibleChanged(event);
}

} // namespace zebUI

// The manager can be made by a factory since it has a default constructor; both listeners need
// arguments.
ZEB_DEFINE_CLASS(zebUI::cLayoutManager, ZEB_FACTORY(zebUI::cLayoutManager), zebCore::cObject, zebUI::cContainerListener)
ZEB_DEFINE_PROPERTY(zebUI::cLayoutManager, LAYOUT_NON_VISIBLE_COMPONENTS_PROPERTY, "layout non visible components",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebUI::cLayoutManager::cLayoutManagerChangeListener, ZEB_NO_FACTORY, zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(zebUI::cLayoutManager::cLayoutManagerComponentListener, ZEB_NO_FACTORY, zebUI::cComponentListener)

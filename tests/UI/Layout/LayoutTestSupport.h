#pragma once

// Containers and children without peers for the layout managers' tests, with the sizes a
// child asks for and the places it got.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Core/Values/cNumber.h"
#include "Core/support/ChangeRecorder.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Rectangles/cInset.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"
#include "UI/Layout/cLayoutManager.h"

namespace layoutTest {

using zebTypes::tPointer;
using zebUI::cComponent;
using zebUI::cContainer;

class cBox : public cContainer
{
public:
    cBox()
        : cContainer(false)
    {
    }
};

class cLeaf : public cComponent
{
public:
    cLeaf()
        : cComponent(false)
    {
    }
};

// What a child asks for: preferred, minimum and maximum size.
struct sAsk
{
    int pw = 0;
    int ph = 0;
    int minW = 0;
    int minH = 0;
    int maxW = INT_MAX;
    int maxH = INT_MAX;
};

inline void setValues(zebMath::cDimension2<int>* size, int w, int h)
{
    const int v[2] = {w, h};
    size->setValues(v, 2);
}

inline void ask(cComponent* c, const sAsk& a)
{
    setValues(c->getBounds()->getPreferredSize(), a.pw, a.ph);
    c->setUserMinimumSize(new zebMath::cDimension2<int>(a.minW, a.minH));
    c->setUserMaximumSize(new zebMath::cDimension2<int>(a.maxW, a.maxH));
}

inline cLeaf* leaf(const sAsk& a = {}, zebCore::cObject* constraint = nullptr)
{
    auto* c = new cLeaf();
    ask(c, a);
    c->setConstraint(constraint);
    return c;
}

// x, y, width, height.
inline std::vector<int> rect(const zebMath::cRectangle<int>* r)
{
    return {r->getLocation()->x, r->getLocation()->y, r->getSize()->x, r->getSize()->y};
}

inline std::vector<int> place(const cComponent* c)
{
    return rect(c->getBounds());
}

inline std::vector<int> values(const zebMath::cTuple<int>* t)
{
    return {t->getValues(), t->getValues() + t->getSize()};
}

// A manager of class M that tells which of its steps ran.
template <class M>
class tLogged : public M
{
public:
    using M::M;
    void layoutContainer() override
    {
        calls.push_back("layout");
        M::layoutContainer();
    }
    void updateMaximumSize() override
    {
        calls.push_back("max");
        M::updateMaximumSize();
    }
    void updateMinimumSize() override
    {
        calls.push_back("min");
        M::updateMinimumSize();
    }
    void updatePreferredSize() override
    {
        calls.push_back("pref");
        M::updatePreferredSize();
    }
    std::vector<std::string> calls;
};

// A container whose inner area starts at the inset's left and top.
class LayoutTest : public changeRecord::cChangeTest
{
protected:
    // The container's inset and its size (so the inner area is size less inset).
    void area(int left, int top, int width, int height)
    {
        box->setInset(new zebMath::cInset<int>(left, top, 0, 0));
        box->getBounds()->setBounds(0, 0, left + width, top + height);
    }
    void add(cComponent* child) { box->getComponents()->add(child); }
    // A child added with its sizes and, from 0 on, a fraction as its constraint.
    cLeaf* child(const sAsk& a, float fraction = -1.0f)
    {
        auto* c = leaf(a, fraction >= 0.0f ? new zebCore::cNumber<float>(fraction) : nullptr);
        add(c);
        kids.push_back(c);
        return c;
    }
    // The container's own preferred size.
    std::vector<int> preferred() const { return values(box->getBounds()->getPreferredSize()); }
    std::vector<int> maximum() const { return values(box->getLayoutManager()->getMaximumSize()); }
    std::vector<int> minimum() const { return values(box->getLayoutManager()->getMinimumSize()); }
    std::vector<int> inner() const { return rect(box->getComponentBounds()); }

    tPointer<cBox> box{new cBox()};
    std::vector<tPointer<cLeaf>> kids;
};

} // namespace layoutTest

#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/tPointer.h"
#include "Math/Matrices/cTransform.h"

namespace zebMath {

// A transform kept equal to the product of a list of transforms, M(0) M(1) ... M(n-1), so
// the last transform of the list acts first on a point. Every change of the list and of a
// listed transform recomputes the product; an empty list gives the identity.
template <class T>
class cConcatenatedTransform : public cTransform<T>,
                               public zebCore::cPropertyChangeListener,
                               public zebCore::cListListener<cTransform<T>*>
{
    using tList = zebCore::cArrayList<cTransform<T>*>;
    using tListener = zebCore::cListListener<cTransform<T>*>;

public:
    ZEB_DECLARE_CLASS(cConcatenatedTransform)

    cConcatenatedTransform()
        : mTransforms(new tList())
    {
        this->setListensToAdded(true);
        this->setListensToRemoving(true);
        this->setListensToRemoved(true);
        this->setListensToElementChanging(true);
        this->setListensToElementChanged(true);
        this->setList(mTransforms.get());
    }
    cConcatenatedTransform(const cConcatenatedTransform&) = delete;
    cConcatenatedTransform& operator=(const cConcatenatedTransform&) = delete;
    ~cConcatenatedTransform() override
    {
        this->setList(nullptr);
        for (int i = 0; i < mTransforms->size(); ++i)
            if (cTransform<T>* transform = mTransforms->get(i))
                transform->removePropertyChangeListener(this);
    }

    // The live list; clients add, insert, remove and replace transforms there.
    zebCore::cArrayList<cTransform<T>*>* getTransforms() const { return mTransforms.get(); }

    // From another concatenated transform: the list becomes clones of its transforms and
    // the product is recomputed once. From any other matrix: its values (the list stays).
    bool setMatrixFrom(const cMatrix4<T>* other) override
    {
        if (other == nullptr)
            return false;
        const auto* concatenated = dynamic_cast<const cConcatenatedTransform<T>*>(other);
        if (concatenated == nullptr)
            return this->setMatrix(*other);
        if (concatenated == this)
            return true;
        const bool updating = mUpdating;
        mUpdating = true;
        mTransforms->clear();
        const tList* source = concatenated->mTransforms.get();
        for (int i = 0; i < source->size(); ++i) {
            cTransform<T>* transform = source->get(i);
            mTransforms->add(transform != nullptr ? transform->clone() : nullptr);
        }
        mUpdating = updating;
        update();
        return true;
    }

    // Recomputes the product (not while the list is being refilled).
    virtual void update()
    {
        if (mUpdating)
            return;
        Matrix4<T> product;
        for (int i = 0; i < mTransforms->size(); ++i)
            if (const cTransform<T>* transform = mTransforms->get(i))
                Matrix4<T>::multiply(product, transform->getMatrix(), product);
        this->setMatrix(product);
    }

    void listAdded(zebCore::cListEvent<cTransform<T>*>* event) override
    {
        listenToRange(event->getFromIndex(), event->getToIndex(), true);
        update();
    }
    void listRemoving(zebCore::cListEvent<cTransform<T>*>* event) override
    {
        listenToRange(event->getFromIndex(), event->getToIndex(), false);
    }
    void listRemoved(zebCore::cListEvent<cTransform<T>*>* event) override
    {
        // A transform listed twice is still in the list after one of its places went.
        listenToRange(0, mTransforms->size() - 1, true);
        update();
    }
    void listElementChanging(zebCore::cListEvent<cTransform<T>*>* event) override
    {
        listenToRange(event->getFromIndex(), event->getToIndex(), false);
    }
    void listElementChanged(zebCore::cListEvent<cTransform<T>*>* event) override
    {
        listenToRange(0, mTransforms->size() - 1, true);
        update();
    }

    // A listed transform changed.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override { update(); }

private:
    void listenToRange(int from, int to, bool listen)
    {
        for (int i = from; i <= to; ++i) {
            cTransform<T>* transform = mTransforms->get(i);
            if (transform == nullptr)
                continue;
            if (listen)
                transform->addPropertyChangeListener(this);
            else
                transform->removePropertyChangeListener(this);
        }
    }

    zebTypes::tPointer<tList> mTransforms;
    bool mUpdating = false;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cConcatenatedTransform<T>),
                          ZEB_FACTORY(zebMath::cConcatenatedTransform<T>), zebMath::cTransform<T>,
                          zebCore::cPropertyChangeListener, zebCore::cListListener<zebMath::cTransform<T>*>)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cConcatenatedTransform<float>)

#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cTuple.h"
#include "Math/Tuples/cTupleAggregator.h"

namespace zebMath {

// Keeps an output tuple equal to the combination of a list of input tuples under an
// aggregator. The combination is worked out on a private tuple of the output's class and
// then assigned, so the output changes in one step and its listeners hear one change.
// Recomputes when an input changes and when the list changes.
template <class T>
class cTupleAggregationController : public virtual zebCore::cObject
{
    using tList = zebCore::cArrayList<cTuple<T>*>;

public:
    ZEB_DECLARE_CLASS(cTupleAggregationController)
    static const zebCore::cProperty* AGGREGATOR_PROPERTY;
    static const zebCore::cProperty* OUTPUT_TUPLE_PROPERTY;

    cTupleAggregationController()
        : mInputTuples(new tList())
        , mChangeListener(new cTupleAggregationControllerChangeListener(this))
    {
        mChangeListener->setList(mInputTuples.get());
    }
    cTupleAggregationController(const cTupleAggregationController&) = delete;
    cTupleAggregationController& operator=(const cTupleAggregationController&) = delete;
    ~cTupleAggregationController() override { mChangeListener->detachOwner(); }

    // The live input list; clients add and remove tuples there.
    zebCore::cArrayList<cTuple<T>*>* getInputTuples() const { return mInputTuples.get(); }
    cTupleAggregator<T>* getAggregator() const { return mAggregator.get(); }
    cTuple<T>* getOutputTuple() const { return mOutputTuple.get(); }

    bool setAggregator(cTupleAggregator<T>* aggregator)
    {
        zebCore::cEventProducer::setObjectProperty(this, AGGREGATOR_PROPERTY, mAggregator, aggregator);
        update();
        return true;
    }

    bool setOutputTuple(cTuple<T>* output)
    {
        mWorkingTuple = nullptr;
        zebCore::cEventProducer::setObjectProperty(this, OUTPUT_TUPLE_PROPERTY, mOutputTuple, output);
        if (output != nullptr) {
            mWorkingTuple = createWorkingTuple(output);
            update();
        }
        return true;
    }

    // Recomputes the output; nothing without aggregator and output.
    void update()
    {
        cTuple<T>* output = mOutputTuple.get();
        cTuple<T>* working = mWorkingTuple.get();
        if (!mAggregator || output == nullptr || working == nullptr)
            return;
        working->assign(output);
        mAggregator->aggregate(mInputTuples.get(), working);
        output->assign(working);
    }

private:
    // Hears the inputs and the input list.
    class cTupleAggregationControllerChangeListener : public zebCore::cPropertyChangeListener,
                                                      public zebCore::cListListener<cTuple<T>*>
    {
    public:
        explicit cTupleAggregationControllerChangeListener(cTupleAggregationController* owner)
            : mOwner(owner)
        {
            this->setListensToAdded(true);
            this->setListensToRemoving(true);
            this->setListensToRemoved(true);
            this->setListensToElementChanging(true);
            this->setListensToElementChanged(true);
        }
        ~cTupleAggregationControllerChangeListener() override { detachOwner(); }

        const zebCore::cClass* getClass() const override
        {
            return zebCore::cListListener<cTuple<T>*>::getClass();
        }

        void detachOwner()
        {
            if (zebCore::cList<cTuple<T>*>* list = this->getList())
                listen(list, 0, list->size() - 1, false);
            this->setList(nullptr);
            mOwner = nullptr;
        }

        void propertyChange(zebCore::cPropertyChangeEvent* event) override { tell(); }

        void listAdded(zebCore::cListEvent<cTuple<T>*>* event) override
        {
            listen(this->getList(), event->getFromIndex(), event->getToIndex(), true);
            tell();
        }
        void listRemoving(zebCore::cListEvent<cTuple<T>*>* event) override
        {
            listen(this->getList(), event->getToIndex(), event->getFromIndex(), false);
        }
        void listRemoved(zebCore::cListEvent<cTuple<T>*>* event) override
        {
            // A tuple listed twice is still in the list after one of its places went.
            listen(this->getList(), 0, this->getList()->size() - 1, true);
            tell();
        }
        void listElementChanging(zebCore::cListEvent<cTuple<T>*>* event) override
        {
            listen(this->getList(), event->getFromIndex(), event->getToIndex(), false);
        }
        void listElementChanged(zebCore::cListEvent<cTuple<T>*>* event) override
        {
            listen(this->getList(), 0, this->getList()->size() - 1, true);
            tell();
        }

    private:
        void tell()
        {
            if (mOwner != nullptr)
                mOwner->update();
        }

        // From first to last in that order (last first when first > last).
        void listen(zebCore::cList<cTuple<T>*>* list, int first, int last, bool on)
        {
            if (list == nullptr)
                return;
            const int step = first <= last ? 1 : -1;
            for (int i = first;; i += step) {
                if (cTuple<T>* tuple = list->get(i)) {
                    if (on)
                        tuple->addPropertyChangeListener(this);
                    else
                        tuple->removePropertyChangeListener(this);
                }
                if (i == last)
                    break;
            }
        }

        cTupleAggregationController* mOwner;
    };

    // A private tuple of the output's own class, made through its class record.
    static cTuple<T>* createWorkingTuple(const cTuple<T>* output)
    {
        const zebCore::cClass* c = output->getClass();
        auto* tuple = dynamic_cast<cTuple<T>*>(c != nullptr ? c->createInstance() : nullptr);
        if (tuple != nullptr && tuple->getSize() == output->getSize())
            return tuple;
        return createPlainTuple<T>(output->getSize());
    }

    zebTypes::tPointer<tList> mInputTuples;
    zebTypes::tPointer<cTupleAggregator<T>> mAggregator;
    zebTypes::tPointer<cTuple<T>> mOutputTuple;
    zebTypes::tPointer<cTuple<T>> mWorkingTuple;
    zebTypes::tPointer<cTupleAggregationControllerChangeListener> mChangeListener;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTupleAggregationController<T>),
                          ZEB_FACTORY(zebMath::cTupleAggregationController<T>), zebCore::cObject)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTupleAggregationController<T>), AGGREGATOR_PROPERTY,
                             "aggregator", zebMath::cTupleAggregator<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTupleAggregationController<T>), OUTPUT_TUPLE_PROPERTY,
                             "output tuple", zebMath::cTuple<T>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTupleAggregationController<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTupleAggregationController<int>)

#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"

namespace Pelorin {

// The current structure of a dataset (0: none) as a number placed in front of the dataset's own
// number: reads and writes go through to it, and each of its changes is told again as this
// number's own change, then handed to the registered views, the view under the pointer first, so
// that the view the user works in repaints before the others. Main thread only.
class cCurrentIdentifiableObjectEventProducer : public zebCore::cNumber<int>,
                                                public zebCore::cPropertyChangeListener,
                                                public zebCore::cVetoableChangeListener,
                                                public zebCore::cModifiableChangeListener
{
public:
    ZEB_DECLARE_CLASS(cCurrentIdentifiableObjectEventProducer)

    // One registered view: its mouse-inside flag (also the record's identity), the view, and
    // the listener that hears the changes.
    class cPelorinViewContainer : public virtual zebCore::cObject
    {
    public:
        ZEB_DECLARE_CLASS(cPelorinViewContainer)

        cPelorinViewContainer(zebCore::cPropertyChangeListener* listener, zebCore::cObject* view,
                              zebCore::cBoolean* inUse);
        ~cPelorinViewContainer() override;

        zebCore::cBoolean* getInUse() const { return mInUse.get(); }
        zebCore::cObject* getView() const { return mView.get(); }
        zebCore::cPropertyChangeListener* getListener() const { return mListener.get(); }

    private:
        zebTypes::tPointer<zebCore::cBoolean> mInUse;
        zebTypes::tPointer<zebCore::cObject> mView;
        zebTypes::tPointer<zebCore::cPropertyChangeListener> mListener;
    };

    using tViews = zebCore::cArrayList<cPelorinViewContainer*>;

    // No source and no views.
    cCurrentIdentifiableObjectEventProducer();
    ~cCurrentIdentifiableObjectEventProducer() override;

    zebCore::cNumber<int>* getSourceNumber() const { return mSource.get(); }
    // Follows the new number (null allowed); tells nobody. True.
    bool setSourceNumber(zebCore::cNumber<int>* source);

    // The source's value; 0 without a source.
    int get() const override;
    // Sets the source (its listeners may veto); false without a source.
    bool set(const int& value) override;

    // Registers a view's listener; a view registering again with the same flag object replaces
    // its record, which moves to the end of its list.
    void addDissectionView(zebCore::cPropertyChangeListener* listener, zebCore::cObject* view,
                           zebCore::cBoolean* inUse);
    void addCrossSectionView(zebCore::cPropertyChangeListener* listener, zebCore::cObject* view,
                             zebCore::cBoolean* inUse);
    tViews* getDissectionViews() const { return mDissectionViews.get(); }
    tViews* getCrossSectionViews() const { return mCrossSectionViews.get(); }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // A change of the source is put to this number's own vetoable listeners.
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;
    bool modifiableChange(zebCore::cModifiableChangeEvent* event) override;

private:
    cCurrentIdentifiableObjectEventProducer(const cCurrentIdentifiableObjectEventProducer&) = delete;
    cCurrentIdentifiableObjectEventProducer& operator=(const cCurrentIdentifiableObjectEventProducer&) = delete;

    static void addView(zebTypes::tPointer<tViews>& views, zebCore::cPropertyChangeListener* listener,
                        zebCore::cObject* view, zebCore::cBoolean* inUse);
    // Sends the event to every record: the first one in use of `first` and the rest of `first`,
    // then `second`. False when no record of `first` is in use (nothing sent).
    static bool forward(const tViews* first, const tViews* second, zebCore::cPropertyChangeEvent* event);

    zebTypes::tPointer<zebCore::cNumber<int>> mSource;
    zebTypes::tPointer<tViews> mDissectionViews;
    zebTypes::tPointer<tViews> mCrossSectionViews;
};

} // namespace Pelorin

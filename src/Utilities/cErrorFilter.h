#pragma once

#include "Core/cClass.h"
#include "Core/cError.h"
#include "Core/cErrorListener.h"
#include "Core/cErrorProducer.h"
#include "Core/tPointer.h"
#include "Utilities/cFilter.h"

namespace zebUtilities {

// A link of the error chain: shows every error it receives to its observer, then passes
// on to its own error listeners only the errors that its filter lets through.
class cErrorFilter : public zebCore::cErrorListener, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cErrorFilter)

    cErrorFilter();
    ~cErrorFilter() override;

    cFilter<zebCore::cError*>* getFilter() const { return mFilter.get(); }
    // Null removes the filter: every error is passed on.
    void setFilter(cFilter<zebCore::cError*>* filter);

    zebCore::cErrorListener* getObserver() const { return mObserver.get(); }
    // Null removes the observer. Always true.
    bool setObserver(zebCore::cErrorListener* observer);

    // True when the error was passed on, false when the filter held it back.
    bool errorOccurred(zebCore::cError* error) override;

private:
    cErrorFilter(const cErrorFilter&) = delete;
    cErrorFilter& operator=(const cErrorFilter&) = delete;

    zebTypes::tPointer<cFilter<zebCore::cError*>> mFilter;
    zebTypes::tPointer<zebCore::cErrorListener> mObserver;
};

} // namespace zebUtilities

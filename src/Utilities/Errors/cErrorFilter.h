#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Filters/cFilter.h"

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

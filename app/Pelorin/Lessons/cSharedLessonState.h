#pragma once

#include "Core/Threads/cRunnable.h"
#include "Core/Values/cBoolean.h"
#include "IO/Locations/cURI.h"
#include "Pelorin/States/cLessonState.h"

namespace zebWebServices {
class cRESTClient;
class cRESTResponse;
} // namespace zebWebServices

namespace Pelorin {

// A view shared through the sharing service: captured and posted, the service answering the
// address it keeps it under; or fetched from such an address and applied in one undo step.
// Each exchange runs on a worker thread (the share dialog's); the main thread reads the
// results once that thread has ended.
class cSharedLessonState : public cLessonState, public zebCore::cRunnable
{
public:
    ZEB_DECLARE_CLASS(cSharedLessonState)

    // The service's client on the web-services address; the two document handlers registered.
    cSharedLessonState();
    ~cSharedLessonState() override;

    zebIO::cURI* getSharedURL() const { return mSharedURL.get(); }
    bool setSharedURL(zebIO::cURI* url);
    zebCore::cBoolean* getPostRequested() const { return mPostRequested.get(); }
    zebCore::cBoolean* getFetchRequested() const { return mFetchRequested.get(); }
    bool isLoaded() const { return mLoaded; }
    zebWebServices::cRESTResponse* getLastResponse() const { return mLastResponse.get(); }
    zebWebServices::cRESTClient* getClient() const { return mClient.get(); }

    // Not loaded yet: asks for the fetch and answers -1. Else applies in one undo group.
    int apply() override;
    // Asks for the post, then records the current view.
    bool capture() override;
    // Posts when asked to, else fetches when asked to.
    void run() override;
    void postState();
    void fetchState();
    // Takes the received state's properties that are set.
    bool copyStateFrom(cLessonState* state);

    // The request of a fetch: the address percent-encoded as one parameter.
    static zebCore::cString fetchRequest(const zebIO::cURI& sharedURL);

private:
    zebTypes::tPointer<zebIO::cURI> mSharedURL;
    zebTypes::tPointer<zebCore::cBoolean> mPostRequested;
    zebTypes::tPointer<zebCore::cBoolean> mFetchRequested;
    bool mLoaded = false;
    zebTypes::tPointer<zebWebServices::cRESTClient> mClient;
    zebTypes::tPointer<zebWebServices::cRESTResponse> mLastResponse;
};

} // namespace Pelorin

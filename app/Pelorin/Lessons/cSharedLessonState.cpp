/*
 * Shares a lesson state through a web service and fetches a shared one back. capture and apply
 * only raise a request flag; run then makes the request and leaves the outcome in the exit status,
 * with the address in mSharedURL or a failed answer in mLastResponse. Applying a shared address
 * therefore takes two rounds: the first apply returns -1 and asks for a fetch, run loads the
 * state, and a second apply puts it into effect.
 */
#include "Pelorin/Lessons/cSharedLessonState.h"

#include <memory>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cRawArray.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cWebServiceStateXMLHandlers.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Utilities/Undo/cUndoManager.h"
#include "WebServices/REST/cRESTClient.h"
#include "WebServices/REST/cRESTResponse.h"

namespace Pelorin {

cSharedLessonState::cSharedLessonState()
    : mPostRequested(new zebCore::cBoolean(false))
    , mFetchRequested(new zebCore::cBoolean(false))
    , mClient(new zebWebServices::cRESTClient())
{
    mClient->setSerializationType(zebWebServices::cRESTSerializationType::XML);
    mClient->setResourceName(new zebCore::cString(cWebServiceStateXMLSerializerHandler::NAME));
    mClient->setVersion(new zebCore::cVersion(zebCore::cString("1.0")));
    // The requests name only a path such as "/services/share", so the host has to come from here.
    // The client gets its own copy of the address, not the object held by the options.
    if (cOptions* options = cOptions::getInstance())
        if (zebIO::cURI* domain = options->getURIOption(cOptionType::WEB_SERVICES_DOMAIN))
            mClient->setBaseURI(new zebIO::cURI(*domain));
    // The same flag is tested after each request, so a stop reaches both the client and the
    // handling of its answer.
    mClient->setCancelFlag(getStopFlag());
    zebXML::cXMLDeserializer::registerHandler(new cWebServiceStateXMLDeserializerHandler());
    zebXML::cXMLSerializer::registerHandler(new cWebServiceStateXMLSerializerHandler());
}

cSharedLessonState::~cSharedLessonState() = default;

bool cSharedLessonState::setSharedURL(zebIO::cURI* url)
{
    if (url != mSharedURL.get())
        mSharedURL = url;
    return true;
}

// Returns -1 when the state is not loaded yet and a fetch has been requested; otherwise the result
// is that of the base class.
int cSharedLessonState::apply()
{
    if (!mLoaded) {
        mFetchRequested->set(true);
        return -1;
    }
    auto* undo = zebCore::cObservablePropertyStore::getInstance()->getValueAs<zebUtilities::cUndoManager>(
        cObservedObjectType::UNDO_MANAGER);
    // Keeps the undo manager alive through the apply, so the group is closed on the manager that
    // opened it. Without a manager the state is applied with no undo group.
    zebTypes::tPointer<zebUtilities::cUndoManager> held(undo);
    if (undo != nullptr)
        undo->beginUndoGroup(new zebCore::cString(localizedText(141)), new zebCore::cString(localizedText(180)));
    const int result = cLessonState::apply();
    if (undo != nullptr)
        undo->endUndoGroup();
    return result;
}

// Only asks for the post; nothing is sent until run.
bool cSharedLessonState::capture()
{
    mPostRequested->set(true);
    return cLessonState::capture();
}

void cSharedLessonState::run()
{
    // A post takes precedence: with both flags set, this call does not fetch. With neither set,
    // the exit status is left alone.
    if (mPostRequested->get())
        postState();
    else if (mFetchRequested->get())
        fetchState();
}

void cSharedLessonState::postState()
{
    zebTypes::tPointer<zebWebServices::cRESTResponse> response(
        mClient->post(zebIO::cURI(zebCore::cString("/services/share")), this));
    // An answer that arrives after a stop is treated as a failure, even when the service reports
    // success.
    if (response && response->getStatus() == zebWebServices::cRESTResponseStatus::REST_SUCCESS.get() &&
        !getStopFlag()->get()) {
        // The cast gives null for an answer of another type, which the next test catches together
        // with an empty address.
        auto* url = dynamic_cast<zebIO::cURI*>(response->getObject());
        // A success that names no address counts as failed: there is nothing to show or store.
        if (url == nullptr || url->isEmpty()) {
            mLastResponse = response;
            setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
            return;
        }
        // Reached only with a usable address, so a failed post leaves the earlier one in place.
        mSharedURL = url;
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
    } else {
        mLastResponse = response;
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
    }
}

zebCore::cString cSharedLessonState::fetchRequest(const zebIO::cURI& sharedURL)
{
    // The shared address can hold its own "?" and "&", so it is encoded to travel as one value.
    // Left plain, "x?a=1&b=2" would reach the service as url "x?a=1" and a separate parameter b.
    return zebCore::cString("/services/share?url=") + zebIO::cURI::encode(sharedURL.toString(), true);
}

void cSharedLessonState::fetchState()
{
    // Cleared first, so that after a failed or stopped fetch apply asks again instead of using an
    // older state.
    mLoaded = false;
    if (!mSharedURL) {
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
        return;
    }
    zebTypes::tPointer<zebWebServices::cRESTResponse> response(mClient->get(zebIO::cURI(fetchRequest(*mSharedURL))));
    if (response && response->getStatus() == zebWebServices::cRESTResponseStatus::REST_SUCCESS.get() &&
        !getStopFlag()->get()) {
        mLoaded = copyStateFrom(dynamic_cast<cLessonState*>(response->getObject()));
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
    } else {
        mLastResponse = response;
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
    }
}

bool cSharedLessonState::copyStateFrom(cLessonState* state)
{
    if (state == nullptr)
        return false;
    // The array is owned here and freed on return; if there is none, the loop does not run.
    std::unique_ptr<zebCore::cRawArray<const zebCore::cProperty*>> properties(state->getClass()->getProperties());
    for (int i = 0; properties && i < properties->getCount(); ++i) {
        const zebCore::cProperty* property = properties->get(i);
        // The modifiable value is tried first, then the constant one. A property that yields
        // neither is skipped, so this object keeps the value it had.
        if (zebCore::cObject* value = state->getPropertyValue(property))
            setPropertyValue(property, value);
        else if (const zebCore::cObject* constant = state->getConstPropertyValue(property))
            setConstPropertyValue(property, constant);
    }
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cSharedLessonState, ZEB_FACTORY(Pelorin::cSharedLessonState), Pelorin::cLessonState)

#pragma once

#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

// Reads the "PelorinDatasetViewState" elements that generic object documents of earlier
// releases hold (no class of that name exists) into saved states: name, dataset reference,
// the two area states with their view states, structure states, and the view that the five
// area flags name. Registered under "Pelorin::cPelorinDatasetViewState" with the generic
// reader, which then takes its object in place of the element. Stateless; any thread.
class cDatasetViewStateObjectDeserializerHandler : public zebXML::cXMLObjectDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cDatasetViewStateObjectDeserializerHandler)

    cDatasetViewStateObjectDeserializerHandler();
    ~cDatasetViewStateObjectDeserializerHandler() override;

    // A new state; null for another element.
    zebCore::cObject* deserialize(zebXML::cDOMNode* element, zebCore::cString* certificate) override;
};

} // namespace Pelorin

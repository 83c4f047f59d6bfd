#pragma once

#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

// Reads the bundle's "CustomCursors.xml" (root "CustomCursorLoader") into the registries of the
// user interface: each "CustomCursor" names a cursor type, made when there is none of that name,
// and either makes it stand for another type ("CursorName") or gives it a picture of the bundle
// ("Image") with its hot spot ("HotPoint" with "x" and "y"). The tools look their cursors up by
// these names. Reading yields no objects. Any thread: the registries lock themselves.
class cCustomCursorsDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cCustomCursorsDeserializerHandler)

    cCustomCursorsDeserializerHandler();
    ~cCustomCursorsDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // Applies every definition of an accepted document; null.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
};

} // namespace Pelorin

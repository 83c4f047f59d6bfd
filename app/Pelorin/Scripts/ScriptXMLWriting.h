#pragma once

// The script document as both writers build it ("PelorinScript" in version 5 or 4.1): one
// element per value, named after its kind, with "property" and "value" attributes, and the
// fixed line feeds and tabs of the format between them.

#include "Core/Collections/cList.h"
#include "Core/Text/cString.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "XML/DOM/cDOMDocument.h"

namespace Pelorin::scriptXMLWriting {

enum class eFormat { V4_1, V5 };

// Writes the first object (a script or a lesson state) below the parent; false for a null
// document or parent, or another kind of object.
bool writeObject(eFormat format, zebXML::cDOMDocument* document, zebXML::cDOMNode* parent,
                 zebCore::cList<zebIO::cNamedObject*>* objects);
// The whole document, written to the stream only once built; false when nothing was written.
bool serialize(eFormat format, zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
               const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine);

} // namespace Pelorin::scriptXMLWriting

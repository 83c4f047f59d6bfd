#pragma once

// Forward declarations of the classes in XML/DOM.

namespace zebXML {
class cBase64;
class cDOMDocument;
class cDOMElement;
class cDOMAttribute;
class cDOMNode;
class cDOMNodeList;
class cDOMNamedNodeMap;
class cDOMParser;
class cDOMText;
class cDOMCDATASection;
class cDOMComment;
class cDOMProcessingInstruction;
class cDOMWriter;
class cPlainDocumentReader;
class cXercesError;
class cXercesErrorHandler;
class cXercesObject;
} // namespace zebXML

#pragma once

// The rewriting shared by the script readers of versions 5 and 4.1: a "PelorinScript" document
// turned element by element into the generic "SerializedObjects" form, which the generic reader
// then builds through the class registry. Every lesson state becomes an item of one "lesson
// states" list, the model states of each lesson state items of that state's own list, values
// elements of the framework's classes. Version 5 adds its view flags, planes and plane states.

#include <vector>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include "Core/Collections/cList.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Serialization/cNamedObject.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

class cScriptDocumentRewriter
{
public:
    enum class eFormat { V4_1, V5 };

    // The five area flags a version-5 lesson state was written with.
    struct sViewFlags
    {
        bool control = true;
        bool dissection = true;
        bool axial = true;
        bool coronal = true;
        bool sagittal = true;
    };

    explicit cScriptDocumentRewriter(eFormat format);

    // A new "SerializedObjects" document for the script's root; null without a root.
    zebXML::cDOMDocument* rewrite(zebXML::cDOMDocument* script);
    // Rewrites, then lets the generic reader read the result; its list, or null. With version 5
    // each lesson state read gets the view its flags name.
    zebCore::cList<zebIO::cNamedObject*>* read(zebIO::cInputStreamProducer* producer, zebXML::cDOMDocument* script,
                                              const bool& delayedLoad, zebCore::cString* certificate);

    // Whether a "String" child of a "PelorinScript" root has the property and the value.
    static bool declares(zebXML::cDOMDocument* document, const char16_t* property, const char16_t* value);

private:
    void translate(const xercesc::DOMNode* node, xercesc::DOMElement* parent);
    xercesc::DOMElement* rewriteElement(const xercesc::DOMElement* element);
    void copyComponents(const xercesc::DOMElement* element, xercesc::DOMElement* target);
    xercesc::DOMElement* list(const char16_t* templateText, const char16_t* property, xercesc::DOMElement* parent);
    static sViewFlags viewFlagsOf(const xercesc::DOMElement* lessonState);

    bool mV5;
    xercesc::DOMDocument* mTarget = nullptr;
    xercesc::DOMElement* mLessonStates = nullptr;
    xercesc::DOMElement* mModelStates = nullptr;
    bool mDescend = true;
    // One per lesson state put into the lesson-states list, in list order.
    std::vector<sViewFlags> mViewFlags;
};

// The readers of versions 5 and 4.1: a document is theirs when a root "String" declares the
// property and value each names; it is rewritten and read by the generic reader.
class cRewritingScriptXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cRewritingScriptXMLDeserializerHandler)

    ~cRewritingScriptXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One unnamed object, the script; null when not accepted or nothing was read.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
    // The generic form of an accepted document (for inspection); null otherwise.
    zebXML::cDOMDocument* rewrite(zebXML::cDOMDocument* document);

protected:
    cRewritingScriptXMLDeserializerHandler(cScriptDocumentRewriter::eFormat format, const char16_t* property,
                                          const char16_t* value);

private:
    cScriptDocumentRewriter mRewriter;
    const char16_t* mProperty;
    const char16_t* mValue;
};

} // namespace Pelorin

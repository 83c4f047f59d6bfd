#pragma once

#include <xercesc/dom/DOMDocument.hpp>

#include "Core/Collections/cTree.h"
#include "XML/DOM/cDOMNode.h"

namespace zebXML {

class cDOMElement;
class cDOMText;
class cDOMComment;
class cDOMCDATASection;
class cDOMProcessingInstruction;
class cDOMAttribute;

// A Xerces-C document, and the tree of its nodes. Without a document (the "Core"
// implementation missing, or a null document wrapped) every operation answers null, 0 or
// nothing. The document fires no tree events.
class cDOMDocument : public cDOMNode, public zebCore::cTree<cDOMNode*>
{
public:
    ZEB_DECLARE_CLASS(cDOMDocument)

    // A new document with that root element, owned by this wrapper.
    explicit cDOMDocument(const zebCore::cString& rootElementName);
    // Wraps an existing document without owning it.
    explicit cDOMDocument(xercesc::DOMDocument* document);

    cDOMElement* getDocumentElement() const;
    cDOMElement* createElement(const zebCore::cString& name);
    cDOMText* createTextNode(const zebCore::cString& text);
    cDOMComment* createComment(const zebCore::cString& text);
    cDOMCDATASection* createCDATASection(const zebCore::cString& text);
    cDOMProcessingInstruction* createProcessingInstruction(const zebCore::cString& target,
                                                           const zebCore::cString& data);
    cDOMAttribute* createAttribute(const zebCore::cString& name);
    // An empty list is still wrapped.
    cDOMNodeList* getElementsByTagName(const zebCore::cString& name) const;
    cDOMNode* importNode(const cDOMNode* node, const bool& deep);
    xercesc::DOMDocument* getXercesDocument() const { return mDocument; }
    // A deep copy owned by the new wrapper.
    cDOMDocument* cloneDocument() const;

    // cTree
    cDOMNode* getRoot() const override;
    cDOMNode* getParent(cDOMNode* node) const override;
    int getChildCount(cDOMNode* node) const override;
    cDOMNode* getChild(const int& index, cDOMNode* parent) const override;
    int getIndexOfChild(cDOMNode* node) const override;
    // Not supported: null, nothing changes.
    cDOMNode* removeChild(const int& index, cDOMNode* parent) override;
    using cDOMNode::removeChild;

private:
    xercesc::DOMDocument* mDocument = nullptr;
};

} // namespace zebXML

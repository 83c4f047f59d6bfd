#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include "Core/Objects/cClass.h"
#include "Core/Text/cString.h"
#include "XML/DOM/cXercesObject.h"

namespace zebXML {

class cDOMDocument;
class cDOMNodeList;
class cDOMNamedNodeMap;

// A framework wrapper over one node of a Xerces-C document.
//
// A wrapper made over an existing node does not own it. A node that this layer creates is
// owned by the wrapper handed out for it until it is put into a tree; destroying an owning
// wrapper releases the node with its subtree. Removing operations release the removed node
// at once. Wrappers hold no lock; a document and its wrappers are used by one thread at a
// time. Operations the library refuses throw its DOMException to the caller.
class cDOMNode : public cXercesObject
{
public:
    ZEB_DECLARE_CLASS(cDOMNode)

    cDOMNode();
    explicit cDOMNode(xercesc::DOMNode* node);
    ~cDOMNode() override;

    virtual zebCore::cString getNodeName() const;
    // "" for a node without a value (element, document).
    virtual zebCore::cString getNodeValue() const;
    virtual short getNodeType() const;
    virtual cDOMNode* getParentNode() const;
    // Null when there are no children.
    virtual cDOMNodeList* getChildNodes() const;
    virtual cDOMNode* getFirstChild() const;
    virtual cDOMNode* getLastChild() const;
    virtual cDOMNode* getPreviousSibling() const;
    virtual cDOMNode* getNextSibling() const;
    // Null for every kind of node but elements.
    virtual cDOMNamedNodeMap* getAttributes() const;
    virtual cDOMDocument* getOwnerDocument() const;
    virtual bool hasChildNodes() const;
    virtual void insertBefore(cDOMNode* newChild, cDOMNode* refChild);
    // The replaced node leaves the tree and stays allocated until its document goes.
    virtual void replaceChild(cDOMNode* newChild, cDOMNode* oldChild);
    // Removes and releases the child: its wrapper must not be used afterwards.
    virtual void removeChild(cDOMNode* oldChild);
    virtual void removeChildren();
    // A node of another document is imported (deep) first; the argument then wraps the copy.
    virtual void appendChild(cDOMNode* newChild);
    virtual void setNodeValue(const zebCore::cString& value);

    xercesc::DOMNode* getXercesNode() const { return mNode; }
    void setXercesNode(xercesc::DOMNode* node) { mNode = node; }
    bool getOwnsNode() const { return mOwnsNode; }
    void setOwnsNode(const bool& owns) { mOwnsNode = owns; }

    // A copy owned by the new wrapper; null without a node or for a kind without wrapper.
    cDOMNode* cloneNode(const bool& deep) const;
    bool isEqualNode(const cDOMNode* other) const;

protected:
    xercesc::DOMNode* mNode = nullptr;
    bool mOwnsNode = false;

private:
    cDOMNode(const cDOMNode&) = delete;
    cDOMNode& operator=(const cDOMNode&) = delete;
};

// A new wrapper of the class for the node's type, not owning the node; null for a null node
// and for the types without a wrapper (entity reference, entity, document type, fragment,
// notation).
cDOMNode* createDOMNode(xercesc::DOMNode* node, const short& type);
// The same with the node's own type.
cDOMNode* createDOMNode(xercesc::DOMNode* node);

} // namespace zebXML

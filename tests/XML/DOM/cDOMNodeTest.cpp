/*
 * Builds small DOM trees through the wrapper classes and pins down what callers meet at the edges:
 * which calls answer null and which an empty value, who owns a node, and when the XML libraries
 * start. Trees come from the cDOMDocument constructor or from parsed text, and where identity
 * matters the tests compare the Xerces nodes beneath the wrappers. Tests about object lifetime
 * also recycle the memory manager's pool before they look at the result.
 */
#include <gtest/gtest.h>

#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMImplementation.hpp>

#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMNodeList.h"
#include "XML/DOM/cDOMText.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;
using xmlTest::text;
using Ptr = zebTypes::tPointer<cDOMDocument>;

class DOMNodeTest : public xmlTest::PoolFixture
{
};

TEST_F(DOMNodeTest, LibrariesFollowTheLiveCount)
{
    // The starts are counted from no live object: one left over would keep the libraries up, and
    // the first document below would then start nothing.
    ASSERT_EQ(cXercesObject::getLiveCount(), 0);
    const int before = cXercesObject::getInitializationCount();
    {
        Ptr first(new cDOMDocument(text("a")));
        Ptr second(new cDOMDocument(text("b")));
        // Two documents alive together share a single start.
        EXPECT_EQ(cXercesObject::getInitializationCount(), before + 1);
        // Recycled while both pointers still hold their documents, so that the closing brace alone
        // has to bring the live count to 0.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    EXPECT_EQ(cXercesObject::getLiveCount(), 0);
    Ptr again(new cDOMDocument(text("c")));
    // One start for the pair above and one for this document, made after the count fell to 0:
    // before + 2.
    EXPECT_EQ(cXercesObject::getInitializationCount(), before + 2);
}

TEST_F(DOMNodeTest, ValuesChildrenAndAttributes)
{
    Ptr document(new cDOMDocument(text("root")));
    zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getNodeValue(), text(""));
    // Without children the answer is null, not an empty list, so callers must check it before use.
    // The attributes below differ: they come back as a map of length 0.
    EXPECT_EQ(root->getChildNodes(), nullptr);
    EXPECT_EQ(document->getChildCount(root.get()), 0);
    EXPECT_EQ(document->getChild(0, root.get()), nullptr);
    zebTypes::tPointer<cDOMNamedNodeMap> attributes(root->getAttributes());
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->getLength(), 0);

    zebTypes::tPointer<cDOMText> child(document->createTextNode(text("hello")));
    // A created node belongs to its wrapper until it is inserted. Appending hands it to the tree
    // and clears the flag, and the wrapper still reads the node afterwards.
    EXPECT_TRUE(child->getOwnsNode());
    root->appendChild(child.get());
    EXPECT_FALSE(child->getOwnsNode());
    EXPECT_EQ(child->getNodeValue(), text("hello"));
    EXPECT_EQ(child->getAttributes(), nullptr);

    root->setAttribute(text("k"), text("v"));
    EXPECT_EQ(root->getAttribute(text("k")), text("v"));
    // A missing attribute reads as empty text, so this call cannot tell it from one set to an
    // empty value; the null from getAttributeNode can.
    EXPECT_EQ(root->getAttribute(text("missing")), text(""));
    EXPECT_EQ(root->getAttributeNode(text("missing")), nullptr);
}

TEST_F(DOMNodeTest, ElementListsAndMissingMatches)
{
    Ptr document(new cDOMDocument(text("root")));
    zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
    // The same search without a match answers differently by receiver: the document gives an empty
    // list, the element gives null.
    zebTypes::tPointer<cDOMNodeList> none(document->getElementsByTagName(text("nothing")));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->getLength(), 0);
    EXPECT_EQ(root->getElementsByTagName(text("nothing")), nullptr);
}

TEST_F(DOMNodeTest, AppendingAnElementOfAnotherDocumentAppendsACopy)
{
    Ptr target(new cDOMDocument(text("target")));
    Ptr source(new cDOMDocument(text("source")));
    zebTypes::tPointer<cDOMElement> sourceRoot(source->getDocumentElement());
    zebTypes::tPointer<cDOMElement> item(source->createElement(text("item")));
    sourceRoot->appendChild(item.get());
    // Kept as a raw pointer because the append into the other document makes the wrapper point to
    // a new node.
    xercesc::DOMNode* original = item->getXercesNode();

    zebTypes::tPointer<cDOMElement> targetRoot(target->getDocumentElement());
    // Appending null is accepted and leaves the element without children.
    targetRoot->appendChild(nullptr);
    EXPECT_FALSE(targetRoot->hasChildNodes());
    targetRoot->appendChild(item.get());
    // The wrapper now stands for the copy, owned by the target document, while the original is
    // still the first child in the source. Code that holds the wrapper therefore no longer reaches
    // the source tree through it.
    EXPECT_NE(item->getXercesNode(), original);
    EXPECT_EQ(item->getXercesNode()->getOwnerDocument(), target->getXercesDocument());
    EXPECT_EQ(sourceRoot->getXercesNode()->getFirstChild(), original);
}

TEST_F(DOMNodeTest, CreatedNodesAreFreedUnlessInserted)
{
    Ptr document(new cDOMDocument(text("root")));
    zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
    {
        zebTypes::tPointer<cDOMElement> kept(document->createElement(text("kept")));
        root->appendChild(kept.get());
        zebTypes::tPointer<cDOMElement> dropped(document->createElement(text("dropped")));
        // Both wrappers are still held here; the second recycling, after the block, comes when
        // their pointers are gone.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    // The node of the inserted element outlives its wrapper, because the tree owns it by then; the
    // one never inserted leaves no trace among the children.
    ASSERT_EQ(document->getChildCount(root.get()), 1);
    zebTypes::tPointer<cDOMNode> first(root->getFirstChild());
    EXPECT_EQ(first->getNodeName(), text("kept"));
}

TEST_F(DOMNodeTest, RemoveChildrenLeavesNone)
{
    Ptr document(new cDOMDocument(text("root")));
    zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
    // Removing from an element that has no children must do nothing.
    root->removeChildren();
    // Three children, because a loop that lost its place after each removal could still pass with
    // one.
    for (const char* name : {"a", "b", "c"}) {
        zebTypes::tPointer<cDOMElement> child(document->createElement(text(name)));
        root->appendChild(child.get());
    }
    EXPECT_EQ(document->getChildCount(root.get()), 3);
    root->removeChildren();
    EXPECT_EQ(document->getChildCount(root.get()), 0);
}

TEST_F(DOMNodeTest, FactoryAndIndexSkipKindsWithoutWrapper)
{
    Ptr parsed(xmlTest::parseText("<!DOCTYPE root [<!ELEMENT root ANY>]><root/>"));
    ASSERT_TRUE(parsed);
    xercesc::DOMNode* doctype = parsed->getXercesDocument()->getFirstChild();
    ASSERT_EQ(doctype->getNodeType(), xercesc::DOMNode::DOCUMENT_TYPE_NODE);
    // A document type node has no wrapper class, so the factory answers null and callers have to
    // expect that for a valid node.
    EXPECT_EQ(createDOMNode(doctype), nullptr);
    zebTypes::tPointer<cDOMElement> root(parsed->getDocumentElement());
    // Positions count nodes without a wrapper too: the document type is at 0, so the root is at 1.
    // A document is not its own child, hence -1 below.
    EXPECT_EQ(parsed->getIndexOfChild(root.get()), 1);
    EXPECT_EQ(parsed->getIndexOfChild(parsed.get()), -1);
    // Position 0 holds the document type, for which no wrapper can be returned.
    EXPECT_EQ(parsed->removeChild(0, parsed.get()), nullptr);
}

TEST_F(DOMNodeTest, CloneAndImportAreOwned)
{
    Ptr document(xmlTest::parseText("<r><a x='1'><b/></a></r>"));
    ASSERT_TRUE(document);
    zebTypes::tPointer<cDOMNode> a(findElement(document.get(), text("a")));
    ASSERT_TRUE(a);
    // A deep copy takes the attribute and the nested element along, which the equality check
    // needs. The copy has no parent, so its wrapper owns it.
    zebTypes::tPointer<cDOMNode> copy(a->cloneNode(true));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->getOwnsNode());
    EXPECT_TRUE(copy->isEqualNode(a.get()));
    Ptr clone(document->cloneDocument());
    EXPECT_TRUE(clone->isEqualNode(document.get()));
    // Equal in content, yet a separate Xerces document.
    EXPECT_NE(clone->getXercesDocument(), document->getXercesDocument());
}

TEST_F(DOMNodeTest, AWrapperWithoutNodeAnswersNothing)
{
    zebTypes::tPointer<cDOMNode> empty(new cDOMNode());
    EXPECT_EQ(empty->getNodeName(), text(""));
    // DOM node types start at 1, so 0 cannot be mistaken for a real kind.
    EXPECT_EQ(empty->getNodeType(), 0);
    EXPECT_EQ(empty->getParentNode(), nullptr);
    EXPECT_FALSE(empty->hasChildNodes());
    EXPECT_EQ(empty->cloneNode(true), nullptr);
    // The cast selects the constructor that takes a Xerces document; a document wrapper without
    // one must answer null instead of reaching through the pointer.
    zebTypes::tPointer<cDOMDocument> none(new cDOMDocument(static_cast<xercesc::DOMDocument*>(nullptr)));
    EXPECT_EQ(none->getDocumentElement(), nullptr);
    EXPECT_EQ(none->createElement(text("x")), nullptr);
}

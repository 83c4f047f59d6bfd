/*
 * Checks canonical XML in three ways: against fixed strings, against the output of xmllint and
 * against the digest of the XML signature library. Whole documents go through canonicalDocument,
 * single elements through canonicalElement, and the digest test signs documents and compares three
 * results for the same reference. The last two ways run external programs in a scratch folder;
 * only the xmllint test skips itself when its program is missing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xsec/dsig/DSIGReference.hpp>
#include <xsec/dsig/DSIGReferenceList.hpp>
#include <xsec/dsig/DSIGSignature.hpp>
#include <xsec/framework/XSECProvider.hpp>

#include "IO/Streams/cBufferInputStream.h"
#include "XML/Crypto/XMLCanonicalizer.h"
#include "XML/Crypto/cPFXLoader.h"
#include "XML/Crypto/cSignature.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cBase64.h"
#include "XML/support/Tools.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;
using xmlTest::text;

class XMLCanonicalizerTest : public xmlTest::PoolFixture
{
};

TEST_F(XMLCanonicalizerTest, CanonicalFormOfTheUsualConstructs)
{
    struct Case
    {
        const char* document;
        const char* canonical;
    };
    // Comments vanish, empty elements get an end tag, and processing instructions outside the root
    // stand on their own lines. Declarations come before attributes, and attributes without a
    // namespace before those with one, hence a before b:z. A declaration that repeats the one in
    // scope is dropped; xmlns='' stays only where it undoes a default, as in d under 'u' but not
    // in m. Entities and CDATA become escaped text, and defaults from the DTD are written out.
    const Case cases[] = {
        {"<?pi a?><!--c--><r b='2' a=\"1\"><e/>t&amp;&lt;&gt;\"<!--x--></r><?post?>",
         "<?pi a?>\n<r a=\"1\" b=\"2\"><e></e>t&amp;&lt;&gt;\"</r>\n<?post?>"},
        {"<r a='x&#10;y&#9;z&#13;&quot;&lt;'>a&#13;b</r>", "<r a=\"x&#xA;y&#x9;z&#xD;&quot;&lt;\">a&#xD;b</r>"},
        {"<r xmlns='u' xmlns:b='v' b:z='1' a='2'><c xmlns='u' xmlns:b='w'/><d xmlns=''/></r>",
         "<r xmlns=\"u\" xmlns:b=\"v\" a=\"2\" b:z=\"1\"><c xmlns:b=\"w\"></c><d xmlns=\"\"></d></r>"},
        {"<n:r xmlns:n='a'><m xmlns=''/></n:r>", "<n:r xmlns:n=\"a\"><m></m></n:r>"},
        // Names that begin with "xmlns" but declare nothing are ordinary attributes.
        {"<r xmlnsx='1' b='2' xmlns:a='u' a:c='3' xmlns-y='4'/>",
         "<r xmlns:a=\"u\" b=\"2\" xmlns-y=\"4\" xmlnsx=\"1\" a:c=\"3\"></r>"},
        {"<r xmlns:xmlnsq='q' xmlnsq:k='1' a='2'/>", "<r xmlns:xmlnsq=\"q\" a=\"2\" xmlnsq:k=\"1\"></r>"},
        {"<!DOCTYPE r [<!ENTITY e 'v&#62;'><!ATTLIST r d CDATA 'def'>]><r>&e;<![CDATA[<x>]]></r>",
         "<r d=\"def\">v&gt;&lt;x&gt;</r>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        zebTypes::tPointer<cDOMDocument> document(xmlTest::parseText(c.document));
        ASSERT_TRUE(document);
        EXPECT_EQ(canonicalDocument(document->getXercesDocument(), nullptr), c.canonical);
    }
}

// An element canonicalised alone (a SignedInfo) carries the namespaces in scope and the xml:
// attributes of its ancestors, never their other attributes ("xmlnsx" declares nothing).
TEST_F(XMLCanonicalizerTest, AnElementAloneCarriesWhatItInherits)
{
    struct Case
    {
        const char* document;
        bool comments;
        const char* canonical;
    };
    // The first two cases differ only in the comments flag. In both, s takes over xmlns, xmlns:a
    // and xml:lang from r, but neither b nor xmlnsx. In the third, s overrides both namespaces;
    // its xmlns='' disappears because nothing is written above it, so t has to declare 'u' again.
    const Case cases[] = {
        {"<r xmlns='u' xmlns:a='v' xmlnsx='1' xml:lang='en' b='2'><s xmlns:b='w'><t xml:lang='de'/><!--c--></s></r>", true,
         "<s xmlns=\"u\" xmlns:a=\"v\" xmlns:b=\"w\" xml:lang=\"en\"><t xml:lang=\"de\"></t><!--c--></s>"},
        {"<r xmlns='u' xmlns:a='v' xmlnsx='1' xml:lang='en' b='2'><s xmlns:b='w'><t xml:lang='de'/><!--c--></s></r>", false,
         "<s xmlns=\"u\" xmlns:a=\"v\" xmlns:b=\"w\" xml:lang=\"en\"><t xml:lang=\"de\"></t></s>"},
        {"<r xmlns='u' xmlns:a='v'><s xmlns='' xmlns:a='x' xml:lang='fr'><t xmlns='u'/></s></r>", true,
         "<s xmlns:a=\"x\" xml:lang=\"fr\"><t xmlns=\"u\"></t></s>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        zebTypes::tPointer<cDOMDocument> document(xmlTest::parseText(c.document));
        ASSERT_TRUE(document);
        // Works because the documents have no white space after the root's start tag; otherwise
        // the first child would be a text node.
        const xercesc::DOMNode* s = document->getXercesDocument()->getDocumentElement()->getFirstChild();
        EXPECT_EQ(canonicalElement(s, c.comments), c.canonical);
    }
}

// The canonical form is the standard one: xmllint's --c14n writes the same bytes, also for texts
// and values far longer than the writer's buffer, with escapes and characters of every length
// on the buffer's edges.
TEST_F(XMLCanonicalizerTest, TheCanonicalFormIsXmllintsToo)
{
    if (!xmlTest::available("xmllint"))
        GTEST_SKIP() << "xmllint is missing";
    std::string longText;
    std::string longValue;
    // A round adds about 60 bytes to the text, so some 5000 rounds are needed. The run of letters
    // grows by one each round and starts over after 97 (89 for the value), which shifts the
    // escapes and multi-byte characters to ever new offsets. The text takes &amp;, a two-byte and
    // a four-byte character in turn; the value has a three-byte one.
    for (int i = 0; longText.size() < 300000; ++i) {
        longText += std::string(static_cast<std::size_t>(i % 97), 'a') + (i % 3 == 0 ? "&amp;" : i % 3 == 1 ? "\xC3\xA9" : "\xF0\x9F\x98\x80")
                    + "\r\n\t\"&gt;";
        longValue += std::string(static_cast<std::size_t>(i % 89), 'v') + "&#9;\xE2\x82\xAC&quot;&lt;\n>";
    }
    const std::string documents[] = {
        "<?pi a?><r b='2' a=\"1\"><e/>t&amp;&lt;&gt;\"</r><?post?>",
        "<r a='x&#10;y&#9;z&#13;&quot;&lt;'>a&#13;b</r>",
        // (xmllint takes only absolute namespace names.)
        "<r xmlns='urn:u' xmlns:b='urn:v' b:z='1' a='2'><c xmlns='urn:u' xmlns:b='urn:w'/><d xmlns=''/>"
        "\xC3\xA9\xF0\x9F\x98\x80</r>",
        "<r xmlnsx='1' b='2' xmlns:a='urn:u' a:c='3' xmlns-y='4'/>",
        "<!DOCTYPE r [<!ENTITY e 'v&#62;'><!ATTLIST r d CDATA 'def'>]><r>&e;<![CDATA[<x>]]>\r\n</r>",
        "<r><s a='" + longValue + "'>" + longText + "</s>" + longText + "</r>",
    };
    xmlTest::ScratchFolder folder;
    for (const std::string& source : documents) {
        // Cut to 200 characters, because the last document is hundreds of thousands of bytes long.
        SCOPED_TRACE(source.substr(0, 200));
        zebTypes::tPointer<cDOMDocument> document(xmlTest::parseText(source.c_str()));
        ASSERT_TRUE(document);
        // The temporary stream is closed at the end of this statement, so xmllint finds the file
        // complete. Binary mode keeps the \r\n in the sources as they are.
        std::ofstream(folder.path("in.xml"), std::ios::binary) << source;
        ASSERT_EQ(xmlTest::run({"xmllint", "--c14n", folder.path("in.xml")}, folder.path("out.xml")), 0);
        EXPECT_EQ(canonicalDocument(document->getXercesDocument(), nullptr), xmlTest::readFile(folder.path("out.xml")));
    }
}

// For documents without attribute names that begin with "xmlns", the digest streamed here
// equals the one the signature library computes for the reference; signing stores it.
TEST_F(XMLCanonicalizerTest, DigestsAgreeWithTheSignatureLibraryOnOrdinaryDocuments)
{
    xmlTest::ScratchFolder folder;
    // Makes a throwaway RSA key with a self-signed certificate; the next command packs both into
    // the PKCS#12 file that cPFXLoader reads.
    ASSERT_EQ(xmlTest::run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", folder.path("k.pem"),
                            "-out", folder.path("c.pem"), "-days", "2", "-subj", "/CN=C14N"}),
              0);
    ASSERT_EQ(xmlTest::run({"openssl", "pkcs12", "-export", "-inkey", folder.path("k.pem"), "-in", folder.path("c.pem"),
                            "-out", folder.path("k.p12"), "-passout", "pass:x"}),
              0);
    const std::string p12 = xmlTest::readFile(folder.path("k.p12"));
    auto* buffer = new zebCore::cBuffer<unsigned char>(static_cast<int>(p12.size()));
    std::copy(p12.begin(), p12.end(), buffer->getData());
    zebTypes::tPointer<zebCore::cArrayList<cCryptoKey*>> keys(
        cPFXLoader::load(new zebIO::cBufferInputStream(buffer), text("x")));
    ASSERT_TRUE(keys);
    const char* documents[] = {
        "<?pi a?><!--c--><r b='2' a=\"1\"><e/>t&amp;&lt;&gt;\"<!--x--></r><?post?>",
        "<r xmlns='u' xmlns:b='v' b:z='1' a='2'><c xmlns='u' xmlns:b='w'/><d xmlns=''/>\xC3\xA9\xF0\x9F\x98\x80</r>",
        "<!DOCTYPE r [<!ENTITY e 'v&#62;'><!ATTLIST r d CDATA 'def'>]><r>&e;<![CDATA[<x>]]>\r\n</r>",
        "<r a='x&#10;y&#9;z&#13;'>a&#13;b<s:q xmlns:s='n' s:b='1' c='2'/></r>",
    };
    for (const char* source : documents) {
        SCOPED_TRACE(source);
        zebTypes::tPointer<cDOMDocument> document(xmlTest::parseText(source));
        ASSERT_TRUE(document);
        zebTypes::tPointer<cSignature> signature(new cSignature());
        signature->load(document.get());
        signature->setKey(keys->getFromEnd(0));
        // Signing puts the signature element, with the digest value read below, into the document
        // itself.
        ASSERT_TRUE(signature->sign());
        // Finds the signature as the last child but one of the root. This depends on sign()
        // leaving exactly one node after it, so a change there has to be followed here.
        xercesc::DOMNode* element = document->getXercesDocument()->getDocumentElement()->getLastChild()->getPreviousSibling();
        zebTypes::tPointer<cDOMNode> digestValue(findElement(document.get(), text("ds:DigestValue")));
        ASSERT_TRUE(digestValue);
        zebTypes::tPointer<cBase64> stored(new cBase64());
        ASSERT_TRUE(stored->decode(getNodeText(digestValue.get(), false)));
        // The signature contains this digest and so cannot be part of what is digested; its
        // element is therefore passed along with the document.
        const std::vector<unsigned char> digest =
            digestCanonicalDocument(document->getXercesDocument(), element, "SHA1");
        // A SHA-1 digest has 20 bytes. The length is settled first because the comparisons below
        // read that many bytes from the other buffers.
        ASSERT_EQ(digest.size(), 20u);
        EXPECT_TRUE(std::equal(digest.begin(), digest.end(), stored->getData()));
        XSECProvider provider;
        DSIGSignature* library = provider.newSignatureFromDOM(document->getXercesDocument(), element);
        // The reference list is filled by load(), so it must come before the access to item 0.
        library->load();
        XMLByte theirs[20];
        ASSERT_EQ(library->getReferenceList()->item(0)->calculateHash(theirs, sizeof(theirs)), 20u);
        // The provider made this object and has to take it back. The hash is already copied into
        // theirs, so it can still be compared afterwards.
        provider.releaseSignature(library);
        EXPECT_TRUE(std::equal(digest.begin(), digest.end(), theirs));
        // And the document verifies through that path.
        zebTypes::tPointer<cSignature> checker(new cSignature());
        // A fresh object that gets no key through setKey() has to verify from the loaded document.
        checker->load(document.get());
        EXPECT_TRUE(checker->verify());
    }
}

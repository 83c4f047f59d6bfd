/*
 * Signs small XML documents with cSignature, verifies them, and compares the outcome with xmlsec1
 * and with the signature library's own verdict. Signing works on a parsed DOM document in a fixed
 * order: load(), setKey(), setKeys() where a chain is wanted, then sign(). The result is usually
 * written to bytes and parsed again, so that verification sees what a reader of those bytes would
 * see. Keys come from containers in a scratch folder shared by a whole suite, from certificates
 * made inside a test, or from a stored test signer. Many tests then alter content, digest, chain,
 * certificate or reference shape, and expect a refusal or a missing certificate.
 */
#include <gtest/gtest.h>

#include <functional>

#include <openssl/pem.h>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xsec/dsig/DSIGObject.hpp>
#include <xsec/dsig/DSIGReference.hpp>
#include <xsec/dsig/DSIGSignature.hpp>
#include <xsec/enc/OpenSSL/OpenSSLCryptoX509.hpp>
#include <xsec/enc/XSECCryptoException.hpp>
#include <xsec/framework/XSECException.hpp>
#include <xsec/framework/XSECProvider.hpp>

#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferInputStream.h"
#include "XML/Crypto/cCryptoProducers.h"
#include "XML/Crypto/cPFXLoader.h"
#include "XML/Crypto/XSecAlgorithms.h"
#include "XML/Crypto/cSignature.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMWriter.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/support/TestCertificates.h"
#include "XML/support/Tools.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;
using xmlTest::text;
using Keys = zebTypes::tPointer<zebCore::cArrayList<cCryptoKey*>>;
using Doc = zebTypes::tPointer<cDOMDocument>;

namespace {

// The stream reads from a buffer filled here, not from the argument, so a temporary string may be
// passed, as load() does with the result of readFile().
zebIO::cInputStream* streamOf(const std::string& bytes)
{
    // The buffer takes its size as an int, so the input has to stay below 2 GiB; embedded zero
    // bytes, as in a binary container, are kept because the length comes from the string.
    auto* buffer = new zebCore::cBuffer<unsigned char>(static_cast<int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer->getData());
    return new zebIO::cBufferInputStream(buffer);
}

// The tampering test replaces the first occurrence of "first" and relies on it being the text of
// the first file element, so keep that word out of anything ahead of it.
const char* DOCUMENT = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<Manifest version=\"1\"><!-- a comment --><file name=\"a.dat\" size=\"10\">first</file>"
                       "<file name=\"b.dat\" size=\"20\">second</file></Manifest>\n";

// Pretty printing is switched off because the signature covers the whole document: indentation
// added after signing would be new text nodes inside the digested content, and verification would
// fail.
std::string write(cDOMDocument* document)
{
    zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document));
    writer->getPrettyPrint()->set(false);
    zebCore::cString out;
    writer->writeToString(out, zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
    return out.toStdString();
}

// Gives an empty pointer for bytes that do not yield a document; callers test for that before they
// load a signature from it.
Doc parseBytes(const std::string& bytes)
{
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(bytes.data(), static_cast<int>(bytes.size())));
    return Doc(parser->parse());
}

// The text of a certificate in a PEM file, as a key without private key.
cX509CryptoKey* certificateKey(const std::string& pemPath)
{
    // A file that cannot be opened gives null instead of a key.
    FILE* file = std::fopen(pemPath.c_str(), "r");
    if (file == nullptr)
        return nullptr;
    X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    zebTypes::tPointer<cXSecObject> keepAlive(new cXSecObject());
    auto* key = new cOpenSSLX509CryptoKey(new OpenSSLCryptoX509(certificate));
    // PEM_read_X509 leaves its caller with a certificate to free; the key returned was made from
    // the OpenSSLCryptoX509 wrapper, not from this pointer directly.
    X509_free(certificate);
    return key;
}

} // namespace

// The scratch folder and the keys are made once per suite and used by all its tests, which also
// write their own files there, so file names must not clash with those of the containers.
// TrickySignatureTest inherits the static functions and pointers; googletest runs the pair again
// for that suite, which therefore gets a fresh folder and fresh keys.
class SignatureTest : public xmlTest::PoolFixture
{
protected:
    static void SetUpTestSuite()
    {
        // The folder has to exist before the keys, which are made in it.
        folder = new xmlTest::ScratchFolder();
        keys = new xmlTest::TestKeys(*folder);
    }
    static void TearDownTestSuite()
    {
        // Reverse order of construction: the keys were given a reference to the folder, so they go
        // first.
        delete keys;
        delete folder;
    }
    // The base fixture is set up first. A fatal failure in SetUp() makes googletest skip the test
    // body, so without keys a test reports this message and does not go on to use missing files.
    void SetUp() override
    {
        xmlTest::PoolFixture::SetUp();
        ASSERT_TRUE(keys->ok) << "openssl could not make the test keys";
    }
    // The default password is the one the tests use for the generated containers. A container that
    // cannot be opened gives an empty pointer, which the wrong-password check relies on.
    static Keys load(const std::string& file, const char* password = "secret")
    {
        return Keys(cPFXLoader::load(streamOf(xmlTest::readFile(keys->path(file))), text(password)));
    }
    // Signs DOCUMENT with the container's leaf key, the other keys as chain.
    static std::string signedWith(const std::string& container)
    {
        Keys loaded = load(container);
        Doc document(xmlTest::parseText(DOCUMENT));
        zebTypes::tPointer<cSignature> signature(new cSignature());
        signature->load(document.get());
        // Containers list issuers first and the leaf last, so the last entry is the one with the
        // private key. For signer.p12 the list is {intermediate, leaf} and this picks the leaf.
        signature->setKey(loaded->getFromEnd(0));
        // The whole list is passed, the leaf included; there is no need to take the signing key
        // out of it first.
        signature->setKeys(loaded.get());
        // EXPECT and not ASSERT, since the fatal macros return without a value and cannot be used
        // in a function that returns a string.
        EXPECT_TRUE(signature->sign());
        return write(document.get());
    }
    // Parses the bytes afresh, so nothing held in memory from signing can influence the result;
    // bytes that do not parse count as not verified. The certificate is written only after a
    // successful verification that yields one. Otherwise the caller's string keeps its old value,
    // so compare it only after a true result.
    static bool verifies(const std::string& bytes, zebCore::cString* certificate = nullptr)
    {
        Doc document = parseBytes(bytes);
        if (!document)
            return false;
        zebTypes::tPointer<cSignature> signature(new cSignature());
        signature->load(document.get());
        const bool verified = signature->verify();
        if (verified && certificate != nullptr) {
            // Asked for after verify(), and possibly null; the tPointer takes charge of the
            // returned string, whose text is then copied to the caller.
            zebTypes::tPointer<zebCore::cString> text(signature->getCertificate());
            if (text)
                certificate->set(*text);
        }
        return verified;
    }
    // Static because googletest creates a new fixture object for each test, while these two must
    // last from SetUpTestSuite() to TearDownTestSuite().
    static inline xmlTest::ScratchFolder* folder = nullptr;
    static inline xmlTest::TestKeys* keys = nullptr;
};

// Fixes the order that the signing tests depend on: getFromEnd(0) is a usable signing key only as
// long as the leaf comes last.
TEST_F(SignatureTest, ContainersGiveIssuersFirstAndTheLeafWithItsPrivateKeyLast)
{
    Keys chain = load("signer.p12");
    ASSERT_TRUE(chain);
    // Fatal, because the two fixed indexes below need exactly this size.
    ASSERT_EQ(chain->size(), 2);
    auto* issuer = dynamic_cast<cX509CryptoKey*>(chain->get(0));
    auto* leaf = dynamic_cast<cX509CryptoKey*>(chain->get(1));
    ASSERT_TRUE(issuer && leaf);
    EXPECT_FALSE(issuer->hasPrivateKey());
    EXPECT_TRUE(leaf->hasPrivateKey());
    zebTypes::tPointer<cX509CryptoKey> intermediate(certificateKey(keys->path("intermediate.pem")));
    // Certificates are compared as base64 text, in which line breaks carry no meaning, so
    // differences in wrapping must not count.
    EXPECT_TRUE(equalsIgnoringWhitespace(issuer->getCertificate(), intermediate->getCertificate()));

    Keys unrelated = load("unrelated.p12");
    ASSERT_TRUE(unrelated);
    EXPECT_EQ(unrelated->size(), 1);
    Keys twice = load("twice.p12");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->size(), 3);

    // A wrong password is reported by an empty result, not by an exception.
    EXPECT_FALSE(load("signer.p12", "wrong"));
    // By path: the extension decides, in any case.
    std::filesystem::copy_file(keys->path("alone.p12"), keys->path("ALONE.PFX"), std::filesystem::copy_options::overwrite_existing);
    // The same bytes as alone.p12 under another extension: the null expected for it below can then
    // come only from the name, not from the content.
    std::filesystem::copy_file(keys->path("alone.p12"), keys->path("alone.der"), std::filesystem::copy_options::overwrite_existing);
    Keys byPath(cCryptoKeyProducer::createKeys(zebIO::cUNCPath(keys->path("ALONE.PFX").c_str()), text("secret")));
    ASSERT_TRUE(byPath);
    EXPECT_EQ(byPath->size(), 1);
    EXPECT_EQ(cCryptoKeyProducer::createKeys(zebIO::cUNCPath(keys->path("alone.der").c_str()), text("secret")), nullptr);
    // Input without any bytes and input that is no container both end in null, so a caller needs
    // only one check for an unreadable container.
    EXPECT_EQ(cPFXLoader::load(streamOf(""), text("secret")), nullptr);
    EXPECT_EQ(cPFXLoader::load(streamOf("not a container"), text("secret")), nullptr);
}

// Checks the signing side against an independent implementation: a mistake made alike in signing
// and verifying here would go unnoticed if only this library looked at the result.
TEST_F(SignatureTest, ADocumentSignedHereVerifiesWithXmlsec1)
{
    if (!xmlTest::available("xmlsec1"))
        GTEST_SKIP() << "xmlsec1 is not installed";
    const std::string bytes = signedWith("alone.p12");
    EXPECT_NE(bytes.find("<ds:Signature"), std::string::npos);
    xmlTest::writeFile(keys->path("signed-here.xml"), bytes);
    // The certificate is self-supplied as trusted, so exit status 0 means that the digest and the
    // signature value hold and that the key information leads to that certificate.
    EXPECT_EQ(xmlTest::run({"xmlsec1", "--verify", "--trusted-pem", keys->path("alone.pem"),
                            keys->path("signed-here.xml")}),
              0);
    // A changed byte of the content is noticed by the peer as well.
    std::string changed = bytes;
    // The replacement has the same length and keeps the document well formed, so xmlsec1 can still
    // parse it and has to object to the content.
    changed.replace(changed.find("first"), 5, "firsT");
    xmlTest::writeFile(keys->path("changed.xml"), changed);
    EXPECT_NE(xmlTest::run({"xmlsec1", "--verify", "--trusted-pem", keys->path("alone.pem"), keys->path("changed.xml")}),
              0);
}

// The opposite direction: xmlsec1 signs, and this library has to accept the result and give back
// the signer's certificate.
TEST_F(SignatureTest, ADocumentSignedByXmlsec1VerifiesHereAndYieldsItsCertificate)
{
    if (!xmlTest::available("xmlsec1"))
        GTEST_SKIP() << "xmlsec1 is not installed";
    // DigestValue, SignatureValue and X509Data are empty places for xmlsec1 to fill. The empty URI
    // refers to the whole document, and the enveloped-signature transform takes the Signature
    // element out of the digest; without it, the digest would have to cover its own value.
    const std::string templateText =
        "<?xml version=\"1.0\"?>\n<Manifest version=\"1\"><file name=\"a.dat\">first</file>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments\"/>"
        "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\"><Transforms>"
        "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/></Transforms>"
        "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue/></Reference></SignedInfo>"
        "<SignatureValue/><KeyInfo><X509Data/></KeyInfo></Signature></Manifest>\n";
    xmlTest::writeFile(keys->path("template.xml"), templateText);
    // Fatal, since without the signed output there is nothing to verify.
    ASSERT_EQ(xmlTest::run({"xmlsec1", "--sign", "--pkcs12", keys->path("alone.p12"), "--pwd", "secret", "--output",
                            keys->path("signed-there.xml"), keys->path("template.xml")}),
              0);
    const std::string bytes = xmlTest::readFile(keys->path("signed-there.xml"));
    zebCore::cString certificate;
    ASSERT_TRUE(verifies(bytes, &certificate));
    zebTypes::tPointer<cX509CryptoKey> expected(certificateKey(keys->path("alone.pem")));
    EXPECT_TRUE(equalsIgnoringWhitespace(certificate, expected->getCertificate()));

    // Changes one byte, `offset` places behind the marker, in a fresh copy of the signed text, so
    // the cases do not add up. An 'A' becomes 'B' and anything else becomes 'A', which guarantees
    // a real change; both letters are valid base64, so an altered digest or signature value still
    // has legal characters.
    auto changedAt = [&](const std::string& marker, std::size_t offset) {
        std::string changed = bytes;
        const std::size_t at = changed.find(marker);
        EXPECT_NE(at, std::string::npos) << marker;
        char& byte = changed[at + marker.size() + offset];
        byte = byte == 'A' ? 'B' : 'A';
        return changed;
    };
    // Offset 0 is the character right after the marker: "a.dat" becomes "a.daA". This alters the
    // signed content, while the next two checks alter the signature value and the stored digest.
    EXPECT_FALSE(verifies(changedAt("name=\"a.da", 0)));
    EXPECT_FALSE(verifies(changedAt("<SignatureValue>", 5)));
    EXPECT_FALSE(verifies(changedAt("<DigestValue>", 3)));
}

namespace {

// Documents whose canonical form is easy to get wrong: attributes whose names begin with "xmlns"
// but declare nothing, a prefix that begins with "xmlns", namespaced and plain attributes in
// one element, declarations made again below, escapes and characters beyond ASCII.
const char* const TRICKY_DOCUMENTS[] = {
    "<Manifest xmlnsx=\"1\" version=\"2\"><file name=\"a\">first</file></Manifest>",
    "<Manifest xmlns-a=\"1\" xmlns.b=\"2\" xmlnsz=\"3\" a=\"4\" z=\"5\"><file xmlnsa=\"6\" b=\"7\"/></Manifest>",
    "<m:Manifest xmlns:m=\"urn:m\" xmlns:xmlnsq=\"urn:q\" xmlnsq:k=\"1\" m:a=\"2\" b=\"3\" xmlns=\"urn:d\">"
    "<file xmlns=\"urn:d\" xmlns:m=\"urn:other\" xmlnsq:j=\"4\"><inner xmlns=\"\" xmlnsy=\"5\"/></file></m:Manifest>",
    "<Manifest xml:lang=\"en\" a=\"x&#9;y&#10;z&#13;&lt;&amp;&quot;&gt;\"><file>t&#13;&lt;&gt;&amp;\"\xC3\xA9\xF0\x9F\x98\x80"
    "</file><!-- c --><?pi data?></Manifest>",
};

// Inherits the keys and helpers of SignatureTest and adds the document text as parameter, so each
// TEST_P body below runs once for each entry of the array.
class TrickySignatureTest : public SignatureTest, public ::testing::WithParamInterface<const char*>
{
};

} // namespace

// A document signed here verifies here and with xmlsec1, whatever its attribute names.
TEST_P(TrickySignatureTest, ADocumentSignedHereVerifiesHereAndWithXmlsec1)
{
    Keys loaded = load("alone.p12");
    Doc document(xmlTest::parseText(GetParam()));
    ASSERT_TRUE(document);
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    // No setKeys() here: the signing key alone is enough for a signature that verifies.
    signature->setKey(loaded->getFromEnd(0));
    ASSERT_TRUE(signature->sign());
    const std::string bytes = write(document.get());
    // Checked before the search for xmlsec1, so that this half of the test still runs on a machine
    // without the program.
    EXPECT_TRUE(verifies(bytes));
    if (!xmlTest::available("xmlsec1"))
        GTEST_SKIP() << "xmlsec1 is not installed";
    // The parameters share this file name, each run overwriting the last one's file; on failure
    // the signed text is printed with the message, as the file itself may be gone by then.
    xmlTest::writeFile(keys->path("tricky-here.xml"), bytes);
    EXPECT_EQ(xmlTest::run({"xmlsec1", "--verify", "--trusted-pem", keys->path("alone.pem"),
                            keys->path("tricky-here.xml")}),
              0)
        << bytes;
}

// A document xmlsec1 signed verifies here.
TEST_P(TrickySignatureTest, ADocumentSignedByXmlsec1VerifiesHere)
{
    if (!xmlTest::available("xmlsec1"))
        GTEST_SKIP() << "xmlsec1 is not installed";
    std::string templateText = GetParam();
    // Builds the root's end tag from its start tag. For "<m:Manifest xmlns:m=..." the first space
    // is at index 11, so ten characters from index 1 give "m:Manifest" and the result is
    // "</m:Manifest>". The text must begin with the root's start tag, so an entry with an XML
    // declaration or a leading comment would break this.
    const std::string end = "</" + templateText.substr(1, templateText.find_first_of(" >") - 1) + ">";
    // Inserting before the last end tag makes the Signature the last child of the root. It
    // declares its own default namespace, so a default namespace on the root, as in the third
    // document, does not apply to it.
    templateText.insert(templateText.rfind(end),
                        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments\"/>"
                        "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\">"
                        "<Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
                        "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue/>"
                        "</Reference></SignedInfo><SignatureValue/><KeyInfo><X509Data/></KeyInfo></Signature>");
    xmlTest::writeFile(keys->path("tricky-template.xml"), templateText);
    ASSERT_EQ(xmlTest::run({"xmlsec1", "--sign", "--pkcs12", keys->path("alone.p12"), "--pwd", "secret", "--output",
                            keys->path("tricky-there.xml"), keys->path("tricky-template.xml")}),
              0)
        << templateText;
    const std::string bytes = xmlTest::readFile(keys->path("tricky-there.xml"));
    EXPECT_TRUE(verifies(bytes)) << bytes;
}

// Four documents through two test bodies make eight tests; a string added to the array is picked
// up by both without further changes.
INSTANTIATE_TEST_SUITE_P(Names, TrickySignatureTest, ::testing::ValuesIn(TRICKY_DOCUMENTS));

// The certificate reported after verification is the last one of the chain, not the signer's:
// first the intermediate, then the root once that is added.
TEST_F(SignatureTest, ChainsAreFollowedToTheirEnd)
{
    zebCore::cString certificate;
    // Signer, then the intermediate that issued it.
    ASSERT_TRUE(verifies(signedWith("signer.p12"), &certificate));
    zebTypes::tPointer<cX509CryptoKey> intermediate(certificateKey(keys->path("intermediate.pem")));
    EXPECT_TRUE(equalsIgnoringWhitespace(certificate, intermediate->getCertificate()));

    // Signer, intermediate, root: the path runs through the intermediate.
    Keys loaded = load("signer.p12");
    zebTypes::tPointer<cX509CryptoKey> root(certificateKey(keys->path("root.pem")));
    // The list is now {intermediate, leaf, root}. The leaf is no longer at the end, so the signing
    // key has to be taken by index 1; getFromEnd(0) would give the root, which was read from a PEM
    // file without a private key.
    loaded->add(root.get());
    Doc document(xmlTest::parseText(DOCUMENT));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    signature->setKey(loaded->get(1));
    signature->setKeys(loaded.get());
    ASSERT_TRUE(signature->sign());
    // The string still holds the intermediate from the first half, so the comparison with the root
    // also shows that it was replaced.
    ASSERT_TRUE(verifies(write(document.get()), &certificate));
    EXPECT_TRUE(equalsIgnoringWhitespace(certificate, root->getCertificate()));
}

// Signs with the leaf but passes a chain holding only a certificate that did not issue it.
TEST_F(SignatureTest, AnUnrelatedLastCertificateFails)
{
    Keys loaded = load("signer.p12");
    zebTypes::tPointer<cX509CryptoKey> other(certificateKey(keys->path("other.pem")));
    zebTypes::tPointer<zebCore::cArrayList<cCryptoKey*>> chain(new zebCore::cArrayList<cCryptoKey*>(0));
    chain->add(other.get());
    Doc document(xmlTest::parseText(DOCUMENT));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    signature->setKey(loaded->get(1));
    signature->setKeys(chain.get());
    // Signing succeeds because the chain is not judged at this stage; it is the verification that
    // refuses it.
    ASSERT_TRUE(signature->sign());
    EXPECT_FALSE(verifies(write(document.get())));
}

// Covers signing without a key, the exact nodes that signing adds, and verification on the same
// DOM document without writing and parsing it in between.
TEST_F(SignatureTest, SigningAppendsTheSignatureBetweenLineFeeds)
{
    Keys loaded = load("alone.p12");
    Doc document(xmlTest::parseText("<r><a>x</a></r>"));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    // Without a key sign() reports failure and must leave the document unchanged, which the search
    // for "Signature" confirms. The same object can still be given a key and used afterwards.
    EXPECT_FALSE(signature->sign());
    EXPECT_EQ(write(document.get()).find("Signature"), std::string::npos);
    signature->setKey(loaded->get(0));
    ASSERT_TRUE(signature->sign());
    // After signing, the root's children are the element a, a line feed, the Signature and another
    // line feed; the checks walk backwards from the last of them.
    xercesc::DOMNode* last = document->getXercesDocument()->getDocumentElement()->getLastChild();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(toString(last->getNodeValue()), text("\n"));
    EXPECT_EQ(toString(last->getPreviousSibling()->getLocalName()), text("Signature"));
    EXPECT_EQ(toString(last->getPreviousSibling()->getPreviousSibling()->getNodeValue()), text("\n"));

    // A second cSignature on the same document, so the verification cannot draw on state that the
    // signing object holds.
    zebTypes::tPointer<cSignature> checker(new cSignature());
    checker->load(document.get());
    ASSERT_TRUE(checker->verify());
    zebTypes::tPointer<zebCore::cString> certificate(checker->getCertificate());
    ASSERT_TRUE(certificate);
    // No chain was set, yet the signer's own certificate is found: setKey() alone puts it into the
    // key information.
    EXPECT_TRUE(equalsIgnoringWhitespace(*certificate, dynamic_cast<cX509CryptoKey*>(loaded->get(0))->getCertificate()));
}

// A document without a Signature element is an ordinary negative result: verify() gives false
// without throwing, and the certificate is a null pointer.
TEST_F(SignatureTest, NoSignatureNoCertificate)
{
    Doc document(xmlTest::parseText(DOCUMENT));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    EXPECT_FALSE(signature->verify());
    EXPECT_EQ(signature->getCertificate(), nullptr);
}

// Pins down the life cycle of a hash object: update(), one finish(), and reset() before the next
// use. finish() returns the number of bytes written, with 0 for no digest.
TEST_F(SignatureTest, DigestsAndTypes)
{
    zebTypes::tPointer<cCryptoHash> hash(cCryptoHashProducer::createHash());
    unsigned char digest[20];
    // Nothing has been fed in, so there is no digest to hand out.
    EXPECT_EQ(hash->finish(digest, 20), 0u);
    const unsigned char abc[] = {'a', 'b', 'c'};
    hash->update(abc, 3);
    // The earlier finish() closed the object, so the bytes added since do not count; only after
    // reset() does the same update() lead to a digest.
    EXPECT_EQ(hash->finish(digest, 20), 0u);
    hash->reset();
    hash->update(abc, 3);
    ASSERT_EQ(hash->finish(digest, 20), 20u);
    // The first and last bytes match the two ends of the hexadecimal text expected below, a9...9d,
    // which shows that all 20 bytes were written and in the right order.
    EXPECT_EQ(digest[0], 0xA9);
    EXPECT_EQ(digest[19], 0x9D);
    // A digest can be fetched once; a second finish() gives 0 again.
    EXPECT_EQ(hash->finish(digest, 20), 0u);
    // getHash() needs no reset() from the caller, even on an object that has just been finished.
    EXPECT_EQ(hash->getHash(streamOf("abc")), text("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(hash->getHash(streamOf("")), text(""));

    EXPECT_EQ(cCryptoKeyType::fromValue(4), cCryptoKeyType::KEY_RSA_PUBLIC.get());
    // A number with no matching type gives null, above the range as well as below zero, so a value
    // read from outside has to be checked before use.
    EXPECT_EQ(cCryptoKeyType::fromValue(9), nullptr);
    EXPECT_EQ(cCryptoKeyType::fromValue(-1), nullptr);
    EXPECT_EQ(cCryptoHashType::fromValue(1), cCryptoHashType::SHA1.get());
    EXPECT_EQ(cCryptoKeyType::KEY_DSA_PUBLIC->toString(), zebCore::cStringBase("dsa pulic"));
}

// Ties the signature to deserialisation: a valid signature gives each object read from the
// document the signer's certificate, and an invalid one leaves the objects readable but without
// it.
TEST_F(SignatureTest, DeserializedObjectsCarryTheSignersCertificate)
{
    Keys loaded = load("alone.p12");
    Doc document(xmlTest::parseText(
        "<SerializedObjects><String namespace='Core' property='a' value='x'/>"
        "<String namespace='Core' property='b' value='y'/></SerializedObjects>"));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    signature->setKey(loaded->get(0));
    ASSERT_TRUE(signature->sign());
    const std::string bytes = write(document.get());
    const zebCore::cString expected = dynamic_cast<cX509CryptoKey*>(loaded->get(0))->getCertificate();

    auto certificates = [](const std::string& text) {
        std::vector<std::string> found;
        zebTypes::tPointer<cXMLDeserializer> deserializer(new cXMLDeserializer(zebCore::cString(text)));
        if (!deserializer->deserialize())
            return found;
        for (int i = 0; i < deserializer->getResults()->size(); ++i) {
            const zebCore::cString* certificate = deserializer->getResults()->get(i)->getCertificate();
            found.push_back(certificate != nullptr ? certificate->toStdString() : "<none>");
        }
        return found;
    };
    const std::vector<std::string> signedOnes = certificates(bytes);
    // Fatal, because with an empty list the loop below would pass without checking anything.
    ASSERT_EQ(signedOnes.size(), 2u);
    for (const std::string& certificate : signedOnes)
        EXPECT_TRUE(equalsIgnoringWhitespace(text(certificate.c_str()), expected));

    // Altered after signing: read all the same, with no certificate.
    std::string altered = bytes;
    // The writer puts attribute values in double quotes although the source text has single ones,
    // hence this search text of nine characters. Only the second object is altered, but both lose
    // their certificate, since the one signature covers the whole document.
    altered.replace(altered.find("value=\"y\""), 9, "value=\"z\"");
    EXPECT_EQ(certificates(altered), (std::vector<std::string>{"<none>", "<none>"}));
}

namespace {

using Certificate = xmlTest::TestCertificate;

// DOCUMENT signed with the first certificate's key; every certificate of the chain goes into the
// key information, in order.
std::string signedWithChain(const std::vector<const Certificate*>& chain)
{
    // The chain must not be empty: its first entry signs, and its last becomes the anchor when the
    // result is verified.
    Doc document(xmlTest::parseText(DOCUMENT));
    zebTypes::tPointer<cX509CryptoKey> signer(chain.front()->signingKey());
    Keys keys(new zebCore::cArrayList<cCryptoKey*>(0));
    keys->add(signer.get());
    // Starts at 1 because the first certificate is already in the list as the signer, with its
    // private key; the others are added without one. An entry may repeat, as in the case
    // {selfSigned, selfSigned}.
    for (std::size_t i = 1; i < chain.size(); ++i)
        keys->add(zebTypes::tPointer<cX509CryptoKey>(chain[i]->certificateKey()).get());
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    signature->setKey(signer.get());
    signature->setKeys(keys.get());
    // Signing is expected to work even for expired or unsuitable certificates, so that a refusal
    // in the tests below comes from the verification.
    EXPECT_TRUE(signature->sign());
    return write(document.get());
}

// Replaces what lies between the first `open` and the next `close`, keeping both. In "<a>xy</a>"
// start is 0 and end is 5, so two characters from position 3 are replaced.
std::string replaceBetween(std::string text, const std::string& open, const std::string& close,
                           const std::string& replacement)
{
    const std::size_t start = text.find(open);
    // If `open` is missing, start is npos and this search finds nothing either, so the one check
    // of `end` covers both markers.
    const std::size_t end = text.find(close, start);
    EXPECT_NE(end, std::string::npos) << open;
    if (end != std::string::npos)
        text.replace(start + open.size(), end - start - open.size(), replacement);
    return text;
}

// The DER encoding of an RSA certificate whose public key no longer decodes (the key's outer
// SEQUENCE retagged), though the certificate around it still parses.
std::vector<unsigned char> damagedKeyCertificate(const Certificate& certificate)
{
    std::vector<unsigned char> der = certificate.der();
    // Only the last of these six bytes is changed where the sequence is found. The encoding keeps
    // its size, so the lengths recorded around the key still fit and the certificate can still be
    // parsed.
    const unsigned char keyStart[] = {0x03, 0x82, 0x01, 0x0F, 0x00, 0x30};
    auto at = std::search(der.begin(), der.end(), std::begin(keyStart), std::end(keyStart));
    EXPECT_NE(at, der.end());
    if (at != der.end())
        at[5] = 0x31;
    return der;
}

} // namespace

// The last certificate of the key information is the only anchor (the caller compares it with
// the certificate it trusts): the path to it must hold by OpenSSL's own verification, not just by
// names and signatures.
TEST_F(SignatureTest, TheChainIsVerifiedWithTheLastCertificateAsItsOnlyAnchor)
{
    using Options = Certificate::Options;
    // An issuer is passed by address and has to be built before the certificates it issues, so the
    // order of these declarations matters. Most of them deviate from a good certificate in a
    // single property, so that a refusal can be traced to that property.
    const Certificate root(Options{.name = "Root", .authority = true, .keyUsage = "keyCertSign,cRLSign"});
    const Certificate intermediate(
        Options{.name = "Intermediate", .issuer = &root, .authority = true, .keyUsage = "keyCertSign"});
    const Certificate leaf(Options{.name = "Leaf", .issuer = &root, .keyUsage = "digitalSignature"});
    const Certificate plainLeaf(Options{.name = "Plain leaf", .issuer = &root});
    const Certificate leafOfIntermediate(
        Options{.name = "Leaf of intermediate", .issuer = &intermediate, .keyUsage = "digitalSignature"});
    const Certificate selfSigned(Options{.name = "Self-signed"});
    // Its key usage allows signing certificates, but it is not marked as an authority; the refusal
    // of its leaf must therefore come from the missing mark.
    const Certificate notAuthority(Options{.name = "Not an authority", .keyUsage = "digitalSignature,keyCertSign"});
    const Certificate leafOfNotAuthority(Options{.name = "Leaf of a non-authority", .issuer = &notAuthority});
    // Validity is given in days relative to the time of the run, here from ten days ago until
    // yesterday, so the certificate is expired whenever the test runs.
    const Certificate expiredLeaf(Options{.name = "Expired", .issuer = &root, .validFromDays = -10, .validToDays = -1});
    const Certificate futureLeaf(Options{.name = "Future", .issuer = &root, .validFromDays = 1, .validToDays = 3});
    // The expired one here is the anchor, while its leaf keeps the default validity: being the
    // trusted end of the path does not excuse an authority from the validity check.
    const Certificate expiredRoot(
        Options{.name = "Expired root", .authority = true, .validFromDays = -10, .validToDays = -1});
    const Certificate leafOfExpiredRoot(Options{.name = "Leaf of expired root", .issuer = &expiredRoot});
    const Certificate expiredSelfSigned(Options{.name = "Expired self-signed", .validFromDays = -10, .validToDays = -1});
    // States a key usage that leaves out signatures, unlike plainLeaf, which states none at all
    // and is accepted.
    const Certificate encipheringLeaf(Options{.name = "Enciphering", .issuer = &root, .keyUsage = "keyEncipherment"});
    // The counterpart of notAuthority: marked as an authority, but with a key usage that does not
    // include signing certificates.
    const Certificate rootWithoutCertSign(
        Options{.name = "Root without certificate signing", .authority = true, .keyUsage = "digitalSignature"});
    const Certificate leafOfRootWithoutCertSign(
        Options{.name = "Leaf of root without certificate signing", .issuer = &rootWithoutCertSign});
    for (const Certificate* c : {&root, &intermediate, &leaf, &plainLeaf, &leafOfIntermediate, &selfSigned,
                                 &notAuthority, &leafOfNotAuthority, &expiredLeaf, &futureLeaf, &expiredRoot,
                                 &leafOfExpiredRoot, &expiredSelfSigned, &encipheringLeaf, &rootWithoutCertSign,
                                 &leafOfRootWithoutCertSign})
        ASSERT_TRUE(c->ok);

    const struct
    {
        const char* what;
        // Signer first, anchor last. With {leafOfIntermediate, intermediate} the path may end at a
        // certificate that is not self-signed, while {leafOfIntermediate, root} fails because the
        // link between the two is absent.
        std::vector<const Certificate*> chain;
        bool verifies;
    } cases[] = {
        {"a leaf and the authority that issued it", {&leaf, &root}, true},
        {"a leaf without key usage", {&plainLeaf, &root}, true},
        {"leaf, intermediate and root", {&leafOfIntermediate, &intermediate, &root}, true},
        {"a leaf and its intermediate, the intermediate as anchor", {&leafOfIntermediate, &intermediate}, true},
        {"a self-signed certificate alone", {&selfSigned}, true},
        {"a self-signed certificate twice", {&selfSigned, &selfSigned}, true},
        {"a leaf issued by a certificate that is no authority", {&leafOfNotAuthority, &notAuthority}, false},
        {"an expired leaf", {&expiredLeaf, &root}, false},
        {"a leaf not valid yet", {&futureLeaf, &root}, false},
        {"a leaf of an expired authority", {&leafOfExpiredRoot, &expiredRoot}, false},
        {"an expired self-signed certificate", {&expiredSelfSigned}, false},
        {"a leaf whose key usage leaves out signatures", {&encipheringLeaf, &root}, false},
        {"an authority whose key usage leaves out certificates",
         {&leafOfRootWithoutCertSign, &rootWithoutCertSign},
         false},
        {"a leaf and an unrelated last certificate", {&leaf, &selfSigned}, false},
        {"the intermediate missing", {&leafOfIntermediate, &root}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so that a certificate from an earlier case cannot satisfy a
        // later comparison.
        zebCore::cString certificate;
        EXPECT_EQ(verifies(signedWithChain(c.chain), &certificate), c.verifies);
        if (c.verifies) {
            // The certificate handed back is the anchor, the last of the chain, which is what a
            // caller has to compare with the one it trusts.
            EXPECT_TRUE(equalsIgnoringWhitespace(certificate, text(c.chain.back()->base64().c_str())));
        }
    }
}

// A certificate in the key information that parses but whose key cannot be read: the key made
// from it has no public part, the verification fails, and a deserialised document is read all
// the same without a certificate.
TEST_F(SignatureTest, ADamagedCertificateInTheKeyInformationFailsTheVerification)
{
    const Certificate ed25519(Certificate::Options{.name = "Edwards", .ed25519 = true});
    const Certificate rsa(Certificate::Options{.name = "Damaged"});
    ASSERT_TRUE(ed25519.ok && rsa.ok);
    Keys loaded = load("alone.p12");
    Doc document(xmlTest::parseText("<SerializedObjects><String namespace='Core' property='a' value='x'/></SerializedObjects>"));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    signature->setKey(loaded->get(0));
    ASSERT_TRUE(signature->sign());
    // Signed once with a good key; both cases below start from these bytes.
    const std::string signedBytes = write(document.get());

    const struct
    {
        const char* what;
        std::vector<unsigned char> certificate;
    } cases[] = {
        {"a key of a kind the library does not read", ed25519.der()},
        {"an RSA key that does not decode", damagedKeyCertificate(rsa)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zebCore::cPoolScope pool;
        // The key is made without its public part; its constructor does not throw.
        const unsigned char* bytes = c.certificate.data();
        // d2i_X509 moves the pointer it is given past what it has read, which is why a separate
        // variable is passed and not the vector's own data pointer.
        std::unique_ptr<X509, decltype(&X509_free)> parsed(
            d2i_X509(nullptr, &bytes, static_cast<long>(c.certificate.size())), &X509_free);
        // The certificate itself has to parse, otherwise the case would test a broken certificate
        // and not an unreadable key.
        ASSERT_TRUE(parsed);
        OpenSSLCryptoX509 certificate(parsed.get());
        cX509CryptoKey* key = nullptr;
        // The assignment sits inside the macro so that an exception is reported as a failure and
        // leaves key null for the fatal check that follows.
        EXPECT_NO_THROW(key = new cX509CryptoKey(&certificate));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->getProviderKey(), nullptr);

        // The key information lies inside the Signature element, which the enveloped-signature
        // transform keeps out of the digest. Exchanging the certificate therefore leaves digest
        // and signature value intact, and the failure comes from the certificate alone.
        const std::string damaged = replaceBetween(signedBytes, "<ds:X509Certificate>", "</ds:X509Certificate>",
                                                   Certificate::base64Of(c.certificate));
        EXPECT_FALSE(verifies(damaged));
        zebTypes::tPointer<cXMLDeserializer> deserializer(new cXMLDeserializer(zebCore::cString(damaged)));
        // Reading still succeeds; only the certificate on the object is missing, so callers have
        // to look at that and not at the return value to know whether the content was signed.
        ASSERT_TRUE(deserializer->deserialize());
        ASSERT_EQ(deserializer->getResults()->size(), 1);
        EXPECT_EQ(deserializer->getResults()->get(0)->getCertificate(), nullptr);
    }
}

// Only one reference to the whole document with the enveloped-signature transform alone is a
// signature here. Each other shape below is signed properly by the test signer, and most of
// them verify by the signature library's own rules; every one leaves content unsigned that a
// reader would take as signed, so each is refused.
class SignatureShapeTest : public xmlTest::PoolFixture
{
protected:
    using Build = std::function<void(xercesc::DOMDocument*, DSIGSignature*)>;

    static std::string folder() { return std::string(ZEB_DEMOBODY_TINY_DIR) + "/"; }
    static std::string unsignedManifest()
    {
        return xmlTest::readFile(folder() + "data/net.halvane.plm.synthetic/manifest.xml");
    }
    static std::string signedManifest()
    {
        return xmlTest::readFile(folder() + "signed/net.halvane.plm.synthetic/manifest.xml");
    }
    static Keys signer()
    {
        const std::string p12 = xmlTest::readFile(std::string(ZEB_DEMOBODY_KEYS_DIR) + "/test-signer.p12");
        return Keys(cPFXLoader::load(streamOf(p12), text(ZEB_DEMOBODY_TEST_KEY_PASSPHRASE)));
    }

    // The unsigned manifest, after the given document type declaration, with a Signature element
    // appended to its root, shaped by `build` and signed with the test signer's key.
    static std::string signedAs(const Build& build, const std::string& doctype = "")
    {
        Keys keys = signer();
        std::string bytes = unsignedManifest();
        // A document type declaration must stand between the XML declaration and the root element,
        // and it has to be in the text before parsing so that the parser applies its attribute
        // types. The empty default inserts nothing.
        bytes.insert(bytes.find("?>") + 2, doctype);
        Doc document = parseBytes(bytes);
        if (!keys || !document)
            return std::string();
        xercesc::DOMDocument* xerces = document->getXercesDocument();
        XSECProvider provider;
        DSIGSignature* signature = provider.newSignature();
        try {
            // Set before the blank signature is created, because its elements get their prefix
            // when they are made.
            signature->setDSIGNSPrefix(u"ds");
            // Appended before build() runs, so a shape can count on the Signature being the last
            // child of the root and can move or add content around it.
            xerces->getDocumentElement()->appendChild(
                signature->createBlankSignature(xerces, canonicalizationURI(2), signatureURI(3, 1)));
            // build() supplies the references and objects. They must be complete before sign(),
            // which computes the digests and then the signature value over them.
            build(xerces, signature);
            keys->getFromEnd(0)->applySigningKey(signature);
            keys->getFromEnd(0)->appendKeyInfo(signature);
            signature->sign();
        } catch (const XSECException& e) {
            // Reports the library's message and returns an empty string, which the caller turns
            // into a fatal failure for that case.
            ADD_FAILURE() << toString(e.getMsg());
            return std::string();
        }
        // The provider owns the signature object, so it is handed back and not deleted. The DOM
        // nodes it created stay in the document and are written next.
        provider.releaseSignature(signature);
        return write(document.get());
    }

    // Whether the signature library, left to its own rules, finds the signature valid with the
    // test signer's key (attributes are IDs only where a DTD declares them so).
    static bool libraryVerifies(const std::string& bytes)
    {
        Keys keys = signer();
        Doc document = parseBytes(bytes);
        if (!keys || !document)
            return false;
        XSECProvider provider;
        try {
            DSIGSignature* signature = provider.newSignatureFromDOM(document->getXercesDocument());
            signature->load();
            // The key is set from the test signer, so this verdict says nothing about certificates
            // or chains, only about digests and the signature value.
            keys->getFromEnd(0)->applyVerificationKey(signature);
            const bool valid = signature->verify();
            provider.releaseSignature(signature);
            return valid;
        } catch (const XSECException&) {
        } catch (const XSECCryptoException&) {
        }
        // Reached after either kind of exception: a signature the library cannot process counts as
        // not valid, just like one that it checks and rejects.
        return false;
    }

    // First in document order; a shape that injects a File ahead of it would change which element
    // this returns.
    static xercesc::DOMElement* firstFile(xercesc::DOMDocument* document)
    {
        return static_cast<xercesc::DOMElement*>(document->getElementsByTagName(u"File")->item(0));
    }
    // Stands for content slipped in by someone else. The element belongs to the given document but
    // is not yet part of its tree, so the caller decides where it goes.
    static xercesc::DOMElement* injectedFile(xercesc::DOMDocument* document)
    {
        xercesc::DOMElement* file = document->createElement(u"File");
        file->setAttribute(u"url", u"../../../injected.xml");
        file->setAttribute(u"size", u"1");
        return file;
    }
};

// Gives each shape two verdicts, the library's and that of cSignature. Rows with true and false
// are the important ones: the signature is mathematically sound, yet it does not cover what a
// reader would take as signed.
TEST_F(SignatureShapeTest, OnlyTheEnvelopedWholeDocumentReferenceIsAccepted)
{
    const std::string enveloped = "<ds:Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>";
    // Adds a transform to the stored, already signed manifest. Transforms are part of what the
    // signature value protects, so the library rejects these rows as well.
    const auto afterEnveloped = [&](const std::string& transform) {
        std::string bytes = signedManifest();
        const std::size_t at = bytes.find(enveloped);
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? bytes : bytes.insert(at + enveloped.size(), transform);
    };
    const struct
    {
        const char* what;
        // Signed here in this shape, after the document type declaration; or, without one, the text.
        Build build;
        std::string doctypeOrText;
        // The library's expected verdict; `accepted` is the one expected from
        // cSignature::verify().
        bool libraryVerifies;
        bool accepted;
    } cases[] = {
        {"as the signing tool signs it", nullptr, signedManifest(), true, true},
        {"the same shape made here",
         [](xercesc::DOMDocument*, DSIGSignature* s) {
             s->createReference(u"", hashURI(1))->appendEnvelopedSignatureTransform();
         },
         "", true, true},
        {"the content moved into an Object that the reference names, other content in its place",
         [](xercesc::DOMDocument* d, DSIGSignature* s) {
             DSIGObject* object = s->appendObject();
             object->setId(u"content");
             xercesc::DOMElement* root = d->getDocumentElement();
             // Moves the first child until only the last one is left, which is the Signature
             // appended by signedAs(). With children {x, y, Signature}, x and y go into the Object
             // and the loop stops, so the Signature is not moved into its own Object.
             while (root->getFirstChild() != nullptr && root->getFirstChild() != root->getLastChild())
                 object->appendChild(root->removeChild(root->getFirstChild()));
             // The root now shows the injected element in the usual place, while the signed
             // original sits inside the Signature, where "#content" still finds it.
             root->insertBefore(injectedFile(d), root->getFirstChild());
             s->createReference(u"#content", hashURI(1));
         },
         "", true, false},
        {"a second reference",
         [](xercesc::DOMDocument* d, DSIGSignature* s) {
             s->createReference(u"", hashURI(1))->appendEnvelopedSignatureTransform();
             DSIGObject* object = s->appendObject();
             object->setId(u"extra");
             // This content is signed, through the second reference, but the shape is refused all
             // the same: more than one reference is not accepted.
             object->appendChild(injectedFile(d));
             s->createReference(u"#extra", hashURI(1));
         },
         "", true, false},
        {"a reference to one element, not the root",
         [](xercesc::DOMDocument* d, DSIGSignature* s) {
             firstFile(d)->setAttribute(u"Id", u"first");
             // Marks the attribute as an ID for signing only; the mark lives in the DOM and is
             // lost in the written text. The ATTLIST in this row's document type declaration
             // restores it when the bytes are parsed again, so that "#first" can be resolved.
             firstFile(d)->setIdAttribute(u"Id", true);
             s->createReference(u"#first", hashURI(1));
         },
         "<!DOCTYPE DatasetManifest [<!ATTLIST File Id ID #IMPLIED>]>", true, false},
        {"the whole document by an XPointer",
         [](xercesc::DOMDocument*, DSIGSignature* s) {
             // Refers to the whole document too, but only the empty URI is accepted, so an
             // equivalent spelling is refused.
             s->createReference(u"#xpointer(/)", hashURI(1))->appendEnvelopedSignatureTransform();
         },
         "", true, false},
        {"an unsigned Object beside the whole-document reference",
         [](xercesc::DOMDocument* d, DSIGSignature* s) {
             s->createReference(u"", hashURI(1))->appendEnvelopedSignatureTransform();
             // The enveloped-signature transform removes the whole Signature from the digest,
             // including this Object, so its content could be changed without breaking the
             // signature.
             s->appendObject()->appendChild(injectedFile(d));
         },
         "", true, false},
        {"no enveloped-signature transform",
         [](xercesc::DOMDocument*, DSIGSignature* s) {
             // Here the digest covers the Signature element as well, whose digest and signature
             // values are filled in while signing. The finished document can no longer match, and
             // the library rejects it too.
             s->createReference(u"", hashURI(1))->appendCanonicalizationTransform(canonicalizationURI(1));
         },
         "", false, false},
        {"a canonicalisation transform after the enveloped one",
         [](xercesc::DOMDocument*, DSIGSignature* s) {
             DSIGReference* reference = s->createReference(u"", hashURI(1));
             reference->appendEnvelopedSignatureTransform();
             // Harmless to the library, which accepts the result, but the enveloped-signature
             // transform has to be the only one.
             reference->appendCanonicalizationTransform(canonicalizationURI(1));
         },
         "", true, false},
        {"an XPath transform after the enveloped one", nullptr,
         afterEnveloped("<ds:Transform Algorithm=\"http://www.w3.org/TR/1999/REC-xpath-19991116\">"
                        "<ds:XPath>not(self::File)</ds:XPath></ds:Transform>"),
         false, false},
        {"an XSLT transform after the enveloped one", nullptr,
         afterEnveloped("<ds:Transform Algorithm=\"http://www.w3.org/TR/1999/REC-xslt-19991116\">"
                        "<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" version=\"1.0\">"
                        "<xsl:template match=\"/\">constant</xsl:template></xsl:stylesheet></ds:Transform>"),
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty std::function converts to false, so rows with nullptr use their string as the
        // finished document; the others pass it to signedAs() as the document type declaration.
        const std::string bytes = c.build ? signedAs(c.build, c.doctypeOrText) : c.doctypeOrText;
        ASSERT_FALSE(bytes.empty());
        // Confirms first that the shape is what the row claims. Without this, a refusal by
        // cSignature could be due to a badly made signature and would prove nothing about the
        // shape.
        EXPECT_EQ(libraryVerifies(bytes), c.libraryVerifies);
        Doc document = parseBytes(bytes);
        ASSERT_TRUE(document);
        zebTypes::tPointer<cSignature> signature(new cSignature());
        signature->load(document.get());
        EXPECT_EQ(signature->verify(), c.accepted);
        if (c.accepted) {
            zebTypes::tPointer<zebCore::cString> signer(signature->getCertificate());
            ASSERT_TRUE(signer);
            // signedAs() and the stored manifest both use the test signer, so an accepted document
            // has to lead to this certificate.
            zebTypes::tPointer<cX509CryptoKey> expected(certificateKey(std::string(ZEB_DEMOBODY_KEYS_DIR) + "/test-signer.pem"));
            EXPECT_TRUE(equalsIgnoringWhitespace(*signer, expected->getCertificate()));
        }
    }
}

#include <gtest/gtest.h>

#include <openssl/pem.h>
#include <xercesc/dom/DOMElement.hpp>
#include <xsec/enc/OpenSSL/OpenSSLCryptoX509.hpp>

#include "IO/Streams/cBufferInputStream.h"
#include "XML/Crypto/cCryptoProducers.h"
#include "XML/Crypto/cPFXLoader.h"
#include "XML/Crypto/cSignature.h"
#include "XML/DOM/XMLText.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMWriter.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/support/Tools.h"
#include "XML/support/XMLTestSupport.h"

using namespace zebXML;
using xmlTest::text;
using Keys = zebTypes::tPointer<zebCore::cArrayList<cCryptoKey*>>;
using Doc = zebTypes::tPointer<cDOMDocument>;

namespace {

zebIO::cInputStream* streamOf(const std::string& bytes)
{
    auto* buffer = new zebCore::cBuffer<unsigned char>(static_cast<int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer->getData());
    return new zebIO::cBufferInputStream(buffer);
}

const char* DOCUMENT = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<Manifest version=\"1\"><!-- a comment --><file name=\"a.dat\" size=\"10\">first</file>"
                       "<file name=\"b.dat\" size=\"20\">second</file></Manifest>\n";

std::string write(cDOMDocument* document)
{
    zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document));
    writer->getPrettyPrint()->set(false);
    zebCore::cString out;
    writer->writeToString(out, zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
    return out.toStdString();
}

Doc parseBytes(const std::string& bytes)
{
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(bytes.data(), static_cast<int>(bytes.size())));
    return Doc(parser->parse());
}

// The text of a certificate in a PEM file, as a key without private key.
cX509CryptoKey* certificateKey(const std::string& pemPath)
{
    FILE* file = std::fopen(pemPath.c_str(), "r");
    if (file == nullptr)
        return nullptr;
    X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    zebTypes::tPointer<cXSecObject> keepAlive(new cXSecObject());
    auto* key = new cOpenSSLX509CryptoKey(new OpenSSLCryptoX509(certificate));
    X509_free(certificate);
    return key;
}

} // namespace

class SignatureTest : public xmlTest::PoolFixture
{
protected:
    static void SetUpTestSuite()
    {
        folder = new xmlTest::ScratchFolder();
        keys = new xmlTest::TestKeys(*folder);
    }
    static void TearDownTestSuite()
    {
        delete keys;
        delete folder;
    }
    void SetUp() override
    {
        xmlTest::PoolFixture::SetUp();
        ASSERT_TRUE(keys->ok) << "openssl could not make the test keys";
    }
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
        signature->setKey(loaded->getFromEnd(0));
        signature->setKeys(loaded.get());
        EXPECT_TRUE(signature->sign());
        return write(document.get());
    }
    static bool verifies(const std::string& bytes, zebCore::cString* certificate = nullptr)
    {
        Doc document = parseBytes(bytes);
        if (!document)
            return false;
        zebTypes::tPointer<cSignature> signature(new cSignature());
        signature->load(document.get());
        const bool verified = signature->verify();
        if (verified && certificate != nullptr) {
            zebTypes::tPointer<zebCore::cString> text(signature->getCertificate());
            if (text)
                certificate->set(*text);
        }
        return verified;
    }
    static inline xmlTest::ScratchFolder* folder = nullptr;
    static inline xmlTest::TestKeys* keys = nullptr;
};

TEST_F(SignatureTest, ContainersGiveIssuersFirstAndTheLeafWithItsPrivateKeyLast)
{
    Keys chain = load("signer.p12");
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->size(), 2);
    auto* issuer = dynamic_cast<cX509CryptoKey*>(chain->get(0));
    auto* leaf = dynamic_cast<cX509CryptoKey*>(chain->get(1));
    ASSERT_TRUE(issuer && leaf);
    EXPECT_FALSE(issuer->hasPrivateKey());
    EXPECT_TRUE(leaf->hasPrivateKey());
    zebTypes::tPointer<cX509CryptoKey> intermediate(certificateKey(keys->path("intermediate.pem")));
    EXPECT_TRUE(equalsIgnoringWhitespace(issuer->getCertificate(), intermediate->getCertificate()));

    Keys unrelated = load("unrelated.p12");
    ASSERT_TRUE(unrelated);
    EXPECT_EQ(unrelated->size(), 1);
    Keys twice = load("twice.p12");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->size(), 3);

    EXPECT_FALSE(load("signer.p12", "wrong"));
    // By path: the extension decides, in any case.
    std::filesystem::copy_file(keys->path("alone.p12"), keys->path("ALONE.PFX"), std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(keys->path("alone.p12"), keys->path("alone.der"), std::filesystem::copy_options::overwrite_existing);
    Keys byPath(cCryptoKeyProducer::createKeys(zebIO::cUNCPath(keys->path("ALONE.PFX").c_str()), text("secret")));
    ASSERT_TRUE(byPath);
    EXPECT_EQ(byPath->size(), 1);
    EXPECT_EQ(cCryptoKeyProducer::createKeys(zebIO::cUNCPath(keys->path("alone.der").c_str()), text("secret")), nullptr);
    EXPECT_EQ(cPFXLoader::load(streamOf(""), text("secret")), nullptr);
    EXPECT_EQ(cPFXLoader::load(streamOf("not a container"), text("secret")), nullptr);
}

TEST_F(SignatureTest, ADocumentSignedHereVerifiesWithXmlsec1)
{
    if (!xmlTest::available("xmlsec1"))
        GTEST_SKIP() << "xmlsec1 is not installed";
    const std::string bytes = signedWith("alone.p12");
    EXPECT_NE(bytes.find("<ds:Signature"), std::string::npos);
    xmlTest::writeFile(keys->path("signed-here.xml"), bytes);
    EXPECT_EQ(xmlTest::run({"xmlsec1", "--verify", "--trusted-pem", keys->path("alone.pem"),
                            keys->path("signed-here.xml")}),
              0);
    // A changed byte of the content is noticed by the peer as well.
    std::string changed = bytes;
    changed.replace(changed.find("first"), 5, "firsT");
    xmlTest::writeFile(keys->path("changed.xml"), changed);
    EXPECT_NE(xmlTest::run({"xmlsec1", "--verify", "--trusted-pem", keys->path("alone.pem"), keys->path("changed.xml")}),
              0);
}

TEST_F(SignatureTest, ADocumentSignedByXmlsec1VerifiesHereAndYieldsItsCertificate)
{
    if (!xmlTest::available("xmlsec1"))
        GTEST_SKIP() << "xmlsec1 is not installed";
    const std::string templateText =
        "<?xml version=\"1.0\"?>\n<Manifest version=\"1\"><file name=\"a.dat\">first</file>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments\"/>"
        "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\"><Transforms>"
        "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/></Transforms>"
        "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue/></Reference></SignedInfo>"
        "<SignatureValue/><KeyInfo><X509Data/></KeyInfo></Signature></Manifest>\n";
    xmlTest::writeFile(keys->path("template.xml"), templateText);
    ASSERT_EQ(xmlTest::run({"xmlsec1", "--sign", "--pkcs12", keys->path("alone.p12"), "--pwd", "secret", "--output",
                            keys->path("signed-there.xml"), keys->path("template.xml")}),
              0);
    const std::string bytes = xmlTest::readFile(keys->path("signed-there.xml"));
    zebCore::cString certificate;
    ASSERT_TRUE(verifies(bytes, &certificate));
    zebTypes::tPointer<cX509CryptoKey> expected(certificateKey(keys->path("alone.pem")));
    EXPECT_TRUE(equalsIgnoringWhitespace(certificate, expected->getCertificate()));

    auto changedAt = [&](const std::string& marker, std::size_t offset) {
        std::string changed = bytes;
        const std::size_t at = changed.find(marker);
        EXPECT_NE(at, std::string::npos) << marker;
        char& byte = changed[at + marker.size() + offset];
        byte = byte == 'A' ? 'B' : 'A';
        return changed;
    };
    EXPECT_FALSE(verifies(changedAt("name=\"a.da", 0)));
    EXPECT_FALSE(verifies(changedAt("<SignatureValue>", 5)));
    EXPECT_FALSE(verifies(changedAt("<DigestValue>", 3)));
}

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
    loaded->add(root.get());
    Doc document(xmlTest::parseText(DOCUMENT));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    signature->setKey(loaded->get(1));
    signature->setKeys(loaded.get());
    ASSERT_TRUE(signature->sign());
    ASSERT_TRUE(verifies(write(document.get()), &certificate));
    EXPECT_TRUE(equalsIgnoringWhitespace(certificate, root->getCertificate()));
}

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
    ASSERT_TRUE(signature->sign());
    EXPECT_FALSE(verifies(write(document.get())));
}

TEST_F(SignatureTest, SigningAppendsTheSignatureBetweenLineFeeds)
{
    Keys loaded = load("alone.p12");
    Doc document(xmlTest::parseText("<r><a>x</a></r>"));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    EXPECT_FALSE(signature->sign());
    EXPECT_EQ(write(document.get()).find("Signature"), std::string::npos);
    signature->setKey(loaded->get(0));
    ASSERT_TRUE(signature->sign());
    xercesc::DOMNode* last = document->getXercesDocument()->getDocumentElement()->getLastChild();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(toString(last->getNodeValue()), text("\n"));
    EXPECT_EQ(toString(last->getPreviousSibling()->getLocalName()), text("Signature"));
    EXPECT_EQ(toString(last->getPreviousSibling()->getPreviousSibling()->getNodeValue()), text("\n"));

    zebTypes::tPointer<cSignature> checker(new cSignature());
    checker->load(document.get());
    ASSERT_TRUE(checker->verify());
    zebTypes::tPointer<zebCore::cString> certificate(checker->getCertificate());
    ASSERT_TRUE(certificate);
    EXPECT_TRUE(equalsIgnoringWhitespace(*certificate, dynamic_cast<cX509CryptoKey*>(loaded->get(0))->getCertificate()));
}

TEST_F(SignatureTest, NoSignatureNoCertificate)
{
    Doc document(xmlTest::parseText(DOCUMENT));
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document.get());
    EXPECT_FALSE(signature->verify());
    EXPECT_EQ(signature->getCertificate(), nullptr);
}

TEST_F(SignatureTest, DigestsAndTypes)
{
    zebTypes::tPointer<cCryptoHash> hash(cCryptoHashProducer::createHash());
    unsigned char digest[20];
    EXPECT_EQ(hash->finish(digest, 20), 0u);
    const unsigned char abc[] = {'a', 'b', 'c'};
    hash->update(abc, 3);
    EXPECT_EQ(hash->finish(digest, 20), 0u);
    hash->reset();
    hash->update(abc, 3);
    ASSERT_EQ(hash->finish(digest, 20), 20u);
    EXPECT_EQ(digest[0], 0xA9);
    EXPECT_EQ(digest[19], 0x9D);
    EXPECT_EQ(hash->finish(digest, 20), 0u);
    EXPECT_EQ(hash->getHash(streamOf("abc")), text("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(hash->getHash(streamOf("")), text(""));

    EXPECT_EQ(cCryptoKeyType::fromValue(4), cCryptoKeyType::KEY_RSA_PUBLIC.get());
    EXPECT_EQ(cCryptoKeyType::fromValue(9), nullptr);
    EXPECT_EQ(cCryptoKeyType::fromValue(-1), nullptr);
    EXPECT_EQ(cCryptoHashType::fromValue(1), cCryptoHashType::SHA1.get());
    EXPECT_EQ(cCryptoKeyType::KEY_DSA_PUBLIC->toString(), zebCore::cStringBase("dsa pulic"));
}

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
    ASSERT_EQ(signedOnes.size(), 2u);
    for (const std::string& certificate : signedOnes)
        EXPECT_TRUE(equalsIgnoringWhitespace(text(certificate.c_str()), expected));

    // Altered after signing: read all the same, with no certificate.
    std::string altered = bytes;
    altered.replace(altered.find("value=\"y\""), 9, "value=\"z\"");
    EXPECT_EQ(certificates(altered), (std::vector<std::string>{"<none>", "<none>"}));
}

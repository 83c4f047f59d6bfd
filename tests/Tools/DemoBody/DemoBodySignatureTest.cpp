// The tiny fixture's signed manifest, read back by the framework's XML signatures: it
// verifies, its signer is the test signer that the test deployment trusts, it lists the files
// of the unsigned manifest, and the tampered copy fails.

#include <gtest/gtest.h>

#include "Core/Objects/cPoolScope.h"
#include "Tools/support/DemoBodyTestSupport.h"
#include "XML/Crypto/cSignature.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMParser.h"

#include <regex>

using namespace demobodyTest;

namespace {

const fs::path kSigned = "signed/net.halvane.plm.synthetic";

// Verifies the document's enveloped signature; the signer's certificate text goes to signer.
bool verify(const std::string& bytes, std::string& signer)
{
    zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(bytes.data(), int(bytes.size())));
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return false;
    zebTypes::tPointer<zebXML::cSignature> signature(new zebXML::cSignature());
    signature->load(document.get());
    if (!signature->verify())
        return false;
    zebTypes::tPointer<zebCore::cString> certificate(signature->getCertificate());
    signer = certificate ? certificate->toStdString() : std::string();
    return true;
}

std::string trustedCertificate()
{
    std::smatch m;
    const std::string deployment = readText(tinyFolder() / "Deployment.xml");
    return std::regex_search(deployment, m, std::regex("property=\"SecureDocumentCertificateKey\" value=\"([^\"]+)\""))
               ? m[1].str()
               : std::string();
}

std::vector<std::pair<std::string, std::string>> files(const std::string& manifest)
{
    std::vector<std::pair<std::string, std::string>> list;
    const std::regex file("<File (?:url=\"([^\"]+)\" size=\"(\\d+)\"|size=\"(\\d+)\" url=\"([^\"]+)\")/>");
    for (auto it = std::sregex_iterator(manifest.begin(), manifest.end(), file); it != std::sregex_iterator(); ++it)
        list.push_back((*it)[1].matched ? std::pair{(*it)[1].str(), (*it)[2].str()}
                                        : std::pair{(*it)[4].str(), (*it)[3].str()});
    return list;
}

} // namespace

TEST(DemoBodySignatureTest, TheSignedManifestVerifiesWithTheTrustedTestSigner)
{
    zebCore::cPoolScope pool;
    const std::string manifest = readText(tinyFolder() / kSigned / "manifest.xml");
    std::string signer;
    ASSERT_TRUE(verify(manifest, signer));
    const std::string trusted = trustedCertificate();
    ASSERT_FALSE(trusted.empty());
    EXPECT_TRUE(zebXML::equalsIgnoringWhitespace(zebCore::cString(signer.c_str()), zebCore::cString(trusted.c_str())));
    EXPECT_EQ(files(manifest), files(readText(tinyFolder() / "data" / "net.halvane.plm.synthetic" / "manifest.xml")));
    // Documents, the two brick volumes, the scene archive and four thumbnails.
    EXPECT_GE(files(manifest).size(), 11u);
}

TEST(DemoBodySignatureTest, TheTamperedManifestFails)
{
    zebCore::cPoolScope pool;
    std::string signer;
    EXPECT_FALSE(verify(readText(tinyFolder() / kSigned / "manifest-tampered.xml"), signer));
}

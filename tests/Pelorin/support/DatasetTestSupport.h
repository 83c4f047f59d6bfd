#pragma once

// Shared helpers of the dataset tests: the application started over a bundle and a user data
// folder of the test's own (the installation's datasets below the bundle's "data/"), removable
// media in a folder of the test, a loopback dataset server with no proxy asked for, and the
// tiny demo body with its test signer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Core/Text/cNativeLocalization.h"
#include "Datasets/Data/cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/support/IOTestSupport.h"
#include "Networking/support/LoopbackHTTPServer.h"
#include "Pelorin/Datasets/cDatasetManifest.h"
#include "Pelorin/Datasets/cDeploymentPreferences.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Pelorin/support/TestSigner.h"
#include "Platform/Bundle.h"
#include "Platform/NetworkSettings.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace datasetTest {

namespace fs = std::filesystem;

inline const std::string TINY = ZEB_DEMOBODY_TINY_DIR;
inline const std::string MALE = "net.halvane.plm.synthetic";
inline const std::string FEMALE = "net.halvane.plf.synthetic";

inline std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The test signer's certificate as the deployment document keeps it: the Base64 body only.
inline std::string testCertificate()
{
    std::string body;
    std::ifstream in(std::string(ZEB_DEMOBODY_KEYS_DIR) + "/test-signer.pem");
    for (std::string line; std::getline(in, line);)
        if (line.find("-----") == std::string::npos)
            body += line;
    return body;
}

// One reference of a deployment document.
struct cReference
{
    std::string identifier;
    std::string baseURI = {};  // "" for none
    std::string manifest = {}; // "" for none
};

class DatasetFixture : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        std::string pattern = (fs::path(::testing::TempDir()) / "zeb-datasets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "bundle" / "data");
        fs::create_directories(root / "home");
        fs::create_directories(root / "media");
        // The program's texts, so that questions have their messages.
        fs::copy(fs::path(ZEB_DEMOBODY_DEMO_DIR) / "English.lproj", root / "bundle" / "English.lproj",
                 fs::copy_options::recursive);
        // The readers of the documents a dataset file names, as start-up registers them.
        zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cColorTableXMLDeserializerHandler());
        zebXML::cXMLDeserializer::registerHandler(
            new zebSomadex::cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler());
        zebXML::cXMLDeserializer::registerHandler(new zebImaging::cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler());
        ::setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
        zebPlatform::Bundle::setMainBundlePath((root / "bundle").string());
        resolver.answer = {"direct://"};
        zebPlatform::ProxyResolver::setShared(&resolver);
        start();
        zebTypes::tPointer<zebIO::cUNCPath> user(zebIO::cSystemLocation::getPath(
            zebIO::cSystemLocationType::USER_APPLICATION_SPECIFIC_DATA_DIRECTORY.get()));
        ASSERT_TRUE(user);
        userData = user->toFileSystemPath();
        auto* volumes = new zebCore::cArrayList<zebIO::cUNCPath*>();
        volumes->add(new zebIO::cUNCPath(zebCore::cStringBase((root / "media").string() + "/")));
        Pelorin::cDatasetManifest::setVolumeFolders(volumes);
        Pelorin::cDatasetManifest::setOverrideManifests(false);
        Pelorin::cDeploymentPreferences::setPreferences(nullptr);
    }
    void TearDown() override
    {
        server.releaseStalls();
        Pelorin::cDeploymentPreferences::setPreferences(nullptr);
        Pelorin::cDatasetManifest::setVolumeFolders(nullptr);
        Pelorin::cDatasetManifest::setOverrideManifests(false);
        zebPlatform::ProxyResolver::setShared(nullptr);
        ApplicationFixture::TearDown();
        zebPlatform::Bundle::setMainBundlePath("");
        ::unsetenv("XDG_DATA_HOME");
        zebCore::cMemoryManager::getInstance()->recyclePool();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The program's text of the message number.
    static std::string text(const int& id)
    {
        zebTypes::tPointer<zebCore::cString> localized(zebCore::cNativeLocalization::getLocalizedString(id));
        return localized ? localized->toStdString() : std::string();
    }

    fs::path write(const fs::path& path, const std::string& content) const
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    fs::path userFolder(const std::string& identifier) const { return fs::path(userData) / identifier; }
    fs::path installationFolder(const std::string& identifier) const { return root / "bundle" / "data" / identifier; }

    // The deployment document with the references, the certificate ("" for none) and the
    // dataset server ("" for none); read afresh when next asked for.
    void deploy(const std::vector<cReference>& references, const std::string& certificate = testCertificate(),
                const std::string& serverBase = "")
    {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SerializedObjects>\n";
        if (!references.empty()) {
            xml += "  <ArrayList namespace=\"Core\" property=\"datasets\" template=\"zebImaging::cNetworkDatasetReference*\">\n";
            for (const cReference& r : references) {
                xml += "    <NetworkDatasetReference namespace=\"Imaging\">\n";
                xml += "      <String namespace=\"Core\" property=\"identifier\" value=\"" + r.identifier + "\"/>\n";
                xml += "      <Version namespace=\"Core\" property=\"version\" value=\"1.0\"/>\n";
                if (!r.baseURI.empty())
                    xml += "      <URI namespace=\"IO\" property=\"base uri\" value=\"" + r.baseURI + "\"/>\n";
                if (!r.manifest.empty())
                    xml += "      <String namespace=\"Core\" property=\"manifest\" value=\"" + r.manifest + "\"/>\n";
                xml += "    </NetworkDatasetReference>\n";
            }
            xml += "  </ArrayList>\n";
        }
        if (!certificate.empty())
            xml += "  <String namespace=\"Core\" property=\"SecureDocumentCertificateKey\" value=\"" + certificate + "\"/>\n";
        if (!serverBase.empty())
            xml += "  <String namespace=\"Core\" property=\"DatasetServerBaseURI\" value=\"" + serverBase + "\"/>\n";
        xml += "</SerializedObjects>\n";
        write(root / "bundle" / "Deployment.xml", xml);
        Pelorin::cDeploymentPreferences::setPreferences(nullptr);
    }

    // The loopback server's address of the tiny body's datasets ("…/base/").
    std::string serverBase() const { return server.url("/base/"); }
    // The server path of a dataset's file.
    static std::string datasetPath(const std::string& identifier, const std::string& name)
    {
        return "/base/v2/" + identifier + "/" + name;
    }
    // Serves the tiny body's dataset files (and the given manifest text) under /base/v2/<id>/.
    void serveDataset(const std::string& identifier, const std::string& manifest)
    {
        server.route(datasetPath(identifier, "manifest.xml"), body(manifest));
        const fs::path folder = fs::path(TINY) / "data" / identifier;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != "manifest.xml")
                server.route(datasetPath(identifier, fs::relative(entry.path(), folder).string()),
                             body(readText(entry.path())));
    }
    static networkingTest::LoopbackHTTPServer::Route body(const std::string& content)
    {
        networkingTest::LoopbackHTTPServer::Route route;
        route.body = content;
        return route;
    }
    static std::string signedManifest() { return readText(fs::path(TINY) / "signed" / MALE / "manifest.xml"); }
    // The tiny body's manifest of the male dataset with the entry of one file (found by its url,
    // whatever size the generator gave it) replaced, signed by the test signer; "" when it cannot be.
    static std::string signedManifestWithEntry(const std::string& url, const std::string& entry)
    {
        std::string text = readText(fs::path(TINY) / "data" / MALE / "manifest.xml");
        const std::size_t at = text.find("<File url=\"" + url + "\"");
        if (at == std::string::npos)
            return std::string();
        text.replace(at, text.find("/>", at) + 2 - at, entry);
        return pelorinTest::signedByTestSigner(text);
    }
    static std::string tamperedManifest()
    {
        return readText(fs::path(TINY) / "signed" / MALE / "manifest-tampered.xml");
    }
    // Copies the tiny body's dataset folder (all of it, or without the named files).
    void installTiny(const std::string& identifier, const fs::path& into, const std::vector<std::string>& leaveOut = {})
    {
        const fs::path from = fs::path(TINY) / "data" / identifier;
        fs::create_directories(into);
        fs::copy(from, into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const std::string& name : leaveOut)
            fs::remove(into / name);
    }

    fs::path root;
    std::string userData;
    networkingTest::LoopbackHTTPServer server;
    zebPlatform::FixedProxyResolver resolver;
};

} // namespace datasetTest

// The term-info set manager: choice mode over the bundle's sets file (document order, lists
// flattened, the selection list's rules), and required mode (the named set, accepted when
// signed by the certificate the shared settings name and refused otherwise).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Identification/cAnatomicalInfoManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/support/IdentificationTestSupport.h"
#include "Pelorin/support/TestSigner.h"
#include "Platform/Bundle.h"
#include "support/SocketSafeFolder.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace infoManagerTest {

namespace fs = std::filesystem;

// Reads the file as bytes. One that can't be opened gives an empty string and no error, so
// signerCertificate() then finds no match and returns an empty string too.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name goes into the XML unescaped, so it must hold no quotes, angle brackets or ampersands.
// The same holds for the values given to settings().
std::string set(const char* name)
{
    return std::string("<AnatomicalTermInfoSet namespace=\"Somadex\"><String namespace=\"Core\" property=\"name\" value=\"") +
           name + "\"/></AnatomicalTermInfoSet>";
}

std::string list(const std::string& inner)
{
    return "<ArrayList namespace=\"Core\" template=\"zebSomadex::cAnatomicalTermInfoSet*\">" + inner + "</ArrayList>";
}

// Supplies the one root element that set() and list() lack; the tests build both bundle files and
// registered settings through it.
std::string document(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SerializedObjects>" + body + "</SerializedObjects>";
}

// The test signer's certificate as the tiny deployment names it.
std::string signerCertificate()
{
    std::smatch m;
    // The match results point into this string, so it has to be a named variable that lives until
    // the group is copied out.
    const std::string deployment = readText(fs::path(ZEB_DEMOBODY_TINY_DIR) / "Deployment.xml");
    // The group takes everything up to the closing quote, line breaks included, so a certificate
    // spread over several lines comes back whole. The pattern needs the property attribute
    // directly before the value.
    return std::regex_search(deployment, m, std::regex("property=\"SecureDocumentCertificateKey\" value=\"([^\"]+)\""))
               ? m[1].str()
               : std::string();
}

// A bundle folder of the test's own, shared settings made from the given entries.
class InfoManagerTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        folder = zebTest::makeTemporaryFolder("pelorin-terminfo-");
        ASSERT_FALSE(folder.empty());
        zebPlatform::Bundle::setMainBundlePath(folder.string());
    }
    void TearDown() override
    {
        // The store entry goes before the manager, since the store holds on to what the manager
        // published there.
        store()->remove(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET);
        manager = nullptr;
        // Registered settings outlive the fixture. Left in place, they would decide the mode of
        // the next test, and the test that expects none registered would fail.
        zebUtilities::cPreferences::setPreferences(cAnatomicalInfoManager::getSharedSettingsLocationType(), nullptr);
        zebPlatform::Bundle::setMainBundlePath("");
        // With an error code the removal doesn't throw, so the base class is torn down even if the
        // folder can't be deleted.
        std::error_code error;
        fs::remove_all(folder, error);
        CrossSectionFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following load(). Writing a name again replaces the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder / name, std::ios::binary) << text; }
    // Shared settings of the given "property=value" strings (the certificate with its line breaks).
    void settings(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        std::string body;
        for (const auto& [name, value] : entries)
            body += "<String namespace=\"Core\" property=\"" + name + "\" value=\"" + value + "\"/>";
        // Replaces the registered settings as a whole; a certificate from an earlier call doesn't
        // carry over.
        zebUtilities::cPreferences::setPreferences(cAnatomicalInfoManager::getSharedSettingsLocationType(),
                                                   new zebUtilities::cPreferences(zebCore::cString(document(body).c_str())));
    }
    // Makes a new manager on each call, so files and settings must be in place beforehand. The
    // manager is kept even when loading fails, which lets names() be asked after a refusal.
    bool load()
    {
        manager = new cAnatomicalInfoManager();
        return manager->load();
    }
    // The names in list order, separated by spaces; needs a load() first, as the manager is null
    // until then.
    std::string names() const
    {
        std::string out;
        cAnatomicalInfoManager::tSelectionList* sets = manager->getAnatomicalTermInfoSets();
        for (int i = 0; i < sets->size(); ++i)
            out += (i > 0 ? " " : "") + sets->get(i)->getName()->toStdString();
        return out;
    }
    // Reads the store and not the manager, so it shows what other parts of the program would see.
    // A dash stands for no current set.
    static std::string current()
    {
        auto* set = store()->getValueAs<zebSomadex::cAnatomicalTermInfoSet>(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET);
        return set != nullptr ? set->getName()->toStdString() : "-";
    }

    fs::path folder;
    tPointer<cAnatomicalInfoManager> manager;
};

TEST_F(InfoManagerTest, ChoiceModeOffersEverySetInDocumentOrder)
{
    // The list's two sets take the places between their neighbours: First 0, Second 1, Third 2,
    // Fourth 3.
    write("TermInfoSets.xml", document(set("First") + list(set("Second") + set("Third")) + set("Fourth")));
    ASSERT_TRUE(load());
    EXPECT_EQ(names(), "First Second Third Fourth");
    EXPECT_EQ(manager->getAnatomicalTermInfoSets()->getSelectedIndex()->get(), 0);
    EXPECT_EQ(current(), "First");
    EXPECT_EQ(manager->getRequiredAnatomicalTermInfoSet(), nullptr);
    EXPECT_EQ(manager->getPropertyValue(cAnatomicalInfoManager::CURRENT_ANATOMICAL_TERM_INFO_SET), nullptr);

    // The chooser writes the selected index; -1 is allowed, out of range becomes -1.
    zebCore::cNumber<int>* index = manager->getAnatomicalTermInfoSets()->getSelectedIndex();
    index->set(2);
    EXPECT_EQ(current(), "Third");
    index->set(-1);
    EXPECT_EQ(current(), "-");
    // With four sets the valid indices are -1 to 3, so 4 is the first one past the end.
    for (int wrong : {-5, 4, 9}) {
        // Starts from a valid index, so that the -1 found afterwards comes from the wrong value
        // and isn't left over from the round before.
        index->set(1);
        index->set(wrong);
        EXPECT_EQ(index->get(), -1) << wrong;
    }
}

TEST_F(InfoManagerTest, ChoiceModeWithoutSetsOrWithoutTheFile)
{
    ASSERT_TRUE(load()) << "no sets file: no sets, no failure";
    EXPECT_EQ(names(), "");
    EXPECT_EQ(store()->getValue(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET), nullptr);
    store()->remove(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET);
    manager = nullptr;
    write("TermInfoSets.xml", document(list("")));
    ASSERT_TRUE(load());
    EXPECT_EQ(manager->getAnatomicalTermInfoSets()->getSelectedIndex()->get(), -1);
    EXPECT_EQ(current(), "-");
    store()->remove(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET);
    manager = nullptr;
    // A certificate alone still gives choice mode, the sets file taken unchecked.
    settings({{"SecureDocumentCertificateKey", signerCertificate()}});
    write("TermInfoSets.xml", document(set("Plain")));
    ASSERT_TRUE(load());
    EXPECT_EQ(current(), "Plain");
}

TEST_F(InfoManagerTest, ARequiredSetIsTakenWhenSignedByTheNamedCertificate)
{
    const std::string certificate = signerCertificate();
    // An empty certificate would be left out of the settings below, and the cases meant to be
    // refused would run without a check.
    ASSERT_FALSE(certificate.empty());
    const std::string signedSet = pelorinTest::signedByTestSigner(document(set("Required")));
    ASSERT_FALSE(signedSet.empty());
    write("Required.xml", signedSet);
    write("Unsigned.xml", document(set("Unsigned")));
    // Stays in the bundle for all the cases: a manager that fell back to choice mode would show up
    // as "Chosen" in names() or current().
    write("TermInfoSets.xml", document(set("Chosen")));
    // The signature tampered with after signing.
    write("Tampered.xml", std::regex_replace(signedSet, std::regex("value=\"Required\""), "value=\"Forged\""));
    // The certificate as written elsewhere: the same text with other line breaks and spaces.
    std::string spaced;
    // Breaks the line before characters 0, 40, 80 and so on, so the text also starts with white
    // space.
    for (std::size_t i = 0; i < certificate.size(); ++i)
        spaced += (i % 40 == 0 ? "\n  " : "") + std::string(1, certificate[i]);

    struct sCase
    {
        const char* resource;
        // When empty, the certificate entry is left out of the settings altogether.
        std::string certificate;
        bool loads;
        const char* current;
    };
    const sCase cases[] = {
        {"Required.xml", certificate, true, "Required"},
        {"Required.xml", spaced, true, "Required"},
        {"Required.xml", "", true, "Required"},
        {"Unsigned.xml", "", true, "Unsigned"},
        {"Unsigned.xml", certificate, false, "-"},
        {"Tampered.xml", certificate, false, "-"},
        {"Required.xml", "MIIBother", false, "-"},
        {"Missing.xml", "", false, "-"},
        {"", "", false, "-"},
    };
    for (const sCase& c : cases) {
        std::vector<std::pair<std::string, std::string>> entries{{"RequiredAnatomicalTermInfoSet", c.resource}};
        if (!c.certificate.empty())
            entries.emplace_back("SecureDocumentCertificateKey", c.certificate);
        settings(entries);
        EXPECT_EQ(load(), c.loads) << c.resource;
        EXPECT_EQ(current(), c.current) << c.resource;
        EXPECT_EQ(names(), "") << "no choice in required mode";
        if (c.loads) {
            // Compares pointers: the property has to give the required set object itself, not an
            // equal copy.
            EXPECT_EQ(manager->getPropertyValue(cAnatomicalInfoManager::CURRENT_ANATOMICAL_TERM_INFO_SET),
                      manager->getRequiredAnatomicalTermInfoSet());
        }
        // The store holds the manager it publishes: the next run starts afresh.
        store()->remove(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET);
        manager = nullptr;
    }
}

TEST_F(InfoManagerTest, TheSharedSettingsComeFromTheBundleWhenNoneAreRegistered)
{
    // Asked before the file exists. The load further down must still find the settings, so this
    // null result must not be remembered.
    EXPECT_EQ(cAnatomicalInfoManager::getSharedSettings(), nullptr);
    EXPECT_FALSE(fs::exists(folder / "Deployment.xml")) << "never made where there is none";
    write("Deployment.xml", document("<String namespace=\"Core\" property=\"RequiredAnatomicalTermInfoSet\" value=\"Unsigned.xml\"/>"));
    write("Unsigned.xml", document(set("Unsigned")));
    ASSERT_TRUE(load());
    // No TermInfoSets.xml is written here, so the name can only have come through the required set
    // that Deployment.xml names.
    EXPECT_EQ(current(), "Unsigned");
}

} // namespace infoManagerTest

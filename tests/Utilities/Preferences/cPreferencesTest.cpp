/*
 * Exercises a store of named objects that writes its XML file when an entry changes, so the tests
 * can read the file straight after a change. A store opened on an existing file loads it at the
 * first access, and opening a second store on the same path shows what really was written. Other
 * tests cover damaged files, a save that fails halfway, updaters that tie live objects to stored
 * ones, and stores shared per location. Those that touch process-wide settings put them back at
 * the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Core/support/ErrorRecorder.h"
#include "IO/Locations/cLocationType.h"
#include "Utilities/Preferences/cPreferenceUpdater.h"
#include "Utilities/Preferences/cPreferences.h"
#include "Utilities/support/MemoryPoolFixture.h"
#include "XML/Serialization/cXMLSerializer.h"

using namespace zebUtilities;
using zebCore::cString;

namespace {

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are written out before a store opens the file. The folder must exist already.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

namespace zebUtilitiesTest {
// A handler that writes half a document and then fails, as a save cut short would.
class cFailingHandler : public zebXML::cXMLSerializerHandler
{
public:
    ZEB_DECLARE_CLASS(cFailingHandler)
    bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>*, const zebIO::cTextEncodingType*,
                   const cString&) override
    {
        const unsigned char half[] = "<SerializedObjects><Str";
        // Leaves out the terminating zero of the literal: 23 of its 24 bytes are written.
        stream->write(half, sizeof(half) - 1);
        return false;
    }
};
} // namespace zebUtilitiesTest
// Registers the class with a factory, so that a store given only the class object can make a
// handler from it.
ZEB_DEFINE_CLASS(zebUtilitiesTest::cFailingHandler, ZEB_FACTORY(zebUtilitiesTest::cFailingHandler),
                 zebXML::cXMLSerializerHandler)

class PreferencesTest : public MemoryPoolFixture
{
protected:
    void SetUp() override
    {
        MemoryPoolFixture::SetUp();
        // The test's name is part of the folder's, which keeps the tests from sharing files.
        folder = std::filesystem::temp_directory_path() / ("zebprefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an earlier run left. Nothing is created here, so the store has to make the
        // folders itself unless a test does it first.
        std::filesystem::remove_all(folder);
        path = (folder / "sub" / "PreferencesV5.xml").string();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        MemoryPoolFixture::TearDown();
    }
    // Makes a separate store at every call, not a shared one: two of them see each other's changes
    // only through the file. The caller puts the result into a tPointer.
    cPreferences* store() { return new cPreferences(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(path.c_str())))); }

    std::filesystem::path folder;
    std::string path;
};

TEST_F(PreferencesTest, LoadChangeSaveReload)
{
    {
        zebTypes::tPointer<cPreferences> preferences(store());
        // Opening a store on a given file creates the file and its parent folders at once, before
        // any entry is set.
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_FALSE(preferences->hasObjects());
        EXPECT_EQ(preferences->getObject(cString("missing")), nullptr);
        preferences->setObject(cString("first time user"), new zebCore::cBoolean(false));
        preferences->setObject(cString("size"), new zebCore::cNumber<int>(12));
        preferences->setObject(cString("name"), new cString("Ana"));
        // Setting a name again replaces the object in place: "size" stays at index 1, between
        // "first time user" at 0 and "name" at 2.
        preferences->setObject(cString("size"), new zebCore::cNumber<int>(14));
        preferences->setObject(cString("absent"), nullptr);
        EXPECT_EQ(preferences->indexOf(cString("size")), 1);
    }
    EXPECT_NE(readFile(path).find("property=\"first time user\""), std::string::npos) << readFile(path);
    zebTypes::tPointer<cPreferences> again(store());
    // Nothing is loaded yet; the next getObject() reads the file.
    EXPECT_FALSE(again->hasObjects());
    auto* size = again->getObject<zebCore::cNumber<int>>(cString("size"));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->get(), 14);
    EXPECT_EQ(*again->getObject<cString>(cString("name")), cString("Ana"));
    EXPECT_FALSE(again->getObject<zebCore::cBoolean>(cString("first time user"))->get());
    EXPECT_FALSE(again->isTrusted(cString("name")));
    // Setting null removes an entry. Once the last one is gone the file is left with 0 bytes, not
    // deleted, and such a file opens as an empty store.
    again->setObject(cString("first time user"), nullptr);
    again->setObject(cString("size"), nullptr);
    again->setObject(cString("name"), nullptr);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    zebTypes::tPointer<cPreferences> empty(store());
    EXPECT_EQ(empty->getObject(cString("name")), nullptr);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndNotOverwritten)
{
    std::filesystem::create_directories(folder / "sub");
    // Ends inside a tag, so it cannot be parsed as a document.
    const std::string damaged = "<SerializedObjects><String namespace='Core' property='favorites' value='x'";
    writeFile(path, damaged);
    errorRecord::cErrorRecorder recorder;
    zebTypes::tPointer<cPreferences> preferences(store());
    // Added before the first access, because the file is read only then.
    preferences->addErrorListener(&recorder);
    EXPECT_EQ(preferences->getObject(cString("favorites")), nullptr);
    // Reading alone leaves the damaged file where it is.
    EXPECT_EQ(readFile(path), damaged);
    // The first save sets the old bytes aside under ".damaged" before the new document takes the
    // path.
    preferences->setObject(cString("option"), new zebCore::cBoolean(true));
    EXPECT_EQ(readFile(path + ".damaged"), damaged);
    EXPECT_NE(readFile(path).find("property=\"option\""), std::string::npos);
    // Loading and saving together report the damage once, and the message names the file kept
    // aside.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_NE(recorder.messages[0].find(".damaged"), std::string::npos) << recorder.messages[0];

    // A second damaged file does not replace the first one kept aside.
    writeFile(path, "not xml");
    zebTypes::tPointer<cPreferences> second(store());
    // No read comes before this change, so the save path has to notice the damage by itself. As
    // ".damaged" is taken, the bytes go to ".damaged.1".
    second->setObject(cString("option"), new zebCore::cBoolean(false));
    EXPECT_EQ(readFile(path + ".damaged"), damaged);
    EXPECT_EQ(readFile(path + ".damaged.1"), "not xml");
}

TEST_F(PreferencesTest, ASaveCutShortLeavesTheOldFileWhole)
{
    zebTypes::tPointer<cPreferences> preferences(store());
    preferences->setObject(cString("kept"), new cString("value"));
    const std::string before = readFile(path);
    // An empty string would also come from a missing file, and the comparison below would then
    // prove little.
    ASSERT_FALSE(before.empty());
    // Swapped in after one good save, so there is an old file to lose when the next save breaks
    // off.
    preferences->setHandlerClass(zebUtilitiesTest::cFailingHandler::ZEB_CLASS);
    preferences->setObject(cString("other"), new cString("lost"));
    EXPECT_EQ(readFile(path), before);
    // A failed save must not treat the good old file as a damaged one.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "sub"))
        EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos);
}

TEST_F(PreferencesTest, LocationsAndFileNames)
{
    const auto* type = zebIO::cSystemLocationType::TEMP_DIRECTORY.get();
    zebTypes::tPointer<cPreferenceLocation> a(new cPreferenceLocation(type, new zebIO::cUNCPath(zebCore::cStringBase("x/"))));
    zebTypes::tPointer<cPreferenceLocation> b(new cPreferenceLocation(type, new zebIO::cUNCPath(zebCore::cStringBase("x/"))));
    zebTypes::tPointer<cPreferenceLocation> none(new cPreferenceLocation(type, nullptr));
    // Paths are compared by content, as the two locations have separate path objects. The hash is
    // the same with and without a path, so equal hashes do not mean equal locations.
    EXPECT_TRUE(a->equals(b.get()));
    EXPECT_FALSE(a->equals(none.get()));
    EXPECT_EQ(a->hashCode(), none->hashCode());

    // The default name is shared by the whole process, so it is put back below for the tests that
    // follow.
    const cString original = cPreferences::getDefaultFileName();
    // This name and the next are refused and leave the default unchanged, while "Prefs.XML" is
    // taken: the case of the extension does not matter.
    cPreferences::setDefaultFileName(cString("a.xml"));
    cPreferences::setDefaultFileName(cString("Prefs.txt"));
    EXPECT_EQ(cPreferences::getDefaultFileName(), original);
    cPreferences::setDefaultFileName(cString("Prefs.XML"));
    EXPECT_EQ(cPreferences::getDefaultFileName(), cString("Prefs.XML"));
    cPreferences::setDefaultFileName(original);

    // Built from text and not from a file: entries can be read, but save() has nowhere to write
    // and returns false.
    zebTypes::tPointer<cPreferences> text(new cPreferences(cString(
        "<SerializedObjects><String namespace='Core' property='k' value='v'/></SerializedObjects>")));
    EXPECT_EQ(*text->getObject<cString>(cString("k")), cString("v"));
    EXPECT_FALSE(text->save());
}

TEST_F(PreferencesTest, UpdatersKeepLiveAndStoredObjectsEqual)
{
    zebTypes::tPointer<cPreferences> preferences(store());
    zebTypes::tPointer<cPreferenceUpdater> updater(new cPreferenceUpdater(preferences.get()));
    zebTypes::tPointer<zebCore::cBoolean> option(new zebCore::cBoolean(true));
    // The name is not stored yet, so binding puts the live value into the store and the file.
    updater->bind(option.get(), cString("option"));
    EXPECT_TRUE(option->get());
    EXPECT_NE(readFile(path).find("value=\"true\""), std::string::npos) << readFile(path);
    option->set(false);
    EXPECT_NE(readFile(path).find("value=\"false\""), std::string::npos);
    // Null objects and empty names have nothing to bind; these calls only have to return.
    updater->bind(nullptr, cString("x"));
    updater->bind(option.get(), cString(""));

    // A stored value wins over the live object's.
    zebTypes::tPointer<cPreferences> reread(store());
    // The file says false by now and the live object true, so binding has to change the live one.
    zebTypes::tPointer<cPreferenceUpdater> second(new cPreferenceUpdater(reread.get()));
    zebTypes::tPointer<zebCore::cBoolean> live(new zebCore::cBoolean(true));
    second->bind(live.get(), cString("option"));
    EXPECT_FALSE(live->get());
    // A change of the stored object reaches the live one.
    reread->getObject<zebCore::cBoolean>(cString("option"))->set(true);
    EXPECT_TRUE(live->get());
    EXPECT_NE(readFile(path).find("value=\"true\""), std::string::npos);
}

TEST_F(PreferencesTest, StoresAreSharedPerLocation)
{
    const std::string config = (folder / "config").string() + "/";
    // The configuration folder lies inside the test's own folder, and the variable is set before
    // the first lookup, so the user's real preferences stay untouched.
    std::filesystem::create_directories(config);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const auto* type = zebIO::cSystemLocationType::USER_LIBRARY_PREFERENCES_DIRECTORY.get();
    cPreferences* viewer = cPreferences::getPreferences(type, new zebIO::cUNCPath(zebCore::cStringBase("Acme/Viewer/")));
    ASSERT_NE(viewer, nullptr);
    // A new but equal path object finds the same store, so the lookup goes by content.
    EXPECT_EQ(cPreferences::getPreferences(type, new zebIO::cUNCPath(zebCore::cStringBase("Acme/Viewer/"))), viewer);
    zebTypes::tPointer<zebIO::cUNCPath> viewerPath(viewer->getPath());
    // A path ending in a slash is a folder and gets the default file name, whereas "Acme/own.xml"
    // below names the file itself.
    EXPECT_NE(viewerPath->toString().toStdString().find("Acme/Viewer/Preferences.xml"), std::string::npos)
        << viewerPath->toString().toStdString();
    // Its file is made by the first save, not by looking at it.
    viewer->loadAll();
    EXPECT_FALSE(std::filesystem::exists(viewerPath->toString().toStdString()));
    EXPECT_FALSE(std::filesystem::exists(config + "Acme"));
    viewer->setObject(cString("option"), new zebCore::cBoolean(true));
    EXPECT_TRUE(std::filesystem::exists(viewerPath->toString().toStdString()));

    cPreferences* file = cPreferences::getPreferences(type, new zebIO::cUNCPath(zebCore::cStringBase("Acme/own.xml")));
    zebTypes::tPointer<zebIO::cUNCPath> filePath(file->getPath());
    EXPECT_NE(filePath->toString().toStdString().find("Acme/own.xml"), std::string::npos);

    // Without an application, the store is the default file right in the folder.
    cPreferences* application = cPreferences::getApplicationPreferences();
    ASSERT_NE(application, nullptr);
    EXPECT_NE(application, viewer);
    EXPECT_EQ(application, cPreferences::getPreferences(type));
    zebTypes::tPointer<zebIO::cUNCPath> applicationPath(application->getPath());
    EXPECT_EQ(applicationPath->toString().toStdString(), config + "Preferences.xml");

    // A location type that is no system location has no store unless one is set.
    zebTypes::tPointer<cPreferences> given(store());
    EXPECT_EQ(cPreferences::getPreferences(new cPreferenceLocation(nullptr, nullptr)), nullptr);
    ::unsetenv("XDG_CONFIG_HOME");
}

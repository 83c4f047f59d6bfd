// The script loader on lesson pages: which script element qualifies, the plain and the
// compressed (Base64 zip) forms, what the page keeps when a script is written into its head,
// and hostile compressed scripts (entries that claim or inflate to more than the cap, damaged
// archives), which leave no temporary file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "IO/Locations/cSystemLocation.h"
#include "IO/support/ZipWriter.h"
#include "Pelorin/Scripts/cScriptLoader.h"
#include "Pelorin/support/StateTestSupport.h"
#include "XML/DOM/cBase64.h"

namespace scriptLoaderTest {

using Pelorin::cScript;
using Pelorin::cScriptLoader;
using stateTest::tPointer;
using zebCore::cString;

// The smallest script the tests read: a version and one lesson state with the number 4. Getting 4
// back from stateIdOf() therefore shows that this very document was found and parsed.
const char* const plainDocument =
    "<?xml version=\"1.0\"?><PelorinScript><String property=\"version\" value=\"5\"/>"
    "<PelorinLessonState property=\"lesson state\"><Integer property=\"id\" value=\"4\"/></PelorinLessonState>"
    "</PelorinScript>";

// Wraps a script as it stands in a lesson page, inside an HTML comment and a CDATA section. The
// attributes can be replaced to try tags that must not qualify.
std::string element(const std::string& content, const char* attributes = "language=\"PLNScript\" type=\"text/PLNScript\"")
{
    return std::string("<script ") + attributes + ">\n<!--\n<![CDATA[\n" + content + "\n]]>\n//-->\n</script>";
}

// Builds the compressed form: the entries are zipped, the archive is written as Base64, and the
// result goes into its own XML element. The entry specifications let a test shape the archive,
// including sizes and checksums that do not fit.
std::string compressed(const std::vector<ioTest::ZipEntrySpec>& entries)
{
    const std::string zip = ioTest::makeZip(entries);
    tPointer<zebXML::cBase64> base64(new zebXML::cBase64());
    EXPECT_TRUE(base64->encode(reinterpret_cast<const unsigned char*>(zip.data()), static_cast<int>(zip.size())));
    return "<CompressedPelorinScript>" + base64->getResult()->toStdString() + "</CompressedPelorinScript>";
}

tPointer<zebCore::cVersion> versionOf(const char* text)
{
    return tPointer<zebCore::cVersion>(new zebCore::cVersion(zebCore::cStringBase(text)));
}

// Loads a page and returns the number of its one lesson state. -1 stands for no script as well as
// for a script that has no state or several, so the test documents use numbers from 0 up.
int stateIdOf(const std::string& page)
{
    tPointer<cScript> script(cScriptLoader::loadScript(cString(page)));
    if (!script || script->getLessonStates()->size() != 1)
        return -1;
    return script->getLessonStates()->get(0)->getId()->get();
}

// The files of the private temporary folder.
int temporaryFiles()
{
    tPointer<zebIO::cUNCPath> folder(zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::TEMP_DIRECTORY));
    int count = 0;
    // Counts the direct entries of the folder, without going into subfolders. The loop variable is
    // needed by the syntax but not read, hence the attribute.
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder->toFileSystemPath()))
        ++count;
    return count;
}

// Starts the application and registers the script reader for each test. The order matters: the
// reader is registered with an application that is already running.
class ScriptLoaderTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        stateTest::registerScriptReader();
    }
    pelorinTest::cSettingsScope settings;
};

} // namespace scriptLoaderTest

using namespace scriptLoaderTest;

TEST_F(ScriptLoaderTest, FindsTheFirstElementOfTheProgramsLanguageAndType)
{
    struct sCase
    {
        std::string page;
        int id; // -1: no script
    };
    // The attribute values may be in any case, but the attribute names must be in lower case and
    // the values in double quotes. Both attributes are required, and a longer tag name such as
    // scripts does not match. In the row with the unclosed JavaScript element the real one is
    // swallowed by it, so nothing is found.
    const sCase cases[] = {
        {"<html><head>" + element(plainDocument) + "</head></html>", 4},
        {"<html><head><script type=\"text/javascript\">var a;</script>" + element(plainDocument) + "</head></html>", 4},
        {"<HTML><HEAD><SCRIPT LANGUAGE=\"plnscript\" TYPE=\"TEXT/PLNSCRIPT\">" + std::string(plainDocument) +
             "</SCRIPT></HEAD>",
         -1},
        {element(plainDocument, "language=\"plnscript\" type=\"TEXT/plnscript\""), 4},
        {element(plainDocument, "type=\"text/PLNScript\""), -1},
        {element(plainDocument, "language='PLNScript' type='text/PLNScript'"), -1},
        {"<scripts language=\"PLNScript\" type=\"text/PLNScript\">" + std::string(plainDocument) + "</scripts>", -1},
        {"<script type=\"text/javascript\">" + std::string(plainDocument) + element(plainDocument), -1},
        {plainDocument, -1},
        {element("<PelorinScript><String property=\"version\" value=\"5\"/><PelorinLessonState property=\"lesson "
                 "state\"><Integer property=\"id\" value=\"9\"/></PelorinLessonState></PelorinScript>"),
         9},
        {element("<NotAScript/>"), -1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(stateIdOf(c.page), c.id);
    }
    // Upper-case tags are found (the language test is on the attribute names as written, so this
    // element does not qualify); the positions are those of the qualifying second element.
    const std::string first = "<SCRIPT language=\"x\" type=\"y\">a</SCRIPT>";
    // The tag <head> takes 6 characters and the first element 40, so the second starts at 46. The
    // closing </head> takes the last 7, which makes size - 8 the position of the element's last
    // character: the end is inclusive.
    const std::string page = "<head>" + first + element(plainDocument) + "</head>";
    int start = 0;
    int end = 0;
    const cString found = cScriptLoader::findHTMLScript(cString(page), start, end);
    EXPECT_EQ(start, static_cast<int>(6 + first.size()));
    EXPECT_EQ(end, static_cast<int>(page.size() - 8));
    EXPECT_EQ(found.toStdString(), element(plainDocument));
    // A page without a script gives an empty text and sets both positions to -1, overwriting those
    // of the search before.
    EXPECT_TRUE(cScriptLoader::findHTMLScript(cString("<html/>"), start, end).isEmpty());
    EXPECT_EQ(start, -1);
    EXPECT_EQ(end, -1);
}

TEST_F(ScriptLoaderTest, ReadsCompressedScriptsWhileTheFeatureIsOn)
{
    const std::string page = element(compressed({{"Lesson.xml", plainDocument}}));
    EXPECT_EQ(stateIdOf(page), 4);
    // The name of the archive entry is compared without regard to case.
    EXPECT_EQ(stateIdOf(element(compressed({{"lesson.XML", plainDocument, 0}}))), 4);
    // The same page that was read above gives no script once the feature is off, so the difference
    // comes from the setting and not from the content.
    settings.setFeature(Pelorin::cFeatureType::COMPRESSED_LESSON_SCRIPTS, false);
    EXPECT_EQ(stateIdOf(page), -1);
}

TEST_F(ScriptLoaderTest, HostileCompressedScriptsGiveNothingAndLeaveNoFile)
{
    // The folder may already hold files, so the test compares the count before and after and does
    // not expect it to be empty.
    const int before = temporaryFiles();
    // One byte more than the cap. Spaces compress extremely well, so the archive stays small and
    // the size shows only while it is being unpacked.
    const std::string huge(static_cast<std::size_t>(cScriptLoader::MAXIMUM_COMPRESSED_SCRIPT_SIZE) + 1, ' ');
    ioTest::ZipEntrySpec claimsMore{"Lesson.xml", plainDocument};
    // The entry claims 2 to the power of 32 bytes, though its content is tiny, so the claim alone
    // must be enough to refuse it. The literal is a long long because the shift would not fit into
    // an int.
    claimsMore.declaredSize = 1LL << 32;
    ioTest::ZipEntrySpec badCrc{"Lesson.xml", plainDocument};
    // Replaces the checksum in the archive with 1 while the content stays readable, which stands
    // for a damaged entry.
    badCrc.crc = 1;
    const std::string cases[] = {
        element(compressed({{"Other.xml", plainDocument}})),
        element(compressed({{"Lesson.xml", huge}})),
        element(compressed({claimsMore})),
        element(compressed({badCrc})),
        element("<CompressedPelorinScript>not base64 at all!</CompressedPelorinScript>"),
        element("<CompressedPelorinScript>" + std::string("UEsDBAo=") + "</CompressedPelorinScript>"),
        element("<CompressedPelorinScript>"),
    };
    for (const std::string& page : cases) {
        // The page with the oversized entry is long, so the trace shows just its beginning.
        SCOPED_TRACE(page.substr(0, 120));
        int start = 0;
        int end = 0;
        // The search itself already gives an empty text, and loading then gives no script. Both
        // ways into the loader are checked on the same page.
        EXPECT_TRUE(cScriptLoader::findHTMLScript(cString(page), start, end).isEmpty());
        EXPECT_EQ(stateIdOf(page), -1);
    }
    EXPECT_EQ(temporaryFiles(), before);
}

TEST_F(ScriptLoaderTest, WritesTheScriptIntoTheHeadAndLeavesTheRest)
{
    tPointer<cScript> script(new cScript());
    script->getLessonStates()->add(new Pelorin::cLessonState(2));
    // The page before the call, what must precede the script in the stream, and what must remain
    // in the page afterwards.
    struct sCase
    {
        std::string page;
        std::string written; // before the script element
        std::string left;
    };
    // An empty page gets the html and head tags, and a page without html is enclosed in them. An
    // html element without a head gets one right after its opening tag, which keeps its
    // attributes. An existing head is used as it is, in its own spelling, and the script goes in
    // just before its end.
    const sCase cases[] = {
        {"", "<html>\n<head>\n", "</head>\n</html>"},
        {"<body>x</body>", "<html>\n<head>\n", "</head>\n<body>x</body>\n</html>"},
        {"<html lang=\"de\"><body/></html>", "<html lang=\"de\">\n<head>\n", "</head><body/></html>"},
        {"<html><HEAD><title>t</title></HEAD><body/></html>", "<html><HEAD><title>t</title>", "</HEAD><body/></html>"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.page);
        tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
        // A fresh copy for each row, because the call changes it: the beginning goes to the stream
        // together with the script, and the variable keeps what comes after. Stream text plus the
        // remaining page make the whole document.
        cString page(c.page);
        cScriptLoader::writeHTMLScript(page, script, out, versionOf("5.0"), zebIO::cTextEncodingType::ZEB_UTF_8.get(),
                                       cString("\n"));
        // The text ends at the stream's position. The buffer behind it may be larger, so its own
        // length is not used.
        const std::string text(reinterpret_cast<const char*>(out->getBuffer()->getData()),
                               static_cast<std::size_t>(out->getPosition()));
        EXPECT_EQ(page.toStdString(), c.left);
        // Stops the test on a mismatch, because the checks below cut the text from the end of this
        // prefix on, and substr throws when it starts behind the end.
        ASSERT_EQ(text.substr(0, c.written.size()), c.written);
        const std::string opening =
            "<script language=\"PLNScript\" type=\"text/PLNScript\">\n<!--\n<![CDATA[\n<?xml version=\"1.0\" ";
        EXPECT_EQ(text.substr(c.written.size(), opening.size()), opening);
        const std::string closing = "</PelorinScript>]]>\n//-->\n</script>\n";
        EXPECT_EQ(text.substr(text.size() - closing.size()), closing);
        // What was written reads back.
        EXPECT_EQ(stateIdOf(text + page.toStdString()), 2);
    }
    // Version 1.0 writes an empty section; no stream or no script writes nothing.
    tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
    cString page("<html><head></head></html>");
    // For version 1.0 the element and its CDATA section are written with nothing between them, and
    // the page is split at the head as usual.
    cScriptLoader::writeHTMLScript(page, script, out, versionOf("1.0"), zebIO::cTextEncodingType::ZEB_UTF_8.get(),
                                   cString("\n"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out->getBuffer()->getData()),
                          static_cast<std::size_t>(out->getPosition())),
              "<html><head><script language=\"PLNScript\" type=\"text/PLNScript\">\n<!--\n<![CDATA[\n]]>\n//-->\n"
              "</script>\n");
    cString untouched("<p/>");
    // Without a stream the page is left as it was. With a stream but no script, as in the next
    // call, nothing is written, yet the page still gets its html and head tags, and this time
    // their beginning stays in the page.
    cScriptLoader::writeHTMLScript(untouched, script, nullptr, versionOf("5"), nullptr, cString("\n"));
    EXPECT_EQ(untouched.toStdString(), "<p/>");
    tPointer<zebIO::cBufferOutputStream> none(new zebIO::cBufferOutputStream());
    cScriptLoader::writeHTMLScript(untouched, nullptr, none, versionOf("5"), nullptr, cString("\n"));
    EXPECT_EQ(none->getPosition(), 0);
    EXPECT_EQ(untouched.toStdString(), "<html>\n<head>\n</head>\n<p/>\n</html>");
}

TEST_F(ScriptLoaderTest, AScriptTextWithTheSectionEndStaysInsideTheSection)
{
    tPointer<cScript> script(new cScript());
    auto* state = new Pelorin::cLessonState(1);
    // The identifier holds the marks that end a CDATA section, an HTML comment and a script
    // element. Written as they are, any of them could cut the script off early.
    state->setDatasetReference(new zebImaging::cDatasetReference(zebCore::cStringBase("a]]>b-->c</script>"),
                                                                 zebCore::cVersion("1")));
    script->getLessonStates()->add(state);
    // Runs through one encoding with units of one byte and one with units of two, as the marks
    // must be recognised in both.
    for (const zebIO::cTextEncodingType* encoding :
         {zebIO::cTextEncodingType::ZEB_UTF_8.get(), zebIO::cTextEncodingType::ZEB_UTF_16.get()}) {
        tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
        cString page("<html><head></head></html>");
        cScriptLoader::writeHTMLScript(page, script, out, versionOf("5"), encoding, cString("\n"));
        cString text;
        // The position counts bytes. For two-byte units it is halved to give the number of
        // characters that the constructor expects.
        if (encoding->getUnitSize() == 2)
            text = cString(reinterpret_cast<const unsigned short*>(out->getBuffer()->getData()), 0, out->getPosition() / 2);
        else
            text = cString(reinterpret_cast<const char*>(out->getBuffer()->getData()), 0, out->getPosition());
        const std::string written = text.toStdString();
        // When the first and the last occurrence are the same there is no second section end, so
        // the one inside the identifier was written differently.
        EXPECT_EQ(written.find("]]>"), written.rfind("]]>")) << written;
        tPointer<cScript> read(cScriptLoader::loadScript(cString(written + page.toStdString())));
        ASSERT_TRUE(read);
        // The identifier comes back unchanged, which shows that the reader undoes what the writer
        // did to the marks.
        EXPECT_EQ(*read->getLessonStates()->get(0)->getDatasetReference()->getIdentifier(), "a]]>b-->c</script>");
    }
}

// Script documents: the version 5 and 4.1 writers against golden files of their exact
// whitespace, round trips through the registered reader, the rewriting rules of the version 5
// and 4.1 readers, the order in which the one script reader asks them, and the first format's
// reader with its unit conversions and identifier translation on the tiny demo body.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV4_1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"
#include "Pelorin/Scripts/cScriptXMLSerializerHandlerV5.h"
#include "Pelorin/support/StateTestSupport.h"
#include "XML/DOM/cDOMWriter.h"

namespace scriptXMLTest {

using Pelorin::cLessonState;
using Pelorin::cPlaneState;
using Pelorin::cScript;
using stateTest::tPointer;
using zebImaging::cVolumeBrowserType;

// The path is built from this source file's own path as the compiler saw it, so the golden folder
// must still be there when the test runs. Binary mode keeps line ends untouched, since the
// comparisons are byte for byte. A file that cannot be opened gives an empty string, not an error.
std::string golden(const std::string& name)
{
    const std::string here = __FILE__;
    std::ifstream in(here.substr(0, here.find_last_of('/')) + "/golden/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The caller owns the new script; the tests hand it straight to a tPointer. The two lesson states
// carry the ids 0 and 1, which the round trip tests use both as list index and to tell the states
// apart.
cScript* twoStates()
{
    auto* script = new cScript();
    script->getLessonStates()->add(stateTest::sampleLessonState(0));
    script->getLessonStates()->add(stateTest::sampleLessonState(1));
    return script;
}

// Gives null both when nothing was read and when the first object read is not a script, so callers
// check the pointer before using it.
cScript* readScript(const std::string& text)
{
    return dynamic_cast<cScript*>(stateTest::readFirst(text));
}

// A document's text without declaration.
std::string textOf(zebXML::cDOMDocument* document)
{
    tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(document));
    // Without pretty printing no whitespace is added between elements, so the expected texts can
    // be written as one unbroken line.
    writer->setPrettyPrint(new zebCore::cBoolean(false));
    zebCore::cString text;
    writer->writeToString(text, zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
    std::string out = text.toStdString();
    // The cut relies on the writer having put the XML declaration first; the 2 is the length of
    // its closing "?>".
    return out.substr(out.find("?>") + 2);
}

// Calls rewrite directly, without asking accepts first. The version string stands ahead of the
// body, so its Version element comes first in the expected results. An empty string means that
// rewrite gave no document at all, which differs from a document whose body was dropped.
std::string rewrittenV5(const std::string& body)
{
    tPointer<zebXML::cDOMDocument> document(stateTest::parse("<PelorinScript><String property='version' value='5'/>" + body +
                                                             "</PelorinScript>"));
    tPointer<Pelorin::cScriptXMLDeserializerHandlerV5> reader(new Pelorin::cScriptXMLDeserializerHandlerV5());
    tPointer<zebXML::cDOMDocument> rewritten(reader->rewrite(document.get()));
    return rewritten ? textOf(rewritten.get()) : std::string();
}

// As for version 5, but here the document declares itself through "compatible version", and that
// property name is kept on the Version element that opens the result.
std::string rewrittenV4_1(const std::string& body)
{
    tPointer<zebXML::cDOMDocument> document(stateTest::parse(
        "<PelorinScript><String property='compatible version' value='4.1'/>" + body + "</PelorinScript>"));
    tPointer<Pelorin::cScriptXMLDeserializerHandlerV4_1> reader(new Pelorin::cScriptXMLDeserializerHandlerV4_1());
    tPointer<zebXML::cDOMDocument> rewritten(reader->rewrite(document.get()));
    return rewritten ? textOf(rewritten.get()) : std::string();
}

class ScriptXMLTest : public ::testing::Test
{
protected:
    // Runs before each test, because readScript goes through the registered reader and not through
    // a handler the test makes itself.
    void SetUp() override { stateTest::registerScriptReader(); }
};

} // namespace scriptXMLTest

using namespace scriptXMLTest;

TEST_F(ScriptXMLTest, WritersGiveTheFormatsExactText)
{
    tPointer<cScript> script(twoStates());
    // The writer is chosen by its class name. Both writers get the same script object, so the two
    // golden files differ only by format and not by content.
    EXPECT_EQ(stateTest::written(script.get(), "Pelorin::cScriptXMLSerializerHandlerV5"), golden("TwoStatesV5.xml"));
    EXPECT_EQ(stateTest::written(script.get(), "Pelorin::cScriptXMLSerializerHandlerV4_1"),
              golden("TwoStatesV4_1.xml"));

    // One lesson state alone: version 5 nests it under its root, 4.1 writes into the root.
    tPointer<cLessonState> state(new cLessonState(7));
    // Only the id is given here, yet version 5 also writes "control area visible" as true, while
    // 4.1 below has no such element. The search text begins with the end of the declaration, which
    // pins the root directly behind it, and the lines holding nothing but a tab belong to the
    // exact whitespace.
    const std::string v5 = stateTest::written(state.get(), "Pelorin::cScriptXMLSerializerHandlerV5");
    EXPECT_NE(v5.find("?><PelorinLessonState>\n<PelorinLessonState property=\"lesson state\"><Integer property=\"id\" "
                      "value=\"7\"/><Boolean property=\"control area visible\" value=\"true\"/>\n\t\n\t\n\t\n"
                      "</PelorinLessonState></PelorinLessonState>"),
              std::string::npos)
        << v5;
    const std::string v41 = stateTest::written(state.get(), "Pelorin::cScriptXMLSerializerHandlerV4_1");
    EXPECT_NE(v41.find("?><PelorinLessonState property=\"lesson state\">\n<Integer property=\"id\" value=\"7\"/>\n\t\n\t\n"
                       "</PelorinLessonState>"),
              std::string::npos)
        << v41;

    // An empty script: the two versions only; nothing but scripts and lesson states is written.
    tPointer<cScript> empty(new cScript());
    EXPECT_NE(stateTest::written(empty.get(), "Pelorin::cScriptXMLSerializerHandlerV5")
                  .find("<PelorinScript>\n<String property=\"version\" value=\"5\"/>\n<String property=\"compatible "
                        "version\" value=\"4.1\"/>\n</PelorinScript>"),
              std::string::npos);
    // A string object is something the writer has no format for: the result is empty text, not a
    // root without content.
    tPointer<zebCore::cString> other(new zebCore::cString("x"));
    EXPECT_EQ(stateTest::written(other.get(), "Pelorin::cScriptXMLSerializerHandlerV5"), "");
    tPointer<Pelorin::cScriptXMLSerializerHandlerV5> writer(new Pelorin::cScriptXMLSerializerHandlerV5());
    // A null object must be refused with false, before the other null arguments could matter.
    EXPECT_FALSE(writer->serialize(nullptr, nullptr, nullptr, zebCore::cString()));

    // A value XML cannot hold (a shared state's text, say): nothing, or a document that reads.
    tPointer<cLessonState> odd(new cLessonState(1));
    // The units 1 and 0xFFFF are characters XML 1.0 does not allow, placed between two ordinary
    // letters; the final 0 ends the string.
    const unsigned short units[] = {'a', 1, 0xFFFF, 'b', 0};
    odd->setDatasetReference(new zebImaging::cDatasetReference(zebCore::cStringBase(units), zebCore::cVersion("1")));
    tPointer<cScript> holder(new cScript());
    holder->getLessonStates()->add(odd);
    const std::string text = stateTest::written(holder.get(), "Pelorin::cScriptXMLSerializerHandlerV5");
    // Both outcomes pass: the writer may give nothing, or it may give text, but then that text
    // must read back as a script. What fails is a document the reader cannot take.
    if (!text.empty()) {
        EXPECT_NE(readScript(text), nullptr) << text;
    }
}

TEST_F(ScriptXMLTest, VersionFiveRoundTripKeepsEveryPartAndTheView)
{
    tPointer<cScript> script(readScript(golden("TwoStatesV5.xml")));
    ASSERT_TRUE(script);
    EXPECT_EQ(script->getVersion()->toString(), "5");
    EXPECT_EQ(script->getCompatibleVersion()->toString(), "4.1");
    // An ASSERT and not an EXPECT, since the loop below fetches both states by index and would
    // work on missing ones otherwise.
    ASSERT_EQ(script->getLessonStates()->size(), 2);
    // The id is also the position in the list, so this checks that the order was kept. Besides the
    // id, the angle differs between the states (90 and 91), which shows that values do not leak
    // from one state into the other.
    for (int id = 0; id < 2; ++id) {
        SCOPED_TRACE(id);
        cLessonState* state = script->getLessonStates()->get(id);
        EXPECT_EQ(state->getId()->get(), id);
        EXPECT_EQ(*state->getDatasetReference()->getIdentifier(), "net.halvane.plm");
        EXPECT_EQ(state->getDatasetReference()->getVersion()->toString(), "2.1");
        EXPECT_EQ(state->getDissectionAreaState()->getAngle()->get(), 90 + id);
        const Pelorin::cRenderedSceneViewState* scene = state->getDissectionAreaState()->getRenderedSceneViewState();
        EXPECT_FLOAT_EQ(scene->getImageScale()->get(), 0.5f);
        EXPECT_FLOAT_EQ(scene->getSurfaceOpacity()->get(), 0.25f);
        EXPECT_EQ(scene->getImageLocation()->x, 10);
        EXPECT_EQ(scene->getImageLocation()->y, -20);
        EXPECT_EQ(scene->getComponentSize()->x, 505);
        EXPECT_EQ(scene->getComponentSize()->y, 625);
        EXPECT_EQ(state->getCrossSectionAreaState()->getOffsetZ()->get(), 35);
        const Pelorin::cVolumeDatasetViewState* volume = state->getCrossSectionAreaState()->getVolumeDatasetViewState();
        EXPECT_FLOAT_EQ(volume->getImageScale()->get(), 1.5f);
        EXPECT_EQ(volume->getImageLocation()->y, 30);
        EXPECT_EQ(volume->getComponentSize()->x, 400);
        EXPECT_EQ(volume->getComponentSize()->y, 300);
        EXPECT_EQ(*state->getAnatomicalStructureStateModelState()->getLeftStates(), "101,2;");
        // A part that was not in the document stays null and does not become an empty string,
        // while the left and unilateral texts beside it are read.
        EXPECT_EQ(state->getAnatomicalStructureStateModelState()->getRightStates(), nullptr);
        EXPECT_EQ(*state->getAnatomicalStructureStateModelState()->getUnilateralStates(), "102,4;");
        Pelorin::cPlanesState::tPlaneStates* planes = state->getPlanesState()->getPlaneStates();
        ASSERT_NE(planes, nullptr);
        // The size is asserted before the planes are fetched by index; their order in the file
        // must be kept, the axial one first and the oblique one second.
        ASSERT_EQ(planes->size(), 2);
        EXPECT_EQ(planes->get(0)->getPlaneType(), cVolumeBrowserType::AXIAL.get());
        EXPECT_EQ(planes->get(0)->getPlaneState(), cPlaneState::FILLED);
        EXPECT_EQ(planes->get(1)->getPlaneType(), cVolumeBrowserType::OBLIQUE.get());
        EXPECT_EQ(planes->get(1)->getPlaneState(), cPlaneState::CLIP_INVERT);
        // The view flags come back as the view they were written from.
        EXPECT_EQ(state->getViewState()->getView(), Pelorin::cViewTemplateType::CLASSIC_VIEW.get());
        EXPECT_EQ(state->getViewState()->getCrossSectionView(), Pelorin::cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get());
    }
    // And written again, the same text.
    EXPECT_EQ(stateTest::written(script.get(), "Pelorin::cScriptXMLSerializerHandlerV5"), golden("TwoStatesV5.xml"));
}

TEST_F(ScriptXMLTest, VersionFourOneRoundTripKeepsWhatItsFormatHolds)
{
    tPointer<cScript> script(readScript(golden("TwoStatesV4_1.xml")));
    ASSERT_TRUE(script);
    // This file comes back with version 4.1, where the version 5 file gives version 5 and names
    // 4.1 only as its compatible version.
    EXPECT_EQ(script->getVersion()->toString(), "4.1");
    ASSERT_EQ(script->getLessonStates()->size(), 2);
    // The second state is the one looked at, because its id 1 and angle 91 differ from those of
    // the first and so would show a mix-up of the two.
    cLessonState* state = script->getLessonStates()->get(1);
    EXPECT_EQ(state->getId()->get(), 1);
    EXPECT_EQ(state->getDissectionAreaState()->getAngle()->get(), 91);
    EXPECT_EQ(state->getCrossSectionAreaState()->getVolumeDatasetViewState()->getImageLocation()->x, 12);
    EXPECT_EQ(*state->getAnatomicalStructureStateModelState()->getLeftStates(), "101,2;");
    // The 4.1 file is written from the same sample states as the version 5 file, but its format
    // has no planes, so the part is null after reading. The view is likewise not the one that was
    // written: it comes back as FULL_VIEW, where version 5 gives CLASSIC_VIEW.
    EXPECT_EQ(state->getPlanesState(), nullptr);
    EXPECT_EQ(state->getViewState()->getView(), Pelorin::cViewTemplateType::FULL_VIEW.get());
    // What was lost was lost on the first writing; a second pass through reader and writer changes
    // nothing more.
    EXPECT_EQ(stateTest::written(script.get(), "Pelorin::cScriptXMLSerializerHandlerV4_1"), golden("TwoStatesV4_1.xml"));
}

TEST_F(ScriptXMLTest, VersionFiveAcceptsOnlyARootStringDeclaringFive)
{
    struct sCase
    {
        const char* document;
        bool accepted;
    };
    // The string may stand behind other children, as the second case shows, but it must be a
    // direct child of the root: the one inside X does not count. The value is compared as text, so
    // "5.0" is not "5", and the root's name is case sensitive.
    const sCase cases[] = {
        {"<PelorinScript><String property='version' value='5'/></PelorinScript>", true},
        {"<PelorinScript><Integer/><String property='compatible version' value='4.1'/><String property='version' "
         "value='5'/></PelorinScript>",
         true},
        {"<PelorinScript><String property='version' value='4.1'/></PelorinScript>", false},
        {"<PelorinScript><String property='version' value='5.0'/></PelorinScript>", false},
        {"<pelorinScript><String property='version' value='5'/></pelorinScript>", false},
        {"<PelorinScript><X><String property='version' value='5'/></X></PelorinScript>", false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.document);
        tPointer<zebXML::cDOMDocument> document(stateTest::parse(c.document));
        tPointer<Pelorin::cScriptXMLDeserializerHandlerV5> reader(new Pelorin::cScriptXMLDeserializerHandlerV5());
        EXPECT_EQ(reader->accepts(document.get()), c.accepted);
    }
    tPointer<Pelorin::cScriptXMLDeserializerHandlerV5> reader(new Pelorin::cScriptXMLDeserializerHandlerV5());
    // A missing document is answered with false, so a caller may ask without checking first.
    EXPECT_FALSE(reader->accepts(nullptr));
}

TEST_F(ScriptXMLTest, VersionFiveRewritesEachKindIntoTheGenericForm)
{
    struct sCase
    {
        const char* source;
        const char* rewritten;
    };
    // Points and dimensions become templates with Int or Float members, and a dimension's x and y
    // turn into width and height. A member with an empty value, such as z, is left out. The plane
    // type "clipping" maps to OBLIQUE and "front" to AXIAL, whereas the state text passes through
    // unchecked, even "x". A plane without a property gets an empty one. A dataset reference gets
    // its fixed property name whatever the source says, and an unknown element goes together with
    // its children.
    const sCase cases[] = {
        {"<Point2i property='image location'><Integer property='x' value='10'/><Integer property='y' value='20'/></Point2i>",
         "<Point2 namespace=\"Math\" property=\"image location\" template=\"Int\"><Int property=\"x\" value=\"10\"/>"
         "<Int property=\"y\" value=\"20\"/></Point2>"},
        {"<Dimension2i property='component size'><Integer property='x' value='505'/><Integer property='y' "
         "value='625'/></Dimension2i>",
         "<Dimension2 namespace=\"Math\" property=\"component size\" template=\"Int\"><Int property=\"width\" "
         "value=\"505\"/><Int property=\"height\" value=\"625\"/></Dimension2>"},
        {"<Point3f property='p'><Float property='x' value='1'/><Float property='z' value=''/></Point3f>",
         "<Point3 namespace=\"Math\" property=\"p\" template=\"Float\"><Float property=\"x\" value=\"1\"/></Point3>"},
        {"<PlanesState property='planes state'><PlaneState property='plane state' type='clipping' "
         "state='clip-invert'/><PlaneState type='front' state='x'/></PlanesState>",
         "<PlanesState namespace=\"Pelorin\" property=\"planes state\"><List namespace=\"Core\" property=\"plane "
         "states\" template=\"Pelorin::cPlaneState*\"><PlaneState namespace=\"Pelorin\" property=\"plane state\"><source "
         "property=\"plane type\" value=\"Imaging::VolumeBrowserType::OBLIQUE\"/><String namespace=\"Core\" "
         "property=\"plane state\" value=\"clip-invert\"/></PlaneState><PlaneState namespace=\"Pelorin\" "
         "property=\"\"><source property=\"plane type\" value=\"Imaging::VolumeBrowserType::AXIAL\"/><String "
         "namespace=\"Core\" property=\"plane state\" value=\"x\"/></PlaneState></List></PlanesState>"},
        {"<DatasetReference property='x'><String property='version' value='2.0'/></DatasetReference>",
         "<DatasetReference namespace=\"Imaging\" property=\"dataset reference\"><Version namespace=\"Core\" "
         "property=\"version\" value=\"2.0\"/></DatasetReference>"},
        {"<Unknown property='x'><String property='a' value='b'/></Unknown>", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string out = rewrittenV5(c.source);
        // The frame around the rewritten part is the same for each case, so the dropped unknown
        // element shows as a script holding nothing but its version.
        const std::string expected = std::string("<SerializedObjects><Script namespace=\"Pelorin\"><Version "
                                                 "namespace=\"Core\" property=\"version\" value=\"5\"/>") +
                                     c.rewritten + "</Script></SerializedObjects>";
        EXPECT_EQ(out, expected);
    }
}

TEST_F(ScriptXMLTest, LessonAndModelStatesAreGroupedIntoListsOfTheirOwn)
{
    // Two lesson states with their property in different letter case must end up in one list, and
    // that property is not carried over. Each lesson state then holds its own list of model
    // states: two in the first, one in the second, not three in a shared one.
    const std::string out = rewrittenV5(
        "<PelorinLessonState property='lesson state'><PelorinModelState/><PelorinModelState/></PelorinLessonState>"
        "<PelorinLessonState property='Lesson State'><PelorinModelState/></PelorinLessonState>");
    EXPECT_EQ(out, "<SerializedObjects><Script namespace=\"Pelorin\"><Version namespace=\"Core\" property=\"version\" "
                   "value=\"5\"/><List namespace=\"Core\" property=\"lesson states\" template=\"Pelorin::cLessonState*\">"
                   "<LessonState namespace=\"Pelorin\"><List namespace=\"Core\" property=\"pelorin model states\" "
                   "template=\"Pelorin::cModelState*\"><ModelState namespace=\"Pelorin\"/><ModelState "
                   "namespace=\"Pelorin\"/></List></LessonState><LessonState namespace=\"Pelorin\"><List "
                   "namespace=\"Core\" property=\"pelorin model states\" template=\"Pelorin::cModelState*\"><ModelState "
                   "namespace=\"Pelorin\"/></List></LessonState></List></Script></SerializedObjects>");
}

TEST_F(ScriptXMLTest, VersionFourOneDropsTheKindsOfVersionFive)
{
    // The Boolean and the planes, both kinds of version 5, vanish without stopping the rewriting:
    // the String behind them still becomes a Version element. The result therefore holds two of
    // these, the first from the helper's own declaration.
    const std::string out = rewrittenV4_1("<Boolean property='visible' value='true'/><PlanesState property='planes "
                                          "state'><PlaneState type='axial' state='filled'/></PlanesState>"
                                          "<String property='version' value='4.1'/>");
    EXPECT_EQ(out, "<SerializedObjects><Script namespace=\"Pelorin\"><Version namespace=\"Core\" property=\"compatible "
                   "version\" value=\"4.1\"/><Version namespace=\"Core\" property=\"version\" "
                   "value=\"4.1\"/></Script></SerializedObjects>");
    struct sCase
    {
        const char* document;
        bool accepted;
    };
    // The value must match exactly as text: "4.10" is another version, and a leading space is
    // enough for a refusal. A string that does not match does not end the search, so the second
    // case is accepted through its later one. A plain "version" of 4.1 does not declare this
    // format.
    const sCase cases[] = {
        {"<PelorinScript><String property='compatible version' value='4.1'/></PelorinScript>", true},
        {"<PelorinScript><String property='compatible version' value='4.10'/><String property='compatible version' "
         "value='4.1'/></PelorinScript>",
         true},
        {"<PelorinScript><String property='compatible version' value=' 4.1'/></PelorinScript>", false},
        {"<PelorinScript><String property='version' value='4.1'/></PelorinScript>", false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.document);
        tPointer<zebXML::cDOMDocument> document(stateTest::parse(c.document));
        tPointer<Pelorin::cScriptXMLDeserializerHandlerV4_1> reader(new Pelorin::cScriptXMLDeserializerHandlerV4_1());
        EXPECT_EQ(reader->accepts(document.get()), c.accepted);
    }
}

TEST_F(ScriptXMLTest, TheScriptReaderAsksVersionFiveThenFourOneThenOne)
{
    // The planes serve as a probe: the version 5 reader keeps them and the 4.1 reader drops them,
    // so their presence tells which of the two read the document.
    const std::string planes = "<PelorinLessonState property='lesson state'><PlanesState property='planes state'>"
                               "<PlaneState type='coronal' state='outline'/></PlanesState></PelorinLessonState>";
    struct sCase
    {
        std::string document;
        const char* compatible; // null: none
        bool planesRead;        // only the version 5 reader knows planes
        int states;
    };
    // Version 6 is unknown, but its compatible version lets the 4.1 reader take it, at the price
    // of the planes. In the third case the root's attribute would suit the first format, yet 4.1
    // is asked earlier and wins. The fourth reaches the first format's reader, and the fifth, with
    // 2.0, is claimed by none.
    const sCase cases[] = {
        {"<PelorinScript><String property='version' value='5'/><String property='compatible version' value='4.1'/>" +
             planes + "</PelorinScript>",
         "4.1", true, 1},
        {"<PelorinScript><String property='version' value='6'/><String property='compatible version' value='4.1'/>" +
             planes + "</PelorinScript>",
         "4.1", false, 1},
        {"<PelorinScript version='1.0'><String property='compatible version' value='4.1'/>" + planes +
             "</PelorinScript>",
         "4.1", false, 1},
        {"<PelorinScript version='1.0'><State id='4'/></PelorinScript>", "1.0", false, 1},
        {"<PelorinScript version='2.0'><State id='4'/></PelorinScript>", nullptr, false, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.document);
        tPointer<cScript> script(readScript(c.document));
        // Holds for the unclaimed document too: it gives an empty script and not null, so callers
        // must look at the versions or the states to tell the difference.
        ASSERT_TRUE(script);
        if (c.compatible == nullptr)
            EXPECT_EQ(script->getCompatibleVersion(), nullptr);
        else
            EXPECT_EQ(script->getCompatibleVersion()->toString(), c.compatible);
        // The count is asserted because the first state is fetched next; the check below is
        // skipped for a script with no states.
        ASSERT_EQ(script->getLessonStates()->size(), c.states);
        if (c.states > 0) {
            EXPECT_EQ(script->getLessonStates()->get(0)->getPlanesState() != nullptr, c.planesRead);
        }
    }
    // A script of no known version is empty, without versions, carrying the certificate.
    tPointer<zebXML::cDOMDocument> document(stateTest::parse("<PelorinScript version='2.0'/>"));
    tPointer<Pelorin::cScriptXMLDeserializerHandler> reader(new Pelorin::cScriptXMLDeserializerHandler());
    tPointer<zebCore::cString> certificate(new zebCore::cString("certificate"));
    tPointer<zebCore::cList<zebIO::cNamedObject*>> results(reader->deserialize(nullptr, document.get(), false, certificate));
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 1);
    // Compares the pointers, so the result must carry the very object that was passed in and not
    // an equal string.
    EXPECT_EQ(results->get(0)->getCertificate(), certificate.get());
    EXPECT_TRUE(results->get(0)->getName() == nullptr || results->get(0)->getName()->isEmpty());
    auto* empty = dynamic_cast<cScript*>(results->get(0)->getObject());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getCompatibleVersion(), nullptr);
    // Unlike an unknown version under the right root, a wrong root gives no result at all:
    // deserialize returns null even when it is called in spite of accepts having said no. The
    // first name differs from the real one only in letter case.
    for (const char* other : {"<pelorinscript/>", "<Preferences/>"}) {
        tPointer<zebXML::cDOMDocument> refused(stateTest::parse(other));
        EXPECT_FALSE(reader->accepts(refused.get()));
        EXPECT_EQ(reader->deserialize(nullptr, refused.get(), false, nullptr), nullptr);
    }
}

class ScriptV1Test : public stateTest::StateFixture
{
protected:
    // The first format declares its version as an attribute of the root and not through a String
    // child, so the bodies passed in hold nothing but states.
    cScript* read(const std::string& body, const char* version = "1.0")
    {
        return readScript(std::string("<PelorinScript version='") + version + "'>" + body + "</PelorinScript>");
    }
    // The left/right/unilateral code of a structure after applying the state's structure states.
    void apply(cLessonState* state)
    {
        // A failed ASSERT leaves only this method; the calling test goes on with its next
        // statement.
        ASSERT_NE(state->getAnatomicalStructureStateModelState(), nullptr);
        state->getAnatomicalStructureStateModelState()->applyTo(dataset->getAnatomicalStructureStateModel());
    }
};

TEST_F(ScriptV1Test, ConvertsUnitsAndSuppliesViewSizes)
{
    // "1" and "1.0 " are no first-format scripts: no reader claims them.
    for (const char* version : {"1", "1.0 "}) {
        tPointer<cScript> refused(read("<State/>", version));
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->getVersion(), nullptr);
        EXPECT_EQ(refused->getLessonStates()->size(), 0);
    }

    // A script without states is still recognised by its attribute: it gets 1.0 as both versions,
    // which sets it apart from the refused ones above.
    tPointer<cScript> empty(read(""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getVersion()->toString(), "1.0");
    EXPECT_EQ(empty->getCompatibleVersion()->toString(), "1.0");
    EXPECT_EQ(empty->getLessonStates()->size(), 0);

    // Scales are percentages in this format: 50 becomes 0.5 and 200 becomes 2.0. The slice 120 is
    // taken over unchanged as the z offset. The second state has a bare scene view, an element the
    // reader passes over, and no volume view, to show what is made of missing attributes.
    tPointer<cScript> script(read("<State id='3'><PelorinRenderedSceneViewState angle='45' scale='50' surfaceOpacity='0' "
                                  "xLocation='7' yLocation='-2'/><PelorinVolumeViewState slice='120' scale='200'/>"
                                  "</State><State><PelorinRenderedSceneViewState/><Other/></State>"));
    ASSERT_TRUE(script);
    ASSERT_EQ(script->getLessonStates()->size(), 2);
    cLessonState* first = script->getLessonStates()->get(0);
    EXPECT_EQ(first->getId()->get(), 3);
    const Pelorin::cDissectionAreaState* dissection = first->getDissectionAreaState();
    EXPECT_EQ(dissection->getAngle()->get(), 45);
    EXPECT_FLOAT_EQ(dissection->getRenderedSceneViewState()->getImageScale()->get(), 0.5f);
    // An opacity written as 0 is a value and must not be mistaken for a missing one, which is null
    // as in the second state below.
    EXPECT_FLOAT_EQ(dissection->getRenderedSceneViewState()->getSurfaceOpacity()->get(), 0.0f);
    EXPECT_EQ(dissection->getRenderedSceneViewState()->getImageLocation()->x, 7);
    EXPECT_EQ(dissection->getRenderedSceneViewState()->getImageLocation()->y, -2);
    const Pelorin::cCrossSectionAreaState* crossSection = first->getCrossSectionAreaState();
    EXPECT_EQ(crossSection->getOffsetZ()->get(), 120);
    EXPECT_FLOAT_EQ(crossSection->getVolumeDatasetViewState()->getImageScale()->get(), 2.0f);
    // The document names no sizes at all. The reader supplies 795 x 520 for the cross section and,
    // for the rendered scene, 505 x 625 as checked further down.
    EXPECT_EQ(crossSection->getVolumeDatasetViewState()->getComponentSize()->x, 795);
    EXPECT_EQ(crossSection->getVolumeDatasetViewState()->getComponentSize()->y, 520);
    EXPECT_EQ(crossSection->getVolumeDatasetViewState()->getImageLocation()->x, 0);

    cLessonState* second = script->getLessonStates()->get(1);
    // Missing attributes stay null, here the id and below the angle, scale and opacity, so that
    // they differ from a written 0. The image location is the exception: it is present and reads
    // 0.
    EXPECT_EQ(second->getId(), nullptr);
    const Pelorin::cRenderedSceneViewState* bare = second->getDissectionAreaState()->getRenderedSceneViewState();
    EXPECT_EQ(second->getDissectionAreaState()->getAngle(), nullptr);
    EXPECT_EQ(bare->getImageScale(), nullptr);
    EXPECT_EQ(bare->getSurfaceOpacity(), nullptr);
    EXPECT_EQ(bare->getImageLocation()->x, 0);
    EXPECT_EQ(bare->getComponentSize()->x, 505);
    EXPECT_EQ(bare->getComponentSize()->y, 625);
    // No volume view element means no cross section part, whereas the bare scene element was
    // enough to create the dissection part.
    EXPECT_EQ(second->getCrossSectionAreaState(), nullptr);
}

TEST_F(ScriptV1Test, TranslatesFirstEditionIdsIntoStructureStates)
{
    // Tiny body: object 7 is structure 106 (unilateral), 5 and 6 are structure 105 left and right.
    tPointer<cScript> script(read("<State id='0'><IdentifiableObjectState visible='7,5' selected='5,6,99'/></State>"
                                  "<State id='1'><IdentifiableObjectState visible='6'/></State>"
                                  "<State id='2'><IdentifiableObjectState/></State>"));
    ASSERT_TRUE(script);
    ASSERT_EQ(script->getLessonStates()->size(), 3);
    auto* model = dataset->getIdentifiableObjectStateModel();
    struct sExpect
    {
        int state;
        std::vector<std::pair<int, signed char>> codes;
    };
    // In state 0, object 7 is only visible and gets 2, and object 5 is visible and selected and
    // gets 4. Object 6 is selected but not visible and stays at 1, like object 1, which is not
    // named. The 99 in the selection changes none of the objects checked. In state 2 neither list
    // is given, and the objects checked get 1.
    const sExpect expected[] = {
        {0, {{7, 2}, {5, 4}, {6, 1}, {1, 1}}},
        {1, {{7, 1}, {5, 1}, {6, 2}}},
        {2, {{7, 1}, {5, 1}, {6, 1}, {1, 1}}},
    };
    for (const sExpect& e : expected) {
        SCOPED_TRACE(e.state);
        cLessonState* state = script->getLessonStates()->get(e.state);
        EXPECT_EQ(*state->getDatasetReference()->getIdentifier(), "net.halvane.plm");
        // The dataset is not named in the document either; the reader adds the reference with
        // version 2.0 to the states of this format.
        EXPECT_EQ(state->getDatasetReference()->getVersion()->toString(), "2.0");
        // The states are applied one after another to the same model, so the codes also show that
        // applying replaces what was there: object 7 goes from 2 back to 1 and object 5 from 4 to
        // 1 when state 1 follows state 0.
        apply(state);
        for (const auto& [id, code] : e.codes)
            EXPECT_EQ(model->getState(id), code) << "object " << id;
    }

    // Without the dataset the states keep their reference and no structure states.
    hideDatasets();
    // Turning object ids into structure states needs the dataset. When it cannot be found the
    // reading still succeeds, but that part is null, so a caller must check it before applying it.
    tPointer<cScript> away(read("<State><IdentifiableObjectState visible='7'/></State>"));
    ASSERT_TRUE(away);
    EXPECT_NE(away->getLessonStates()->get(0)->getDatasetReference(), nullptr);
    EXPECT_EQ(away->getLessonStates()->get(0)->getAnatomicalStructureStateModelState(), nullptr);
}

// The preferences documents of earlier releases: version 2.0 read element by element into
// named objects by its rules, version 1.0 (or none) rewritten into today's generic form.

#include <gtest/gtest.h>

#include <string>

#include "Core/Values/cBoolean.h"
#include "Datasets/Data/cNetworkDatasetReference.h"
#include "Pelorin/Preferences/cPreferencesXMLDeserializerHandler.h"
#include "Pelorin/Preferences/cPreferencesXMLDeserializerHandlerV4_1.h"
#include "Pelorin/support/StateTestSupport.h"
#include "Somadex/Terms/cAnatomicalTermInfoDatabase.h"
#include "XML/DOM/cDOMWriter.h"

namespace preferencesXMLTest {

using stateTest::tPointer;
using tNamedObjects = zebCore::cList<zebIO::cNamedObject*>;

// Wraps the body in a Preferences root and reads it in one go. The result is a raw pointer that
// the caller has to take over, or null when the read gives no objects. Document and reader are
// released on return, so the list must stand without them. The certificate "signer" is passed in
// so that tests can find it again on the objects.
tNamedObjects* readV2(const std::string& body, const char* version = "2.0")
{
    tPointer<zebXML::cDOMDocument> document(
        stateTest::parse(std::string("<Preferences version='") + version + "'>" + body + "</Preferences>"));
    tPointer<Pelorin::cPreferencesXMLDeserializerHandler> reader(new Pelorin::cPreferencesXMLDeserializerHandler());
    tPointer<zebCore::cString> certificate(new zebCore::cString("signer"));
    return reader->deserialize(nullptr, document.get(), false, certificate);
}

// Takes the handlers' base type, so that both readers can be asked about the same text.
bool acceptedBy(zebXML::cXMLDeserializerHandler* reader, const std::string& text)
{
    tPointer<zebXML::cDOMDocument> document(stateTest::parse(text));
    return reader->accepts(document.get());
}

// Returns only the root element's text after the rewrite, before any object is made from it. The
// root is given a stray attribute, a='b', besides its version; since the expected texts start with
// a bare SerializedObjects tag, every comparison also checks that the old root's attributes are
// dropped.
std::string rewrittenV1(const std::string& body)
{
    tPointer<zebXML::cDOMDocument> document(stateTest::parse("<Preferences version='1.0' a='b'>" + body + "</Preferences>"));
    tPointer<Pelorin::cPreferencesXMLDeserializerHandlerV4_1> reader(new Pelorin::cPreferencesXMLDeserializerHandlerV4_1());
    tPointer<zebXML::cDOMDocument> rewritten(reader->rewrite(document.get()));
    tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(rewritten.get()));
    // Line breaks and indentation would spoil the exact string comparison.
    writer->setPrettyPrint(new zebCore::cBoolean(false));
    zebCore::cString text;
    writer->writeToString(text, zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
    const std::string out = text.toStdString();
    // Cuts off the XML declaration: the text is kept from just behind the first "?>". This relies
    // on the writer putting a declaration in front.
    return out.substr(out.find("?>") + 2);
}

class PreferencesXMLTest : public ::testing::Test
{
protected:
    // The call is static and its registrations are not tied to one test; repeating it before each
    // test keeps a test from depending on another having run first.
    void SetUp() override { zebXML::cXMLDeserializer::registerDefaultHandlers(); }
};

} // namespace preferencesXMLTest

using namespace preferencesXMLTest;

TEST_F(PreferencesXMLTest, EachReaderTakesItsVersions)
{
    tPointer<Pelorin::cPreferencesXMLDeserializerHandler> v2(new Pelorin::cPreferencesXMLDeserializerHandler());
    tPointer<Pelorin::cPreferencesXMLDeserializerHandlerV4_1> v1(new Pelorin::cPreferencesXMLDeserializerHandlerV4_1());
    struct sCase
    {
        const char* document;
        bool byV2;
        bool byV1;
    };
    // No row has both flags set, so the choice of reader is never ambiguous. Trailing zeros do not
    // count: 2, 2.0 and 2.0.0 are the same version, while 2.1 is taken by neither reader. A
    // missing or empty version counts as version 1, and the root's name is case-sensitive.
    const sCase cases[] = {
        {"<Preferences version='2.0'/>", true, false},
        {"<Preferences version='2'/>", true, false},
        {"<Preferences version='2.0.0'/>", true, false},
        {"<Preferences version='2.1'/>", false, false},
        {"<Preferences version='1.0'/>", false, true},
        {"<Preferences version='1'/>", false, true},
        {"<Preferences version='1.0.0'/>", false, true},
        {"<Preferences/>", false, true},
        {"<Preferences version=''/>", false, true},
        {"<preferences version='2.0'/>", false, false},
        {"<SerializedObjects/>", false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(acceptedBy(v2, c.document), c.byV2);
        EXPECT_EQ(acceptedBy(v1, c.document), c.byV1);
    }
    EXPECT_FALSE(v2->accepts(nullptr));
}

TEST_F(PreferencesXMLTest, VersionTwoReadsEachElementByItsRule)
{
    // Ten elements give eight objects: Empty, which has a child but no text of its own, and the
    // Datasets holding only Other yield none, and neither does the comment. The same tag can lead
    // to different objects: TermInfoIdentifier with True becomes a boolean under its tag name,
    // with id.1 a string named "term info identifier"; Datasets with FALSE is a boolean, with
    // Dataset children a list. The indices below follow document order.
    tPointer<tNamedObjects> objects(readV2(
        "<Datasets>FALSE</Datasets><TermInfoIdentifier>True</TermInfoIdentifier>"
        "<TermInfoIdentifier>id.1</TermInfoIdentifier><ExtendedTermInfoIdentifier>x</ExtendedTermInfoIdentifier>"
        "<Font>Helvetica</Font><Empty><Child>text</Child></Empty><!-- c -->"
        "<Datasets><Other/><Dataset id='net.halvane.plm' url='http://h/d' base-url='http://h/' manifest='m.xml' "
        "filename='f.xml'/><Dataset/></Datasets><Datasets><Other/></Datasets>"
        "<EnabledAnatomicalStructures><LeftStates>1,2;</LeftStates><LeftStates>3,2;</LeftStates>"
        "<UnilateralStates>4,4;</UnilateralStates></EnabledAnatomicalStructures><DisabledAnatomicalStructures/>"));
    ASSERT_TRUE(objects);
    ASSERT_EQ(objects->size(), 8);
    auto nameOf = [&](int i) { return objects->get(i)->getName()->toStdString(); };
    auto* datasetsFlag = dynamic_cast<zebCore::cBoolean*>(objects->get(0)->getObject());
    ASSERT_NE(datasetsFlag, nullptr);
    EXPECT_FALSE(datasetsFlag->get());
    EXPECT_EQ(nameOf(0), "Datasets");
    EXPECT_EQ(*objects->get(0)->getCertificate(), "signer");
    auto* flag = dynamic_cast<zebCore::cBoolean*>(objects->get(1)->getObject());
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->get());
    EXPECT_EQ(nameOf(1), "TermInfoIdentifier");
    EXPECT_EQ(nameOf(2), "term info identifier");
    EXPECT_EQ(*dynamic_cast<zebCore::cString*>(objects->get(2)->getObject()), "id.1");
    EXPECT_EQ(nameOf(3), "extended term info identifier");
    EXPECT_EQ(nameOf(4), "Font");
    EXPECT_EQ(*dynamic_cast<zebCore::cString*>(objects->get(4)->getObject()), "Helvetica");

    EXPECT_EQ(nameOf(5), "datasets");
    auto* references = dynamic_cast<zebCore::cArrayList<zebImaging::cNetworkDatasetReference*>*>(objects->get(5)->getObject());
    ASSERT_NE(references, nullptr);
    // Other is skipped, but the Dataset without attributes still counts as a reference.
    ASSERT_EQ(references->size(), 2);
    const zebImaging::cNetworkDatasetReference* full = references->get(0);
    EXPECT_EQ(*full->getIdentifier(), "net.halvane.plm");
    EXPECT_EQ(full->getURI()->toString(), "http://h/d");
    EXPECT_EQ(full->getBaseURI()->toString(), "http://h/");
    EXPECT_EQ(*full->getManifest(), "m.xml");
    EXPECT_EQ(*full->getFilename(), "f.xml");
    const zebImaging::cNetworkDatasetReference* bare = references->get(1);
    // Absent attributes are not treated alike: the identifier becomes an empty string, the URI and
    // the manifest stay null.
    EXPECT_TRUE(bare->getIdentifier()->isEmpty());
    EXPECT_EQ(bare->getURI(), nullptr);
    EXPECT_EQ(bare->getManifest(), nullptr);

    EXPECT_EQ(nameOf(6), "EnabledAnatomicalStructures");
    auto* enabled = dynamic_cast<zebSomadex::cAnatomicalStructureStateModelState*>(objects->get(6)->getObject());
    ASSERT_NE(enabled, nullptr);
    // Of repeated elements the last one wins; "1,2;" is replaced by "3,2;", not joined with it.
    EXPECT_EQ(*enabled->getLeftStates(), "3,2;");
    EXPECT_EQ(enabled->getRightStates(), nullptr);
    EXPECT_EQ(*enabled->getUnilateralStates(), "4,4;");
    EXPECT_EQ(nameOf(7), "DisabledAnatomicalStructures");
    auto* disabled = dynamic_cast<zebSomadex::cAnatomicalStructureStateModelState*>(objects->get(7)->getObject());
    // An empty element still gives a state object, only with its states null.
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(disabled->getLeftStates(), nullptr);
    // The generic read of a term-info database, named by its own property; a failed read yields
    // nothing.
    tPointer<tNamedObjects> info(readV2("<AnatomicalTermInfoDatabase namespace='Somadex' property='extended'>"
                                        "<String namespace='Core' property='name' value='Extra'/>"
                                        "</AnatomicalTermInfoDatabase>"));
    ASSERT_TRUE(info);
    ASSERT_EQ(info->size(), 1);
    EXPECT_EQ(info->get(0)->getName()->toStdString(), "extended");
    EXPECT_EQ(*info->get(0)->getCertificate(), "signer");
    EXPECT_NE(dynamic_cast<zebSomadex::cAnatomicalTermInfoDatabase*>(info->get(0)->getObject()), nullptr);
    EXPECT_EQ(readV2("<AnatomicalTermInfoDatabase namespace='Nowhere'/>"), nullptr);
    // A body without objects gives null, not an empty list, so callers have to test the pointer
    // before asking for a size.
    EXPECT_EQ(readV2(""), nullptr);
    EXPECT_EQ(readV2("<Empty/>text"), nullptr);
    // The reader checks the version in deserialize as well, not only in accepts.
    EXPECT_EQ(readV2("<X>1</X>", "1.0"), nullptr);
}

TEST_F(PreferencesXMLTest, VersionOneIsRewrittenIntoTodaysNames)
{
    struct sCase
    {
        const char* old;
        const char* rewritten;
    };
    // Type suffixes move into the template attribute, as in Vector3f to Vector3 with Float;
    // Vector3 without a suffix becomes Vector. Context matters too: Integer becomes Number on its
    // own but Int inside a quaternion, property='element' is dropped only inside a list, and a
    // base-url String turns into a URI only inside a lesson descriptor. A file attribute turns any
    // element into a manifest, whose value joins file and manifest with one backslash. An unknown
    // name such as Odd is kept without a namespace and loses its unknown attribute.
    const sCase cases[] = {
        {"<Integer property='a' value='1'/>", "<Number namespace=\"Core\" property=\"a\" template=\"Int\" value=\"1\"/>"},
        {"<Quaternionf property='q'><Integer property='x' value='1'/><Float property='w' value='2'/></Quaternionf>",
         "<Quaternion namespace=\"Math\" property=\"q\" template=\"Float\"><Int property=\"x\" value=\"1\"/><Float "
         "property=\"w\" value=\"2\"/></Quaternion>"},
        {"<Vector3f property='v'/>", "<Vector3 namespace=\"Math\" property=\"v\" template=\"Float\"/>"},
        {"<Vector3 property='v'/>", "<Vector namespace=\"Math\" property=\"v\"/>"},
        {"<Point2i/>", "<Point2 namespace=\"Math\" template=\"Int\"/>"},
        {"<Anything file='a.xml' manifest='m.xml' value='lost'/>", "<manifest value=\"a.xml\\m.xml\"/>"},
        {"<Anything file='a.xml' property='p'><String value='child'/></Anything>",
         "<manifest property=\"p\" value=\"a.xml\"><String namespace=\"Core\" value=\"child\"/></manifest>"},
        {"<ArrayList property='pelorin dataset view states'><PelorinDatasetViewState property='element'/></ArrayList>",
         "<List namespace=\"Core\" property=\"pelorin dataset view states\" template=\"Pelorin::cPelorinDatasetViewState*\">"
         "<PelorinDatasetViewState namespace=\"Pelorin\"/></List>"},
        {"<ArrayList><String property='element' value='x'/></ArrayList><String property='element' value='y'/>",
         "<List><String namespace=\"Core\" value=\"x\"/></List><String namespace=\"Core\" property=\"element\" "
         "value=\"y\"/>"},
        {"<String property='base-url' value='u'/><PelorinLessonDescriptor><String property='base-url' value='u'/>"
         "<String property='version' value='2'/></PelorinLessonDescriptor>",
         "<String namespace=\"Core\" property=\"base-url\" value=\"u\"/><LessonDescriptor namespace=\"Lessons\"><URI "
         "namespace=\"IO\" property=\"base-url\" value=\"u\"/><Version namespace=\"Core\" property=\"version\" "
         "value=\"2\"/></LessonDescriptor>"},
        {"<source property='s' value='a::b'><Child/></source>text<!-- c -->",
         "<source property=\"s\" value=\"a::b\"/>"},
        {"<Font/><Plane/><Boolean/><DatasetReference/><Version/><AnatomicalStructureStateModelState/><Odd x='1'/>",
         "<Font namespace=\"UI\"/><Plane namespace=\"Geometry\"/><Boolean namespace=\"Core\"/><DatasetReference "
         "namespace=\"Imaging\"/><Version namespace=\"Core\"/><AnatomicalStructureStateModelState "
         "namespace=\"Somadex\"/><Odd/>"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.old);
        // The match is on exact text, so the order of attributes counts as well: namespace,
        // property, template, value.
        EXPECT_EQ(rewrittenV1(c.old), std::string("<SerializedObjects>") + c.rewritten + "</SerializedObjects>");
    }
}

TEST_F(PreferencesXMLTest, VersionOneIsReadByTheGenericReader)
{
    tPointer<zebXML::cDOMDocument> document(stateTest::parse(
        "<Preferences><Boolean property='identification text enabled' value='true'/>"
        "<Point3f property='p'><Float property='x' value='1.5'/></Point3f></Preferences>"));
    tPointer<Pelorin::cPreferencesXMLDeserializerHandlerV4_1> reader(new Pelorin::cPreferencesXMLDeserializerHandlerV4_1());
    // Goes through both steps, the rewrite and then the generic read. The root has no version and
    // so counts as version 1; Point3f becomes a Point3 with the template Float, which is why the
    // cast below is to cPoint3<float>.
    tPointer<tNamedObjects> objects(reader->deserialize(nullptr, document.get(), false, nullptr));
    ASSERT_TRUE(objects);
    ASSERT_EQ(objects->size(), 2);
    EXPECT_EQ(objects->get(0)->getName()->toStdString(), "identification text enabled");
    auto* flag = dynamic_cast<zebCore::cBoolean*>(objects->get(0)->getObject());
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->get());
    auto* point = dynamic_cast<zebMath::cPoint3<float>*>(objects->get(1)->getObject());
    ASSERT_NE(point, nullptr);
    EXPECT_FLOAT_EQ(point->x, 1.5f);
    tPointer<zebXML::cDOMDocument> other(stateTest::parse("<Preferences version='2.0'/>"));
    // A document of the other version is refused with null instead of being rewritten.
    EXPECT_EQ(reader->deserialize(nullptr, other.get(), false, nullptr), nullptr);
}

// Lesson descriptors: reading them from their XML, their identifier path and validity, where
// an installed lesson's page is, their anchor, and deep copies.

#include <gtest/gtest.h>

#include <string>

#include "Core/Collections/cList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "IO/Serialization/cNamedObject.h"
#include "Lessons/Descriptors/cLessonDescripterXMLDeserializerHandler.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "XML/Serialization/cXMLDeserializer.h"

using zebCore::cString;
using zebIO::cUNCPath;
using zebLessons::cLessonDescriptor;
using zebTypes::tPointer;

namespace lessonDescriptorTest {

class LessonDescriptorTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }

    // The results of reading the document with the descriptor reader registered.
    static zebCore::cList<zebIO::cNamedObject*>* results(const std::string& text)
    {
        // The handler is registered before the reader is made and run, and each call registers a
        // new one.
        zebXML::cXMLDeserializer::registerHandler(new zebLessons::cLessonDescripterXMLDeserializerHandler());
        tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(cString(text)));
        // A null list means that the reading failed, which is how a document with an unknown root
        // shows itself.
        if (!reader->deserialize())
            return nullptr;
        return reader->getResults();
    }
    // The one descriptor of a PelorinLessonDescriptor document with the body.
    static cLessonDescriptor* read(const std::string& body, const std::string& root = "PelorinLessonDescriptor")
    {
        // The body holds only the child elements. The root tag is wrapped around it here, so a
        // test can vary its spelling.
        zebCore::cList<zebIO::cNamedObject*>* list = results("<" + root + ">" + body + "</" + root + ">");
        // Null comes back for a failed reading, for any number of objects other than one and,
        // through the cast, for an object of another class. Tests therefore assert the pointer
        // before they use it.
        if (list == nullptr || list->size() != 1)
            return nullptr;
        return dynamic_cast<cLessonDescriptor*>(list->get(0)->getObject());
    }
    static std::string text(const cString* s) { return s == nullptr ? "(null)" : s->toStdString(); }

    // A null argument leaves the descriptor without an identifier, unlike "", which sets an empty
    // one.
    static cLessonDescriptor* withIdentifier(const char* identifier)
    {
        auto* d = new cLessonDescriptor();
        d->setIdentifier(identifier != nullptr ? new cString(identifier) : nullptr);
        return d;
    }
    // The name is set because the anchor tests expect it as the text of the link. The flag goes to
    // the constructor and rules out an installed page whatever the url is.
    static cLessonDescriptor* withURL(const char* url, bool notInstallable = false)
    {
        auto* d = new cLessonDescriptor(notInstallable, false);
        d->setName(new cString("Heart"));
        d->setURL(new zebIO::cURI(cString(url)));
        return d;
    }
};

TEST_F(LessonDescriptorTest, ReadsEveryField)
{
    tPointer<cLessonDescriptor> d(read("<name>Heart</name><description>The four chambers</description>"
                                       "<url>index.html</url><target>_self</target><identifier>lessons.heart.basics"
                                       "</identifier><version>1.2.3</version><isUpdate>TRUE</isUpdate>"
                                       "<updateVersion>1.2</updateVersion>"));
    ASSERT_TRUE(d);
    EXPECT_EQ(text(d->getName()), "Heart");
    EXPECT_EQ(text(d->getDescription()), "The four chambers");
    EXPECT_EQ(d->getURL()->toString().toStdString(), "index.html");
    EXPECT_EQ(text(d->getTarget()), "_self");
    EXPECT_EQ(text(d->getIdentifier()), "lessons.heart.basics");
    EXPECT_EQ(d->getVersion()->toString().toStdString(), "1.2.3");
    EXPECT_TRUE(d->getIsUpdate()->get());
    EXPECT_EQ(d->getUpdateVersion()->toString().toStdString(), "1.2");
    // The name stands for the whole descriptor as text. Without a name the identifier takes its
    // place, as a later test shows.
    EXPECT_EQ(d->toString().toStdString(), "Heart");
}

// The root is matched without regard to case, the children exactly: "Name" and "URL" are passed
// over, and of two "name" elements the later one wins.
TEST_F(LessonDescriptorTest, TheRootInAnyCaseChildrenOnlyExactly)
{
    tPointer<cLessonDescriptor> d(read("<Name>x</Name><URL>y</URL><name>z</name><name>last</name>",
                                       "pelorinlessondescriptor"));
    ASSERT_TRUE(d);
    EXPECT_EQ(text(d->getName()), "last");
    EXPECT_EQ(d->getURL(), nullptr);
    EXPECT_EQ(results("<LessonDescriptor><name>x</name></LessonDescriptor>"), nullptr);
}

TEST_F(LessonDescriptorTest, EmptyMissingAndCDataChildren)
{
    tPointer<cLessonDescriptor> d(read("<name/><description><![CDATA[only cdata]]></description>"
                                       "<identifier>a.b.c</identifier>"));
    ASSERT_TRUE(d);
    // An empty element still sets its member, to a string of length 0. Only an absent element
    // leaves it null.
    ASSERT_NE(d->getName(), nullptr);
    EXPECT_EQ(d->getName()->length(), 0);
    // CDATA is not taken as the text of the element, but the element itself counts, so the result
    // is "" and not "(null)".
    EXPECT_EQ(text(d->getDescription()), "");
    tPointer<cLessonDescriptor> unnamed(read("<identifier>a.b.c</identifier>"));
    EXPECT_EQ(unnamed->getName(), nullptr);
    EXPECT_EQ(unnamed->toString().toStdString(), "a.b.c");
    // With neither a name nor a url the anchor is an empty string, and a null folder is accepted
    // on the way.
    EXPECT_EQ(unnamed->toHTMLAnchor(nullptr).toStdString(), "");
}

// Only the word "true" counts, in either case tried here, and not other common spellings such as
// "1" or "yes". The flag object itself exists even when the element is absent, so callers get
// false and not null.
TEST_F(LessonDescriptorTest, TheUpdateFlagIsTrueOnlyForTrue)
{
    for (const auto& [body, expected] : std::vector<std::pair<std::string, bool>>{
             {"<isUpdate>TRUE</isUpdate>", true},
             {"<isUpdate>true</isUpdate>", true},
             {"<isUpdate>1</isUpdate>", false},
             {"<isUpdate>yes</isUpdate>", false},
             {"<isUpdate/>", false},
             {"", false}}) {
        tPointer<cLessonDescriptor> d(read(body));
        ASSERT_TRUE(d) << body;
        ASSERT_NE(d->getIsUpdate(), nullptr) << body;
        EXPECT_EQ(d->getIsUpdate()->get(), expected) << body;
    }
}

// The valid identifiers have three parts and none of them is empty. Counting dots alone would not
// do: "a..b", ".a.b" and "a.b." each have two dots, like "a.b.c", but one part is empty.
TEST_F(LessonDescriptorTest, IdentifierValidity)
{
    for (const auto& [identifier, valid] : std::vector<std::pair<const char*, bool>>{
             {"a.b.c", true},
             {"lessons.heart.basics", true},
             {"a.b", false},
             {"a..b", false},
             {".a.b", false},
             {"a.b.", false},
             {"", false},
             {nullptr, false}}) {
        tPointer<cLessonDescriptor> d(withIdentifier(identifier));
        EXPECT_EQ(d->isIdentifierValid(), valid) << (identifier ? identifier : "(null)");
    }
}

TEST_F(LessonDescriptorTest, TheIdentifierPathIsARelativeFolder)
{
    tPointer<cLessonDescriptor> d(withIdentifier("lessons.heart.basics"));
    // Each part becomes a folder, so the path is lessons/heart/basics/ and can be joined to a base
    // folder.
    const zebIO::cPath path = d->getIdentifierPath();
    EXPECT_FALSE(path.isAbsolute());
    EXPECT_TRUE(path.isDirectory());
    ASSERT_EQ(path.getComponentCount(), 3);
    EXPECT_EQ(path.getComponent(2).toStdString(), "basics");
    // The empty part after the last dot adds no component: the path has two folders, although this
    // identifier is not valid.
    tPointer<cLessonDescriptor> dotted(withIdentifier("a.b."));
    EXPECT_EQ(dotted->getIdentifierPath().toString().toStdString(), "a/b/");
    tPointer<cLessonDescriptor> none(new cLessonDescriptor());
    EXPECT_TRUE(none->getIdentifierPath().isEmpty());
}

TEST_F(LessonDescriptorTest, WhereAnInstalledLessonsPageIs)
{
    struct Case
    {
        const char* url;
        bool notInstallable;
        const char* installed; // null: not installed
    };
    // The last case resolves to /data/Lessons/a/b/c2/index.html. That text begins with
    // "/data/Lessons/a/b/c", so comparing beginnings without the separator would wrongly count the
    // neighbouring folder as the lesson's own.
    const Case cases[] = {
        {"index.html", false, "/data/Lessons/a/b/c/index.html"},
        {"pages/one.html", false, "/data/Lessons/a/b/c/pages/one.html"},
        {"FILE:index.html", false, "/data/Lessons/a/b/c/index.html"},
        {"https://example.invalid/lesson.html", false, nullptr},
        {"index.html", true, nullptr},
        // The url comes from the archive: a page outside the lesson's folder is none of it.
        {"../../../../etc/passwd", false, nullptr},
        {"../c2/index.html", false, nullptr},
    };
    // The lesson's folder, whether or not its location ends with a separator.
    for (const char* location : {"/data/Lessons/a/b/c/", "/data/Lessons/a/b/c"}) {
        // Both spellings of the folder must give the same answers. The trace names the one that
        // failed.
        SCOPED_TRACE(location);
        const cUNCPath folder{cString(location)};
        for (const Case& c : cases) {
            tPointer<cLessonDescriptor> d(withURL(c.url, c.notInstallable));
            // The returned path is handed to a tPointer, which is empty when the lesson is not
            // installed.
            tPointer<cUNCPath> installed(d->isInstalled(&folder));
            if (c.installed == nullptr) {
                EXPECT_FALSE(installed) << c.url;
                // When no installed page is found, the reference falls back to the url as cURI
                // writes it, also for the urls that lead out of the folder.
                EXPECT_EQ(d->getAnchorReference(&folder).toStdString(),
                          zebIO::cURI(cString(c.url)).toString().toStdString());
            } else {
                ASSERT_TRUE(installed) << c.url;
                EXPECT_EQ(installed->toString().toStdString(), c.installed) << c.url;
                // An installed page is referred to by a fragment, so its path on disk does not
                // show in the link.
                EXPECT_EQ(d->getAnchorReference(&folder).toStdString(), "#installed-lesson-");
            }
        }
    }
    // The join of paths itself keeps its rule: a base that is no folder loses its last part.
    EXPECT_EQ((cUNCPath(cString("/data/Lessons/a/b/c")) + cUNCPath(cString("index.html"))).toString().toStdString(),
              "/data/Lessons/a/b/index.html");
    // Without a folder there is nowhere to look, so even an installable relative url gives null.
    tPointer<cLessonDescriptor> d(withURL("index.html"));
    EXPECT_FALSE(tPointer<cUNCPath>(d->isInstalled(nullptr)));
}

TEST_F(LessonDescriptorTest, TheAnchor)
{
    const cUNCPath folder(cString("/data/Lessons/a/b/c/"));
    tPointer<cLessonDescriptor> installed(withURL("index.html"));
    installed->setDescription(new cString("About the heart"));
    installed->setTarget(new cString("main"));
    // The attributes come in a fixed order, href, target, title, and the whole text is compared.
    EXPECT_EQ(installed->toHTMLAnchor(&folder).toStdString(),
              "<a href=\"#installed-lesson-\" target=\"main\" title=\"About the heart\">Heart</a>");
    // Empty texts are treated differently by attribute: an empty target is left out altogether,
    // while an empty description still writes title="".
    tPointer<cLessonDescriptor> web(withURL("https://example.invalid/x.html"));
    web->setTarget(new cString(""));
    web->setDescription(new cString(""));
    EXPECT_EQ(web->toHTMLAnchor(&folder).toStdString(),
              "<a href=\"https://example.invalid/x.html\" title=\"\">Heart</a>");
    // Texts from an archive cannot add markup to the page that lists the lessons.
    tPointer<cLessonDescriptor> hostile(withURL("index.html"));
    // The name lands between the tags and the description inside a quoted attribute, so both
    // places are tried. An unescaped quote would close the title and turn the rest into an
    // attribute of its own.
    hostile->setName(new cString("<script>x()</script>"));
    hostile->setDescription(new cString("\" onmouseover=\"x()"));
    EXPECT_EQ(hostile->toHTMLAnchor(&folder).toStdString(),
              "<a href=\"#installed-lesson-\" title=\"&quot; onmouseover=&quot;x()\">&lt;script&gt;x()&lt;/script&gt;</a>");
}

// For each property three things must hold: the copy has a value, it is another object, and its
// text is the same. A copy that shared a member would change along with the original, since values
// can be set inside the objects held.
TEST_F(LessonDescriptorTest, ACopySharesNoMember)
{
    tPointer<cLessonDescriptor> d(read("<name>n</name><description>d</description><url>u.html</url>"
                                       "<target>t</target><identifier>a.b.c</identifier><version>2</version>"
                                       "<updateVersion>1</updateVersion>"));
    ASSERT_TRUE(d);
    tPointer<cLessonDescriptor> copy(new cLessonDescriptor(*d));
    // The XML above has no isUpdate element. Its property is still compared, because the flag
    // exists without one.
    for (const zebCore::cProperty* p :
         {cLessonDescriptor::NAME_PROPERTY, cLessonDescriptor::DESCRIPTION_PROPERTY, cLessonDescriptor::URL_PROPERTY,
          cLessonDescriptor::TARGET_PROPERTY, cLessonDescriptor::IDENTIFIER_PROPERTY,
          cLessonDescriptor::VERSION_PROPERTY, cLessonDescriptor::IS_UPDATE_PROPERTY,
          cLessonDescriptor::UPDATE_VERSION_PROPERTY}) {
        ASSERT_NE(copy->getPropertyValue(p), nullptr) << p->getName().toStdString();
        EXPECT_NE(copy->getPropertyValue(p), d->getPropertyValue(p)) << p->getName().toStdString();
        EXPECT_EQ(copy->getPropertyValue(p)->toString().toStdString(), d->getPropertyValue(p)->toString().toStdString());
    }
    // A new descriptor has an update flag, so a copy could easily end up with a default one. A
    // flag that was cleared must stay null in the copy.
    tPointer<cLessonDescriptor> bare(new cLessonDescriptor());
    bare->setIsUpdate(nullptr);
    tPointer<cLessonDescriptor> bareCopy(new cLessonDescriptor(*bare));
    EXPECT_EQ(bareCopy->getIsUpdate(), nullptr);
}

TEST_F(LessonDescriptorTest, PropertiesByRecord)
{
    tPointer<cLessonDescriptor> d(new cLessonDescriptor());
    // The temporary tPointer is gone at the end of this statement, so the name read next must be
    // held by the descriptor itself.
    EXPECT_TRUE(d->setPropertyValue(cLessonDescriptor::NAME_PROPERTY, tPointer<cString>(new cString("x"))));
    EXPECT_EQ(text(d->getName()), "x");
    // A value of another class clears the member.
    d->setPropertyValue(cLessonDescriptor::NAME_PROPERTY, tPointer<zebCore::cBoolean>(new zebCore::cBoolean(true)));
    // The old "x" is not kept when the class does not fit: a wrong value acts like null.
    EXPECT_EQ(d->getName(), nullptr);
    // The lookup goes by the property's own name, with a space in it, and must yield the very same
    // record as the constant, because the comparison is of pointers.
    EXPECT_EQ(zebCore::cClass::getClassForName("zebLessons::cLessonDescriptor")->getProperty(zebCore::cStringBase("update version")),
              cLessonDescriptor::UPDATE_VERSION_PROPERTY);
}

} // namespace lessonDescriptorTest

// Extension file filters: the extension text cut at commas, the files they admit, the
// description made from the extensions, and their setters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "IO/Files/cFile.h"
#include "UI/Application/cExtensionFileFilter.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

using ExtensionFileFilterTest = MemoryPoolFixture;

// Copies the list into plain strings so that one comparison covers count, order and exact text; a
// lost duplicate or a trimmed space then shows up as a difference.
std::vector<std::string> extensionsOf(const cExtensionFileFilter& filter)
{
    std::vector<std::string> out;
    for (int i = 0; i < filter.getExtensions()->size(); ++i)
        out.push_back(filter.getExtensions()->get(i)->toStdString());
    return out;
}

} // namespace

TEST_F(ExtensionFileFilterTest, TheExtensionTextIsCutAtEveryComma)
{
    struct sCase
    {
        const char* text;
        std::vector<std::string> extensions;
    };
    // Empty pieces are dropped, so ",html,,htm," gives two entries and "" gives none, not one
    // empty entry. Nothing else is tidied: "html, htm" keeps the space in " htm", and "png,png"
    // stays twice.
    const sCase cases[] = {
        {"html,htm", {"html", "htm"}},
        {",html,,htm,", {"html", "htm"}},
        {"html, htm", {"html", " htm"}},
        {"zlp", {"zlp"}},
        {"", {}},
        {"png,png", {"png", "png"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.text);
        tPointer<cExtensionFileFilter> filter(new cExtensionFileFilter(cString(c.text), cString("Pages")));
        EXPECT_EQ(extensionsOf(*filter), c.extensions);
        EXPECT_EQ(filter->getDescription()->toStdString(), "Pages");
        // The text of the filter object is its description, not its extensions.
        EXPECT_EQ(filter->toString().toStdString(), "Pages");
    }
    // Without a description the extensions still count, and describe the filter.
    tPointer<cExtensionFileFilter> undescribed(new cExtensionFileFilter(cString("html,htm"), cString("")));
    EXPECT_EQ(extensionsOf(*undescribed), (std::vector<std::string>{"html", "htm"}));
    EXPECT_EQ(undescribed->getDescription()->toStdString(), "*.html; *.htm");
}

TEST_F(ExtensionFileFilterTest, FilesAreAdmittedByTheirLastExtensionIgnoringCase)
{
    tPointer<cExtensionFileFilter> filter(new cExtensionFileFilter(cString("zlp"), cString("Lessons")));
    struct sCase
    {
        const char* path;
        bool accepted;
    };
    // What counts is the text after the last dot of the last path element: "heart.old.zlp" ends in
    // zlp and passes, "heart.zlp.old" does not. A dot in a folder's name is ignored, and a path
    // that ends in a slash names no file, so "/lessons/heart.zlp/" is refused.
    const sCase cases[] = {
        {"/lessons/heart.zlp", true},  {"/lessons/heart.ZLP", true},     {"/lessons/heart.old.zlp", true},
        {"/lessons/heart.zlp.old", false}, {"/lessons/heart", false},    {"/lessons/heart.zlp/", false},
        {"/lessons.zlp/heart", false}, {"heart.zlp", true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.path);
        tPointer<zebIO::cFile> file(new zebIO::cFile(zebIO::cUNCPath(cString(c.path))));
        EXPECT_EQ(filter->accept(file.get()), c.accepted);
    }
    EXPECT_FALSE(filter->accept(nullptr));
    // The argument may be an object of another class; text that reads like a matching path is
    // still not a file and is refused.
    EXPECT_FALSE(filter->accept(new cString("/lessons/heart.zlp")));
    // Listed with its dot, an extension never matches: the file's carries none.
    tPointer<cExtensionFileFilter> dotted(new cExtensionFileFilter(cString(".zlp"), cString("Lessons")));
    tPointer<zebIO::cFile> lesson(new zebIO::cFile(zebIO::cUNCPath(cString("/lessons/heart.zlp"))));
    EXPECT_FALSE(dotted->accept(lesson.get()));
}

TEST_F(ExtensionFileFilterTest, TheBuiltDescriptionListsThePatternsInOrder)
{
    struct sCase
    {
        const char* text;
        const char* description;
    };
    // The patterns come from the extensions alone, so the given "Pictures" never appears. The
    // separator stands only between patterns: "png,jpg" gives "*.png; *.jpg", and an empty list
    // gives an empty text.
    for (const sCase& c : {sCase{"png", "*.png"}, sCase{"png,jpg", "*.png; *.jpg"}, sCase{"", ""}}) {
        tPointer<cExtensionFileFilter> filter(new cExtensionFileFilter(cString(c.text), cString("Pictures")));
        EXPECT_EQ(filter->buildDescription().toStdString(), c.description);
    }
}

TEST_F(ExtensionFileFilterTest, SettersRefuseNullAndFireForANewObjectOnly)
{
    tPointer<cExtensionFileFilter> filter(new cExtensionFileFilter());
    // A filter made without arguments has an empty list, not a null one, so callers can ask for
    // its size at once.
    EXPECT_EQ(filter->getExtensions()->size(), 0);
    EXPECT_EQ(filter->getDescription()->toStdString(), "");
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    filter->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(filter->setExtensions(nullptr));
    EXPECT_FALSE(filter->setDescription(nullptr));
    // The answer tells whether the value was accepted, not whether it changed: the object already
    // held gives true and fires no event, while null gives false and leaves the old value.
    EXPECT_TRUE(filter->setDescription(filter->getDescription()));
    EXPECT_TRUE(changes.empty());
    auto* extensions = new zebCore::cArrayList<cString*>();
    extensions->add(new cString("dcm"));
    EXPECT_TRUE(filter->setExtensions(extensions));
    EXPECT_TRUE(filter->setDescription(new cString("Scans")));
    // An assertion that stops the test, because the lines below index into the recorded changes.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].property, cExtensionFileFilter::EXTENSIONS_PROPERTY);
    EXPECT_EQ(changes[1].property, cExtensionFileFilter::DESCRIPTION_PROPERTY);
    // The upper-case path is admitted by the "dcm" set above, so the filter works from the list it
    // holds now and not from the one it was constructed with.
    tPointer<zebIO::cFile> scan(new zebIO::cFile(zebIO::cUNCPath(cString("/a/b.DCM"))));
    EXPECT_TRUE(filter->accept(scan.get()));
    // The recorder is a local declared after the filter and is destroyed before it, so it has to
    // be taken off the filter first.
    filter->removePropertyChangeListener(&recorder);
    const zebCore::cClass* byName = zebCore::cClass::getClassForName("zebUI::cExtensionFileFilter");
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->isInstantiable());
}

/*
 * Checks when drag and drop options report a change, and which paths an extension filter accepts.
 * The first test counts the records of a change recorder after every group of setter calls; the
 * second runs a table of paths through one filter.
 */
#include <gtest/gtest.h>

#include "Core/support/ChangeRecorder.h"
#include "IO/Locations/cUNCPath.h"
#include "UI/Component/cDragDropOptions.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUI;
using zebTypes::tPointer;

using DragDropOptionsTest = MemoryPoolFixture;

TEST_F(DragDropOptionsTest, TheDroppedFileFiresWhenItsObjectChanges)
{
    tPointer<cDragDropOptions> options(new cDragDropOptions());
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    options->addPropertyChangeListener(&recorder);
    auto* file = new zebIO::cFile(zebIO::cUNCPath("/tmp/scan.dcm"));
    EXPECT_TRUE(options->setDroppedFile(file));
    // The same object again still answers true but adds no record.
    EXPECT_TRUE(options->setDroppedFile(file));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(options->setDroppedFile(nullptr));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].newValue, nullptr);
    EXPECT_EQ(changes[1].property, cDragDropOptions::DROPPED_FILE_PROPERTY);
    // Setting through the property takes the same way as the setter and adds the third record,
    // after the file and the null.
    EXPECT_TRUE(options->setPropertyValue(cDragDropOptions::DROPPED_FILE_PROPERTY, file));
    EXPECT_EQ(options->getPropertyValue(cDragDropOptions::DROPPED_FILE_PROPERTY), file);
    EXPECT_TRUE(options->setFileFilters(new zebCore::cArrayList<cExtensionFileFilter*>(0)));
    EXPECT_EQ(changes.size(), 3u); // the filters fire nothing
    const zebCore::cClass* byName = zebCore::cClass::getClassForName("zebUI::cDragDropOptions");
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->isInstantiable());
}

TEST_F(DragDropOptionsTest, ExtensionFiltersCompareIgnoringCase)
{
    // The list is split at the comma, and case is ignored on both sides: "dcm" takes "DCM" and
    // "PNG" takes "png".
    tPointer<cExtensionFileFilter> filter(new cExtensionFileFilter(zebCore::cString("dcm,PNG"), zebCore::cString("Scans")));
    struct sCase
    {
        const char* path;
        bool accepted;
    };
    // The extension has to be in the last path part: in "/a.dcm/b" it belongs to a directory, so
    // the path is refused.
    const sCase cases[] = {{"/a/scan.DCM", true}, {"/a/b.png", true},  {"/a/b.jpg", false},
                           {"/a.dcm/b", false},   {"/a/dir/", false},  {"/a/noext", false}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.path);
        tPointer<zebIO::cFile> file(new zebIO::cFile(zebIO::cUNCPath(c.path)));
        EXPECT_EQ(filter->accept(file.get()), c.accepted);
    }
    EXPECT_FALSE(filter->accept(nullptr));
}

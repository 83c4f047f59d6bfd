/*
 * Renders one scene node as an HTML file and has the HTML pane reload it. An accepted setter call
 * or a change of the flag ends in writePage, which rebuilds the page as one string and overwrites
 * the file. The property lists come from writeProperties, which recurses into values and
 * collection members; image values go through writeImageFile, which saves a PNG and calls back
 * into writeProperties. mDescribing carries the objects on the current recursion path between
 * these calls.
 */
#include "Debug/cSceneNodeViewerPanel.h"

#include <atomic>
#include <memory>

#include "Core/Collections/cCollectionBase.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/cRawArray.h"
#include "Core/Values/cBoolean.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Graphics/SceneGraph/cSceneNode.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Imaging/Files/cPNGImageWriter.h"
#include "Imaging/Images/cImage.h"
#include "UI/HTML/cHTMLPane.h"
#include "Utilities/Filters/cFilter.h"

namespace zebDebug {

using zebCore::cString;

namespace sceneNodeViewerParts {

// Numbers the image files of every viewer of the process.
std::atomic<int> gImageCounter{0};

const cString LF("\n");

cString textFormOf(const zebCore::cObject* object)
{
    return object != nullptr ? cString(object->toString()) : cString("");
}

} // namespace sceneNodeViewerParts

cSceneNodeViewerPanel::cSceneNodeViewerPanel()
    : mShowNullProperties(new zebCore::cBoolean(true))
{
    mShowNullProperties->addPropertyChangeListener(this);
    zebTypes::tPointer<zebIO::cUNCPath> temporary(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::TEMP_DIRECTORY));
    // Without a temporary folder mPageFolder keeps no path, and inPageFolder then returns files
    // without one; the folder must be set before mPageFile is derived from it.
    if (temporary)
        mPageFolder = zebIO::cFile(*temporary + zebCore::cStringBase("zeb_scene_node_viewer/"));
    mPageFile = inPageFolder(cString("index.html"));
    createHTMLPane();
    writePage();
}

cSceneNodeViewerPanel::~cSceneNodeViewerPanel()
{
    mPageFolder.removeDirectory();
    // The flag can be held elsewhere, such as by a check box, and outlive the panel, so it must
    // not keep a pointer to this listener.
    if (mShowNullProperties)
        mShowNullProperties->removePropertyChangeListener(this);
}

zebIO::cFile cSceneNodeViewerPanel::inPageFolder(const cString& name) const
{
    // No folder, no path: the file's writes then fail, where a name alone would be written in
    // the working folder.
    if (mPageFolder.getPath().isEmpty())
        return zebIO::cFile();
    return zebIO::cFile(mPageFolder.getPath() + zebCore::cStringBase(name));
}

void cSceneNodeViewerPanel::createHTMLPane()
{
    mHTMLPane = new zebUI::cHTMLPane();
    if (!mPageFile.getPath().isEmpty()) {
        const zebTypes::tPointer<zebIO::cURI> page(new zebIO::cURI(mPageFile.toURI()));
        mHTMLPane->loadURL(page.get());
    }
    getComponents()->add(mHTMLPane.get());
}

bool cSceneNodeViewerPanel::setSceneNode(zebGraphics::cSceneNode* node)
{
    if (node != mSceneNode.get())
        mSceneNode = node;
    // Runs for the same node too, so passing the current node again refreshes the page after its
    // properties have changed.
    writePage();
    return true;
}

bool cSceneNodeViewerPanel::setFilter(zebUtilities::cFilter<zebCore::cObject*>* filter)
{
    if (filter != mFilter.get())
        mFilter = filter;
    writePage();
    return true;
}

bool cSceneNodeViewerPanel::setShowNullProperties(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    if (flag != mShowNullProperties.get()) {
        // The old flag is left before the assignment, because afterwards the panel has no pointer
        // to unsubscribe through.
        mShowNullProperties->removePropertyChangeListener(this);
        mShowNullProperties = flag;
        mShowNullProperties->addPropertyChangeListener(this);
    }
    writePage();
    return true;
}

void cSceneNodeViewerPanel::propertyChange(zebCore::cPropertyChangeEvent*)
{
    writePage();
}

cString cSceneNodeViewerPanel::escape(const cString& text)
{
    cString escaped("");
    // Reads the input one code unit at a time and appends to a separate string, so the ampersand
    // of an added reference is never escaped a second time.
    for (int i = 0; i < text.length(); ++i) {
        const unsigned short unit = text.charAt(i);
        switch (unit) {
        case '&': escaped.append("&amp;"); break;
        case '<': escaped.append("&lt;"); break;
        case '>': escaped.append("&gt;"); break;
        case '"': escaped.append("&quot;"); break;
        case '\'': escaped.append("&#39;"); break;
        default: escaped.append(unit);
        }
    }
    return escaped;
}

void cSceneNodeViewerPanel::writePage()
{
    using sceneNodeViewerParts::LF;
    using sceneNodeViewerParts::textFormOf;
    cString page = cString("<html>") + LF + "<body>" + LF;
    if (!mSceneNode) {
        page.append(cString("<p>No Node Selected</p>") + LF);
    } else {
        zebGraphics::cGraphicsObject* object = mSceneNode->getElement();
        const cString name = object != nullptr && object->getName() != nullptr ? cString(*object->getName()) : cString("");
        page.append("<h1>");
        if (name.length() > 0)
            page.append(escape(name) + " (" + escape(textFormOf(mSceneNode.get())) + ")" + LF);
        else
            page.append(escape(textFormOf(mSceneNode.get())) + LF);
        page.append(cString("</h1>") + LF);
        // Each page starts with an empty path; an entry left by a description that ended early
        // would make its object appear as already shown above.
        mDescribing.clear();
        page.append(cString("<h2>Properties</h2>") + LF + writeProperties(object) + "</br>" + LF);
    }
    page.append(cString("</body>") + LF + "</html>");
    const zebTypes::tPointer<zebIO::cFileOutputStream> stream(
        new zebIO::cFileOutputStream(mPageFile, zebIO::cOpenMode::TRUNCATE));
    // The bytes stay in a local because write gets a pointer into them, and their count comes from
    // the converted string, not from the page's length in code units.
    const std::string bytes = page.toStdString();
    stream->write(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    // Closing comes before the reload so that the pane reads the finished file.
    stream->close();
    if (mHTMLPane)
        mHTMLPane->reload();
}

cString cSceneNodeViewerPanel::writeProperties(zebCore::cObject* object)
{
    using sceneNodeViewerParts::LF;
    if (object == nullptr)
        return cString("");
    // A refused object is shown by its text form alone and does not enter mDescribing; an empty
    // text form gives an empty result, which the caller may drop.
    if (mFilter && !mFilter->accept(object)) {
        const cString text = sceneNodeViewerParts::textFormOf(object);
        return text.isEmpty() ? cString("") : cString("<pre><code>") + escape(text) + "</code></pre>" + LF;
    }
    // An object already being described further up is named, not described again.
    if (!mDescribing.insert(object).second)
        return cString("<pre><code>") + escape(sceneNodeViewerParts::textFormOf(object)) + " (above)</code></pre>" + LF;
    cString result = cString("<ul>") + LF;
    std::unique_ptr<zebCore::cRawArray<const zebCore::cProperty*>> properties(object->getClass()->getProperties());
    const bool showNull = mShowNullProperties && mShowNullProperties->get();
    for (int i = 0; properties && i < properties->getCount(); ++i) {
        const zebCore::cProperty* property = properties->get(i);
        zebCore::cObject* value = object->getPropertyValue(property);
        if (value == nullptr)
            value = const_cast<zebCore::cObject*>(object->getConstPropertyValue(property));
        cString item("");
        if (value == nullptr) {
            item = cString("<pre><code>NULL</code></pre>");
        } else if (value == object) {
            item = cString("");
        } else if (auto* image = dynamic_cast<zebImaging::cImage<unsigned char>*>(value)) {
            item = writeImageFile(image);
        } else if (dynamic_cast<zebCore::cEnumerationBase*>(value) != nullptr) {
            item = cString("<pre><code>") + escape(sceneNodeViewerParts::textFormOf(value)) + "</code></pre>";
        } else if (auto* collection = dynamic_cast<zebCore::cCollectionBase*>(value)) {
            item = cString("<h3>") + LF;
            std::unique_ptr<zebCore::cRetainedIterator<const zebCore::cObject*>> members(collection->objectIterator());
            for (; members && members->isValid(); members->next())
                item.append(writeProperties(const_cast<zebCore::cObject*>(members->current())));
            item.append(cString("</h3>") + LF);
        } else {
            item = writeProperties(value);
        }
        // With the flag off, null values and empty items are left out, so a property that refers
        // to its own object shows its bare name only with the flag on. An empty collection still
        // has its heading tags and stays listed.
        if (showNull || (value != nullptr && !item.isEmpty()))
            result.append(cString("<li>") + escape(cString(property->getName())) + "</br>" + LF + item + "</li></br>" + LF);
    }
    // Removing the object makes the set a path, not a record of visited objects: if two children
    // of one parent share a third object, it is expanded under each, while its reference back to
    // the parent is only named.
    mDescribing.erase(object);
    result.append(cString("</ul></br>") + LF);
    return result;
}

cString cSceneNodeViewerPanel::writeImageFile(zebImaging::cImage<unsigned char>* image)
{
    using sceneNodeViewerParts::LF;
    if (image == nullptr)
        return cString("");
    // The number is taken once per written image across the process, so viewers and rewrites of a
    // page do not share a name: image0.png, then image1.png. Earlier files stay in the folder
    // until the destructor deletes it.
    const int number = sceneNodeViewerParts::gImageCounter++;
    const zebIO::cFile file = inPageFolder(cString("image") + cString(number) + ".png");
    {
        const zebTypes::tPointer<zebIO::cFileOutputStream> stream(
            new zebIO::cFileOutputStream(file, zebIO::cOpenMode::TRUNCATE));
        const zebTypes::tPointer<zebImaging::cPNGImageWriter> writer(new zebImaging::cPNGImageWriter(stream.get()));
        writer->write(image);
        stream->close();
    }
    return writeProperties(image) + "<br/><div><img style=\"width: 100%;max-width: 100%;\" src=\"" +
           escape(cString(file.toURI().toString())) + "\"/></div>" + LF;
}

} // namespace zebDebug

ZEB_DEFINE_CLASS(zebDebug::cSceneNodeViewerPanel, ZEB_FACTORY(zebDebug::cSceneNodeViewerPanel), zebUI::cPanel,
                 zebCore::cPropertyChangeListener)

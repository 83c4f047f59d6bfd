/*
 * Builds a miniature of the main window by pasting parts of one window capture into a prepared
 * template picture. The name from getTemplateName() selects both that picture and the JSON file
 * with the view rectangles, so the two must be named alike. generateThumbnail() gathers these
 * inputs, gives up with null when one is missing, and then calls drawViewIntoImage() once for each
 * of the four views. Source and target both count rows from the bottom, while component bounds
 * count from the top.
 */
#include "Pelorin/Areas/cThumbnailGenerator.h"

#include <algorithm>
#include <cmath>

#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/cNativeImageLocalization.h"
#include "Imaging/Images/cImageConversion.h"
#include "IO/JSON/cJSONParser.h"
#include "IO/Locations/cURI.h"
#include "IO/Producers/cResourceInputStreamProducer.h"
#include "IO/Streams/cInputStream.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "Pelorin/Areas/cTouchViewTemplate.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Windows/cFrame.h"

namespace Pelorin {

namespace thumbnails {

// A rectangle in pixels, rows counted from the bottom.
struct sPixels
{
    // Kept as doubles because scaling and the centred cut give fractions; rounding waits until a
    // single pixel is picked.
    double x;
    double y;
    double width;
    double height;
};

// A rectangle the file does not give becomes a default one, so the drawing code never has to
// dereference null.
zebMath::cRectangle<int> copyOf(const zebTypes::tPointer<zebMath::cRectangle<int>>& rectangle)
{
    return rectangle ? zebMath::cRectangle<int>(*rectangle) : zebMath::cRectangle<int>();
}

} // namespace thumbnails

zebCore::cString cThumbnailGenerator::getTemplateName()
{
    cPelorin* application = cPelorin::getInstance();
    cUIManager* manager = application != nullptr ? application->getUIManager() : nullptr;
    cViewTemplate* current = manager != nullptr ? manager->getViewTemplates()->getSelectedObject() : nullptr;
    if (current == nullptr)
        return zebCore::cString();
    std::string name = current->getType()->toString().toStdString() + "ThumbnailTemplate";
    // Touch layouts share one template type, so the layout's name is added to tell their pictures
    // apart.
    if (const auto* touch = dynamic_cast<const cTouchViewTemplate*>(current)) {
        const cTouchViewTemplateType* layout = touch->getTouchViewTemplateType();
        name += "-" + layout->toString().toStdString();
        // The expansion is one state for all touch templates and can outlast a change of layout.
        // Without the showsMPR() test, a layout without cross sections would ask for an
        // "_expanded" picture.
        if (layout->showsMPR() && cTouchViewTemplate::isExpanded())
            name += "_expanded";
    }
    return zebCore::cString(name);
}

zebImaging::cImage<unsigned char>* cThumbnailGenerator::generateThumbnail()
{
    cPelorin* application = cPelorin::getInstance();
    cUIManager* manager = application != nullptr ? application->getUIManager() : nullptr;
    auto* window = dynamic_cast<zebUI::cFrame*>(application != nullptr ? application->getMainWindow() : nullptr);
    const zebCore::cString name = getTemplateName();
    if (manager == nullptr || window == nullptr || name.isEmpty())
        return nullptr;
    // Loaded first, so that a template without a rectangle file costs neither an image conversion
    // nor a window capture.
    zebTypes::tPointer<cViewRects> rects(loadViewRects(name));
    if (!rects)
        return nullptr;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> template_(zebImaging::cNativeImageLocalization::loadImage(name));
    // createImage() passes null through, so a template picture that failed to load is caught by
    // the test of picture below.
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> picture(createImage(template_));
    // One picture of the window serves the four views.
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> snapshot(window->captureImage(0));
    if (!picture || !snapshot)
        return nullptr;
    // A missing area becomes a null view, which drawViewIntoImage() skips; the other views are
    // still drawn.
    const auto viewOf = [](cArea* area) { return area != nullptr ? area->getViewComponent() : nullptr; };
    drawViewIntoImage(picture, thumbnails::copyOf(rects->getDissectionRect()), snapshot,
                      viewOf(manager->getDissectionArea()), window);
    drawViewIntoImage(picture, thumbnails::copyOf(rects->getAxialRect()), snapshot,
                      viewOf(manager->getAxialCrossSectionArea()), window);
    drawViewIntoImage(picture, thumbnails::copyOf(rects->getCoronalRect()), snapshot,
                      viewOf(manager->getCoronalCrossSectionArea()), window);
    drawViewIntoImage(picture, thumbnails::copyOf(rects->getSagittalRect()), snapshot,
                      viewOf(manager->getSagittalCrossSectionArea()), window);
    // The pool that took the new picture keeps it for the caller.
    return picture.get();
}

cViewRects* cThumbnailGenerator::loadViewRects(const zebCore::cStringBase& name)
{
    zebTypes::tPointer<zebIO::cResourceInputStreamProducer> resources(new zebIO::cResourceInputStreamProducer());
    zebTypes::tPointer<zebIO::cInputStream> stream(
        resources->openInputStream(zebIO::cURI(zebCore::cStringBase("resource:///" + name.toStdString() + ".json"))));
    if (!stream)
        return nullptr;
    const json11::Json value = zebIO::cJSONParser::parse(stream.get());
    if (value.is_null())
        return nullptr;
    return new cViewRects(value);
}

void cThumbnailGenerator::drawViewIntoImage(zebImaging::cImage<unsigned char>* picture,
                                            const zebMath::cRectangle<int>& rectangle,
                                            const zebImaging::cImage<unsigned char>* snapshot, zebUI::cComponent* view,
                                            zebUI::cComponent* content)
{
    // For a hidden view the template's own picture stays visible in its rectangle.
    if (picture == nullptr || snapshot == nullptr || view == nullptr || !view->getEffectiveVisible()->get())
        return;
    const int left = rectangle.getLocation()->x, bottom = rectangle.getLocation()->y;
    const int w = rectangle.getSize()->x, h = rectangle.getSize()->y;
    const zebImaging::cSampleModel<unsigned char>* target = picture->getSampleModel();
    const zebImaging::cSampleModel<unsigned char>* source = snapshot->getSampleModel();
    // The copy below moves four bytes for each pixel, so both images must have exactly that
    // stride.
    if (w <= 0 || h <= 0 || target == nullptr || source == nullptr || target->getPixelStride() != 4 ||
        source->getPixelStride() != 4)
        return;
    // The view's bounds in the window's coordinates (y down), then in the snapshot's pixels.
    thumbnails::sPixels from{0, 0, 0, 0};
    if (content != nullptr) {
        double x = 0, y = 0;
        // Bounds are relative to the parent, so the locations are summed up to the window, whose
        // own location must not be added.
        for (zebUI::cComponent* c = view; c != nullptr && c != content; c = c->getParent()) {
            x += c->getBounds()->getLocation()->x;
            y += c->getBounds()->getLocation()->y;
        }
        const int contentWidth = content->getBounds()->getSize()->x;
        // A capture 2000 pixels wide of a window 1000 wide gives 2.0. The width's factor serves
        // both axes.
        const double scale = contentWidth > 0 ? double(source->getWidth()) / contentWidth : 1.0;
        const zebMath::cDimension2<int>* size = view->getBounds()->getSize();
        from = thumbnails::sPixels{x * scale, 0, size->x * scale, size->y * scale};
        // Turns the distance from the top into one from the bottom, and needs the scaled height
        // set just before. In a capture 1600 high at scale 2, a view at y 100 and 300 high gives
        // 1600 - (200 + 600) = 800.
        from.y = source->getHeight() - (y * scale + from.height);
    }
    if (from.width <= 0 || from.height <= 0)
        return;
    // The source takes the target's proportions, cut equally on both sides.
    if (from.height / h > from.width / w) {
        // Too tall: a source of 300 x 400 for a target of 100 x 100 keeps a height of 300 and
        // starts 50 higher.
        const double height = from.width * h / w;
        from.y += (from.height - height) / 2;
        from.height = height;
    } else {
        // Too wide, or already in proportion: 400 x 300 for 100 x 100 keeps a width of 300 and
        // moves x by 50. With equal proportions the cut is 0.
        const double width = from.height * w / h;
        from.x += (from.width - width) / 2;
        from.width = width;
    }
    const zebImaging::cDataBuffer<unsigned char>* sourceData = snapshot->getDataBuffer();
    zebImaging::cDataBuffer<unsigned char>* targetData = picture->getDataBuffer();
    for (int row = 0; row < h; ++row) {
        // Takes the source row under the middle of the target row. With from.y 800, from.height
        // 600 and h 300, row 0 reads 801 and row 299 reads 1399. The clamp repeats the edge row
        // where a view reaches beyond the capture.
        const int sourceRow = std::clamp(int(std::floor(from.y + (row + 0.5) * from.height / h)), 0,
                                         source->getHeight() - 1);
        const unsigned char* in = source->getRowAddress(sourceData, sourceRow);
        for (int column = 0; in != nullptr && column < w; ++column) {
            // Pixels outside the picture are left out.
            unsigned char* out = target->getPixelAddress(targetData, left + column, bottom + row);
            if (out == nullptr)
                continue;
            const int sourceColumn =
                std::clamp(int(std::floor(from.x + (column + 0.5) * from.width / w)), 0, source->getWidth() - 1);
            // The fourth byte is copied too, so the view replaces the template's pixels instead of
            // blending with them.
            std::copy_n(in + 4 * sourceColumn, 4, out);
        }
    }
}

zebImaging::cImage<unsigned char>* cThumbnailGenerator::createImage(const zebImaging::cImage<unsigned char>* image)
{
    if (image == nullptr)
        return nullptr;
    zebImaging::cImage<unsigned char>* copy =
        zebImaging::cImageConversion::createConvertedImage(image, zebImaging::cColorSpace::RGBA_COLOR_SPACE);
    // Whatever scale the source had, one point of the thumbnail is then one pixel, the unit in
    // which the view rectangles are applied.
    if (copy != nullptr && copy->getScale() != nullptr)
        copy->getScale()->setValues(std::array<float, 2>{1, 1}.data(), 2);
    return copy;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cThumbnailGenerator, ZEB_FACTORY(Pelorin::cThumbnailGenerator), zebCore::cObject)

#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "Imaging/Images/cImage.h"
#include "Math/Rectangles/cRectangle.h"
#include "Pelorin/Areas/cViewRects.h"
#include "UI/Component/cComponent.h"

namespace Pelorin {

// The main window in miniature under its current view template: the template's picture from
// the bundle with live pictures of the dissection view and of the three cross sections drawn
// where the picture's view-rectangle file places them. The window's picture is taken once and
// holds what the program drew, GL views included. Main thread.
class cThumbnailGenerator : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cThumbnailGenerator)

    // A new RGBA image; null without a UI manager and main window, or without a picture or
    // view-rectangle file for the current template.
    static zebImaging::cImage<unsigned char>* generateThumbnail();
    // "<template>ThumbnailTemplate", for a touch layout followed by "-<layout>" and, while a
    // cross section of a layout with cross sections is enlarged, "_expanded"; empty without a
    // template.
    static zebCore::cString getTemplateName();
    // The rectangles of the bundle resource "<name>.json"; null when it cannot be read or holds
    // no JSON.
    static cViewRects* loadViewRects(const zebCore::cStringBase& name);
    // Draws the part of the window's picture that shows the view into the rectangle of the
    // picture (points from its lower left corner), cut equally on both sides to the rectangle's
    // proportions, replacing what was there. Nothing for a view that is not shown. `content` is
    // the window whose picture the snapshot is, in backing pixels.
    static void drawViewIntoImage(zebImaging::cImage<unsigned char>* picture, const zebMath::cRectangle<int>& rectangle,
                                  const zebImaging::cImage<unsigned char>* snapshot, zebUI::cComponent* view,
                                  zebUI::cComponent* content);
    // A new RGBA copy of the image, at scale (1, 1); null for none.
    static zebImaging::cImage<unsigned char>* createImage(const zebImaging::cImage<unsigned char>* image);
};

} // namespace Pelorin

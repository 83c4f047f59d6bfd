#pragma once

#include "Pelorin/Shell/cOptions.h"
#include "Somadex/IdentifiableObjects/cCurrentAnatomicalStructureIdentifiableObjectController.h"
#include "Somadex/Terms/cAnatomicalTermInfoObjectStringFormatter.h"
#include "UI/Controls/cFont.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Overlay/cTextRegion.h"
#include "Utilities/Operators/cNumberOperator.h"
#include "Utilities/Text/cDerivedStrings.h"

namespace Pelorin {

// The texts the areas' controllers lay over their views: regions in the options' text colours,
// the smaller font of the extended information, and the term information of the structure
// under the pointer.
namespace areaTextRegions {

// A region with the alignments, rows counted from the bottom, in the options' background and
// outline colours.
inline zebUI::cTextRegion* newTextRegion(const zebUI::cHorizontalAlignmentType* horizontal,
                                         const zebUI::cVerticalAlignmentType* vertical)
{
    auto* region = new zebUI::cTextRegion();
    region->setHorizontalTextAlignment(horizontal);
    region->setVerticalTextAlignment(vertical);
    region->getBottomUp()->set(true);
    if (const cOptions* options = cOptions::getInstance()) {
        if (zebMath::cColor4<float>* background = options->getColorOption(cOptionType::TEXT_BACKGROUND_COLOR))
            region->setBackgroundColor(background);
        if (zebMath::cColor4<float>* border = options->getColorOption(cOptionType::TEXT_BACKGROUND_BORDER_COLOR))
            region->setBackgroundOutlineColor(border);
    }
    return region;
}

// A copy of the identification font whose size stays 0.85 times the option font's; null
// without the option.
inline zebUI::cFont* extendedInformationFont()
{
    const cOptions* options = cOptions::getInstance();
    zebUI::cFont* shared = options != nullptr ? options->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT) : nullptr;
    if (shared == nullptr)
        return nullptr;
    auto* font = new zebUI::cFont(*shared);
    font->setSize(new zebCore::cCastNumber<int, float>(new zebUtilities::cNumberOperator<float>(
        new zebCore::cCastNumber<float, int>(shared->getSize()), new zebCore::cNumber<float>(0.85f),
        zebUtilities::cNumberOperationType::MULTIPLY_OPERATION.get())));
    return font;
}

// The term information the database holds for the structure the controller names.
inline zebCore::cString* termInfoText(zebSomadex::cAnatomicalTermInfoDatabase* database,
                                      zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController* current)
{
    auto* text = new zebUtilities::cPropertyString(zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController::
                                                       CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY,
                                                   current);
    text->setStringFormatter(new zebSomadex::cAnatomicalTermInfoObjectStringFormatter(database));
    return text;
}

} // namespace areaTextRegions

} // namespace Pelorin

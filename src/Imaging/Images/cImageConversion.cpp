/*
 * Converts an 8-bit image by giving a copy of its sample model the new colour space and letting
 * that model copy the rows across. The source image is only read. Everything that can rule the
 * conversion out beforehand is checked before the new pixel buffer is allocated.
 */
#include "Imaging/Images/cImageConversion.h"

#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Color/cPixelConversion.h"

namespace zebImaging {

cImage<unsigned char>* cImageConversion::createConvertedImage(const cImage<unsigned char>* image,
                                                              const cColorSpace* colorSpace)
{
    if (image == nullptr || colorSpace == nullptr || image->getSampleModel() == nullptr ||
        image->getDataBuffer() == nullptr)
        return nullptr;
    const cSampleModel<unsigned char>* source = image->getSampleModel();
    // Spaces are compared by address; even for the same space the caller gets a separate copy,
    // never the image passed in.
    if (source->getColorSpace() == colorSpace)
        return new cImage<unsigned char>(*image);
    if (cPixelConversion::getConverter(colorSpace, source->getColorSpace()) == nullptr)
        return nullptr;
    cSampleModel<unsigned char>* model = source->createCopy();
    model->setColorSpace(colorSpace);
    // Row padding is recomputed for the new pixel size; a padding set by hand stays.
    model->setPaddingRules(source->getScanlinePaddingRule(), source->getPlanePaddingRule());
    if (source->getScanlinePaddingRule() == cPaddingRuleType::NONE_PADDING_RULE.get())
        model->getScanlinePadding()->set(source->getScanlinePadding()->get());
    if (source->getPlanePaddingRule() == cPaddingRuleType::NONE_PADDING_RULE.get())
        model->getPlanePadding()->set(source->getPlanePadding()->get());
    // A wider pixel can push the element count past int: 25000 by 25000 pixels take 1,875,000,000
    // bytes as RGB but 2,500,000,000 as RGBA, above the limit of 2,147,483,647.
    if (model->getBufferSize() < 0)
        return nullptr;
    auto* result = new cImage<unsigned char>(model, model->createDataBuffer(), image->getScale());
    // The constructor takes the scale but starts the pixel size at (1, 1), so it is carried over
    // separately.
    result->setPixelSize(image->getPixelSize().x, image->getPixelSize().y);
    if (!model->copyRows(result->getDataBuffer(), source, image->getDataBuffer(), 0, model->getHeight()))
        return nullptr;
    return result;
}

} // namespace zebImaging

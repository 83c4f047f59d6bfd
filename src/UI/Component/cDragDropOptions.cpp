#include "UI/Component/cDragDropOptions.h"

namespace zebUI {

cDragDropOptions::cDragDropOptions() = default;

cDragDropOptions::~cDragDropOptions() = default;

bool cDragDropOptions::setFileFilters(zebCore::cArrayList<cExtensionFileFilter*>* filters)
{
    mFileFilters = filters;
    return true;
}

bool cDragDropOptions::setDroppedFile(zebIO::cFile* file)
{
    return setObjectProperty(this, DROPPED_FILE_PROPERTY, mDroppedFile, file);
}

zebCore::cObject* cDragDropOptions::getPropertyValue(const zebCore::cProperty* p)
{
    return p == DROPPED_FILE_PROPERTY ? mDroppedFile.get() : cEventProducer::getPropertyValue(p);
}

bool cDragDropOptions::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    return p == DROPPED_FILE_PROPERTY ? setDroppedFile(dynamic_cast<zebIO::cFile*>(v))
                                      : cEventProducer::setPropertyValue(p, v);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cDragDropOptions, ZEB_FACTORY(zebUI::cDragDropOptions), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cDragDropOptions, DROPPED_FILE_PROPERTY, "dropped file", zebIO::cFile, nullptr, nullptr)

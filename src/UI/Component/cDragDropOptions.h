#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "IO/Files/cFile.h"
#include "UI/Application/cExtensionFileFilter.h"

namespace zebUI {

// The file-drop settings of a text field: the filters a dropped file must pass (none, or an
// empty list: every file) and the file dropped last, whose change is observable.
class cDragDropOptions : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cDragDropOptions)
    static const zebCore::cProperty* DROPPED_FILE_PROPERTY;

    cDragDropOptions();
    ~cDragDropOptions() override;

    zebCore::cArrayList<cExtensionFileFilter*>* getFileFilters() const { return mFileFilters.get(); }
    // Null allowed; fires nothing.
    bool setFileFilters(zebCore::cArrayList<cExtensionFileFilter*>* filters);
    zebIO::cFile* getDroppedFile() const { return mDroppedFile.get(); }
    // Null allowed; another object fires DROPPED_FILE_PROPERTY.
    bool setDroppedFile(zebIO::cFile* file);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cArrayList<cExtensionFileFilter*>> mFileFilters;
    zebTypes::tPointer<zebIO::cFile> mDroppedFile;
};

} // namespace zebUI

#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cIterator.h"
#include "IO/Files/cFile.h"

namespace zebIO {

// The entries of a folder, in the order the file system lists them, as files whose paths end
// in "/" for folders (links are not followed). The list is read when the iterator is made;
// a folder that cannot be read gives no entries. current, next and isValid as for every
// iterator.
class cFileIterator : public zebCore::cRetainedIterator<cFile*>
{
public:
    explicit cFileIterator(const cUNCPath& folder);

private:
    static zebCore::cArrayList<cFile*>* list(const cUNCPath& folder);
};

} // namespace zebIO

#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "IO/Serialization/cNamedObject.h"
#include "Utilities/Preferences/cPreferences.h"

namespace Pelorin {

// The manager of the favourite views. Its work comes with its own area of the program; until then
// it is a class that the application can hold and publish, with the store of a favourites list.
class cFavoritesManager : public virtual zebCore::cObject
{
public:
    // Stores the favourites under the key as a list of unnamed entries (which writes the
    // preferences file); a null list does nothing.
    template <class T>
    static void saveFavorites(zebUtilities::cPreferences* preferences, const zebCore::cString& key,
                              zebCore::cArrayList<T*>* favorites)
    {
        if (preferences == nullptr || favorites == nullptr)
            return;
        auto* entries = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
        for (int i = 0; i < favorites->size(); ++i)
            entries->add(new zebIO::cNamedObject(favorites->get(i), zebCore::cString(), nullptr));
        preferences->setObject(key, entries);
    }
};

} // namespace Pelorin

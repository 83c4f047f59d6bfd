#include "Pelorin/Menus/cMenuInitializer.h"

#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cFeatures.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "Utilities/Collections/cConcatenatedList.h"

namespace Pelorin {

cMenuInitializer::cMenuInitializer()
    : mFavoritesMenu(new zebUI::cMenu(zebCore::cString("Favorites")))
{
    using tComponents = zebCore::cList<zebUI::cMenuComponent*>;
    auto* components = new zebUtilities::cConcatenatedList<zebUI::cMenuComponent*>();
    zebTypes::tPointer<zebCore::cArrayList<zebUI::cMenuComponent*>> fixed(new zebCore::cArrayList<zebUI::cMenuComponent*>(0));
    cFeatures* features = cFeatures::getInstance();
    zebCore::cBoolean* development = features != nullptr ? features->getFeature(cFeatureType::LESSON_DEVELOPMENT) : nullptr;
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(store);
    for (const char* text : {"Add Favorite", "Organize Favorites", "Export Favorites"}) {
        if (zebCore::cString(text).equals(zebCore::cString("Export Favorites")) &&
            (development == nullptr || !development->get()))
            continue;
        auto* item = new zebUI::cMenuItem(zebCore::cString(text));
        fixed->add(item);
        if (store)
            store->addActionEventProducer(item);
    }
    components->getLists()->add(static_cast<tComponents*>(fixed.get()));
    mFavoritesMenu->setMenuComponents(components);
}

cMenuInitializer::~cMenuInitializer() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cMenuInitializer, ZEB_FACTORY(Pelorin::cMenuInitializer), zebCore::cObject)

/*
 * Assembles the menu bar from rows of message number, command name and shortcut, and ties its
 * items to the program in two ways. Command items go through addCommand, which names them and
 * hands them to the action store; option items go through addOptionItem, which gives them the
 * option's boolean in place of their own. The constructor fetches the store first, because the
 * builders read it, then builds and appends the menus in bar order. Feature switches decide which
 * items and menus exist, so the members of those left out stay null. One Lesson item is added
 * later, from observablePropertyChanged.
 */
#include "Pelorin/Menus/cMenuInitializer.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cKeyType.h"
#include "Utilities/Collections/cConcatenatedList.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace Pelorin {

namespace menuBuilding {

using tComponents = zebCore::cList<zebUI::cMenuComponent*>;

// One command item of a menu table.
struct sCommand
{
    // The message number that text() turns into the localised caption; it plays no part in finding
    // the listener.
    int text;
    // The name under which the store brings item and listener together, so it must match the
    // listener's spelling exactly.
    const char* command;
    // Null means no shortcut. The defaults from here on let a short row such as {206, "Invert"}
    // stand for no key, no shift and no tie to installing.
    const zebUI::cKeyType* key = nullptr;
    bool shift = false;
    // Disabled while a lesson archive is being installed.
    bool installing = false;
};

// Returns the option's own boolean and not a copy of its state, which is what lets an item and the
// option move together. Null when there are no options, so callers check before using it.
zebCore::cBoolean* option(const cOptionType* type)
{
    cOptions* options = cOptions::getInstance();
    return options != nullptr ? options->getBooleanOption(type) : nullptr;
}

zebCore::cString* text(const int& message)
{
    return zebCore::cNativeLocalization::getLocalizedString(message);
}

// The item of a row: its text, key, command and enabling, registered with the store (which
// attaches the listeners already waiting for its name) and appended.
zebUI::cMenuItem* addCommand(zebUI::cActionEventProducerStore* store, tComponents* into,
                                    zebUI::cMenuItem* item, const char* command, const bool& installing)
{
    // The command has to be set before the item is registered below, since the store goes by that
    // name.
    item->getActionCommand()->set(zebCore::cString(command));
    // The closing true inverts the operand: the item is enabled while the boolean is false and
    // disabled while it is true. Without options the condition is left out and the item stays as
    // it was created.
    if (installing)
        if (zebCore::cBoolean* busy = option(cOptionType::IS_LESSON_INSTALLING))
            item->getEnabled()->addOperation(busy, zebUtilities::cBooleanOperationType::DEFAULT_OPERATION, true);
    // Without a store the item still appears in the menu, but no listener is attached to it here.
    if (store != nullptr)
        store->addActionEventProducer(item);
    into->add(item);
    return item;
}

zebUI::cMenuItem* addCommand(zebUI::cActionEventProducerStore* store, tComponents* into, const sCommand& row)
{
    return addCommand(store, into, new zebUI::cMenuItem(text(row.text), row.key, row.shift), row.command,
                      row.installing);
}

// A check or toggle item sharing the option's own boolean.
template <class T>
T* addOptionItem(tComponents* into, T* item, const cOptionType* type)
{
    // If the option is missing, the item keeps its own boolean and still joins the menu; its mark
    // then reflects nothing but itself. The store is not involved, so a command set on such an
    // item reaches no listener through it.
    if (zebCore::cBoolean* value = option(type))
        item->setToggled(value);
    into->add(item);
    return item;
}

} // namespace menuBuilding

cMenuInitializer::cMenuInitializer()
{
    // This comes before the builders because each one that adds commands takes the store from
    // mStore. Without an application mStore stays null, which addCommand accepts.
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(mStore);

    mMenuBar = new zebUI::cMenuBar();
    zebCore::cList<zebUI::cMenuComponent*>* menus = mMenuBar->getMenuComponents();
    buildFileMenu();
    menus->add(mFileMenu);
    // With the table layout mEditMenu stays null, and the undo and redo getters rely on that to
    // answer null.
    if (!cFeatures::isOn(cFeatureType::TABLE_LAYOUT)) {
        mEditMenu = zebUI::cEditMenu::createEditMenu(true);
        menus->add(mEditMenu);
    }
    buildStructureMenu();
    menus->add(mStructureMenu);
    buildFavoritesMenu();
    menus->add(mFavoritesMenu);
    buildLessonMenu();
    menus->add(mLessonMenu);
    buildViewMenu();
    menus->add(mViewMenu);
    buildHelpMenu();
    menus->add(mHelpMenu);
    if (cFeatures::isOn(cFeatureType::DEBUG_OPTIONS)) {
        buildDebugMenu();
        menus->add(mDebugMenu);
        // The system's Window menu then stands before Help and Debug.
        mMenuBar->setWindowMenuOffset(2);
    }

    // Registration waits until the menus are built, because the handler appends to the Lesson
    // menu.
    zebCore::cObservablePropertyStore::getInstance()->addObservablePropertyListener(cObservedObjectType::UI_MANAGER,
                                                                                   this, false);
    // A manager published before the registration is picked up by this direct call. The handler
    // ignores its event, so null will do, and if no manager exists yet it simply returns.
    observablePropertyChanged(cObservedObjectType::UI_MANAGER, nullptr);
}

cMenuInitializer::~cMenuInitializer()
{
    // The property store is shared and can outlive this object, so it must not keep a pointer to
    // it.
    zebCore::cObservablePropertyStore::getInstance()->removeObservablePropertyListener(cObservedObjectType::UI_MANAGER,
                                                                                      this);
}

zebUI::cMenuItem* cMenuInitializer::getUndoMenuItem() const
{
    return mEditMenu ? mEditMenu->getUndoItem() : nullptr;
}

zebUI::cMenuItem* cMenuInitializer::getRedoMenuItem() const
{
    return mEditMenu ? mEditMenu->getRedoItem() : nullptr;
}

bool cMenuInitializer::isWebEngineRecentEnough()
{
    return true;
}

void cMenuInitializer::buildFileMenu()
{
    using zebUI::cKeyType;
    zebUI::cActionEventProducerStore* store = mStore.get();
    mFileMenu = new zebUI::cMenu(menuBuilding::text(101));
    zebCore::cList<zebUI::cMenuComponent*>* items = mFileMenu->getMenuComponents();
    // The values fill the row in field order, so key and shift have to be written out to reach the
    // last one: here O, no shift, disabled during an installation.
    mOpenLessonItem = menuBuilding::addCommand(store, items, {102, "Open Lesson", cKeyType::O.get(), false, true});
    if (cFeatures::isOn(cFeatureType::LESSON_MANAGEMENT)) {
        mInstallLessonPackItem = menuBuilding::addCommand(store, items, {104, "Install Lesson Pack", nullptr, false, true});
        // Only this item and "Organize Lessons" carry the elevation mark, and both depend on the
        // LESSON_MANAGEMENT feature.
        mInstallLessonPackItem->getElevationRequired()->set(true);
    }
    if (cFeatures::isOn(cFeatureType::LESSON_DEVELOPMENT)) {
        // The separator belongs to the optional group. Kept inside the condition, it does not
        // leave an empty section when the feature is off.
        mFileMenu->addSeparator();
        mSaveLessonItem = menuBuilding::addCommand(store, items, {106, "Save Lesson", cKeyType::S.get(), false, true});
        // Shares the S key with "Save Lesson"; the shift flag alone tells the two shortcuts apart.
        mSaveLessonAsItem = menuBuilding::addCommand(store, items, {107, "Save Lesson As", cKeyType::S.get(), true, true});
    }
    if (cFeatures::isOn(cFeatureType::EXPORT_IMAGES)) {
        mFileMenu->addSeparator();
        mSaveDissectionImageItem =
            menuBuilding::addCommand(store, items, {108, "Save Dissection Image As", cKeyType::I.get(), false, true});
        mCrossSectionImageMenu = new zebUI::cMenu(menuBuilding::text(109));
        // The three image items go into the submenu's list, not into the File menu's. Each carries
        // its own installing condition, while the submenu itself has none and can still be opened.
        zebCore::cList<zebUI::cMenuComponent*>* images = mCrossSectionImageMenu->getMenuComponents();
        mSaveAxialImageItem = menuBuilding::addCommand(store, images, {455, "Save Cross Section Image As Axial", nullptr, false, true});
        mSaveCoronalImageItem =
            menuBuilding::addCommand(store, images, {456, "Save Cross Section Image As Coronal", nullptr, false, true});
        mSaveSagittalImageItem =
            menuBuilding::addCommand(store, images, {457, "Save Cross Section Image As Sagittal", nullptr, false, true});
        items->add(mCrossSectionImageMenu);
    }
}

void cMenuInitializer::buildStructureMenu()
{
    using zebUI::cKeyType;
    zebUI::cActionEventProducerStore* store = mStore.get();
    mStructureMenu = new zebUI::cMenu(menuBuilding::text(198));
    zebCore::cList<zebUI::cMenuComponent*>* items = mStructureMenu->getMenuComponents();

    // No member holds this submenu, nor the step and sides submenus below. After this method they
    // are reached through the Structure menu's list, while their items also have members.
    zebTypes::tPointer<zebUI::cMenu> rotate(new zebUI::cMenu(menuBuilding::text(199)));
    zebCore::cList<zebUI::cMenuComponent*>* rotations = rotate->getMenuComponents();
    mRotateLeftItem = menuBuilding::addCommand(store, rotations, {200, "Rotate Left", cKeyType::LEFT.get()});
    // The orthogonal variants reuse the arrow key of the plain rotation and add shift, so a
    // changed key has to be changed in both rows of a pair.
    mRotateLeftOrthogonalItem = menuBuilding::addCommand(store, rotations, {201, "Rotate Left Orthogonal", cKeyType::LEFT.get(), true});
    mRotateRightItem = menuBuilding::addCommand(store, rotations, {202, "Rotate Right", cKeyType::RIGHT.get()});
    mRotateRightOrthogonalItem =
        menuBuilding::addCommand(store, rotations, {203, "Rotate Right Orthogonal", cKeyType::RIGHT.get(), true});
    items->add(rotate);

    // None of the rows in this menu sets the installing flag, so the structure commands stay
    // available while a lesson archive is installed.
    mClearItem = menuBuilding::addCommand(store, items, {204, "Clear", cKeyType::L.get()});
    mResetItem = menuBuilding::addCommand(store, items, {205, "Reset", cKeyType::R.get()});
    mInvertItem = menuBuilding::addCommand(store, items, {206, "Invert"});
    mStructureMenu->addSeparator();

    zebTypes::tPointer<zebUI::cMenu> step(new zebUI::cMenu(menuBuilding::text(213)));
    zebCore::cList<zebUI::cMenuComponent*>* steps = step->getMenuComponents();
    // The rows run from far up to far down: shift with an arrow takes the step of 10, the arrow
    // alone the single step.
    mStep10SuperiorItem = menuBuilding::addCommand(store, steps, {214, "Step 10 Superior", cKeyType::UP.get(), true});
    mStepSuperiorItem = menuBuilding::addCommand(store, steps, {215, "Step Superior", cKeyType::UP.get()});
    mStepInferiorItem = menuBuilding::addCommand(store, steps, {216, "Step Inferior", cKeyType::DOWN.get()});
    mStep10InferiorItem = menuBuilding::addCommand(store, steps, {217, "Step 10 Inferior", cKeyType::DOWN.get(), true});
    items->add(step);
    mStructureMenu->addSeparator();

    mAddItem = menuBuilding::addCommand(store, items, {220, "Add", cKeyType::D.get()});
    mRemoveItem = menuBuilding::addCommand(store, items, {221, "Remove", cKeyType::E.get()});
    mHighlightItem = menuBuilding::addCommand(store, items, {222, "Highlight"});
    mDeHighlightItem = menuBuilding::addCommand(store, items, {223, "De-Highlight", cKeyType::M.get(), true});
    mAddAndHighlightItem = menuBuilding::addCommand(store, items, {224, "Add & Highlight", cKeyType::H.get(), true});
    mStructureMenu->addSeparator();

    // The sides the structure commands affect: their options flip, no listener takes them.
    zebTypes::tPointer<zebUI::cMenu> sides(new zebUI::cMenu(menuBuilding::text(225)));
    zebCore::cList<zebUI::cMenuComponent*>* sideItems = sides->getMenuComponents();
    // Sets the command by hand instead of calling addCommand, which would register the item with
    // the store. The check item's type passes through addOptionItem unchanged, so the result fits
    // the cCheckMenuItem members.
    const auto side = [sideItems](int message, const zebUI::cKeyType* key, const char* command,
                                  const cOptionType* type) {
        auto* item = new zebUI::cCheckMenuItem(menuBuilding::text(message), key);
        item->getActionCommand()->set(zebCore::cString(command));
        return menuBuilding::addOptionItem(sideItems, item, type);
    };
    mLeftStructuresItem =
        side(226, cKeyType::COMMA.get(), "Affect Left Structures", cOptionType::LEFT_STRUCTURES_ENABLED);
    // Stands between left and right so that the menu order follows the comma, period and slash
    // keys, which lie side by side on a US keyboard.
    mUnilateralStructuresItem = side(227, cKeyType::PERIOD.get(), "Affect Unilateral Structures",
                                     cOptionType::UNILATERAL_STRUCTURES_ENABLED);
    mRightStructuresItem =
        side(228, cKeyType::SLASH.get(), "Affect Right Structures", cOptionType::RIGHT_STRUCTURES_ENABLED);
    items->add(sides);
}

void cMenuInitializer::buildFavoritesMenu()
{
    zebUI::cActionEventProducerStore* store = mStore.get();
    mFavoritesMenu = new zebUI::cMenu(menuBuilding::text(229));
    // The favourites manager appends its own list of favourite items after the fixed ones.
    zebTypes::tPointer<zebUtilities::cConcatenatedList<zebUI::cMenuComponent*>> components(
        new zebUtilities::cConcatenatedList<zebUI::cMenuComponent*>());
    zebTypes::tPointer<zebCore::cArrayList<zebUI::cMenuComponent*>> fixed(
        new zebCore::cArrayList<zebUI::cMenuComponent*>(0));
    // The fixed list is joined while still empty and filled afterwards, so this relies on the
    // concatenated list showing later additions to its parts.
    components->getLists()->add(fixed);
    mFavoritesMenu->setMenuComponents(components);
    // Fixed items must go into this list and not into the menu's own component list, which is now
    // the concatenation; that keeps them ahead of any list joined later.
    mAddFavoriteItem = menuBuilding::addCommand(store, fixed, {230, "Add Favorite", nullptr, false, true});
    mOrganizeFavoritesItem = menuBuilding::addCommand(store, fixed, {231, "Organize Favorites", nullptr, false, true});
    if (cFeatures::isOn(cFeatureType::LESSON_DEVELOPMENT))
        mExportFavoritesItem = menuBuilding::addCommand(store, fixed, {232, "Export Favorites", nullptr, false, true});
}

void cMenuInitializer::buildLessonMenu()
{
    using zebUI::cKeyType;
    zebUI::cActionEventProducerStore* store = mStore.get();
    mLessonMenu = new zebUI::cMenu(menuBuilding::text(233));
    zebCore::cList<zebUI::cMenuComponent*>* items = mLessonMenu->getMenuComponents();
    mGoBackItem = menuBuilding::addCommand(store, items, {234, "Go Back"});
    mGoForwardItem = menuBuilding::addCommand(store, items, {235, "Go Forward"});
    mLessonMenu->addSeparator();
    mGoToIndexItem = menuBuilding::addCommand(store, items, {236, "Go To Index"});
    mNavigateURLItem = menuBuilding::addCommand(store, items, {103, "Navigate URL", nullptr, false, true});
    mLessonMenu->addSeparator();
    if (cFeatures::isOn(cFeatureType::LESSON_MANAGEMENT)) {
        mOrganizeLessonsItem = menuBuilding::addCommand(store, items, {238, "Organize Lessons", nullptr, false, true});
        mOrganizeLessonsItem->getElevationRequired()->set(true);
        // Closes the optional group, so that without lesson management there are not two
        // separators in a row.
        mLessonMenu->addSeparator();
    }
    mNextLinkedStateItem = menuBuilding::addCommand(store, items, {240, "Next Linked State"});
    mPreviousLinkedStateItem = menuBuilding::addCommand(store, items, {241, "Previous Linked State"});
    mLessonMenu->addSeparator();
    if (cFeatures::isOn(cFeatureType::LESSON_DEVELOPMENT) && isWebEngineRecentEnough()) {
        // No listener takes the command: choosing the item flips the option, and the lesson
        // view binds its enabling through the store.
        auto* development = new zebUI::cTextToggleMenuItem(menuBuilding::text(244), cKeyType::T.get());
        // The item has two captions: message 244 while the option is off and 245 while it is on.
        development->setToggledText(menuBuilding::text(245));
        // addOptionItem is not used here because it appends the item, and addCommand below appends
        // it as well; using both would put it in the menu twice.
        if (zebCore::cBoolean* value = menuBuilding::option(cOptionType::LESSON_DEVELOPMENT_ENABLED))
            development->setToggled(value);
        // Kept from the local variable because addCommand returns a plain cMenuItem, which does
        // not fit this member's type.
        mLessonDevelopmentItem = development;
        menuBuilding::addCommand(store, items, development, "Start Lesson Development", false);
        mCopyCurrentAddressItem = menuBuilding::addCommand(store, items, {237, "Copy Current Address"});
    }
}

void cMenuInitializer::buildViewMenu()
{
    using zebUI::cKeyType;
    mViewMenu = new zebUI::cMenu(menuBuilding::text(247));
    zebCore::cList<zebUI::cMenuComponent*>* items = mViewMenu->getMenuComponents();

    zebTypes::tPointer<zebUI::cMenu> sizes(new zebUI::cMenu(menuBuilding::text(248)));
    // The font menu fills the submenu with its size items. It has to live on in a member: its
    // destructor takes its listener off those items, and choosing one would then no longer change
    // the font.
    mFontMenu = new cFontMenu(sizes);
    // Handing over the option's own font makes a chosen size change the option directly, and a
    // change of the option move the mark. Without options the menu keeps working on the default
    // font it created.
    if (cOptions* options = cOptions::getInstance())
        mFontMenu->setFont(options->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT));
    items->add(sizes);

    // The feature is a negative one: the item exists when the feature is off. The same holds for
    // DISABLE_2D_FALLBACK below.
    if (!cFeatures::isOn(cFeatureType::DISABLE_HIDE_TEXT)) {
        auto* identification = new zebUI::cTextToggleMenuItem(menuBuilding::text(249), cKeyType::N.get());
        identification->setToggledText(menuBuilding::text(250));
        identification->getActionCommand()->set(zebCore::cString("Show Identification Text"));
        mIdentificationTextItem = menuBuilding::addOptionItem(items, identification, cOptionType::IDENTIFICATION_TEXT_ENABLED);
    }
    // This item has no command at all; sharing the option's boolean is its whole effect.
    mCrossSectionNumberItem = menuBuilding::addOptionItem(items, new zebUI::cCheckMenuItem(menuBuilding::text(510)),
                                            cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED);
    mViewMenu->addSeparator();
    mRestoreFactoryStateItem = menuBuilding::addCommand(mStore.get(), items, {267, "Restore Factory State"});

    // Support is read once, while the menu is built. If the option turns true later, the item is
    // not added, and a missing option counts as unsupported.
    zebCore::cBoolean* supported = menuBuilding::option(cOptionType::GL_GRAPHICS_SUPPORTED);
    if (!cFeatures::isOn(cFeatureType::DISABLE_2D_FALLBACK) && supported != nullptr && supported->get()) {
        mViewMenu->addSeparator();
        auto* graphics = new zebUI::cTextToggleMenuItem(menuBuilding::text(501));
        graphics->setToggledText(menuBuilding::text(502));
        mGLGraphicsItem = menuBuilding::addOptionItem(items, graphics, cOptionType::GL_GRAPHICS_ENABLED);
    }
}

void cMenuInitializer::buildHelpMenu()
{
    zebUI::cActionEventProducerStore* store = mStore.get();
    mHelpMenu = new zebUI::cMenu(menuBuilding::text(268));
    zebCore::cList<zebUI::cMenuComponent*>* items = mHelpMenu->getMenuComponents();
    // The items of this menu are not kept in members, so later code can reach them only through
    // the menu or their commands.
    menuBuilding::addCommand(store, items, {419, "Help", zebUI::cKeyType::QUESTION_MARK.get()});
    mHelpMenu->addSeparator();
    menuBuilding::addCommand(store, items, {270, "Halvane Website"});
    mHelpMenu->addSeparator();
    menuBuilding::addCommand(store, items, {271, "Acknowledgments"});
}

void cMenuInitializer::buildDebugMenu()
{
    zebUI::cActionEventProducerStore* store = mStore.get();
    // Developer texts, not localised: each item shows its command.
    mDebugMenu = new zebUI::cMenu(zebCore::cString("&Debug"));
    zebCore::cList<zebUI::cMenuComponent*>* items = mDebugMenu->getMenuComponents();
    // One name serves as both caption and command, so rewording a caption here also changes the
    // name its listener must use. The defaults allow a bare name for an item without a shortcut.
    const auto command = [store, items](const char* name, const zebUI::cKeyType* key = nullptr, bool shift = false) {
        menuBuilding::addCommand(store, items, new zebUI::cMenuItem(zebCore::cString(name), key, shift), name, false);
    };
    command("Output Current Alpha State");
    command("Output Index");
    mDebugMenu->addSeparator();
    auto* layers = menuBuilding::addOptionItem(items, new zebUI::cCheckMenuItem(zebCore::cString("Display Depth Peel Layers")),
                                 cOptionType::DEPTH_PEEL_LAYER_DISPLAY_ENABLED);
    // One option holds the item's mark and another decides whether it can be chosen. The closing
    // false takes the second as it stands, unlike the true in addCommand: the item is enabled
    // while that option is true.
    if (zebCore::cBoolean* allowed = menuBuilding::option(cOptionType::TOGGLE_DEPTH_PEEL_LAYER_DISPLAY_ENABLED))
        layers->getEnabled()->addOperation(allowed, zebUtilities::cBooleanOperationType::DEFAULT_OPERATION, false);
    command("Reload Shaders");
    command("Toggle Scene Graph View");
    menuBuilding::addOptionItem(items, new zebUI::cCheckMenuItem(zebCore::cString("Draw Right View")),
                  cOptionType::RIGHT_STEREO_VIEW_ENABLED);
    mDebugMenu->addSeparator();
    command("Adjust Color Volume Offset", zebUI::cKeyType::A.get(), true);
    // No listener takes it: choosing it does nothing.
    command("Set ORLAN Structure");
}

void cMenuInitializer::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent*)
{
    // Other keys are ignored, and once the item exists nothing more is done, so a manager
    // published again cannot add a second one.
    if (key != cObservedObjectType::UI_MANAGER.get() || mViewSwitchingItem)
        return;
    auto* manager = zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(
        cObservedObjectType::UI_MANAGER);
    // With one template there is nothing to switch between. A manager with 1 template returns here
    // and leaves the way open: if one with 3 is published later, the item is added then. It is not
    // removed again if a later manager has fewer.
    if (manager == nullptr || manager->getViewTemplates()->size() < 2 || cFeatures::isOn(cFeatureType::TABLE_LAYOUT))
        return;
    // Appended to the finished Lesson menu, so it stands after everything buildLessonMenu put
    // there.
    mViewSwitchingItem = menuBuilding::addOptionItem(mLessonMenu->getMenuComponents(), new zebUI::cCheckMenuItem(menuBuilding::text(512)),
                                       cOptionType::LESSON_VIEW_SWITCHING_ENABLED);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cMenuInitializer, ZEB_FACTORY(Pelorin::cMenuInitializer), zebCore::cObject,
                 zebCore::cPropertyChangeListener, zebCore::cObservablePropertyListener)

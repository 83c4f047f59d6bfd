#include "Pelorin/Lessons/cLessonManager.h"

#include <algorithm>
#include <string>

#include "Core/Application/cErrorType.h"
#include "Core/Collections/cListEvent.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Serialization/cNamedObject.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/LessonsParts.h"
#include "Pelorin/Lessons/cKestrin.h"
#include "Pelorin/Lessons/cLessonOrganizer.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Lessons/cOrganizeLessonsDialog.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cExtensionFileFilter.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "Platform/Channel/LocalChannel.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Preferences/cPreferences.h"

namespace Pelorin {

namespace lessonManagerParts {

const char* const ORGANIZE_LESSONS = "Organize Lessons";

void showLessonView()
{
    if (cPelorin* application = cPelorin::getInstance())
        if (cUIManager* ui = application->getUIManager())
            ui->showLessonView();
}

// Said in the Lessons pane when an installation starts without the channel.
constexpr int UNREPORTED_INSTALLATIONS_NOTE = 9305;

// Without a folder for the channel the installer cannot report what it does: the Lessons pane
// says so, once, above its page.
void noteUnreportedInstallations()
{
    if (!zebPlatform::getLocalChannelFolder().empty())
        return;
    cPelorin* application = cPelorin::getInstance();
    cUIManager* ui = application != nullptr ? application->getUIManager() : nullptr;
    cControlArea* control = ui != nullptr ? ui->getControlArea() : nullptr;
    if (cLessonView* view = control != nullptr ? control->getLessonView() : nullptr)
        if (view->getNote() == nullptr)
            view->showNote(localizedText(UNREPORTED_INSTALLATIONS_NOTE));
}

// The lessons the manifest lists, in its order.
void readDescriptors(zebUtilities::cPreferences& manifest, cLessonManager::tDescriptors& into)
{
    if (auto* entries = manifest.getObject<zebCore::cList<zebIO::cNamedObject*>>(zebCore::cString("lesson descriptors")))
        for (int i = 0; i < entries->size(); ++i)
            if (zebIO::cNamedObject* entry = entries->get(i))
                if (auto* lesson = dynamic_cast<zebLessons::cLessonDescriptor*>(entry->getObject()))
                    into.add(lesson);
}

std::string textOf(const zebCore::cObjectBase* value)
{
    return value != nullptr ? value->toString().toStdString() : std::string();
}

// The same lessons in the same order, as the list shows them and as their pages are found.
bool sameLessons(const cLessonManager::tDescriptors& one, const cLessonManager::tDescriptors& other)
{
    if (one.size() != other.size())
        return false;
    for (int i = 0; i < one.size(); ++i) {
        const zebLessons::cLessonDescriptor* a = one.get(i);
        const zebLessons::cLessonDescriptor* b = other.get(i);
        if (a == nullptr || b == nullptr) {
            if (a != b)
                return false;
            continue;
        }
        if (textOf(a->getIdentifier()) != textOf(b->getIdentifier()) || textOf(a->getName()) != textOf(b->getName()) ||
            textOf(a->getVersion()) != textOf(b->getVersion()) || textOf(a->getURL()) != textOf(b->getURL()))
            return false;
    }
    return true;
}

} // namespace lessonManagerParts

cLessonManager::cLessonManager()
{
    zebTypes::tPointer<zebIO::cUNCPath> manifest(getDefaultManifestPath());
    construct(manifest.get());
}

cLessonManager::cLessonManager(const zebIO::cUNCPath& manifestPath)
{
    construct(&manifestPath);
}

void cLessonManager::construct(const zebIO::cUNCPath* manifestPath)
{
    readLessonsManifest(manifestPath);
    // The installed lessons' pages may call the program's script objects, as the bundle's do.
    if (mManifestPath)
        zebUI::cNativeHTMLPane::addTrustedFolder(zebCore::cString(mManifestPath->getParent(1).toString()));
    mRefreshEnabled = new zebCore::cBoolean(true);
    mRefreshEnabled->addPropertyChangeListener(this);
    zebTypes::tPointer<zebIO::cUNCPath> resources(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY));
    if (resources) {
        mLessonIndexFile = new zebIO::cFile(*resources + zebCore::cStringBase("lessons/index.html"));
        mLessonIndexURI = new zebIO::cURI(mLessonIndexFile->getPath());
    }
    if (cOptions* options = cOptions::getInstance())
        if (zebIO::cURI* domain = options->getURIOption(cOptionType::WEB_SERVICES_DOMAIN))
            mWebServicesDomain = domain;
    setListensToAdded(true);
    setListensToElementChanged(true);
    setListensToRemoved(true);
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* store = lessonsParts::actionStore(holder))
        store->addActionEventListener(zebCore::cString(lessonManagerParts::ORGANIZE_LESSONS), this, false);
}

cLessonManager::~cLessonManager()
{
    setList(nullptr);
    if (mRefreshEnabled)
        mRefreshEnabled->removePropertyChangeListener(this);
    if (mInstallClient)
        mInstallClient->getActive()->removePropertyChangeListener(this);
    if (mOrganizer)
        mOrganizer->getActive()->removePropertyChangeListener(this);
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    if (zebUI::cActionEventProducerStore* store = lessonsParts::actionStore(holder))
        store->removeActionEventListener(zebCore::cString(lessonManagerParts::ORGANIZE_LESSONS), this);
}

zebIO::cUNCPath* cLessonManager::getDefaultManifestPath()
{
    zebTypes::tPointer<zebIO::cUNCPath> folder(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::USER_APPLICATION_SPECIFIC_DATA_DIRECTORY));
    if (!folder)
        return nullptr;
    return new zebIO::cUNCPath(*folder + zebCore::cStringBase("Lessons/Lessons.xml"));
}

void cLessonManager::readLessonsManifest(const zebIO::cUNCPath* manifestPath)
{
    if (manifestPath == nullptr)
        return;
    zebIO::cFile file(*manifestPath);
    if (!file.exists() || file.isReadable()) {
        mLessonsManifest = new zebUtilities::cPreferences(file);
        mManifestPath = new zebIO::cUNCPath(*manifestPath);
        loadLessonDescriptors();
    } else {
        fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR, 349, -1), false);
    }
}

void cLessonManager::loadLessonDescriptors()
{
    if (mLessonDescriptors)
        return;
    setList(nullptr);
    if (!mLessonsManifest)
        return;
    mLessonDescriptors = new tDescriptors(0);
    zebTypes::tPointer<tDescriptors> found(new tDescriptors(0));
    lessonManagerParts::readDescriptors(*mLessonsManifest, *found);
    if (found->size() > 0)
        mLessonDescriptors->addAll(found.get());
    setList(mLessonDescriptors.get());
}

bool cLessonManager::rereadLessonsManifest()
{
    if (!mManifestPath || !mLessonDescriptors)
        return false;
    zebIO::cFile file(*mManifestPath);
    if (!file.exists() || !file.isReadable())
        return false;
    zebTypes::tPointer<zebUtilities::cPreferences> manifest(new zebUtilities::cPreferences(file, false));
    zebTypes::tPointer<tDescriptors> found(new tDescriptors(0));
    lessonManagerParts::readDescriptors(*manifest, *found);
    if (lessonManagerParts::sameLessons(*found, *mLessonDescriptors))
        return false;
    mLessonsManifest = manifest;
    // In place, as the installer's clients and the organizer's dialog share the list; heard
    // as one change rather than one for each lesson.
    setList(nullptr);
    mLessonDescriptors->clear();
    if (found->size() > 0)
        mLessonDescriptors->addAll(found.get());
    setList(mLessonDescriptors.get());
    forgetReinstalledFolders();
    return true;
}

zebLessons::cLessonDescriptor* cLessonManager::findLessonDescriptor(const zebCore::cString& identifier) const
{
    if (!mLessonDescriptors)
        return nullptr;
    for (int i = 0; i < mLessonDescriptors->size(); ++i) {
        zebLessons::cLessonDescriptor* lesson = mLessonDescriptors->get(i);
        if (lesson != nullptr && lesson->getIdentifier() != nullptr && lesson->getIdentifier()->equalsIgnoreCase(identifier))
            return lesson;
    }
    return nullptr;
}

zebIO::cUNCPath* cLessonManager::getLessonFolder(const zebLessons::cLessonDescriptor* lesson) const
{
    if (lesson == nullptr || !mManifestPath || lesson->getIdentifier() == nullptr || lesson->getIdentifier()->isEmpty())
        return nullptr;
    return new zebIO::cUNCPath(*mManifestPath + lesson->getIdentifierPath());
}

zebIO::cUNCPath* cLessonManager::getLessonPagePath(const zebLessons::cLessonDescriptor* lesson) const
{
    zebTypes::tPointer<zebIO::cUNCPath> folder(getLessonFolder(lesson));
    if (!folder)
        return nullptr;
    return lesson->isInstalled(folder.get());
}

zebIO::cURI* cLessonManager::getLessonPageURI(const zebLessons::cLessonDescriptor* lesson) const
{
    zebTypes::tPointer<zebIO::cUNCPath> page(getLessonPagePath(lesson));
    if (!page)
        return nullptr;
    return new zebIO::cURI(*page);
}

zebLessons::cLessonDescriptor* cLessonManager::findLessonDescriptorForURI(const zebIO::cURI& uri,
                                                                         zebIO::cPath& relative) const
{
    if (!mLessonDescriptors || !uri.getScheme().equalsIgnoreCase(zebCore::cString("file")))
        return nullptr;
    const zebIO::cUNCPath target(uri);
    for (int i = 0; i < mLessonDescriptors->size(); ++i) {
        zebLessons::cLessonDescriptor* lesson = mLessonDescriptors->get(i);
        zebTypes::tPointer<zebIO::cUNCPath> page(getLessonPagePath(lesson));
        if (!page)
            continue;
        const zebIO::cUNCPath folder = page->getParent(1);
        if (folder.contains(target)) {
            relative = folder.getRelativePath(target);
            return lesson;
        }
    }
    return nullptr;
}

bool cLessonManager::setHTMLPane(zebUI::cHTMLPane* pane)
{
    if (pane != mHTMLPane.get())
        mHTMLPane = pane;
    return true;
}

bool cLessonManager::isLessonManagementEnabled() const
{
    cFeatures* features = cFeatures::getInstance();
    zebCore::cBoolean* feature = features != nullptr ? features->getFeature(cFeatureType::LESSON_MANAGEMENT) : nullptr;
    return feature != nullptr && feature->get();
}

bool cLessonManager::needsAdministratorRights() const
{
    if (!mManifestPath)
        return false;
    zebTypes::tPointer<zebIO::cUNCPath> own(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::USER_APPLICATION_SPECIFIC_DATA_DIRECTORY));
    return !own || !own->contains(*mManifestPath);
}

bool cLessonManager::openLessonArchive()
{
    if (!isLessonManagementEnabled())
        return false;
    zebTypes::tPointer<zebUI::cFileChooser> chooser(new zebUI::cFileChooser());
    chooser->getMultiSelectEnabled()->set(true);
    chooser->getFilters()->add(new zebUI::cExtensionFileFilter(zebCore::cString("zlp"),
                                                               zebCore::cString("Pelorin Lesson Archive")));
    const zebUI::cUserOptionType* answer = chooser->showOpenDialog(lessonsParts::mainWindow());
    if (!zebUI::cUserOptionType::isAffirmative(answer))
        return false;
    return installLessons(chooser->getSelectedFiles());
}

bool cLessonManager::installLessons(zebCore::cArrayList<zebIO::cFile*>* files)
{
    if (!isLessonManagementEnabled())
        return false;
    return startInstall(files, nullptr, zebCore::cString());
}

bool cLessonManager::installLesson(zebIO::cFile* file)
{
    if (file == nullptr)
        return false;
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cFile*>> files(new zebCore::cArrayList<zebIO::cFile*>(0));
    files->add(file);
    return installLessons(files.get());
}

bool cLessonManager::installLessonFromURI(const zebCore::cObject* location, const zebCore::cString& sizes)
{
    return installLessonsFromLocations(zebCore::cString(location), sizes);
}

bool cLessonManager::installLessonsFromLocations(const zebCore::cString& locations, const zebCore::cString& sizes)
{
    return startInstall(nullptr, &locations, sizes);
}

bool cLessonManager::startInstall(zebCore::cArrayList<zebIO::cFile*>* files, const zebCore::cString* locations,
                                  const zebCore::cString& sizes)
{
    if (!mManifestPath)
        return false;
    loadLessonDescriptors();
    if (!mInstallClient) {
        mInstallClient = new cKestrin(zebIO::cURI(*mManifestPath), mLessonDescriptors.get(), needsAdministratorRights());
        mInstallClient->getActive()->addPropertyChangeListener(this);
    }
    const bool started = locations != nullptr ? mInstallClient->installLocations(*locations, sizes)
                                              : mInstallClient->installFiles(files);
    if (started) {
        lessonManagerParts::showLessonView();
        lessonManagerParts::noteUnreportedInstallations();
        return true;
    }
    fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR, mInstallClient->getErrorMessage(),
                                zebCore::cString("")),
              false);
    return false;
}

void cLessonManager::organizeLessons()
{
    if (!mManifestPath)
        return;
    if (!mOrganizer) {
        mOrganizer = new cLessonOrganizer(*mManifestPath, mLessonDescriptors.get(), needsAdministratorRights());
        mOrganizer->getActive()->addPropertyChangeListener(this);
    }
    zebTypes::tPointer<cOrganizeLessonsDialog> dialog(
        new cOrganizeLessonsDialog(this, mLessonDescriptors.get(), mRefreshEnabled.get()));
    dialog->setQuestion(cPelorin::getInstance());
    if (!mOrganizer->organize(dialog.get()))
        fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR, mOrganizer->getErrorMessage(),
                                    zebCore::cString("")),
                  false);
}

void cLessonManager::uninstallLesson(zebLessons::cLessonDescriptor* lesson)
{
    if (lesson == nullptr || !mOrganizer)
        return;
    zebTypes::tPointer<zebIO::cUNCPath> folder(getLessonFolder(lesson));
    const int before = mLessonDescriptors ? mLessonDescriptors->size() : 0;
    mOrganizer->uninstallLesson(lesson);
    if (folder && mLessonDescriptors && mLessonDescriptors->size() < before)
        mUninstalledFolders.push_back(folder);
    lessonManagerParts::showLessonView();
}

bool cLessonManager::isPageOfUninstalledLesson(const zebIO::cURI& uri) const
{
    if (mUninstalledFolders.empty() || !uri.getScheme().equalsIgnoreCase(zebCore::cString("file")))
        return false;
    const zebIO::cUNCPath target(uri);
    return std::any_of(mUninstalledFolders.begin(), mUninstalledFolders.end(),
                       [&](const zebTypes::tPointer<zebIO::cUNCPath>& folder) { return folder->contains(target); });
}

void cLessonManager::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event != nullptr && event->getActionCommand() != nullptr &&
        event->getActionCommand()->equals(zebCore::cString(lessonManagerParts::ORGANIZE_LESSONS)) &&
        isLessonManagementEnabled())
        organizeLessons();
}

void cLessonManager::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    zebCore::cEventProducer* source = event->getSource();
    if (mInstallClient && source == static_cast<zebCore::cEventProducer*>(mInstallClient->getActive()) &&
        !mInstallClient->getActive()->get()) {
        mInstallClient->getActive()->removePropertyChangeListener(this);
        zebTypes::tPointer<cKestrin> ended(mInstallClient);
        mInstallClient = nullptr;
        // Without the channel the installer reported nothing: the manifest it wrote tells.
        rereadLessonsManifest();
        reloadPage();
        return;
    }
    if (mOrganizer && source == static_cast<zebCore::cEventProducer*>(mOrganizer->getActive()) &&
        !mOrganizer->getActive()->get()) {
        mOrganizer->getActive()->removePropertyChangeListener(this);
        zebTypes::tPointer<cLessonOrganizer> ended(mOrganizer);
        mOrganizer = nullptr;
        if (rereadLessonsManifest())
            reloadPage();
        return;
    }
    if (mRefreshEnabled && source == static_cast<zebCore::cEventProducer*>(mRefreshEnabled.get()) &&
        mRefreshEnabled->get())
        reloadPage();
}

void cLessonManager::lessonsChanged()
{
    if (mRefreshEnabled && mRefreshEnabled->get())
        reloadPage();
}

void cLessonManager::forgetReinstalledFolders()
{
    // A lesson installed again is shown again.
    std::erase_if(mUninstalledFolders, [this](const zebTypes::tPointer<zebIO::cUNCPath>& folder) {
        for (int i = 0; mLessonDescriptors && i < mLessonDescriptors->size(); ++i) {
            zebTypes::tPointer<zebIO::cUNCPath> listed(getLessonFolder(mLessonDescriptors->get(i)));
            if (listed && listed->equalsPath(*folder))
                return true;
        }
        return false;
    });
}

void cLessonManager::listAdded(zebCore::cListEvent<zebLessons::cLessonDescriptor*>*)
{
    forgetReinstalledFolders();
    lessonsChanged();
}

void cLessonManager::listElementChanged(zebCore::cListEvent<zebLessons::cLessonDescriptor*>*)
{
    lessonsChanged();
}

void cLessonManager::listRemoved(zebCore::cListEvent<zebLessons::cLessonDescriptor*>*)
{
    lessonsChanged();
}

void cLessonManager::reloadPage()
{
    if (!mHTMLPane)
        return;
    // A page of a lesson just uninstalled would still be found until the installer has taken
    // its files away: the index shows instead.
    const zebTypes::tPointer<zebIO::cURI> shown(mHTMLPane->getURI());
    if (shown && mLessonIndexURI && isPageOfUninstalledLesson(*shown)) {
        mHTMLPane->loadURL(mLessonIndexURI);
        return;
    }
    mHTMLPane->reload();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonManager, ZEB_FACTORY(Pelorin::cLessonManager), zebCore::cErrorProducer,
                 zebCore::cPropertyChangeListener, zebUI::cActionEventListener,
                 zebCore::cListListener<zebLessons::cLessonDescriptor*>)

#include "Pelorin/Datasets/cDatasetManager.h"

#include <algorithm>

#include "Core/Application/cErrorType.h"
#include "Core/Application/cSystem.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Values/cNumber.h"
#include "IO/Serialization/cNamedObject.h"
#include "Math/Tuples/Saturate.h"
#include "Networking/Downloads/cDownloadManager.h"
#include "Pelorin/Datasets/cDeploymentPreferences.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/States/cCrossSectionAreaState.h"
#include "Pelorin/States/cDissectionAreaState.h"
#include "Pelorin/States/cPlanesState.h"
#include "Pelorin/States/cState.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/Dialogs/cThreadedFileChooser.h"
#include "UI/Dialogs/cThreadedProgress.h"
#include "UI/Dialogs/cThreadedQuestion.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "Utilities/Application/cUtilityApplication.h"
#include "Utilities/Errors/cConcreteProgress.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

namespace datasetLoading {

zebCore::cString text(const int& id)
{
    zebTypes::tPointer<zebCore::cString> localized(zebCore::cNativeLocalization::getLocalizedString(id));
    return localized ? *localized : zebCore::cString();
}

zebCore::cString sizeText(const long long& bytes)
{
    return zebCore::cNumber<double>(static_cast<double>(bytes)).toDownloadFormattedString(1, false);
}

// A dataset as the messages name it: its manifest's name, or its identifier when a manifest read
// in part (now counted incomplete) names nothing, so that a message never names "".
zebCore::cString shownName(const zebCore::cString& name, const cDatasetManifest* manifest)
{
    if (!name.isEmpty())
        return name;
    const zebImaging::cNetworkDatasetReference* reference = manifest->getDatasetReference();
    const zebCore::cString* identifier = reference != nullptr ? reference->getIdentifier() : nullptr;
    return identifier != nullptr ? *identifier : name;
}
zebCore::cString localName(const cDatasetManifest* manifest)
{
    return shownName(manifest->getLocalName(), manifest);
}
zebCore::cString remoteName(const cDatasetManifest* manifest)
{
    return shownName(manifest->getRemoteName(), manifest);
}

bool contains(const cDatasetManager::tManifests* list, const cDatasetManifest* manifest)
{
    return list != nullptr && list->indexOf(const_cast<cDatasetManifest*>(manifest)) >= 0;
}

// The identifier's dotted parts, lower-cased.
std::vector<std::string> parts(const zebCore::cString& identifier)
{
    std::vector<std::string> result;
    const std::string text = identifier.toLowerCase().toStdString();
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        result.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            return result;
        start = dot + 1;
    }
}

const zebCore::cString* identifierOf(const cPelorinDataset* dataset)
{
    const zebImaging::cDataset* imaging = dataset != nullptr ? dataset->getDataset() : nullptr;
    const zebImaging::cDatasetReference* reference = imaging != nullptr ? imaging->getDatasetReference() : nullptr;
    return reference != nullptr ? reference->getIdentifier() : nullptr;
}

// What the files whose manifests declare no size (or none that is a size) may take together: what
// the disk that holds their dataset folder can spare (its free space less the margin left to the
// system) once the batch's declared files are in; the least of these over the datasets fetched
// together, with its words. No bound where the system cannot tell.
zebNetworking::cDownloadManager::sDiskBound transferLimit(const cDatasetManager::tManifests* pending)
{
    long long declared = 0;
    for (int i = 0; pending != nullptr && i < pending->size(); ++i)
        declared = zebMath::saturatingAdd(declared, std::max(0LL, pending->get(i)->getRemoteBytesToDownload()));
    zebNetworking::cDownloadManager::sDiskBound least;
    for (int i = 0; pending != nullptr && i < pending->size(); ++i) {
        const zebIO::cFile* manifest = pending->get(i)->getManifestFile();
        if (manifest == nullptr)
            continue;
        const zebNetworking::cDownloadManager::sDiskBound bound = zebNetworking::cDownloadManager::diskBound(
            manifest->getPath().getParent(1).toFileSystemPath(), zebCore::cString("the dataset's folder"), declared);
        if (bound.bytes >= 0 && (least.bytes < 0 || bound.bytes < least.bytes))
            least = bound;
    }
    return least;
}

// The views of the areas exist only once the window is built.
bool hasViews()
{
    return zebCore::cObservablePropertyStore::getInstance()->getValue(cObservedObjectType::UI_MANAGER) != nullptr;
}

} // namespace datasetLoading

cDatasetManager::cDatasetManager()
{
    setListensToSelectedObjectChanged(true);
    zebCore::cObservablePropertyStore::getInstance()->addSource(cObservedObjectType::CURRENT_DATASET, this,
                                                                 CURRENT_DATASET_PROPERTY);
}

cDatasetManager::~cDatasetManager()
{
    if (mProgressVisible)
        mProgressVisible->removePropertyChangeListener(this);
    zebCore::cSelectionListListener<cPelorinDataset*>::setSelectionList(nullptr);
}

bool cDatasetManager::load()
{
    for (;;) {
        const cOutcome outcome = loadOnce();
        if (outcome != cOutcome::RESTART)
            return outcome == cOutcome::DONE;
    }
}

cDatasetManager::cOutcome cDatasetManager::loadOnce()
{
    // A run started again begins with no datasets.
    mDatasets = nullptr;
    auto* utility = dynamic_cast<zebUtilities::cUtilityApplication*>(zebCore::cApplication::getInstance());
    cDatasetManifest::setOverrideManifests(utility != nullptr
                                           && utility->hasArgument(zebCore::cString("override-dataset-manifests")));

    zebUtilities::cPreferences* deployment = cDeploymentPreferences::getPreferences();
    auto* references = deployment != nullptr
                           ? deployment->getObject<zebCore::cList<zebImaging::cNetworkDatasetReference*>>(
                                 zebCore::cString(cDeploymentPreferences::DATASETS_KEY))
                           : nullptr;
    if (references == nullptr || references->size() == 0) {
        reportError(327);
        return cOutcome::FAILED;
    }

    zebTypes::tPointer<tManifests> manifests(new tManifests());
    bool noConnection = false;
    for (int i = 0; i < references->size(); ++i) {
        // A copy: the manifest writes the remote address into its reference.
        auto* reference = new zebImaging::cNetworkDatasetReference(*references->get(i));
        auto* manifest = new cDatasetManifest(reference);
        manifests->add(manifest);
        if (noConnection)
            continue;
        if (manifest->downloadManifest(5000))
            manifest->loadRemoteInfo();
        if (manifest->getError() == cDatasetManifestError::DOWNLOAD_ERROR_NO_CONNECTION.get())
            noConnection = true;
    }
    zebTypes::tPointer<tManifests> pending(new tManifests());
    for (int i = 0; i < manifests->size(); ++i)
        pending->add(manifests->get(i));

    zebTypes::tPointer<zebCore::cArrayList<zebIO::cFile*>> installed(getInstalledDatasetFiles(manifests));
    for (int i = 0; i < installed->size(); ++i) {
        zebTypes::tPointer<cPelorinDataset> dataset(readDatasetFile(installed->get(i)));
        if (!dataset || !dataset->isComplete())
            continue;
        int index = -1;
        if (pending->size() > 0) {
            cDatasetManifest* manifest = findManifest(dataset, manifests);
            // A manifest already settled by another file keeps its dataset once.
            if (manifest == nullptr || !datasetLoading::contains(pending, manifest))
                continue;
            index = manifests->indexOf(manifest);
            manifest->loadLocalInfo();
            if (manifest->getError() != nullptr && !manifest->isLocalComplete()) {
                if (manifest->downloadManifest(0))
                    manifest->loadRemoteInfo();
            }
            if (manifest->getError() != nullptr) {
                if (!manifest->isLocalComplete())
                    continue;
            } else {
                if (!manifest->isRemoteComplete())
                    continue;
                manifest->installRemoteManifest(false);
            }
            pending->remove(manifest);
        }
        addDataset(dataset, index);
    }

    if (pending->size() > 0) {
        const cOutcome outcome = downloadDatasets(pending);
        if (outcome != cOutcome::DONE)
            return outcome;
        for (int i = 0; i < pending->size(); ++i) {
            cDatasetManifest* manifest = pending->get(i);
            if (!manifest->isLocalComplete()) {
                reportError(
                    datasetLoading::text(397).replaceAll(zebCore::cString("<>"), datasetLoading::localName(manifest)));
                return cOutcome::FAILED;
            }
            zebTypes::tPointer<zebIO::cFile> file(createDatasetFile(manifest));
            zebTypes::tPointer<cPelorinDataset> dataset(readDatasetFile(file));
            if (dataset && dataset->isComplete())
                addDataset(dataset, manifests->indexOf(manifest));
        }
    }

    if (!mDatasets || mDatasets->size() == 0) {
        reportError(327);
        return cOutcome::FAILED;
    }
    for (int i = 0; i < mDatasets->size(); ++i) {
        zebImaging::cDataset* imaging = mDatasets->get(i)->getDataset();
        if (imaging != nullptr && imaging->getVolumeDataset() != nullptr)
            imaging->getVolumeDataset()->readHeaders();
    }
    if (cPelorin* application = cPelorin::getInstance())
        application->setSplashAfterQuestion(0);
    return cOutcome::DONE;
}

void cDatasetManager::addDataset(cPelorinDataset* dataset, const int& index)
{
    if (dataset == nullptr)
        return;
    if (!mDatasets)
        mDatasets = new tDatasets();
    if (index >= 0 && index <= mDatasets->size())
        mDatasets->insert(index, dataset);
    else
        mDatasets->add(dataset);
}

cDatasetManager::cOutcome cDatasetManager::downloadDatasets(tManifests* pending)
{
    using zebUI::cOptionPaneMessageType;
    using zebUI::cOptionType;
    using zebUI::cUserOptionType;
    const zebCore::cStringBase separator = zebCore::cSystem::getLineSeparator();
    zebCore::cString lines;
    int listed = 0;
    bool allUsable = true;
    for (int i = 0; i < pending->size(); ++i) {
        cDatasetManifest* manifest = pending->get(i);
        if (manifest->getError() != nullptr && !manifest->isLocalComplete()) {
            if (manifest->getError() == cDatasetManifestError::SIGNATURE_VALIDATION_ERROR.get()) {
                zebTypes::tPointer<zebUI::cQuestionOptions> options(new zebUI::cQuestionOptions(
                    546, -1, cOptionType::OK_OPTION.get(), cOptionPaneMessageType::ERROR_MESSAGE.get()));
                ask(options, 1);
                return cOutcome::FAILED;
            }
            // The system's proxy may be what stands in the way: the whole load is tried once without.
            if (!zebNetworking::cDownloadManager::isIgnoreProxy()) {
                zebNetworking::cDownloadManager::setIgnoreProxy(true);
                return cOutcome::RESTART;
            }
            zebTypes::tPointer<zebUI::cQuestionOptions> options(
                new zebUI::cQuestionOptions(400, -1, cOptionType::RETRY_CANCEL_HAVEDISK_OPTION.get(),
                                            cOptionPaneMessageType::ERROR_MESSAGE.get()));
            const cUserOptionType* answer = ask(options, 1);
            if (answer == cUserOptionType::HAVE_DISK.get())
                return installFromDisk(pending);
            if (answer == cUserOptionType::RETRY.get())
                return cOutcome::RESTART;
            return cOutcome::FAILED;
        }
        const cDatasetManifest::tFiles* files = manifest->getRemoteFilesToDownload();
        if (files != nullptr && files->size() > 0) {
            ++listed;
            lines.append(datasetLine(manifest));
        }
        allUsable = allUsable && manifest->isLocalComplete();
    }
    if (listed == 0)
        return cOutcome::DONE;

    zebTypes::tPointer<zebUI::cQuestionOptions> question(new zebUI::cQuestionOptions(
        datasetLoading::text(pending->size() == 1 ? 444 : 445) + lines, zebCore::cString(),
        cOptionType::OK_CANCEL_HAVEDISK_OPTION.get(), cOptionPaneMessageType::QUESTION_MESSAGE.get()));
    const cUserOptionType* answer = ask(question, 1);
    if (answer == cUserOptionType::HAVE_DISK.get())
        return installFromDisk(pending);
    if (answer != cUserOptionType::OK.get() && answer != cUserOptionType::YES.get()) {
        if (!allUsable)
            return cOutcome::FAILED;
        showSplash();
        return cOutcome::DONE;
    }
    for (int i = 0; i < pending->size(); ++i) {
        if (!pending->get(i)->installRemoteManifest(true)) {
            if (allUsable)
                return cOutcome::DONE;
            reportError(507);
            return cOutcome::FAILED;
        }
    }

    zebTypes::tPointer<zebNetworking::cDownloadManager> transfers;
    for (;;) {
        // Each attempt fetches what is still missing, as new requests: what an earlier attempt
        // completed is not fetched again.
        auto* files = new cDatasetManifest::tFiles();
        for (int i = 0; i < pending->size(); ++i) {
            cDatasetManifest* manifest = pending->get(i);
            manifest->resetFilesToDownload();
            if (const cDatasetManifest::tFiles* missing = manifest->getRemoteFilesToDownload())
                for (int f = 0; f < missing->size(); ++f)
                    files->add(new zebNetworking::cDownloadableFile(*missing->get(f)));
        }
        transfers = new zebNetworking::cDownloadManager(4);
        transfers->setDownloadableFiles(files);
        transfers->setResumePartialDownloads(new zebCore::cBoolean(true));
        const zebNetworking::cDownloadManager::sDiskBound bound = datasetLoading::transferLimit(pending);
        transfers->setTransferLimit(bound.bytes, bound.reason);
        showTransfer(transfers, pending->size() == 1
                                    ? datasetLoading::text(448) + " " + datasetLoading::remoteName(pending->get(0))
                                    : datasetLoading::text(449));
        if (transfers->start(false))
            transfers->waitForCompletion();
        endTransfer();
        for (int i = 0; i < pending->size(); ++i) {
            pending->get(i)->resetFilesToDownload();
            pending->get(i)->loadLocalInfo();
        }
        if (transfers->getDownloadState() != zebNetworking::cDownloadState::ERROR_STATE.get())
            break;
        zebTypes::tPointer<zebUI::cQuestionOptions> retry(
            new zebUI::cQuestionOptions(pending->size() == 1 ? 401 : 402, -1, cOptionType::RETRY_CANCEL_OPTION.get(),
                                        cOptionPaneMessageType::ERROR_MESSAGE.get()));
        if (ask(retry, 1) != cUserOptionType::RETRY.get())
            return cOutcome::FAILED;
    }
    if (transfers->getDownloadState() == zebNetworking::cDownloadState::CANCELLED_STATE.get()) {
        askAfterCancel(pending, 398, 425, 399);
        return cOutcome::FAILED;
    }
    return transfers->getDownloadState() == zebNetworking::cDownloadState::FINISHED_STATE.get() ? cOutcome::DONE
                                                                                                 : cOutcome::FAILED;
}

bool cDatasetManager::allManifestsOnVolumes(tManifests* pending)
{
    if (pending == nullptr)
        return false;
    for (int i = 0; i < pending->size(); ++i)
        if (!pending->get(i)->findOnVolumes())
            return false;
    return true;
}

cDatasetManager::cOutcome cDatasetManager::installFromDisk(tManifests* pending)
{
    using zebUI::cOptionPaneMessageType;
    using zebUI::cOptionType;
    using zebUI::cUserOptionType;
    if (!allManifestsOnVolumes(pending)) {
        zebTypes::tPointer<zebUI::cThreadedFileChooser> chooser(new zebUI::cThreadedFileChooser());
        zebUI::cApplication* application = zebUI::cApplication::getInstance();
        zebUI::cComponent* owner = application != nullptr ? application->getMainWindow() : nullptr;
        zebTypes::tPointer<zebCore::cString> title(new zebCore::cString("Open Dataset Disk"));
        const cUserOptionType* answer = chooser->showDirectoryDialog(title, owner);
        const zebCore::cArrayList<zebIO::cFile*>* chosen = chooser->getSelectedFiles();
        if (answer != cUserOptionType::OK.get() && answer != cUserOptionType::YES.get())
            return cOutcome::FAILED;
        if (chosen == nullptr || chosen->size() == 0)
            return cOutcome::FAILED;
        zebIO::cUNCPath folder = chosen->get(0)->getPath();
        if (!folder.isDirectory())
            folder = zebIO::cUNCPath(folder.toString() + "/");
        for (int i = 0; i < pending->size(); ++i) {
            cDatasetManifest* manifest = pending->get(i);
            const zebCore::cString* identifier = manifest->getDatasetReference()->getIdentifier();
            const zebIO::cUNCPath datasetFolder =
                folder + zebCore::cStringBase((identifier != nullptr ? *identifier : zebCore::cString()) + "/");
            // A folder without its manifest holds no dataset: nothing of an earlier remote
            // manifest may be copied as if it were on the disk.
            if (identifier == nullptr || !zebIO::cFile(datasetFolder).isDirectory()
                || !manifest->useManifestFile(new zebIO::cFile(datasetFolder + zebCore::cStringBase("manifest.xml"))))
                manifest->clear();
        }
    }

    zebTypes::tPointer<cDatasetManifest::tFiles> files(new cDatasetManifest::tFiles());
    zebCore::cString lines;
    long long bytes = 0;
    for (int i = 0; i < pending->size(); ++i) {
        cDatasetManifest* manifest = pending->get(i);
        if (const cDatasetManifest::tFiles* missing = manifest->getRemoteFilesToDownload())
            for (int f = 0; f < missing->size(); ++f)
                files->add(missing->get(f));
        bytes += std::max(0LL, manifest->getRemoteBytesToDownload());
        lines.append(datasetLine(manifest));
    }
    if (files->size() == 0) {
        zebTypes::tPointer<zebUI::cQuestionOptions> nothing(new zebUI::cQuestionOptions(
            495, 496, cOptionType::OK_OPTION.get(), cOptionPaneMessageType::ERROR_MESSAGE.get()));
        ask(nothing, 0);
        return cOutcome::FAILED;
    }
    zebTypes::tPointer<zebUI::cQuestionOptions> question(new zebUI::cQuestionOptions(
        datasetLoading::text(pending->size() == 1 ? 493 : 494) + lines, zebCore::cString(),
        cOptionType::OK_CANCEL_OPTION.get(), cOptionPaneMessageType::QUESTION_MESSAGE.get()));
    const cUserOptionType* answer = ask(question, 1);
    if (answer != cUserOptionType::OK.get() && answer != cUserOptionType::YES.get())
        return cOutcome::FAILED;
    for (int i = 0; i < pending->size(); ++i) {
        if (!pending->get(i)->installRemoteManifest(true)) {
            reportError(507);
            return cOutcome::FAILED;
        }
    }

    showSplash();
    zebTypes::tPointer<zebUtilities::cConcreteProgress> progress(new zebUtilities::cConcreteProgress());
    progress->setCancelable(new zebCore::cBoolean(true));
    progress->setMaxValue(new zebCore::cNumber<int>(static_cast<int>(std::min<long long>(bytes / 1000, INT_MAX))));
    progress->setCurrentValue(new zebCore::cNumber<int>(0));
    showTransfer(progress, pending->size() == 1
                               ? datasetLoading::text(547) + " " + datasetLoading::localName(pending->get(0))
                               : datasetLoading::text(548));
    long long copied = 0;
    for (int f = 0; f < files->size() && !progress->getDidCancel()->get(); ++f) {
        zebNetworking::cDownloadableFile* file = files->get(f);
        const zebIO::cURI* source = file->getSource();
        zebIO::cFile* target = file->getOutputFile();
        // Only files on the disk are copied.
        if (source == nullptr || target == nullptr || source->getScheme() != zebCore::cString("file"))
            continue;
        const zebIO::cFile from{zebIO::cUNCPath(*source)};
        target->create(true);
        target->remove();
        from.copyTo(*target);
        copied += file->getSize() != nullptr ? std::max(0, file->getSize()->get()) : 0;
        progress->getCurrentValue()->set(static_cast<int>(std::min<long long>(copied / 1000, INT_MAX)));
    }
    for (int i = 0; i < pending->size(); ++i) {
        pending->get(i)->resetFilesToDownload();
        pending->get(i)->loadLocalInfo();
    }
    const bool cancelled = progress->getDidCancel()->get();
    endTransfer();
    if (!cancelled)
        return cOutcome::DONE;
    askAfterCancel(pending, 491, 490, 492);
    return cOutcome::FAILED;
}

void cDatasetManager::askAfterCancel(tManifests* pending, const int& headline, const int& text, const int& checkbox)
{
    zebTypes::tPointer<zebUI::cQuestionOptions> options(
        new zebUI::cQuestionOptions(text, headline, zebUI::cOptionType::OK_OPTION.get(),
                                    zebUI::cOptionPaneMessageType::INFORMATION_MESSAGE.get()));
    zebTypes::tPointer<zebCore::cBoolean> ticked(new zebCore::cBoolean(false));
    options->setSuppressionText(new zebCore::cString(datasetLoading::text(checkbox)));
    options->setSuppressionFlag(ticked);
    ask(options, 2);
    if (!ticked->get())
        return;
    for (int i = 0; i < pending->size(); ++i) {
        const zebIO::cFile* manifest = pending->get(i)->getManifestFile();
        if (manifest == nullptr)
            continue;
        zebIO::cFile folder(manifest->getPath().getParent(1));
        if (folder.isDirectory())
            folder.removeDirectory(true);
    }
}

const zebUI::cUserOptionType* cDatasetManager::ask(zebUI::cQuestionOptions* options, const int& splashMode)
{
    cPelorin* application = cPelorin::getInstance();
    if (application == nullptr)
        return zebUI::cUserOptionType::CANCEL.get();
    application->setSplashAfterQuestion(splashMode);
    zebTypes::tPointer<zebUI::cThreadedQuestion> question(new zebUI::cThreadedQuestion(application));
    return question->ask(options);
}

void cDatasetManager::reportError(const int& messageId)
{
    zebTypes::tPointer<cPelorinError> error(
        new cPelorinError(this, zebCore::cErrorType::ZEB_FATAL_ERROR.get(), messageId, -1));
    fireError(error, false);
}

void cDatasetManager::reportError(const zebCore::cString& message)
{
    zebTypes::tPointer<cPelorinError> error(
        new cPelorinError(this, zebCore::cErrorType::ZEB_FATAL_ERROR.get(), message, zebCore::cString()));
    fireError(error, false);
}

zebCore::cString cDatasetManager::datasetLine(const cDatasetManifest* manifest) const
{
    return zebCore::cString(zebCore::cSystem::getLineSeparator()) + "   " + datasetLoading::remoteName(manifest) + " - "
           + datasetLoading::sizeText(std::max(0LL, manifest->getRemoteBytesToDownload())) + " "
           + datasetLoading::text(446) + " " + datasetLoading::sizeText(std::max(0LL, manifest->getRemoteTotalSize()));
}

zebUI::cProgressTimeEstimation* cDatasetManager::getTransferProgress() const
{
    std::lock_guard<std::mutex> guard(mTransferLock);
    return mTransferProgress.get();
}

void cDatasetManager::showTransfer(zebCore::cProgress* source, const zebCore::cString& status)
{
    zebTypes::tPointer<zebUI::cProgressTimeEstimation> progress(
        new zebUI::cProgressTimeEstimation(new zebUI::cThreadedProgress(source), true));
    progress->setStatusString(new zebCore::cString(status));
    {
        std::lock_guard<std::mutex> guard(mTransferLock);
        mTransferProgress = progress;
    }
    if (mProgressVisible)
        mProgressVisible->removePropertyChangeListener(this);
    mProgressVisible = new zebUI::cThreadedBoolean(false);
    mProgressVisible->addPropertyChangeListener(this);
    mProgressVisible->set(true);
}

void cDatasetManager::endTransfer()
{
    if (mProgressVisible)
        mProgressVisible->set(false);
}

void cDatasetManager::showSplash()
{
    cPelorin* application = cPelorin::getInstance();
    if (application != nullptr && application->getAboutWindow() != nullptr)
        application->getAboutWindow()->show();
}

void cDatasetManager::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr || !mProgressVisible || event->getSource() != mProgressVisible.get())
        return;
    cPelorin* application = cPelorin::getInstance();
    cAboutWindow* splash = application != nullptr ? application->getAboutWindow() : nullptr;
    if (splash == nullptr)
        return;
    if (mProgressVisible->get()) {
        mSplashProgress = splash->getProgress();
        splash->setProgress(getTransferProgress());
    } else {
        splash->setProgress(mSplashProgress);
        mSplashProgress = nullptr;
    }
}

bool cDatasetManager::selectInitialDataset()
{
    zebTypes::tPointer<tSelectionList> list(new tSelectionList(true));
    if (!mDatasets)
        mDatasets = new tDatasets();
    list->setUnderlyingList(mDatasets);
    list->setSelectedIndex(new zebCore::cNumber<int>(0));
    setSelectionList(list);
    return true;
}

void cDatasetManager::setSelectionList(tSelectionList* list)
{
    zebTypes::tPointer<cPelorinDataset> previous(getCurrentDataset());
    if (list != mSelectionList.get())
        mSelectionList = list;
    if (cPelorinDataset* selected = getCurrentDataset())
        selected->getActive()->set(true);
    mActivation = new zebUtilities::cActivatableObjectSelectionListController<cPelorinDataset*>(mSelectionList);
    zebCore::cSelectionListListener<cPelorinDataset*>::setSelectionList(mSelectionList);
    firePropertyChange(CURRENT_DATASET_PROPERTY, previous, getCurrentDataset());
}

cPelorinDataset* cDatasetManager::getCurrentDataset() const
{
    return mSelectionList ? mSelectionList->getSelectedObject() : nullptr;
}

bool cDatasetManager::setCurrentDataset(cPelorinDataset* dataset)
{
    if (dataset == nullptr || !mSelectionList)
        return true;
    const int index = mSelectionList->indexOf(dataset);
    if (index >= 0)
        mSelectionList->setSelectedIndex(new zebCore::cNumber<int>(index));
    return true;
}

cPelorinDataset* cDatasetManager::findDataset(const zebImaging::cDatasetReference* reference) const
{
    const zebCore::cString* wanted = reference != nullptr ? reference->getIdentifier() : nullptr;
    if (wanted == nullptr || wanted->isEmpty() || !mDatasets)
        return nullptr;
    for (int i = 0; i < mDatasets->size(); ++i) {
        const zebCore::cString* identifier = datasetLoading::identifierOf(mDatasets->get(i));
        if (identifier != nullptr && identifier->equalsIgnoreCase(*wanted))
            return mDatasets->get(i);
    }
    const std::vector<std::string> wantedParts = datasetLoading::parts(*wanted);
    cPelorinDataset* best = nullptr;
    std::size_t bestCount = 0;
    for (int i = 0; i < mDatasets->size(); ++i) {
        cPelorinDataset* dataset = mDatasets->get(i);
        const zebCore::cString* identifier = datasetLoading::identifierOf(dataset);
        if (identifier == nullptr)
            continue;
        const std::vector<std::string> own = datasetLoading::parts(*identifier);
        std::size_t count = 0;
        while (count < own.size() && count < wantedParts.size() && own[count] == wantedParts[count])
            ++count;
        if (count == 0)
            continue;
        if (count > bestCount || (count == bestCount && dataset == getCurrentDataset())) {
            best = dataset;
            bestCount = count;
        }
    }
    return best;
}

bool cDatasetManager::selectDataset(const zebImaging::cDatasetReference* reference)
{
    return setCurrentDataset(findDataset(reference));
}

void cDatasetManager::applyCurrentDatasetState()
{
    cPelorinDataset* dataset = getCurrentDataset();
    if (dataset == nullptr)
        return;
    zebTypes::tPointer<cState> state(dataset->getDefaultState());
    if (!state)
        state = cState::createDefaultState(dataset);
    if (state)
        state->apply();
}

void cDatasetManager::selectedObjectChanged(zebCore::cPropertyChangeEvent* event)
{
    auto* previous = dynamic_cast<cPelorinDataset*>(event != nullptr ? event->getOldValue() : nullptr);
    zebTypes::tPointer<cPelorinDataset> left(previous);
    const bool views = datasetLoading::hasViews();
    if (left && views) {
        zebTypes::tPointer<cCrossSectionAreaState> crossSections(new cCrossSectionAreaState());
        crossSections->capture();
        left->setCrossSectionAreaState(crossSections);
        zebTypes::tPointer<cDissectionAreaState> dissection(new cDissectionAreaState());
        dissection->capture();
        left->setDissectionAreaState(dissection);
        zebTypes::tPointer<cPlanesState> planes(new cPlanesState());
        planes->capture(true);
        left->setPlanesState(planes);
    }
    firePropertyChange(CURRENT_DATASET_PROPERTY, left, getCurrentDataset());
    cPelorinDataset* shown = getCurrentDataset();
    if (shown == nullptr || !views)
        return;
    if (shown->getCrossSectionAreaState() != nullptr && shown->getDissectionAreaState() != nullptr
        && shown->getPlanesState() != nullptr) {
        shown->getCrossSectionAreaState()->apply();
        shown->getDissectionAreaState()->apply();
        shown->getPlanesState()->apply();
        return;
    }
    applyCurrentDatasetState();
}

zebCore::cObject* cDatasetManager::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == CURRENT_DATASET_PROPERTY)
        return getCurrentDataset();
    return zebCore::cErrorProducer::getPropertyValue(property);
}

bool cDatasetManager::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == CURRENT_DATASET_PROPERTY)
        return setCurrentDataset(dynamic_cast<cPelorinDataset*>(value));
    return zebCore::cErrorProducer::setPropertyValue(property, value);
}

cDatasetManifest* cDatasetManager::findManifest(const cPelorinDataset* dataset, const tManifests* manifests)
{
    const zebCore::cString* identifier = datasetLoading::identifierOf(dataset);
    if (identifier == nullptr || manifests == nullptr)
        return nullptr;
    for (int i = 0; i < manifests->size(); ++i) {
        const zebCore::cString* own = manifests->get(i)->getDatasetReference()->getIdentifier();
        if (own != nullptr && own->equals(*identifier))
            return manifests->get(i);
    }
    return nullptr;
}

zebIO::cFile* cDatasetManager::createDatasetFile(const cDatasetManifest* manifest)
{
    const zebIO::cFile* local = manifest != nullptr ? manifest->getManifestFile() : nullptr;
    if (local == nullptr)
        return nullptr;
    zebCore::cString name("PelorinDataset.xml");
    const zebCore::cString* filename = manifest->getDatasetReference()->getFilename();
    // The file name names a file of the dataset's folder, nothing elsewhere.
    if (filename != nullptr && !filename->isEmpty() && filename->indexOf(zebCore::cString("/")) < 0
        && *filename != zebCore::cString("..") && *filename != zebCore::cString("."))
        name = *filename;
    return new zebIO::cFile(local->getPath().getParent(1) + zebCore::cStringBase(name));
}

zebCore::cArrayList<zebIO::cFile*>* cDatasetManager::getInstalledDatasetFiles(const tManifests* manifests)
{
    auto* files = new zebCore::cArrayList<zebIO::cFile*>();
    for (int i = 0; manifests != nullptr && i < manifests->size(); ++i) {
        zebTypes::tPointer<zebIO::cFile> file(createDatasetFile(manifests->get(i)));
        if (file && file->exists() && !file->isDirectory())
            files->add(file);
    }
    return files;
}

cPelorinDataset* cDatasetManager::readDatasetFile(const zebIO::cFile* file)
{
    if (file == nullptr)
        return nullptr;
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(file->toURI()));
    if (!reader->deserialize())
        return nullptr;
    const zebCore::cList<zebIO::cNamedObject*>* results = reader->getResults();
    if (results == nullptr || results->size() == 0 || results->get(0) == nullptr)
        return nullptr;
    return dynamic_cast<cPelorinDataset*>(results->get(0)->getObject());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDatasetManager, ZEB_FACTORY(Pelorin::cDatasetManager), zebCore::cErrorProducer)
ZEB_DEFINE_PROPERTY(Pelorin::cDatasetManager, CURRENT_DATASET_PROPERTY, "current dataset", Pelorin::cPelorinDataset,
                    nullptr, nullptr)

#pragma once

#include <vector>

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "IO/Locations/cPath.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Locations/cURI.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebIO {
class cFile;
}
namespace zebLessons {
class cLessonDescriptor;
}
namespace zebUI {
class cHTMLPane;
}
namespace zebUtilities {
class cPreferences;
}

namespace Pelorin {

class cKestrin;
class cLessonOrganizer;

// The one owner of the installed lessons: reads the manifest the installer keeps in the
// lessons folder of the user's data folder (created empty when missing, never written here),
// names the lesson view's two index pages, starts installs and the organising of lessons
// through the installer, reloads the lesson page when the installed lessons change, and
// answers lookups of lessons and their pages.
class cLessonManager : public zebCore::cErrorProducer,
                       public zebCore::cPropertyChangeListener,
                       public zebUI::cActionEventListener,
                       public zebCore::cListListener<zebLessons::cLessonDescriptor*>
{
public:
    ZEB_DECLARE_CLASS(cLessonManager)
    using tDescriptors = zebCore::cArrayList<zebLessons::cLessonDescriptor*>;

    // Reads the manifest of the user's lessons folder.
    cLessonManager();
    // Reads the manifest at the path (tests, or another lessons folder).
    explicit cLessonManager(const zebIO::cUNCPath& manifestPath);
    ~cLessonManager() override;

    tDescriptors* getLessonDescriptors() const { return mLessonDescriptors.get(); }
    // By identifier, ignoring case.
    zebLessons::cLessonDescriptor* findLessonDescriptor(const zebCore::cString& identifier) const;
    // The local page of an installed lesson (new), null for a lesson on the web.
    zebIO::cUNCPath* getLessonPagePath(const zebLessons::cLessonDescriptor* lesson) const;
    zebIO::cURI* getLessonPageURI(const zebLessons::cLessonDescriptor* lesson) const;
    // The lesson whose page folder holds the file URL; the path below that folder goes out.
    zebLessons::cLessonDescriptor* findLessonDescriptorForURI(const zebIO::cURI& uri, zebIO::cPath& relative) const;
    // The folder of a lesson's files (new), null without manifest or identifier.
    zebIO::cUNCPath* getLessonFolder(const zebLessons::cLessonDescriptor* lesson) const;
    // Whether the file URL lies in the folder of a lesson uninstalled since it was listed (and
    // not installed again): its files go only once the installer has taken the command, and
    // its pages are not to be shown again meanwhile.
    bool isPageOfUninstalledLesson(const zebIO::cURI& uri) const;

    zebIO::cURI* getWebServicesDomain() const { return mWebServicesDomain.get(); }
    zebIO::cURI* getLessonIndexURI() const { return mLessonIndexURI.get(); }
    zebUI::cHTMLPane* getHTMLPane() const { return mHTMLPane.get(); }
    bool setHTMLPane(zebUI::cHTMLPane* pane);
    zebCore::cBoolean* getRefreshEnabled() const { return mRefreshEnabled.get(); }
    const zebIO::cUNCPath* getManifestPath() const { return mManifestPath.get(); }
    cKestrin* getInstallClient() const { return mInstallClient.get(); }
    cLessonOrganizer* getOrganizer() const { return mOrganizer.get(); }

    bool isLessonManagementEnabled() const;
    // True when the manifest lies outside the user's own data folder.
    bool needsAdministratorRights() const;

    bool openLessonArchive();
    bool installLessons(zebCore::cArrayList<zebIO::cFile*>* files);
    bool installLesson(zebIO::cFile* file);
    bool installLessonFromURI(const zebCore::cObject* location, const zebCore::cString& sizes);
    bool installLessonsFromLocations(const zebCore::cString& locations, const zebCore::cString& sizes);
    void uninstallLesson(zebLessons::cLessonDescriptor* lesson);
    void organizeLessons();

    void actionPerformed(const zebUI::cActionEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void listAdded(zebCore::cListEvent<zebLessons::cLessonDescriptor*>* event) override;
    void listElementChanged(zebCore::cListEvent<zebLessons::cLessonDescriptor*>* event) override;
    void listRemoved(zebCore::cListEvent<zebLessons::cLessonDescriptor*>* event) override;

    // The manifest of the user's lessons folder.
    static zebIO::cUNCPath* getDefaultManifestPath();
    // Reads the manifest again, as the installer left it when it ended (without the channel it
    // reported nothing while it ran): the list takes what it lists, in place. Whether the list
    // changed.
    bool rereadLessonsManifest();

private:
    void construct(const zebIO::cUNCPath* manifestPath);
    void readLessonsManifest(const zebIO::cUNCPath* manifestPath);
    void loadLessonDescriptors();
    // Files, or else the locations with their sizes.
    bool startInstall(zebCore::cArrayList<zebIO::cFile*>* files, const zebCore::cString* locations,
                      const zebCore::cString& sizes);
    void reloadPage();
    void lessonsChanged();
    // Lessons listed again are no longer counted as uninstalled.
    void forgetReinstalledFolders();

    zebTypes::tPointer<zebUtilities::cPreferences> mLessonsManifest;
    zebTypes::tPointer<tDescriptors> mLessonDescriptors;
    zebTypes::tPointer<zebIO::cURI> mWebServicesDomain;
    zebTypes::tPointer<zebIO::cFile> mLessonIndexFile;
    zebTypes::tPointer<zebIO::cURI> mLessonIndexURI;
    zebTypes::tPointer<zebIO::cUNCPath> mManifestPath;
    // The lesson view's pane, which the view owns: not held.
    zebTypes::tSoftPointer<zebUI::cHTMLPane> mHTMLPane;
    zebTypes::tPointer<cKestrin> mInstallClient;
    zebTypes::tPointer<cLessonOrganizer> mOrganizer;
    zebTypes::tPointer<zebCore::cBoolean> mRefreshEnabled;
    std::vector<zebTypes::tPointer<zebIO::cUNCPath>> mUninstalledFolders;
};

} // namespace Pelorin

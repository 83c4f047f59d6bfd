#include <gtest/gtest.h>

// The umbrella headers of every area stand together; the registry test below is their user.
#include "Core/zebCore.h"
#include "Crypto/zebCrypto.h"
#include "Datasets/zebDatasets.h"
#include "Geometry/zebGeometry.h"
#include "Graphics/zebGraphics.h"
#include "IO/zebIO.h"
#include "Imaging/zebImaging.h"
#include "Lessons/zebLessons.h"
#include "Math/zebMath.h"
#include "Networking/zebNetworking.h"
#include "Platform/zebPlatform.h"
#include "Somadex/zebSomadex.h"
#include "UI/zebUI.h"
#include "Utilities/zebUtilities.h"
#include "Volume/zebVolume.h"
#include "WebServices/zebWebServices.h"
#include "XML/zebXML.h"

// Every framework library registers its classes before main, whichever of its classes the
// program names: none of the registrars may be dropped by the linker.
TEST(Registry, AClassOfEveryLibraryIsFoundByName)
{
    for (const char* name : {"zebCore::cObject", "zebCore::cString", "zebCore::cArrayList<zebCore::cString*>",
                             "zebCore::cExitStatus", "zebMath::cTupleBase", "zebIO::cInputStream", "zebCrypto::cPartialEncryptionKey",
                             "zebGeometry::cBoundingBox", "zebGraphics::cSceneGraph", "zebImaging::cColorSpace", "zebImaging::cMBVVolume",
                             "zebXML::cDOMParser", "zebXML::cSignature",
                             "zebUtilities::cUndoableEventProducer", "zebUI::cDefaultNativeApplication",
                             "zebIO::cMessageInterProcessCommunicationHandler", "zebLessons::cLessonDescriptor",
                             "zebNetworking::cDownloadManager", "zebWebServices::cRESTClient"}) {
        SCOPED_TRACE(name);
        const zebCore::cClass* c = zebCore::cClass::getClassForName(name);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isRegistered());
    }
}

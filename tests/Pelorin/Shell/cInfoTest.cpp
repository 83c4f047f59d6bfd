// Product information: the edition's suffixes appended once, new copies for every caller, and
// the support page's address.

#include <gtest/gtest.h>

#include <string>

#include "Core/Objects/tPointer.h"
#include "Pelorin/Shell/cInfo.h"

using Pelorin::cInfo;
using zebTypes::tPointer;

TEST(InfoTest, TheProductsIdentityCarriesTheEditionOnce)
{
    for (int call = 0; call < 2; ++call) {
        tPointer<zebCore::cString> name(cInfo::getName());
        tPointer<zebCore::cString> identifier(cInfo::getIdentifier());
        tPointer<zebCore::cString> company(cInfo::getCompany());
        tPointer<zebIO::cURI> support(cInfo::getSupportURL());
        EXPECT_EQ(name->toStdString(), "Pelorin Pro");
        EXPECT_EQ(company->toStdString(), "Halvane");
        EXPECT_EQ(identifier->toStdString(), "net.halvane.Pelorin-Pro");
        EXPECT_EQ(support->getRawPath().toStdString(), "/support/pelorin/pro");
        EXPECT_EQ(support->getScheme().toStdString(), "https");
    }
    // Copies the caller owns: changing one leaves the next answer as it was.
    tPointer<zebCore::cString> name(cInfo::getName());
    EXPECT_NE(cInfo::getName(), name.get());
    name->set(zebCore::cString("changed"));
    EXPECT_EQ(tPointer<zebCore::cString>(cInfo::getName())->toStdString(), "Pelorin Pro");
    // The maker's web site is on the support page's host.
    tPointer<zebIO::cURI> site(cInfo::getWebSite());
    EXPECT_EQ(site->getHost().toStdString(), tPointer<zebIO::cURI>(cInfo::getSupportURL())->getHost().toStdString());
    EXPECT_EQ(site->getRawPath().toStdString(), "/");
}

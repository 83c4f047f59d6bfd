#include <gtest/gtest.h>

// Each area's umbrella header stands on its own and all of them together compile.
#include "Core/zebCore.h"
#include "IO/zebIO.h"
#include "Math/zebMath.h"
#include "Platform/zebPlatform.h"
#include "Somadex/zebSomadex.h"
#include "UI/zebUI.h"
#include "Utilities/zebUtilities.h"

TEST(Umbrella, HeadersCompileTogether)
{
    SUCCEED();
}

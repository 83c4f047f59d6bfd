/*
 * Keeps the message of each error reported, in the order they arrive.
 */
#include "Datasets/support/SceneTestSupport.h"

#include "Core/Application/cError.h"

namespace sceneTest {

bool cMessages::errorOccurred(zebCore::cError* error)
{
    messages.push_back(error->getMessage().toStdString());
    return false;
}

} // namespace sceneTest

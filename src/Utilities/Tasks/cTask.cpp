/*
 * Holds the defaulted constructor and destructor and registers the class with both bases.
 */
#include "Utilities/Tasks/cTask.h"

namespace zebUtilities {

cTask::cTask() = default;

cTask::~cTask() = default;

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cTask, ZEB_NO_FACTORY, zebCore::cRunnable, zebUtilities::cTaskStateEventProducer)

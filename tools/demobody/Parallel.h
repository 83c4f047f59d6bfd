#pragma once

#include <functional>

namespace demobody {

// Runs work(0) ... work(count - 1) on up to `threads` threads (the calling thread is one of
// them). Units are handed out in index order; each unit must write only its own output, so
// the result does not depend on the number of threads. The first exception thrown by a
// unit is rethrown here after every thread has stopped.
void parallelFor(int count, int threads, const std::function<void(int)>& work);

// The default thread count: the machine's hardware threads, at least 1.
int defaultThreads();

} // namespace demobody

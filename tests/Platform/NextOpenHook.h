#pragma once

#include <functional>
#include <string>

namespace zebTest {

// Runs the call just before the next open (openat) of a name relative to a folder's descriptor
// that is this very name: what another program may do between a check of the name and its
// open. One name waits at a time; for this test program's own processes.
void beforeNextOpenOf(const std::string& name, std::function<void()> call);

} // namespace zebTest

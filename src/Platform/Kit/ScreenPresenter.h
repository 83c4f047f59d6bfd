#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zebPlatform {

class Presenter;

// The presenter that shows the kit's windows on a screen. The library that has one (the GTK
// presenter's) registers its maker as it loads, so a program that links it needs no code of
// its own; the program's start sequence asks for it, while tests, which never ask, keep the
// null presenter. Main thread only, before the main run loop runs.
namespace ScreenPresenter {

// Makes the presenter, or answers null and says why not in `whyNot` (one short phrase).
using Maker = std::function<std::shared_ptr<Presenter>(std::string& whyNot)>;

// Replaces the maker (null: none) and answers the one before.
Maker setMaker(Maker maker);
// A presenter on the screen, or null with the reason in `whyNot` (also when no maker is
// registered: the program was built without one).
std::shared_ptr<Presenter> make(std::string& whyNot);

} // namespace ScreenPresenter

} // namespace zebPlatform

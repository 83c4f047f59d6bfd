#include "Platform/Kit/ScreenPresenter.h"

#include "Platform/Kit/Presenter.h"

namespace zebPlatform {
namespace ScreenPresenter {

namespace {

// Made on first use: the registering library's initialisers may run before this file's.
Maker& registered()
{
    static Maker maker;
    return maker;
}

} // namespace

Maker setMaker(Maker maker)
{
    Maker before = std::move(registered());
    registered() = std::move(maker);
    return before;
}

std::shared_ptr<Presenter> make(std::string& whyNot)
{
    whyNot.clear();
    if (!registered()) {
        whyNot = "this build has no screen presenter";
        return nullptr;
    }
    std::shared_ptr<Presenter> presenter = registered()(whyNot);
    if (!presenter && whyNot.empty())
        whyNot = "no screen could be opened";
    return presenter;
}

} // namespace ScreenPresenter
} // namespace zebPlatform

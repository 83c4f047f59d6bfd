#pragma once

// The kit as most of its tests want it: shown by a recording null presenter, its alerts and
// panels answered from a script. Both are the application's while the stage lives.

#include <memory>

#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/Presenter.h"

namespace kitTest {

struct cKitStage
{
    cKitStage()
    {
        zebPlatform::KitApplication::shared().setPresenter(presenter);
        zebPlatform::KitApplication::shared().setAnswerProvider(answers);
    }
    ~cKitStage()
    {
        zebPlatform::KitApplication::shared().setAnswerProvider(nullptr);
        zebPlatform::KitApplication::shared().setPresenter(nullptr);
    }
    cKitStage(const cKitStage&) = delete;
    cKitStage& operator=(const cKitStage&) = delete;

    std::shared_ptr<zebPlatform::NullPresenter> presenter = std::make_shared<zebPlatform::NullPresenter>();
    std::shared_ptr<zebPlatform::KitScriptedAnswers> answers = std::make_shared<zebPlatform::KitScriptedAnswers>();
};

} // namespace kitTest

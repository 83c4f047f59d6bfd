#include "UI/Dialogs/cNativeOptionPane.h"

#include <string>

#include "Core/Text/cNativeLocalization.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Component/cNativeMouseEventProducer.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

namespace {

// One row per option type: the three positions' title numbers (-1: none) and answers.
struct sButtons
{
    const cOptionType* type;
    int text[3];
    const cUserOptionType* answer[3];
};

// The positions of an option type, or null for none.
const sButtons* buttonsOf(const cOptionType* type)
{
    using U = cUserOptionType;
    using T = cOptionType;
    constexpr int OK = cNativeOptionPane::OK_TEXT, CANCEL = cNativeOptionPane::CANCEL_TEXT,
                  DISK = cNativeOptionPane::HAVE_DISK_TEXT, RETRY = cNativeOptionPane::RETRY_TEXT,
                  YES = cNativeOptionPane::YES_TEXT, NO = cNativeOptionPane::NO_TEXT,
                  IGNORE = cNativeOptionPane::IGNORE_TEXT;
    // "ok ignore option" has nothing at the first position: the pane shows an untitled first
    // button that answers nothing, and "ignore" second.
    static const sButtons table[] = {
        {T::YES_OPTION.get(), {YES, -1, -1}, {U::YES.get(), nullptr, nullptr}},
        {T::YES_NO_OPTION.get(), {YES, NO, -1}, {U::YES.get(), U::NO.get(), nullptr}},
        {T::YES_NO_CANCEL_OPTION.get(), {YES, CANCEL, NO}, {U::YES.get(), U::CANCEL.get(), U::NO.get()}},
        {T::OK_OPTION.get(), {OK, -1, -1}, {U::OK.get(), nullptr, nullptr}},
        {T::OK_CANCEL_OPTION.get(), {OK, CANCEL, -1}, {U::OK.get(), U::CANCEL.get(), nullptr}},
        {T::OK_CANCEL_HAVEDISK_OPTION.get(), {OK, CANCEL, DISK}, {U::OK.get(), U::CANCEL.get(), U::HAVE_DISK.get()}},
        {T::OK_IGNORE_OPTION.get(), {-1, IGNORE, -1}, {nullptr, U::IGNORE.get(), nullptr}},
        {T::RETRY_CANCEL_OPTION.get(), {RETRY, CANCEL, -1}, {U::RETRY.get(), U::CANCEL.get(), nullptr}},
        {T::RETRY_CANCEL_HAVEDISK_OPTION.get(),
         {RETRY, CANCEL, DISK},
         {U::RETRY.get(), U::CANCEL.get(), U::HAVE_DISK.get()}},
    };
    if (type == nullptr)
        return nullptr;
    for (const sButtons& row : table)
        if (row.type == type)
            return &row;
    return nullptr;
}

// What Escape and the close button answer: Cancel where the type has it, the only button of a
// one-button type, else a response no button gives (null): "no" and "ignore" mean more to
// their callers than a close.
long dismissalOf(const sButtons* row)
{
    using zebPlatform::KitAlertResponse::FIRST_BUTTON;
    if (row == nullptr)
        return zebPlatform::KitModalResponse::ABORT;
    for (int position = 0; position < 3; ++position)
        if (row->answer[position] == cUserOptionType::CANCEL.get())
            return FIRST_BUTTON + position;
    if (row->answer[0] != nullptr && row->text[1] < 0 && row->text[2] < 0)
        return FIRST_BUTTON;
    return zebPlatform::KitModalResponse::ABORT;
}

std::string localized(int message)
{
    const zebTypes::tPointer<zebCore::cString> text(zebCore::cNativeLocalization::getLocalizedString(message));
    return text->toStdString();
}

std::string textOf(const zebCore::cString* text)
{
    return text != nullptr ? text->toStdString() : std::string();
}

// "error message" and "warning message" are critical (the warning too, as the program always
// showed it); the others and none informational.
zebPlatform::KitAlertStyle styleOf(const cOptionPaneMessageType* type)
{
    if (type == cOptionPaneMessageType::ERROR_MESSAGE.get() || type == cOptionPaneMessageType::WARNING_MESSAGE.get())
        return zebPlatform::KitAlertStyle::CRITICAL;
    return zebPlatform::KitAlertStyle::INFORMATIONAL;
}

bool showsSuppression(const cOptionPaneOptions* options)
{
    const zebCore::cString* text = options->getSuppressionText();
    return text != nullptr && !text->isEmpty() && options->getSuppressionFlag() != nullptr;
}

// Whether the application's main window is on screen.
bool hasMainWindow()
{
    cApplication* application = cApplication::getInstance();
    cWindow* main = application != nullptr ? application->getMainWindow() : nullptr;
    auto* peer = main != nullptr ? dynamic_cast<cNativeWindow*>(main->getNativeComponent()) : nullptr;
    return peer != nullptr && peer->getNSWindow() != nullptr && peer->getNSWindow()->isVisible();
}

} // namespace

int cNativeOptionPane::getButtonText(const cOptionType* type, int position)
{
    const sButtons* row = buttonsOf(type);
    return row != nullptr && position >= 0 && position < 3 ? row->text[position] : -1;
}

const cUserOptionType* cNativeOptionPane::getButtonAnswer(const cOptionType* type, int position)
{
    const sButtons* row = buttonsOf(type);
    return row != nullptr && position >= 0 && position < 3 ? row->answer[position] : nullptr;
}

const cUserOptionType* cNativeOptionPane::getAnswer(const cOptionType* type, long response)
{
    return getButtonAnswer(type, static_cast<int>(response - zebPlatform::KitAlertResponse::FIRST_BUTTON));
}

const cUserOptionType* cNativeOptionPane::show(cOptionPaneOptions* options)
{
    cMacApplication* shell = cMacApplication::sharedApplication();
    shell->setEventCollectionAllowed(false);
    cNativeMouseEventProducer::setEventsSuppressed(true);
    const cUserOptionType* answer = showQuestion(options);
    cNativeMouseEventProducer::setEventsSuppressed(false);
    shell->setEventCollectionAllowed(true);
    return answer;
}

void cNativeOptionPane::dismissShown()
{
    zebPlatform::KitAlert::dismissRunning();
}

const cUserOptionType* cNativeOptionPane::showQuestion(cOptionPaneOptions* options)
{
    if (options == nullptr)
        return nullptr;
    const zebTypes::tPointer<cOptionPaneOptions> held(options);
    const cOptionType* type = options->getOptionType();
    zebPlatform::KitAlert alert;
    alert.dismissedResponse = dismissalOf(buttonsOf(type));
    if (buttonsOf(type) != nullptr) {
        const int first = getButtonText(type, 0);
        alert.addButton(first >= 0 ? localized(first) : std::string());
        if (const int second = getButtonText(type, 1); second >= 0) {
            alert.addButton(localized(second));
            // The second button holds the focus; Return still presses the first.
            alert.focusedButton = 1;
        }
        if (const int third = getButtonText(type, 2); third >= 0)
            alert.addButton(localized(third));
    }
    alert.messageText = textOf(options->getTitle());
    alert.informativeText = textOf(options->getMessage());
    alert.alertStyle = styleOf(options->getMessageType());
    const bool suppression = showsSuppression(options);
    if (suppression) {
        alert.showsSuppressionButton = true;
        alert.suppressionButtonTitle = textOf(options->getSuppressionText());
        alert.suppressionButtonState = options->getSuppressionFlag()->get();
    }

    auto* owner = dynamic_cast<cWindow*>(options->getOwner());
    const zebTypes::tPointer<cNativeWindow> marked(
        owner != nullptr ? dynamic_cast<cNativeWindow*>(owner->getNativeComponent()) : nullptr);
    if (marked)
        marked->setModalAlertShown(true);
    const long response = alert.runModal();
    if (marked)
        marked->setModalAlertShown(false);

    if (suppression)
        options->getSuppressionFlag()->set(alert.suppressionButtonState);
    // Without a main window on screen the loop handles one more input first.
    if (!hasMainWindow())
        zebPlatform::RunLoop::main().runOnce(zebPlatform::RunLoopMode::DEFAULT);
    return getAnswer(type, response);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeOptionPane, ZEB_NO_FACTORY, zebCore::cObject)

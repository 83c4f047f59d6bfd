// A text field edited by any input: the bytes are a script of steps (pasted text of any bytes,
// keys with modifiers, input-method text, selections, clicks, middle-button pastes, the edit
// commands, drawing). After each step the field editor's selection lies within its text and
// the field's text is the editor's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"

namespace {

using namespace zebPlatform;

// Reads the script; past its end every read gives 0.
struct cScript
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool done() const { return at >= size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    // A length byte, then up to that many bytes.
    std::string text()
    {
        const std::size_t length = byte();
        const std::size_t n = std::min(length, size - std::min(at, size));
        std::string out(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return out;
    }
};

// Keys a user types, as the presenter sends them (AppKit's characters).
const char16_t* const KEYS[] = {u"\uF702", u"\uF703", u"\uF700", u"\uF701", u"\uF729", u"\uF72B", u"\uF72C",
                                u"\uF72D", u"\x7F",   u"\uF728", u"\t",     u"\x19",   u"\r",     u"\x1B",
                                u"a",      u"A",      u"c",      u"v",      u"x",      u" ",      u"\u00E9",
                                u"\U0001D11E", u"\u0301", u"\0"};
constexpr std::uint64_t MODIFIERS[] = {0, KitModifier::SHIFT, KitModifier::OPTION, KitModifier::COMMAND,
                                       KitModifier::CONTROL};

void check(const KitTextField& field)
{
    const KitFieldEditor* editor = field.currentEditor();
    if (editor == nullptr)
        return;
    const int length = static_cast<int>(editor->string().size());
    const KitTextRange range = editor->selectedRange();
    if (range.location < 0 || range.length < 0 || range.end() > length || editor->caret() < 0 ||
        editor->caret() > length || editor->anchor() < 0 || editor->anchor() > length)
        std::abort();
    // (A value set by code keeps its bytes; the editor shows them decoded.)
    if (utf16From(field.stringValue()) != editor->string())
        std::abort();
}

} // namespace

// Fontconfig and Pango keep the fonts they load (for any script a text brings) for the life of
// the process, out of the leak checker's sight: what it finds is theirs (a run with it on
// reports some 18 kB of fontconfig's patterns in under a minute), and its stacks, taken through
// libraries without frame pointers, stop at the allocation, so that no suppression could keep
// theirs apart from this program's. The other targets run with it on.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto presenter = std::make_shared<NullPresenter>();
    KitApplication::shared().setPresenter(presenter);
    // Each run starts from an empty clipboard, so that a run's outcome is its input's alone.
    KitPasteboard::general().setString("");
    {
        auto window = KitWindow::create({0, 0, 240, 60});
        auto field = std::make_shared<KitTextField>(KitRect(10, 20, 160, 22));
        auto next = std::make_shared<KitTextField>(KitRect(10, 0, 160, 18));
        window->contentView()->addSubview(field);
        window->contentView()->addSubview(next);
        window->makeKeyAndOrderFront();
        window->makeFirstResponder(field.get());
        cScript script{data, size};
        for (int steps = 0; !script.done() && steps < 64; ++steps) {
            const KitPoint at{10 + script.byte() * 160.0 / 255, 31};
            switch (script.byte() % 10) {
            case 0:
                KitPasteboard::general().setString(script.text());
                KitInput::keyDown(*window, u"v", KitModifier::COMMAND);
                break;
            case 1: {
                const std::uint8_t key = script.byte();
                KitInput::keyDown(*window, KEYS[key % std::size(KEYS)],
                                  MODIFIERS[(key / std::size(KEYS)) % std::size(MODIFIERS)]);
                break;
            }
            case 2: KitInput::insertText(*window, script.text()); break;
            case 3: {
                const std::string marked = script.text();
                KitInput::setMarkedText(*window, marked, script.byte());
                break;
            }
            case 4:
                if (KitFieldEditor* editor = field->currentEditor())
                    editor->setSelectedRange({static_cast<std::int8_t>(script.byte()),
                                              static_cast<std::int8_t>(script.byte())});
                break;
            case 5: {
                // One, two or three clicks, or a drag from the point.
                const int clicks = 1 + script.byte() % 4;
                for (int c = 0; c < clicks && c < 3; ++c)
                    KitInput::click(*window, at);
                if (clicks == 4) {
                    KitInput::mouseDown(*window, at);
                    KitInput::mouseDragged(*window, {at.x + 40, at.y});
                    KitInput::mouseUp(*window, {at.x + 40, at.y});
                }
                break;
            }
            case 6:
                presenter->writePrimaryText(script.text());
                KitInput::otherMouseDown(*window, at, 2);
                KitInput::otherMouseUp(*window, at, 2);
                break;
            case 7:
                if (KitFieldEditor* editor = field->currentEditor())
                    editor->performEditAction(static_cast<KitEditAction>(script.byte() % 5));
                break;
            case 8: window->display(); break;
            case 9: field->setStringValue(script.text()); break;
            }
            check(*field);
        }
        window->display();
        window->close();
    }
    KitApplication::shared().setPresenter(nullptr);
    return 0;
}

#pragma once

#include <string>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

// What takes the text of an input method (a field editor): text committed, and text still
// being composed, which the client shows at its selection without making it part of its text.
class KitTextInputClient
{
public:
    virtual ~KitTextInputClient();
    // Committed text: it replaces the selection and ends any composition.
    virtual void insertText(const std::u16string& text) = 0;
    // The text being composed, with the caret `cursor` UTF-16 units into it; an empty text
    // ends the composition.
    virtual void setMarkedText(const std::u16string& text, int cursor) = 0;
    virtual void unmarkText() = 0;
    virtual bool hasMarkedText() const = 0;
    // The caret's rectangle in window points (y up), where an input method shows its choices.
    virtual KitRect firstRectForCaret() const = 0;
};

} // namespace zebPlatform

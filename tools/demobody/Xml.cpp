/*
 * Builds an XML document as one growing string, with a stack of open element names that gives both
 * the indentation and the closing tags. Calls append in document order and return the writer, so
 * they can be chained. The typed helpers at the end go through open, empty and close, and so share
 * their escaping and layout. str hands out the text once the stack is empty again.
 */
#include "demobody/Xml.h"

#include <charconv>
#include <stdexcept>

namespace demobody {

// Works byte by byte. UTF-8 text passes unchanged, because the bytes of a multi-byte character are
// never equal to one of these five ASCII characters. Both quote marks are replaced, so the result
// fits in an attribute as well as in element text.
std::string escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string floatText(float value)
{
    // Fixed notation of a float can be long: the largest has 39 digits and the smallest nearly 50
    // characters. 64 bytes hold either one with its sign.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        throw std::runtime_error("cannot write a number");
    std::string text(buffer, result.ptr);
    // Negative zero would otherwise be written differently from zero, although the two compare
    // equal.
    return text == "-0" ? "0" : text;
}

Xml::Xml()
    : mText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
{
}

// Two spaces for each element still open, so the order of indent and the change to mOpen matters
// in open and close.
void Xml::indent() { mText.append(2 * mOpen.size(), ' '); }

// Attributes keep the order of the list. Values are escaped, but names are written as given, so
// the caller must pass valid XML names.
void Xml::attributes(const Attributes& list)
{
    for (const auto& [name, value] : list)
        mText += " " + name + "=\"" + escape(value) + "\"";
}

Xml& Xml::open(const std::string& name, const Attributes& list)
{
    indent();
    mText += "<" + name;
    attributes(list);
    mText += ">\n";
    // Pushed after the tag is written, so the tag sits at its parent's depth and its children two
    // spaces deeper.
    mOpen.push_back(name);
    return *this;
}

Xml& Xml::close()
{
    if (mOpen.empty())
        throw std::logic_error("no element to close");
    // Copied, since pop_back destroys the string that back refers to. The pop comes before indent
    // so that the closing tag lines up with its opening tag.
    const std::string name = mOpen.back();
    mOpen.pop_back();
    indent();
    mText += "</" + name + ">\n";
    return *this;
}

Xml& Xml::empty(const std::string& name, const Attributes& list)
{
    indent();
    mText += "<" + name;
    attributes(list);
    mText += "/>\n";
    return *this;
}

Xml& Xml::text(const std::string& name, const std::string& value)
{
    indent();
    // Start tag, value and end tag share a line, because a line break inside would become part of
    // the element's text.
    mText += "<" + name + ">" + escape(value) + "</" + name + ">\n";
    return *this;
}

std::string Xml::str() const
{
    if (!mOpen.empty())
        throw std::logic_error("element <" + mOpen.back() + "> left open");
    return mText;
}

Xml& Xml::string(const std::string& property, const std::string& value)
{
    return empty("String", {{"namespace", "Core"}, {"property", property}, {"value", value}});
}

Xml& Xml::integer(const std::string& property, long long value)
{
    return empty("Number",
                 {{"namespace", "Core"}, {"property", property}, {"template", "Int"}, {"value", std::to_string(value)}});
}

Xml& Xml::number(const std::string& property, float value)
{
    return empty("Number",
                 {{"namespace", "Core"}, {"property", property}, {"template", "Float"}, {"value", floatText(value)}});
}

Xml& Xml::boolean(const std::string& property, bool value)
{
    return empty("Boolean", {{"namespace", "Core"}, {"property", property}, {"value", value ? "true" : "false"}});
}

Xml& Xml::version(const std::string& property, const std::string& value)
{
    return empty("Version", {{"namespace", "Core"}, {"property", property}, {"value", value}});
}

Xml& Xml::source(const std::string& property, const std::string& reference)
{
    return empty("source", {{"property", property}, {"value", reference}});
}

Xml& Xml::floats3(const std::string& element, const std::string& property, float x, float y, float z)
{
    // The components are child elements in the fixed order x, y, z; close ends the element opened
    // here and returns the writer for chaining.
    open(element, {{"namespace", "Math"}, {"property", property}, {"template", "Float"}});
    empty("Float", {{"property", "x"}, {"value", floatText(x)}});
    empty("Float", {{"property", "y"}, {"value", floatText(y)}});
    empty("Float", {{"property", "z"}, {"value", floatText(z)}});
    return close();
}

Xml& Xml::ints3(const std::string& element, const std::string& property, int x, int y, int z)
{
    open(element, {{"namespace", "Math"}, {"property", property}, {"template", "Int"}});
    empty("Int", {{"property", "x"}, {"value", std::to_string(x)}});
    empty("Int", {{"property", "y"}, {"value", std::to_string(y)}});
    empty("Int", {{"property", "z"}, {"value", std::to_string(z)}});
    return close();
}

} // namespace demobody

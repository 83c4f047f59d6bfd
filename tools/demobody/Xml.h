#pragma once

#include <string>
#include <utility>
#include <vector>

// A small writer of indented XML text, and helpers for the generic "SerializedObjects"
// elements that the documents of the dataset are made of.
namespace demobody {

class Xml
{
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    Xml();

    // <name attributes> ... close()
    Xml& open(const std::string& name, const Attributes& attributes = {});
    Xml& close();
    // <name attributes/>
    Xml& empty(const std::string& name, const Attributes& attributes = {});
    // <name>text</name>
    Xml& text(const std::string& name, const std::string& value);

    // The document; every element must have been closed.
    std::string str() const;

    // Generic object elements: "String", "Number" of "Int" or "Float", "Boolean", "Version",
    // a reference through "source", and three-component math values.
    Xml& string(const std::string& property, const std::string& value);
    Xml& integer(const std::string& property, long long value);
    Xml& number(const std::string& property, float value);
    Xml& boolean(const std::string& property, bool value);
    Xml& version(const std::string& property, const std::string& value);
    Xml& source(const std::string& property, const std::string& reference);
    Xml& floats3(const std::string& element, const std::string& property, float x, float y, float z);
    Xml& ints3(const std::string& element, const std::string& property, int x, int y, int z);

private:
    void indent();
    void attributes(const Attributes& list);

    std::string mText;
    std::vector<std::string> mOpen;
};

std::string escape(const std::string& text);

// The shortest decimal text that reads back as the same float, never in exponent form.
std::string floatText(float value);

} // namespace demobody

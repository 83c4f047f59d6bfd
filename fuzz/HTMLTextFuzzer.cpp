// The reader of a document's text as a browser shows it, on arbitrary bytes: it reads any of
// them whole, answers valid UTF-8 and never a text far longer than the document. A table made
// of the same bytes reads as a browser shows it: a row's cells apart by tabs, none after the
// row's last text (an empty last cell's tab never reaches the next row), rows apart by a line,
// and the first shown row's empty first cells keep their columns. Nested deeper than the reader
// goes, the same table is flat text, all of it: a row's cells' words apart by blanks, its rows
// by lines, and nothing is said to be cut.
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Web/HTMLText.h"

namespace htmlTextFuzzer {

bool isUTF8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Each byte, from the first 256: two bits a new row, an empty cell, a blank cell or a cell of
// one to four letters; one more leaves the cell's end tag out (the next cell or row ends it).
void checkTable(const std::uint8_t* data, std::size_t size)
{
    std::string html = "<table><tr>";
    std::string text;
    std::string line;
    std::string flat;
    std::string flatLine;
    auto endRow = [&] {
        while (!line.empty() && line.back() == '\t')
            line.pop_back();
        if (!line.empty())
            text += (text.empty() ? "" : "\n") + line;
        line.clear();
        if (!flatLine.empty())
            flat += (flat.empty() ? "" : "\n") + flatLine;
        flatLine.clear();
    };
    bool firstCell = true;
    for (std::size_t i = 0; i < size && i < 256; ++i) {
        const std::uint8_t byte = data[i];
        if ((byte & 3) == 0) {
            endRow();
            html += "</tr><tr>";
            firstCell = true;
            continue;
        }
        std::string cell;
        if ((byte & 3) == 2)
            cell = " ";
        else if ((byte & 3) == 3)
            cell = std::string(1 + (byte >> 6), char('a' + (byte >> 3) % 8));
        html += "<td>" + cell + ((byte & 4) != 0 ? "" : "</td>");
        line += (firstCell ? "" : "\t") + (cell == " " ? std::string() : cell);
        if (!cell.empty() && cell != " ")
            flatLine += (flatLine.empty() ? "" : " ") + cell;
        firstCell = false;
    }
    endRow();
    html += "</tr></table>";
    bool cut = true;
    if (zebPlatform::textOfHTML(html, &cut) != text || cut)
        __builtin_trap();
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<b>";
    if (zebPlatform::textOfHTML(deep + html, &cut) != flat || cut)
        __builtin_trap();
}

} // namespace htmlTextFuzzer

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string html(reinterpret_cast<const char*>(data), size);
    bool cut = true;
    const std::string text = zebPlatform::textOfHTML(html, &cut);
    if (!htmlTextFuzzer::isUTF8(text))
        __builtin_trap();
    // Each markup byte gives at most a break, a tab or a part of a list mark, each byte of text
    // at most the three bytes of a character read in another character set.
    if (text.size() > html.size() * 8 + 64)
        __builtin_trap();
    htmlTextFuzzer::checkTable(data, size);
    return 0;
}

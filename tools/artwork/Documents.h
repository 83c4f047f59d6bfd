#pragma once

#include <string>

namespace artwork {

// The bundle's documents: the end-user agreement as an HTML page and as a PDF (drawn with
// Cairo from the same paragraphs), the what's-new page ("whats-new/index.html") and the
// acknowledgments of the libraries the programs use. False when a file cannot be written.
bool writeDocuments(const std::string& folder);

} // namespace artwork

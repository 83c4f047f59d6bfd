#pragma once

#include <cstddef>

#include <xercesc/framework/MemoryManager.hpp>

namespace zebXML {

// The memory manager of parsed documents. A parse fills the document's heap with large
// blocks that the system would otherwise hand out as fresh pages each time (each touched
// first by a page fault) and take back when the document goes; this one keeps a bounded
// number of freed large blocks for the next document instead. It lives as long as the
// process, so documents may outlive their parsers and the library's termination.
xercesc::MemoryManager* documentMemoryManager();

// The most bytes of freed blocks kept for reuse.
constexpr std::size_t DOCUMENT_MEMORY_KEPT = 32u << 20;

} // namespace zebXML

#pragma once

// The numbers of the shell's own texts that have no number of their own elsewhere, in the
// bundle's string tables beside the others.
namespace Pelorin::shellTexts {

// The agreement is missing from the bundle, or cannot be read; the headline of both.
constexpr int AGREEMENT_MISSING = 2101;
constexpr int AGREEMENT_UNREADABLE = 2102;
constexpr int AGREEMENT_NEEDED = 2103;
// The PDF form of the agreement could not be written where the user chose.
constexpr int PDF_NOT_SAVED = 2104;
// A later start's link that the running program did not take ("<>" stands for the link).
constexpr int UNTAKEN_LINK = 2105;
// A later start without a link that the running program did not take.
constexpr int UNTAKEN_START = 2106;
// The end of a document's text that could not be read whole (too long).
constexpr int DOCUMENT_CUT = 2107;
// A later start that found the running program's name held by a process that does not answer
// ("<>" stands for the process: its number and name), and by one that cannot be known.
constexpr int NAME_HELD = 2108;
constexpr int NAME_HELD_BY_ANOTHER = 2109;
// A start that runs on, though its name could not be taken where later starts look for it
// ("<>" stands for why: the place and what stands there).
constexpr int NAME_NOT_TAKEN = 2110;

} // namespace Pelorin::shellTexts

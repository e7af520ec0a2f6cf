#pragma once

#include <filesystem>

#include "results/revision_notes.h"

namespace virav {

// Writes the notes as an A4 PDF file laid out for reading: a heading with the test and its result, then every
// question to revise with its text, its figures, its answers as displayed with the one given and the correct
// one marked, and its background text with the answer figures. Written the safe way (ReplaceFile), so it
// replaces a regular file of that name only; throws OutputFileError naming the file and the reason when it
// cannot write it.
void WriteRevisionNotesPdf(const RevisionNotes& notes, const std::filesystem::path& target);

}  // namespace virav

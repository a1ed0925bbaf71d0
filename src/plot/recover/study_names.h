#pragma once

#include <span>
#include <string>
#include <string_view>

#include "plot/read/study.h"
#include "plot/recover/page_notes.h"

namespace loadgraph::plot {

// The note of a study whose report no whole inputs in the ranges reproduce.
inline constexpr std::string_view kNotRecoveredNote = "inputs not recovered";

// How recovered inputs name a study, in Russian as the program's dialogue
// asks for them: "Центр · 60000 МВт · 6000 ч".
std::string InputsName(const StudyInputs& inputs);

// The last component of a report's path as UTF-8 text ("standard input"
// for "-"), which names a study whose inputs were not recovered.
std::string BaseName(std::string_view path);

// Recovers the inputs of every study; one that is not recovered gets the
// note kNotRecoveredNote, and on the page kNotRecoveredPageNote.
void RecoverStudies(std::span<Study> studies);

// Names every study by its label (labels[i] for study i, where given), else
// by its recovered inputs, else by its file's base name. A name that several
// studies share is followed by each one's base name in brackets, or by its
// path as given where base names repeat too; a study named by its base name
// is then named by its path. The same path given twice leaves the same name.
// A study whose inputs were recovered keeps their name (InputsName) in
// Study::inputsName as well.
void NameStudies(std::span<Study> studies, std::span<const std::string> labels);

}  // namespace loadgraph::plot

#pragma once

#include <string_view>

namespace loadgraph::plot {

// Where the page's texts find their font. The system's font configuration
// (some fifty files of rules, then the entries of every font installed)
// takes longer to read than a page takes to lay out and draw, and a PDF or
// an SVG needs none of it while the face has every character of its texts:
// their glyphs are the outlines and metrics of the face's file, unhinted,
// whatever the rules say. An image is hinted and smoothed as the system's
// settings say, and a character the face lacks is found in another of the
// system's fonts, in the order of the system's rules: both need the system's
// configuration.
enum class PageFonts {
  system,    // the system's configuration: its fonts, rules and settings
  faceFile,  // the file of the page's face alone (fonts-dejavu-core's)
};

// Makes `fonts` the fonts of every text laid out or drawn from now on, in
// the whole process (the font library's configuration is the process's);
// the system's until a call makes them the face's file. False, with the
// system's fonts in use, when the face's file cannot be had: not where
// fonts-dejavu-core puts it, or not the page's face.
bool UsePageFonts(PageFonts fonts);

// Thrown where a text is set while the face's file alone is in use and the
// text has a character the face lacks: the page is then set again in the
// system's fonts.
struct CharacterNotInFace {};

// Whether the fonts in use show every character of the UTF-8 text: always
// with the system's fonts, which find any character a font of theirs has.
bool FontsShow(std::string_view text);

}  // namespace loadgraph::plot

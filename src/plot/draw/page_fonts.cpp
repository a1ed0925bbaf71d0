#include "plot/draw/page_fonts.h"

#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <cstring>
#include <string>

#include "plot/layout/page_style.h"

namespace loadgraph::plot {

namespace {

// Where fonts-dejavu-core, which the package depends on, puts the face.
constexpr const char* kFaceFolder = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kFaceFile = "DejaVuSans.ttf";

// The ellipsis that the text library sets in a text it cuts short.
constexpr FcChar32 kEllipsis = 0x2026;

// The face's folder read from the caches the system keeps of its fonts (or
// scanned when they are out of date, as by any program of the library),
// and of its fonts the face's file alone.
std::string FaceFileConfiguration() {
  return std::string("<fontconfig><dir>") + kFaceFolder +
         "</dir><cachedir>/var/cache/fontconfig</cachedir>"
         "<cachedir prefix=\"xdg\">fontconfig</cachedir><selectfont><acceptfont><glob>" +
         kFaceFolder + "/" + kFaceFile +
         "</glob></acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont>" +
         "</fontconfig>";
}

struct FaceFile {
  FcConfig* config = nullptr;  // null when the face's file cannot be had
  const FcCharSet* characters = nullptr;
};

// The characters of the configuration's one font, when it is the page's
// face and has the ellipsis.
const FcCharSet* FaceCharacters(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  if (fonts == nullptr || fonts->nfont != 1) return nullptr;
  FcChar8* family = nullptr;
  FcCharSet* characters = nullptr;
  if (FcPatternGetString(fonts->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch ||
      std::strcmp(reinterpret_cast<const char*>(family), kFontFamily) != 0 ||
      FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &characters) != FcResultMatch ||
      !FcCharSetHasChar(characters, kEllipsis)) {
    return nullptr;
  }
  return characters;
}

FaceFile MakeFaceFile() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return {};
  const std::string xml = FaceFileConfiguration();
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()),
                                     FcFalse) &&
      FcConfigBuildFonts(config)) {
    if (const FcCharSet* characters = FaceCharacters(config)) return {config, characters};
  }
  FcConfigDestroy(config);
  return {};
}

// Made at its first use and kept for the whole process, whose pictures may
// take it into use again after the system's.
const FaceFile& TheFaceFile() {
  static const FaceFile face = MakeFaceFile();
  return face;
}

// The face's configuration while it is the font library's current one;
// null while the system's is, or will be at the library's first use.
FcConfig* faceInUse = nullptr;

}  // namespace

bool UsePageFonts(PageFonts fonts) {
  FcConfig* const wanted = fonts == PageFonts::faceFile ? TheFaceFile().config : nullptr;
  if (wanted != faceInUse) {
    // With none current, the font library reads the system's configuration
    // again at its next use. The text library's fonts, found under the
    // configuration before, go with its font map; the next text makes a
    // new one.
    FcConfigSetCurrent(wanted);
    pango_cairo_font_map_set_default(nullptr);
    faceInUse = wanted;
  }
  return fonts == PageFonts::system || wanted != nullptr;
}

bool FontsShow(std::string_view text) {
  if (faceInUse == nullptr) return true;
  const FcCharSet* characters = TheFaceFile().characters;
  const char* end = text.data() + text.size();
  for (const char* at = text.data(); at < end;) {
    const gunichar c = g_utf8_get_char_validated(at, end - at);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2) ||
        !FcCharSetHasChar(characters, c)) {
      return false;
    }
    at = g_utf8_next_char(at);
  }
  return true;
}

}  // namespace loadgraph::plot

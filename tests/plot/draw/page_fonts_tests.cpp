// The fonts of a page: a PDF or an SVG set in the face's file alone has the
// bytes of the same picture set in the system's fonts, byte for byte, also
// when a text has a character the face lacks (it is set again in the
// system's fonts) and whatever the pictures drawn before it in the process.
//
// With CI=true the face's file is required (fonts-dejavu-core, as the
// package depends on it); elsewhere a machine without it skips the tests
// that need it.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "plot/draw/page_fonts.h"
#include "plot/draw/picture.h"
#include "plot/placed/placed_studies.h"
#include "support/plot/plot_studies.h"
#include "support/plot/required_tool.h"

namespace loadgraph::plot {
namespace {

#define REQUIRE_FACE_FILE()                                                               \
  do {                                                                                    \
    const bool had = UsePageFonts(PageFonts::faceFile);                                   \
    UsePageFonts(PageFonts::system);                                                      \
    if (!had) {                                                                           \
      if (test::InCi()) FAIL() << "DejaVu Sans's file is needed (CI=true)";               \
      GTEST_SKIP() << "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf is not installed"; \
    }                                                                                     \
  } while (false)

PictureOptions Options(PictureFormat format, bool faceFileFirst) {
  PictureOptions options;
  options.format = format;
  options.faceFileFirst = faceFileFirst;
  options.footer = {"loadgraph-plot 1.0", "2027-01-03"};
  return options;
}

// The picture with the numbers of its SVG's surfaces, which count the
// drawing library's surfaces in the process, as the first picture of a
// process has them.
std::string AsFirst(const std::string& picture) {
  static const std::regex surface("id=\"surface[0-9]+\"");
  return std::regex_replace(picture, surface, "id=\"surface1\"");
}

// Where two pictures first differ, should they.
::testing::AssertionResult Same(const std::string& drawn, const std::string& expected) {
  const std::string a = AsFirst(drawn), b = AsFirst(expected);
  if (a == b) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = at < 40 ? 0 : at - 40;
  return ::testing::AssertionFailure()
         << "the pictures differ from byte " << at << " of " << a.size() << " and " << b.size()
         << ": \"" << a.substr(from, 120) << "\" against \"" << b.substr(from, 120) << '"';
}

// Studies named with the given labels, the first with the notes of a load
// beyond the model's limits.
std::vector<Study> Named(const std::vector<std::string>& names) {
  std::vector<Study> studies;
  for (const std::string& name : names) {
    Study study = test::ApartStudy(name + ".txt", 40000 + 5000.0 * studies.size());
    study.name = name;
    studies.push_back(study);
  }
  studies[0].pageNotes.push_back("зимние сутки, час 4: 126427 МВт — выше годового максимума");
  return studies;
}

struct NamesCase {
  const char* what;
  std::vector<std::string> names;
  bool inFace;  // every character of the page in DejaVu Sans
};

const std::vector<NamesCase>& NamesCases() {
  static const std::vector<NamesCase> cases = {
      {"Cyrillic and signs", {"Ёлка · №5 ≤ ‰", "a<b>&c", "éè—“”"}, true},
      {"Arabic and Hebrew", {"مرحبا עברית"}, true},
      {"combining marks", {"a\u0301\u0302\u0303b"}, true},
      {"Chinese", {"Север", "東京電力"}, false},
      {"an emoji of DejaVu Sans", {"x\U0001F600y"}, true},
      {"an emoji of no font here", {"x\U0001F680y"}, false},
      {"a private use character", {"\uE000"}, false},
  };
  return cases;
}

TEST(PageFonts, AVectorPageHasTheBytesOfThePageInTheSystemsFonts) {
  REQUIRE_FACE_FILE();
  for (const PictureFormat format : {PictureFormat::svg, PictureFormat::pdf}) {
    for (const NamesCase& c : NamesCases()) {
      SCOPED_TRACE(c.what);
      const std::vector<Study> studies = Named(c.names);
      EXPECT_TRUE(Same(RenderPicture(studies, Options(format, true)),
                       RenderPicture(studies, Options(format, false))));
    }
  }
}

TEST(PageFonts, APlacementPageHasTheBytesOfThePageInTheSystemsFonts) {
  REQUIRE_FACE_FILE();
  for (const char* plant : {"ГЭС-1", "水力"}) {
    SCOPED_TRACE(plant);
    std::vector<Study> studies = {test::WorkedExampleStudy("day.txt", "день")};
    plan::PlacementOptions placement;
    placement.winter = placement.summer = {plan::Plant{plant, 250, 1.5},
                                           plan::PumpedStorage{"ГАЭС", 100, 200, 0.75, 0.75}};
    std::vector<std::string> warnings;
    const std::vector<PlacedStudy> placed = PlaceStudies(studies, placement, warnings);
    for (const PictureFormat format : {PictureFormat::svg, PictureFormat::pdf}) {
      PictureOptions face = Options(format, true), system = Options(format, false);
      face.placement = system.placement = &placement;
      EXPECT_TRUE(
          Same(RenderPicture(studies, face, placed), RenderPicture(studies, system, placed)));
    }
  }
}

// Pictures one after another in one process, as the tests draw them: each
// is the same as drawn alone in the system's fonts, and the face's file is
// no longer in use after any of them.
TEST(PageFonts, EachPictureOfAProcessIsSetAsIfItWereTheFirst) {
  REQUIRE_FACE_FILE();
  const std::vector<Study> plain = Named({"Центр"}), chinese = Named({"東京"});
  const std::vector<std::pair<const std::vector<Study>*, PictureFormat>> order = {
      {&plain, PictureFormat::png}, {&plain, PictureFormat::svg},   {&chinese, PictureFormat::svg},
      {&plain, PictureFormat::pdf}, {&chinese, PictureFormat::png}, {&chinese, PictureFormat::pdf},
      {&plain, PictureFormat::svg}};
  std::vector<std::string> drawn;
  for (const auto& [studies, format] : order) {
    drawn.push_back(RenderPicture(*studies, Options(format, true)));
    EXPECT_TRUE(FontsShow("東京")) << "the system's fonts are in use after a picture";
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Same(drawn[i], RenderPicture(*order[i].first, Options(order[i].second, false))));
  }
}

TEST(PageFonts, TheFaceFileShowsWhatDejaVuSansHas) {
  REQUIRE_FACE_FILE();
  ASSERT_TRUE(UsePageFonts(PageFonts::faceFile));
  for (const NamesCase& c : NamesCases()) {
    for (const std::string& name : c.names) {
      if (c.inFace) {
        EXPECT_TRUE(FontsShow(name)) << name;
      }
    }
  }
  for (const char* text : {"P<sub>max</sub>", "1 000 000 МВт·ч", "…", "Крайний юг · 8760 ч"}) {
    EXPECT_TRUE(FontsShow(text)) << text;
  }
  for (const char* lacking : {"東", "\U0001F680", "\uE000", "a\xff", "\xe2\x80"}) {
    EXPECT_FALSE(FontsShow(lacking)) << lacking;
  }
  ASSERT_TRUE(UsePageFonts(PageFonts::system));
  for (const char* any : {"東", "\U0001F680", "\uE000"}) EXPECT_TRUE(FontsShow(any)) << any;
}

}  // namespace
}  // namespace loadgraph::plot

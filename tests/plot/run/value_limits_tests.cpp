// Reports with every field at the ends of what loadgraph's fields hold
// (loads of 8 or 9 characters without decimals, energies of 9 characters
// with 3) are read, and every output made from them holds finite figures
// only, with no warning of the text library.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "support/plot/plot_run.h"

namespace loadgraph::plot::testing {
namespace {

bool IsEnergy(std::size_t line, std::size_t field) {
  return line >= 33 && (field == 4 || field == 6);
}

// The widest text of a field, or its most negative one.
std::string Widest(std::size_t line, std::size_t field, bool negative) {
  if (IsEnergy(line, field)) return negative ? "-9999.999" : "99999.999";
  if (line <= 20) return negative ? "-999999." : "9999999.";
  return negative ? "-9999999." : "99999999.";
}

const struct Extreme {
  const char* name;
  FieldText text;
} kExtremes[] = {
    {"largest",
     [](std::size_t l, std::size_t f, const std::string&) { return Widest(l, f, false); }},
    // Month 1 and the odd hours at the negative end, the rest at the
    // positive one: the widest spans.
    {"widest spans",
     [](std::size_t l, std::size_t f, const std::string&) { return Widest(l, f, l % 2 == 1); }},
    // The least that the fields show apart from zero, and a span of one
    // unit in the last place for --fit.
    {"least",
     [](std::size_t l, std::size_t f, const std::string&) {
       const bool odd = l % 2 == 1;
       if (IsEnergy(l, f)) return std::string(odd ? ".001" : ".002");
       return std::string(odd ? "1." : "2.");
     }},
    // The golden loads with energies of one thousandth.
    {"golden loads, least energies",
     [](std::size_t l, std::size_t f, const std::string& held) {
       return IsEnergy(l, f) ? std::string(".001") : held;
     }},
};

// "inf" and "nan" as words of their own, as printf and to_chars write them.
bool HoldsNonFinite(const std::string& text) {
  static const std::regex kWord("(^|[^A-Za-z])-?(inf|nan|INF|NAN)([^A-Za-z]|$)");
  return std::regex_search(text, kWord);
}

TEST(PlotValueLimits, EveryOutputOfTheWidestFieldsIsFinite) {
  ScratchDir scratch;
  const std::filesystem::path dir = scratch.path();
  const std::vector<std::vector<std::string>> runs = {
      {"-o", "out.png"},      {"-o", "out.png", "--fit"},
      {"-o", "out.svg"},      {"-o", "out.svg", "--fit"},
      {"-o", "out.pdf"},      {"--table", "annual"},
      {"--table", "day"},     {"--table", "integral"},
      {"--table", "summary"}, {"--summary"},
  };
  for (const Extreme& extreme : kExtremes) {
    SCOPED_TRACE(extreme.name);
    WriteFile(dir / "r.txt", WithFields(extreme.text));
    for (const auto& options : runs) {
      SCOPED_TRACE(::testing::PrintToString(options));
      std::vector<std::string> args = {"r.txt", "r.txt"};
      args.insert(args.end(), options.begin(), options.end());
      const CommandResult run = RunPlot(dir, args);
      EXPECT_EQ(run.exitStatus, 0);
      // Only the warnings of loads beyond the model's limits, none of the
      // text library.
      std::istringstream err(run.err);
      for (std::string line; std::getline(err, line);) {
        EXPECT_TRUE(line.starts_with("loadgraph-plot: r.txt: warning: the ")) << line;
      }
      EXPECT_FALSE(HoldsNonFinite(run.out)) << run.out;
      if (options[0] == "-o") {
        const std::string picture = ReadFile(dir / options[1]);
        EXPECT_GT(picture.size(), 1000u);
        if (options[1] == "out.svg") {
          EXPECT_FALSE(HoldsNonFinite(picture));
        }
      }
    }
  }
}

// The widest texts of the fields, at either end, are read as they stand.
TEST(PlotValueLimits, TheWidestFieldsAreReadExactly) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "r.txt", WithFields([](std::size_t l, std::size_t f, const auto&) {
              return Widest(l, f, l == 9 || l == 33);
            }));
  const CommandResult annual = RunPlot(scratch.path(), {"r.txt", "--table", "annual"});
  EXPECT_EQ(annual.exitStatus, 0) << annual.err;
  const std::vector<std::string> rows = Lines(annual.out);
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[1], "1,-999999,-999999");
  EXPECT_EQ(rows[12], "12,9999999,9999999");
  const CommandResult integral = RunPlot(scratch.path(), {"r.txt", "--table", "integral"});
  EXPECT_EQ(Lines(integral.out).at(1), "0,0,0,0,0");
  EXPECT_EQ(Lines(integral.out).at(2), "1,-9999999,-9999.999,-9999999,-9999.999");
  EXPECT_EQ(Lines(integral.out).at(3), "2,99999999,99999.999,99999999,99999.999");
}

}  // namespace
}  // namespace loadgraph::plot::testing

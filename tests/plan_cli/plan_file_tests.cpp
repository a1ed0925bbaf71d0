// The plan file read into its records, and every kind of fault in it
// refused with its place, its key and what is expected, in the order of the
// file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_cli/plan_file.h"
#include "plan_cli/plan_studies.h"
#include "plot/read/plot_error.h"
#include "plot/recover/recovery.h"

namespace loadgraph::plan_cli {
namespace {

// Four lines, closed by a line break, so that a table header appended to it starts on a line of
// its own. The places in the expected messages count on this length: changing the number of lines
// here shifts the line numbers of the cases built on it.
constexpr const char* kStudy = "[[study]]\nregion = \"centre\"\nmaximum = 60000\nhours = 6000\n";

// A plan of the root keys given, the study, and the tables given.
std::string WithStudyText(const std::string& root, const std::string& tables) {
  // The root keys must come before the study, because in TOML a key that follows the [[study]]
  // header belongs to that study.
  return "year = 2027\n" + root + kStudy + tables;
}

// The messages of a plan refused, or none for a plan accepted.
std::vector<std::string> Messages(const std::string& text) {
  // One parse gathers its faults and throws them together, so a case can expect several messages
  // from one plan. An exception of another type is not caught here and fails the test that called.
  try {
    ParsePlan(text, "plan.toml", "");
  } catch (const PlanErrors& errors) {
    // The messages come back in the order the parser put them, which the callers compare as well.
    return errors.messages;
  }
  // An empty list stands for an accepted plan. It equals no row of the fault table, since each row
  // there expects at least one message, so a plan accepted by mistake fails its case.
  return {};
}

// The thermal mix's keys: a fixed cost as given or annualised, unserved
// energy's cost, the units with their default count, the target.
TEST(PlanFile, ReadsTheMixIntoItsRecord) {
  // The three technologies differ in how their fixed cost arises: the first from an investment
  // plus a fixed part, the second from a plain figure, the third from an investment alone. The two
  // units differ in whether they give a count. Cyrillic names and currency check that the text
  // passes through unchanged.
  const Plan plan = ParsePlan(WithStudyText("currency = \"тыс. руб.\"\n",
                                            "[[technology]]\nname = \"АЭС\"\n"
                                            "investment = 2500000\nlife = 30\nrate = 0.08\n"
                                            "fixed = 100\nvariable = 10\n"
                                            "[[technology]]\nname = \"ГТУ\"\nfixed = 0\n"
                                            "variable = 60\n"
                                            "[[technology]]\nname = \"flat\"\n"
                                            "investment = 300\nlife = 3\nrate = 0\n"
                                            "variable = 1\n"
                                            "[screening]\nunserved = 5000\n"
                                            "[[unit]]\nname = \"блок 300\"\ncapacity = 300\n"
                                            "count = 40\noutage = 0.05\n"
                                            "[[unit]]\nname = \"one\"\ncapacity = 1\n"
                                            "outage = 0\n"
                                            "[adequacy]\ntarget = 2.4\n"
                                            "candidate = \"блок 300\"\n"),
                              "plan.toml", "");
  const MixEntry& mix = plan.mix;
  EXPECT_EQ(mix.currency, "тыс. руб.");
  // Fatal on purpose: the lines below index the vector, and a shorter one would be read past its
  // end.
  ASSERT_EQ(mix.technologies.size(), 3u);
  EXPECT_EQ(mix.technologies[0].technology.name, "АЭС");
  // 2500000 x 0.08 x 1.08^30 / (1.08^30 - 1) + 100, worked apart.
  EXPECT_NEAR(mix.technologies[0].technology.fixed, 222068.583468 + 100, 1e-6);
  EXPECT_EQ(mix.technologies[0].technology.variable, 10);
  // Zero is a legal fixed cost and is distinct from a missing one, so this technology needs no
  // investment.
  EXPECT_EQ(mix.technologies[1].technology.fixed, 0);
  // The annuity formula would divide 0 by 0 at a rate of 0, so the investment is spread evenly
  // over its life instead. This technology has no fixed key either, and the missing part counts as
  // nothing: the result is exactly 100.
  EXPECT_EQ(mix.technologies[2].technology.fixed, 100);  // 300 / 3 at no rate
  EXPECT_EQ(mix.unserved, 5000);
  ASSERT_EQ(mix.units.size(), 2u);
  EXPECT_EQ(mix.units[0].unit.capacity, 300);
  EXPECT_EQ(mix.units[0].unit.count, 40);
  EXPECT_EQ(mix.units[0].unit.outage, 0.05);
  // The second unit gives no count in the plan, so 1 is the default.
  EXPECT_EQ(mix.units[1].unit.count, 1);
  EXPECT_EQ(mix.target, 2.4);
  // The candidate is kept as the unit's name, not as an index into the units. That it must name a
  // listed unit is checked by a fault case below.
  EXPECT_EQ(mix.candidate, "блок 300");
}

// The plan mixes the accepted spellings of one thing: a holiday as a string and as a TOML date, a
// region by number, a whole number written as 60000.0, and a plant's energy as a pair and as
// twelve values. The year is 2028 because February 29 must be a date of the plan's year.
TEST(PlanFile, ReadsEveryKeyIntoItsRecord) {
  const Plan plan = ParsePlan(
      "year = 2028\n"
      "holidays = [\"2028-01-01\", 2028-02-29]\n"
      "reserve = 0.12\n"
      "[[study]]\n"
      "label = \"Центр 2028\"\n"
      "region = 2\n"
      "maximum = 60000.0\n"
      "hours = 6000\n"
      "[[study]]\n"
      "report = \"north.txt\"\n"
      "[[plant]]\n"
      "name = \"ГЭС\"\n"
      "capacity = 8000\n"
      "energy = { winter = 30, summer = 25.5 }\n"
      "studies = [\"Центр 2028\"]\n"
      "[[plant]]\n"
      "name = \"share\"\n"
      "share = 0.13\n"
      "energy = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5]\n"
      "[[plant]]\n"
      "name = \"ГАЭС\"\n"
      "kind = \"pumped\"\n"
      "generating = 3000\n"
      "pumping = 3000.5\n"
      "efficiency = 0.75\n"
      "limit = 15\n"
      "[thermal]\n"
      "installed = 56000\n"
      "maintenance = [0, 0, 0, 1000, 3000, 5000, 6000, 5000, 3000, 1000, 0, 0]\n",
      "plans/plan.toml", "plans");
  EXPECT_EQ(plan.year, 2028);
  // The quoted date and the bare TOML date end as the same type, in the order given.
  EXPECT_EQ(plan.holidays, (std::vector<Date>{{2028, 1, 1}, {2028, 2, 29}}));
  EXPECT_EQ(plan.reserve, 0.12);
  // Stops the test before the studies are indexed if one was dropped or split.
  ASSERT_EQ(plan.studies.size(), 2u);
  EXPECT_EQ(plan.studies[0].label, "Центр 2028");
  // The maximum is written as 60000.0 in the plan. A float is accepted where a whole number is due
  // as long as its value is whole; 6000.5 hours is refused in the fault cases.
  EXPECT_EQ(plan.studies[0].inputs, (plot::StudyInputs{2, 60000, 6000}));
  // A study has either its inputs or a report, so the one read from inputs must leave the report
  // empty.
  EXPECT_FALSE(plan.studies[0].report);
  EXPECT_EQ(plan.studies[1].report, "north.txt");
  // The report's name is kept as written, and the path to open is resolved against the directory
  // passed as the last argument: "plans" and "north.txt" give "plans/north.txt". A report is thus
  // found beside its plan, not in the working directory.
  EXPECT_EQ(plan.studies[1].reportPath, "plans/north.txt");
  EXPECT_EQ(plan.studies[1].at, (Position{9, 1}));
  ASSERT_EQ(plan.plants.size(), 3u);
  // The first plant gives no kind, so hydro is the default.
  EXPECT_EQ(plan.plants[0].kind, PlantKind::hydro);
  EXPECT_EQ(plan.plants[0].capacity, 8000);
  // The energy keeps the form it was written in. If another form were held, std::get would throw
  // and fail the test rather than return a wrong value.
  EXPECT_EQ(std::get<WinterSummer>(plan.plants[0].energy), (WinterSummer{30, 25.5}));
  // The list of studies is optional and is dereferenced on the next line, so its absence must end
  // the test here.
  ASSERT_TRUE(plan.plants[0].studies);
  EXPECT_EQ((*plan.plants[0].studies)[0].text, "Центр 2028");
  EXPECT_EQ(plan.plants[1].share, 0.13);
  // Capacity and share exclude each other: the one not given stays empty instead of becoming 0,
  // which would be a legal capacity.
  EXPECT_FALSE(plan.plants[1].capacity);
  // The last of the twelve is the only fraction, so it shows that December was read and that whole
  // numbers and floats may stand in one array. The outer parentheses are needed because the macro
  // would otherwise split its argument at the comma inside the template's angle brackets.
  EXPECT_EQ((std::get<std::array<double, 12>>(plan.plants[1].energy)[11]), 12.5);
  EXPECT_EQ(plan.plants[2].kind, PlantKind::pumped);
  EXPECT_EQ(plan.plants[2].generating, 3000);
  EXPECT_EQ(plan.plants[2].pumping, 3000.5);
  EXPECT_EQ(plan.plants[2].efficiency, 0.75);
  EXPECT_EQ(plan.plants[2].limit, 15);
  // The [thermal] table is optional, and the two lines below dereference it.
  ASSERT_TRUE(plan.thermal);
  EXPECT_EQ(plan.thermal->installed, 56000);
  // Index 6 is July, the single peak of the twelve values, so a list shifted by a month would show
  // here.
  EXPECT_EQ(plan.thermal->maintenance[6], 6000);
}

// Two tables share this type. In the first the strings are always messages of refusal; in the
// table of studies a row may instead list the names given to the studies of an accepted plan.
struct FaultCase {
  const char* label;
  std::string plan;
  // The full list, in order. It is compared as a whole, so a message too many fails a case just as
  // a missing one does.
  std::vector<std::string> messages;
};

// Keys of the plan itself before the study, tables after it.
std::string Root(const std::string& keys) {
  return "year = 2027\n" + keys + kStudy;
}

std::string WithStudy(const std::string& more) {
  return "year = 2027\n" + std::string(kStudy) + more;
}

const FaultCase kFaultCases[] = {
    {"syntax: toml++'s words and place",
     "year = \n",
     {"plan.toml:1:8: Error while parsing key-value pair: expected value, saw '\\n'"}},
    {"unknown key with a near one, and what it leaves missing",
     WithStudy("[[plant]]\nname = \"a\"\ncapcity = 1\nenergy = 1\n"),
     {"plan.toml:6:1: plant[1].capacity: missing; expected the capacity in MW, or share of the "
      "study's annual maximum",
      "plan.toml:8:1: plant[1].capcity: unknown key; did you mean capacity?"}},
    {"unknown key with none near",
     Root("colour = 1\n"),
     {"plan.toml:2:1: colour: unknown key; expected one of year, holidays, reserve, study, plant, "
      "thermal, currency, technology, screening, unit or adequacy"}},
    {"unknown key in an inline table",
     WithStudy("[[plant]]\nname = \"a\"\ncapacity = 1\nenergy = { wintr = 1, summer = 2 }\n"),
     {"plan.toml:9:10: plant[1].energy.winter: missing; expected thousand MWh a day in winter and "
      "in summer",
      "plan.toml:9:12: plant[1].energy.wintr: unknown key; did you mean winter?"}},
    {"wrong type",
     "year = \"2027\"\n" + std::string(kStudy),
     {"plan.toml:1:8: year: found a string; expected the year of the plan's calendar, a whole "
      "number from 1583 to 9999"}},
    {"out of range",
     "year = 2027\n[[study]]\nregion = 1\nmaximum = 200000\nhours = 3999\n",
     {"plan.toml:4:11: study[1].maximum: 200000 is out of range; expected the annual maximum, a "
      "whole number of MW from 1000 to 120000",
      "plan.toml:5:9: study[1].hours: 3999 is out of range; expected the hours of use of the "
      "maximum, a whole number from 4000 to 8760"}},
    {"not finite, and not whole",
     "year = 2027\nreserve = inf\n[[study]]\nregion = 1\nmaximum = nan\nhours = 6000.5\n",
     {"plan.toml:2:11: reserve: inf is not finite; expected a share of each month's maximum, at "
      "least 0 and below 1",
      "plan.toml:5:11: study[1].maximum: nan is not finite; expected the annual maximum, a whole "
      "number of MW from 1000 to 120000",
      "plan.toml:6:9: study[1].hours: 6000.5 is not a whole number; expected the hours of use of "
      "the maximum, a whole number from 4000 to 8760"}},
    {"a share's upper end excluded",
     Root("reserve = 1\n"),
     {"plan.toml:2:11: reserve: 1 is out of range; expected a share of each month's maximum, at "
      "least 0 and below 1"}},
    {"missing year and study",
     "reserve = 0\n",
     {"plan.toml:1:1: year: missing; expected the year of the plan's calendar, a whole number "
      "from 1583 to 9999",
      "plan.toml:1:1: study: missing; expected one or more [[study]] tables"}},
    {"a study without inputs or report",
     "year = 2027\n[[study]]\nlabel = \"x\"\n",
     {"plan.toml:2:1: study[1]: missing region, maximum and hours; expected them, or report"}},
    {"a study with two of its inputs",
     "year = 2027\n[[study]]\nregion = \"north\"\nhours = 5000\n",
     {"plan.toml:2:1: study[1].maximum: missing; expected region, maximum and hours, or report"}},
    {"a study with inputs and report",
     "year = 2027\n[[study]]\nreport = \"r.txt\"\nregion = \"far south\"\n",
     {"plan.toml:4:10: study[1].region: report is given as well; expected region, maximum and "
      "hours, or report"}},
    {"no region",
     "year = 2027\n[[study]]\nregion = \"east\"\nmaximum = 1000\nhours = 4000\n"
     "[[study]]\nregion = 5\nmaximum = 1000\nhours = 4000\n",
     {"plan.toml:3:10: study[1].region: \"east\" is no region; expected north, centre, south or "
      "far south, or its number from 1 to 4",
      "plan.toml:7:10: study[2].region: 5 is out of range; expected north, centre, south or far "
      "south, or its number from 1 to 4"}},
    {"no study in the array",
     "year = 2027\nstudy = []\n",
     {"plan.toml:2:9: study: no study; expected one or more [[study]] tables"}},
    {"a study that is no table",
     "year = 2027\n[study]\nregion = 1\n",
     {"plan.toml:2:1: study: found a table; expected one or more [[study]] tables"}},
    {"dates outside the year and no dates",
     Root("holidays = [\"2026-12-31\", \"2027-02-29\", 2027-03-08, 7, \"2027-1-7\"]\n"),
     {"plan.toml:2:13: holidays[1]: 2026-12-31 is not in the year 2027; expected a date of the "
      "plan's year, as \"2027-01-07\"",
      "plan.toml:2:27: holidays[2]: \"2027-02-29\" is no date; expected a date of the plan's "
      "year, as \"2027-01-07\"",
      "plan.toml:2:53: holidays[4]: found an integer; expected a date of the plan's year, as "
      "\"2027-01-07\"",
      "plan.toml:2:56: holidays[5]: \"2027-1-7\" is no date; expected a date of the plan's year, "
      "as \"2027-01-07\""}},
    {"the same label twice",
     "year = 2027\n[[study]]\nlabel = \"A\"\nreport = \"a\"\n[[study]]\nlabel = \"A\"\nreport = "
     "\"b\"\n",
     {"plan.toml:6:9: study[2].label: \"A\" names study 1 as well; expected a label of its own"}},
    {"the same plant name twice",
     WithStudy("[[plant]]\nname = \"P\"\ncapacity = 1\nenergy = 1\n[[plant]]\nname = \"P\"\n"
               "share = 0.1\nenergy = 1\n"),
     {"plan.toml:11:8: plant[2].name: \"P\" names plant 1 as well; expected a name of its own"}},
    {"names that are blank or hold a control character",
     "year = 2027\n[[study]]\nlabel = \" \"\nreport = \"a\"\n[[study]]\nlabel = \"a\\u0007\"\n"
     "report = \"b\"\n",
     {"plan.toml:3:9: study[1].label: \" \" is empty; expected the study's name, a text",
      "plan.toml:6:9: study[2].label: \"a\\007\" holds a control character or a direction mark; "
      "expected the study's name, a text"}},
    {"keys of the other kind of plant",
     WithStudy("[[plant]]\nname = \"h\"\ncapacity = 1\nenergy = 1\nlimit = 2\n"
               "[[plant]]\nname = \"p\"\nkind = \"pumped\"\ngenerating = 1\npumping = 1\n"
               "share = 0.1\n"),
     {"plan.toml:10:9: plant[1].limit: applies to pumped storage only; expected kind = \"pumped\" "
      "with it",
      "plan.toml:11:1: plant[2].efficiency: missing; expected the cycle efficiency, above 0 and "
      "at most 1",
      "plan.toml:16:9: plant[2].share: applies to hydro plants only; expected it without kind = "
      "\"pumped\""}},
    {"capacity and share both, kind and efficiency wrong",
     WithStudy("[[plant]]\nname = \"h\"\ncapacity = 1\nshare = 0.1\nenergy = 1\n"
               "[[plant]]\nname = \"p\"\nkind = \"wind\"\n"
               "[[plant]]\nname = \"q\"\nkind = \"pumped\"\ngenerating = 1\npumping = 1\n"
               "efficiency = 0\n"),
     {"plan.toml:9:9: plant[1].share: capacity is given as well; expected one of capacity and "
      "share",
      "plan.toml:11:1: plant[2].capacity: missing; expected the capacity in MW, or share of the "
      "study's annual maximum",
      "plan.toml:11:1: plant[2].energy: missing; expected thousand MWh a day: a number, { winter "
      "= A, summer = B } or 12 numbers, one a month",
      "plan.toml:13:8: plant[2].kind: \"wind\" is no kind of plant; expected hydro or pumped",
      "plan.toml:19:14: plant[3].efficiency: 0 is out of range; expected the cycle efficiency, "
      "from 0.000001 to 1"}},
    {"energies of the wrong form",
     WithStudy("[[plant]]\nname = \"a\"\ncapacity = 1\nenergy = [1, 2]\n"
               "[[plant]]\nname = \"b\"\ncapacity = 1\nenergy = \"30\"\n"
               "[[plant]]\nname = \"c\"\ncapacity = -1\nenergy = { winter = 1, summer = -2 }\n"),
     {"plan.toml:9:10: plant[1].energy: 2 numbers; expected thousand MWh a day: a number, { "
      "winter = A, summer = B } or 12 numbers, one a month",
      "plan.toml:13:10: plant[2].energy: found a string; expected thousand MWh a day: a number, "
      "{ winter = A, summer = B } or 12 numbers, one a month",
      "plan.toml:16:12: plant[3].capacity: -1 is out of range; expected MW, from 0 to 10000000",
      "plan.toml:17:33: plant[3].energy.summer: -2 is out of range; expected thousand MWh a day, "
      "from 0 to 1000000"}},
    {"figures beyond what an output can print",
     WithStudy("[[plant]]\nname = \"a\"\ncapacity = 1e308\nenergy = 1e7\n"
               "[[plant]]\nname = \"b\"\nshare = 11\nenergy = 5e-324\n"
               "[[plant]]\nname = \"c\"\nkind = \"pumped\"\ngenerating = 1\npumping = 1\n"
               "efficiency = 1e-7\n"),
     {"plan.toml:8:12: plant[1].capacity: 1e+308 is out of range; expected MW, from 0 to "
      "10000000",
      "plan.toml:9:10: plant[1].energy: 10000000 is out of range; expected thousand MWh a day, "
      "from 0 to 1000000",
      "plan.toml:12:9: plant[2].share: 11 is out of range; expected a share of the study's annual "
      "maximum, from 0 to 10",
      "plan.toml:19:14: plant[3].efficiency: 0.0000001 is out of range; expected the cycle "
      "efficiency, from 0.000001 to 1"}},
    {"thermal of the wrong form",
     WithStudy("[thermal]\ninstalled = \"a\"\nmaintenance = [0, 0, "
               "0, 0, 0, 0, 0, 0, 0, 0, 0, -1]\nrepairs = 1\n"),
     {"plan.toml:7:13: thermal.installed: found a string; expected MW, from 0 to 10000000",
      "plan.toml:8:49: thermal.maintenance[12]: -1 is out of range; expected MW, from 0 to "
      "10000000",
      "plan.toml:9:1: thermal.repairs: unknown key; expected one of installed or maintenance"}},
    {"the mix's keys misspelt",
     Root("currenc = \"a\"\nunits = 1\n") +
         "[[unit]]\nname = \"u\"\ncapacty = 300\noutage = 0.1\n[screening]\nunservd = 1\n",
     {"plan.toml:2:1: currenc: unknown key; did you mean currency?",
      "plan.toml:3:1: units: unknown key; did you mean unit?",
      "plan.toml:8:1: unit[1].capacity: missing; expected the unit's capacity, a whole number of "
      "MW from 1 to 100000",
      "plan.toml:10:1: unit[1].capacty: unknown key; did you mean capacity?",
      "plan.toml:12:1: screening: no technology to screen; expected two or more [[technology]] "
      "tables with it",
      "plan.toml:13:1: screening.unservd: unknown key; did you mean unserved?"}},
    {"the mix's tables of the wrong type",
     Root("currency = 5\ntechnology = []\nadequacy = 1\nunit = [1]\nscreening = \"x\"\n"),
     {"plan.toml:2:12: currency: found an integer; expected the label of the costs, a text",
      "plan.toml:3:14: technology: 0 technologies; expected two or more [[technology]] tables",
      "plan.toml:4:12: adequacy: found an integer; expected an [adequacy] table",
      "plan.toml:5:9: unit[1]: found an integer; expected one or more [[unit]] tables",
      "plan.toml:6:13: screening: found a string; expected a [screening] table"}},
    {"costs negative or not finite, a row's name, an investment without its terms",
     WithStudy("[[technology]]\nname = \"a\"\nfixed = -1\nvariable = inf\n"
               "[[technology]]\nname = \"unserved\"\ninvestment = 10\nlife = 0.5\n"),
     {"plan.toml:8:9: technology[1].fixed: -1 is out of range; expected the fixed cost per MW of "
      "capacity a year, a number from 0 to 1e12",
      "plan.toml:9:12: technology[1].variable: inf is not finite; expected the variable cost per "
      "MWh, a number from 0 to 1e12",
      "plan.toml:10:1: technology[2].variable: missing; expected the variable cost per MWh, a "
      "number from 0 to 1e12",
      "plan.toml:10:1: technology[2].rate: missing; expected the discount rate a year, a number "
      "from 0 to 1",
      "plan.toml:11:8: technology[2].name: \"unserved\" names a row of the screening table; "
      "expected a name of its own",
      "plan.toml:13:8: technology[2].life: 0.5 is out of range; expected the years the "
      "investment is paid back over, a number from 1 to 1000"}},
    {"technologies and units as tables, not arrays of them",
     WithStudy("[technology]\nname = \"a\"\n[unit]\nname = \"b\"\n[screening]\n"),
     {"plan.toml:6:1: technology: found a table; expected two or more [[technology]] tables",
      "plan.toml:8:1: unit: found a table; expected one or more [[unit]] tables"}},
    {"one technology, a life without an investment, unserved energy not finite",
     WithStudy("[[technology]]\nname = \"a\"\nfixed = 1\nlife = 30\nvariable = 1\n"
               "[screening]\nunserved = nan\n"),
     {"plan.toml:6:1: technology: 1 technology; expected two or more [[technology]] tables",
      "plan.toml:9:8: technology[1].life: applies to an investment only; expected investment "
      "with it",
      "plan.toml:12:12: screening.unserved: nan is not finite; expected the cost of a MWh not "
      "served, a number from 0 to 1e12"}},
    {"two technologies of one name",
     WithStudy("[[technology]]\nname = \"a\"\nfixed = 1\nvariable = 1\n"
               "[[technology]]\nname = \"a\"\nfixed = 1\nvariable = 1\n"),
     {"plan.toml:11:8: technology[2].name: \"a\" names technology 1 as well; expected a name of "
      "its own"}},
    {"units not whole, out of range, of one name, and a candidate of none",
     WithStudy("[[unit]]\nname = \"u\"\ncapacity = 300.5\ncount = 0\noutage = 1\n"
               "[[unit]]\nname = \"u\"\ncapacity = 0\noutage = -0.1\n"
               "[adequacy]\ntarget = 1\ncandidate = \"v\"\n"),
     {"plan.toml:8:12: unit[1].capacity: 300.5 is not a whole number; expected the unit's "
      "capacity, a whole number of MW from 1 to 100000",
      "plan.toml:9:9: unit[1].count: 0 is out of range; expected how many units, a whole number "
      "from 1 to 2000",
      "plan.toml:10:10: unit[1].outage: 1 is out of range; expected the forced outage rate, at "
      "least 0 and below 1",
      "plan.toml:12:8: unit[2].name: \"u\" names unit 1 as well; expected a name of its own",
      "plan.toml:13:12: unit[2].capacity: 0 is out of range; expected the unit's capacity, a "
      "whole number of MW from 1 to 100000",
      "plan.toml:14:10: unit[2].outage: -0.1 is out of range; expected the forced outage rate, "
      "at least 0 and below 1",
      "plan.toml:17:13: adequacy.candidate: \"v\" names no unit; expected the name of a unit: "
      "\"u\""}},
    {"units beyond the outage table's bounds, a target without its candidate",
     WithStudy("[[unit]]\nname = \"u\"\ncapacity = 100000\ncount = 2000\noutage = 0.1\n"
               "[[unit]]\nname = \"w\"\ncapacity = 1\ncount = 1\noutage = 0.1\n"
               "[adequacy]\ntarget = -1\n"),
     {"plan.toml:6:1: unit: 2001 units together; expected at most 2000",
      "plan.toml:6:1: unit: the units' capacities sum to 200000001 MW; expected at most 500000 MW",
      "plan.toml:16:1: adequacy.candidate: missing; expected the name of the [[unit]] added "
      "until the target is met",
      "plan.toml:17:10: adequacy.target: -1 is out of range; expected the loss-of-load "
      "expectation to reach, hours a year from 0 to 8784"}},
    {"a candidate without its target",
     WithStudy("[[unit]]\nname = \"u\"\ncapacity = 300\noutage = 0.1\n"
               "[adequacy]\ncandidate = \"u\"\n"),
     {"plan.toml:10:1: adequacy.target: missing; expected the loss-of-load expectation to "
      "reach, hours a year from 0 to 8784 with the candidate"}},
    {"faults in the order of the file, not of the keys",
     "year = 2027\nreserve = -0.5\nholidays = 3\n" + std::string(kStudy),
     {"plan.toml:2:11: reserve: -0.5 is out of range; expected a share of each month's maximum, "
      "at least 0 and below 1",
      "plan.toml:3:12: holidays: found an integer; expected an array of dates"}},
};

// The table also pins the bounds that join several rows of a plan. Units of 2000 and 1 make 2001,
// above the 2000 allowed, and their capacities make 100000 x 2000 + 1 x 1 = 200000001 MW, above
// 500000. Both sums are reported at the first unit's header, since no single key is at fault.
TEST(PlanFile, RefusesEachFaultWithItsPlaceAndKey) {
  for (const FaultCase& c : kFaultCases) {
    // The label is the readable name of the case; it is printed with a failure and is not part of
    // the comparison.
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Messages(c.plan), c.messages);
  }
}

// Reports for the studies: "centre.txt" the printed centre at 60000 MW and
// 6000 h, "edited.txt" the same with a load changed (no inputs reproduce
// it), "stars.txt" with a field of asterisks, "negative.txt" with a load
// below zero and "zero.txt" with a month's mean of 0; "none.txt" cannot be
// opened.
plot::Study ReadTestReport(const std::string& path, std::vector<std::string>&) {
  // Starts from a study whose figures agree with its inputs, so that each path below spoils one
  // thing only and the expected message has a single cause.
  plot::Study study = plot::PrintedStudy({2, 60000, 6000});
  // Without this the study would name itself from the inputs it was built with. Emptied, they have
  // to be recovered from the figures, as for a report read from disk.
  study.inputs.reset();
  // The path is where a study falls back for its name when no inputs can be recovered:
  // "plans/edited.txt" becomes "edited.txt".
  study.path = path;
  // The paths compared here begin with "plans/" because the caller parses its plans with that
  // directory. With another one no comparison would match, and each report would come back
  // unspoiled.
  if (path == "plans/edited.txt") *study.winterHourly[3] += 1;
  // An empty value is how a load printed as asterisks is held, as opposed to a load of 0.
  if (path == "plans/stars.txt") study.summerHourly[5].reset();
  if (path == "plans/negative.txt") study.winterHourly[2] = -1;
  // July's mean. Zero is refused here though a single hourly load may be zero: the negative load
  // above and this mean lead to one and the same message.
  if (path == "plans/zero.txt") study.monthlyMean[6] = 0;
  // Each path but one returns here, including names the function does not know, so a mistyped
  // report name in a case yields the unspoiled centre rather than an error.
  if (path != "plans/none.txt") return study;
  // The text is expected word for word in the message of the plan, behind the place and key of the
  // report that named the file.
  throw plot::PlotError(path + ": cannot open: No such file or directory");
}

// The messages of the studies of a plan refused, or the studies' names.
std::vector<std::string> StudyMessages(const std::string& text) {
  // Both steps are inside the one try block: a plan can be refused while it is parsed or, later,
  // when its studies are read and named, and both give the same kind of exception.
  try {
    const Plan plan = ParsePlan(text, "plan.toml", "plans");
    // Required by the call, but not compared: these cases check names, notes and refusals only.
    std::vector<std::string> warnings;
    std::vector<std::string> names;
    // The reader is passed in as a function, so the reports come from ReadTestReport and the test
    // needs no files on disk.
    for (const plot::Study& study : PlanStudies(plan, "plan.toml", ReadTestReport, warnings)) {
      // Only the first note is joined to the name. A report whose inputs were not recovered thus
      // reads "edited.txt / inputs not recovered", and a study without notes gives its bare name.
      names.push_back(study.name + (study.notes.empty() ? "" : " / " + study.notes[0]));
    }
    // Names and messages share one return type, so a case tells success from refusal by the
    // strings it expects.
    return names;
  } catch (const PlanErrors& errors) {
    return errors.messages;
  }
}

// A study's name is its label, else its region, maximum and hours, whether given or recovered from
// the report, else the report's base name. Names must differ after this derivation. A report of
// the centre at 60000 MW and 6000 h therefore clashes with a study that gives those inputs, or
// with a label that spells them out. Such a clash is reported at the second study's header, 4:1,
// while two equal labels are already refused in the parse, at the label itself.
const FaultCase kStudyCases[] = {
    {"named by label, inputs, recovered report and base name",
     "year = 2027\n[[study]]\nlabel = \"L\"\nregion = 1\nmaximum = 1000\nhours = 4000\n"
     "[[study]]\nregion = 3\nmaximum = 2000\nhours = 5000\n"
     "[[study]]\nreport = \"centre.txt\"\n[[study]]\nreport = \"edited.txt\"\n",
     {"L", "Юг · 2000 МВт · 5000 ч", "Центр · 60000 МВт · 6000 ч",
      "edited.txt / inputs not recovered"}},
    {"reports that cannot be read or planned",
     "year = 2027\n[[study]]\nreport = \"none.txt\"\n[[study]]\nreport = \"stars.txt\"\n"
     "[[study]]\nreport = \"negative.txt\"\n[[study]]\nreport = \"zero.txt\"\n",
     {"plan.toml:3:10: study[1].report: plans/none.txt: cannot open: No such file or directory",
      "plan.toml:5:10: study[2].report: a field of asterisks stands in place of a load; expected "
      "a report with every load printed",
      "plan.toml:7:10: study[3].report: a load is negative, or a maximum or a month's mean is "
      "not above zero; expected a report of loadgraph's model",
      "plan.toml:9:10: study[4].report: a load is negative, or a maximum or a month's mean is "
      "not above zero; expected a report of loadgraph's model"}},
    {"two studies of one name",
     "year = 2027\n[[study]]\nreport = \"centre.txt\"\n"
     "[[study]]\nregion = \"centre\"\nmaximum = 60000\nhours = 6000\n",
     {"plan.toml:4:1: study[2]: named \"Центр · 60000 МВт · 6000 ч\" as study 1 is; expected a "
      "label of its own"}},
    {"a label that is another study's name",
     "year = 2027\n[[study]]\nreport = \"centre.txt\"\n"
     "[[study]]\nlabel = \"Центр · 60000 МВт · 6000 ч\"\nregion = 1\nmaximum = 1000\nhours = "
     "4000\n",
     {"plan.toml:4:1: study[2]: named \"Центр · 60000 МВт · 6000 ч\" as study 1 is; expected a "
      "label of its own"}},
    {"a plant's study that is none",
     "year = 2027\n[[study]]\nlabel = \"A\"\nreport = \"centre.txt\"\n"
     "[[plant]]\nname = \"p\"\ncapacity = 1\nenergy = 1\nstudies = [\"A\", \"B\"]\n",
     {"plan.toml:9:17: plant[1].studies[2]: \"B\" names no study; expected the name of a study: "
      "\"A\""}},
};

// Several reports can fail in one plan: four unusable ones give four messages, so reading must go
// on after a failure instead of stopping at the first.
TEST(PlanStudies, NamesEachStudyOrRefusesWhatCannotBePlanned) {
  for (const FaultCase& c : kStudyCases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(StudyMessages(c.plan), c.messages);
  }
}

// A plant's daily energy by month in each of its forms, and its capacity.
TEST(PlanStudies, GivesEachStudyItsPlantsInThePlansOrder) {
  // The plan goes from ParsePlan straight to PlantsOf without PlanStudies, so no reader is
  // involved and the labels serve as the studies' names. The three plants cover one limited to a
  // study, one sized by a share with seasonal energy, and one of pumped storage.
  const Plan plan = ParsePlan(
      "year = 2027\n[[study]]\nlabel = \"A\"\nreport = \"a\"\n[[study]]\nlabel = \"B\"\n"
      "report = \"b\"\n"
      "[[plant]]\nname = \"one\"\ncapacity = 10\nenergy = 2\nstudies = [\"B\"]\n"
      "[[plant]]\nname = \"seasons\"\nshare = 0.5\nenergy = { winter = 10, summer = 5 }\n"
      "[[plant]]\nname = \"store\"\nkind = \"pumped\"\ngenerating = 3\npumping = 4\n"
      "efficiency = 0.5\n",
      "plan.toml", "");
  // The first plant lists only "B" and is left out here. The other two have no list of studies,
  // which means they belong to each study.
  const std::vector<plan::PlanPlant> a = PlantsOf(plan, "A");
  // Guards the indexing below, and would also fail if the plant meant for "B" were let through.
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].name, "seasons");
  // The flag tells how to read the value: 0.5 is still a fraction of the study's annual maximum
  // here, not yet a number of MW. Code that takes the value without looking at the flag would
  // treat it as half a megawatt.
  EXPECT_TRUE(a[0].capacity.share);
  EXPECT_EQ(a[0].capacity.value, 0.5);
  // The pair is spread over the months by the same function the planner offers, so this checks
  // that winter and summer are passed in the right order, not which months count as which.
  EXPECT_EQ(a[0].energy, plan::MonthlyEnergies(10, 5));
  EXPECT_EQ(a[1].kind, plan::PlantKind::pumped);
  EXPECT_EQ(a[1].generating.value, 3);
  EXPECT_EQ(a[1].pumping.value, 4);
  EXPECT_EQ(a[1].efficiency, 0.5);
  const std::vector<plan::PlanPlant> b = PlantsOf(plan, "B");
  // With its own plant added, "B" has all three, and they keep the order of the plan: the limited
  // plant comes first because it is written first, not last as an addition.
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].name, "one");
  // A plant given in MW has the flag cleared, the counterpart of the share checked for "A".
  EXPECT_FALSE(b[0].capacity.share);
  // A single number is the energy of a day in whichever month, so it is repeated over the months
  // and not divided among them.
  for (const double daily : b[0].energy) EXPECT_EQ(daily, 2);
}

}  // namespace
}  // namespace loadgraph::plan_cli

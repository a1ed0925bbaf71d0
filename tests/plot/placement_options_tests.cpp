// The options of the placement as the command line gives them: the
// placements in the order given, each day's energy of a plant, the values
// left out, and the options that go with the placement's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "plot/cli/command_line.h"
#include "plot/read/plot_error.h"

namespace loadgraph::plot {
namespace {

using Args = std::vector<std::string>;

CommandLine Parsed(Args options) {
  options.insert(options.begin(), "r.txt");
  return ParseCommandLine(options);
}

// A placement as a text that tests compare: its kind, name and figures.
std::string Described(const plan::PlacementRequest& request) {
  if (const plan::Plant* plant = std::get_if<plan::Plant>(&request)) {
    return "plant " + plant->name + " " + std::to_string(plant->capacity) + " " +
           std::to_string(plant->energy);
  }
  const plan::PumpedStorage& storage = std::get<plan::PumpedStorage>(request);
  return "pumped " + storage.name + " " + std::to_string(storage.generating) + " " +
         std::to_string(storage.pumping) + " " + std::to_string(storage.efficiency) + " " +
         (storage.generationLimit ? std::to_string(*storage.generationLimit) : "-");
}

std::vector<std::string> Described(const std::vector<plan::PlacementRequest>& requests) {
  std::vector<std::string> texts;
  for (const plan::PlacementRequest& request : requests) texts.push_back(Described(request));
  return texts;
}

TEST(PlacementOptions, PlacementsInTheOrderGivenWithEachDaysEnergy) {
  const CommandLine line =
      Parsed({"--pumped", "store:200:150:0.75", "--table", "plants", "--plant=hydro:300:1.5/0.5",
              "--pumped=top:50:60:1:0.2", "--plant", "ГЭС-1:100:2"});
  EXPECT_EQ(line.placementTable, PlacementTable::plants);
  EXPECT_EQ(line.format, OutputFormat::csv);
  EXPECT_EQ(
      Described(line.placement.winter),
      (std::vector<std::string>{
          "pumped store 200.000000 150.000000 0.750000 -", "plant hydro 300.000000 1.500000",
          "pumped top 50.000000 60.000000 1.000000 0.200000", "plant ГЭС-1 100.000000 2.000000"}));
  EXPECT_EQ(
      Described(line.placement.summer),
      (std::vector<std::string>{
          "pumped store 200.000000 150.000000 0.750000 -", "plant hydro 300.000000 0.500000",
          "pumped top 50.000000 60.000000 1.000000 0.200000", "plant ГЭС-1 100.000000 2.000000"}));
  EXPECT_FALSE(line.placement.zones || line.placement.thermalMinimum || line.placement.shave);
}

TEST(PlacementOptions, ZonesThermalMinimumAndShaving) {
  const CommandLine line = Parsed({"--zones", "--thermal-minimum", "0.6", "--shave", "800"});
  EXPECT_TRUE(line.placement.zones);
  EXPECT_EQ(line.placement.thermalMinimum, 0.6);
  ASSERT_TRUE(line.placement.shave.has_value());
  EXPECT_EQ(line.placement.shave->level, 800);
  EXPECT_EQ(line.placement.shave->efficiency, 1.0);  // when left out
  EXPECT_FALSE(line.placementTable.has_value());
  EXPECT_EQ(line.format, OutputFormat::svg);  // the options of the placement choose no format
  // As with the other options of one value, the last one given counts.
  const CommandLine again = Parsed({"--shave=800:0.5", "--shave", "900:0.8", "--table", "shave"});
  EXPECT_EQ(again.placement.shave->level, 900);
  EXPECT_EQ(again.placement.shave->efficiency, 0.8);
  EXPECT_EQ(again.placementTable, PlacementTable::shave);
  // Zero is a capacity or an energy like any other; -0 is zero.
  const CommandLine zero = Parsed({"--plant", "off:0:-0"});
  EXPECT_FALSE(std::signbit(std::get<plan::Plant>(zero.placement.winter[0]).energy));
}

// The summary takes the options of the placement; --table of the reports
// and of the placement name one table; --help still wins over a bad value.
TEST(PlacementOptions, WithTheOtherOptions) {
  const CommandLine summary = ParseCommandLine(Args{"--summary", "r.txt", "--plant", "h:1:1"});
  EXPECT_EQ(summary.action, Action::summary);
  EXPECT_EQ(summary.placement.winter.size(), 1u);
  const CommandLine zones = Parsed({"--table", "zones", "--plant", "h:1:1"});
  EXPECT_EQ(zones.placementTable, PlacementTable::zones);
  const CommandLine day = Parsed({"--table", "day"});
  EXPECT_FALSE(day.placementTable.has_value());
  EXPECT_EQ(day.table, CsvTable::day);
  EXPECT_EQ(ParseCommandLine(Args{"r.txt", "--plant", "h:-1:1", "--help"}).action, Action::help);
  EXPECT_THROW(Parsed({"-o", "r.pdf", "--table", "plants"}), PlotError);
  // "--planted" is no --plant.
  EXPECT_THROW(Parsed({"--planted", "h:1:1"}), PlotError);
}

// Where each option of the placement changes the output, as the manual's
// table has it: every option pictures, the summary and the workbook, and
// of the CSV tables those of the placement that it changes, never a table of
// the reports. Anywhere else it is refused, naming the outputs it changes.
TEST(PlacementOptions, EachOptionWhereItAppliesAndRefusedElsewhere) {
  const std::vector<std::string> plants = {"plants", "zones", "schedule"};
  const struct {
    Args option;
    std::vector<std::string> tables;  // of the placement, where it applies
    const char* outputs;              // as the refusal names them
  } options[] = {
      {{"--plant", "h:300:1.5"},
       plants,
       "pictures, --summary, the workbook and --table plants, zones or schedule"},
      {{"--pumped", "s:200:200:0.75"},
       plants,
       "pictures, --summary, the workbook and --table plants, zones or schedule"},
      {{"--thermal-minimum", "0.8"},
       plants,
       "pictures, --summary, the workbook and --table plants, zones or schedule"},
      {{"--zones"},
       {"plants", "zones"},
       "pictures, --summary, the workbook and --table plants or zones"},
      {{"--shave", "800"}, {"shave"}, "pictures, --summary, the workbook and --table shave"},
  };
  const Args always[] = {
      {"-o", "p.pdf"}, {"-o", "p.png"}, {"-o", "p.svg"}, {"--summary"}, {"-o", "w.xlsx"}};
  for (const auto& [option, tables, outputs] : options) {
    SCOPED_TRACE(option[0]);
    for (const Args& output : always) {
      Args args = output;
      args.insert(args.end(), option.begin(), option.end());
      EXPECT_NO_THROW(Parsed(args)) << output[0];
    }
    const std::string refused = option[0] + " applies to " + outputs + " only";
    for (const std::string table :
         {"annual", "day", "integral", "summary", "plants", "zones", "shave", "schedule"}) {
      Args args{"--table", table, "-o", "t.csv"};
      args.insert(args.end(), option.begin(), option.end());
      // --table shave needs a level, which --shave gives.
      if (table == "shave" && option[0] != "--shave") args.insert(args.end(), {"--shave", "800"});
      const bool applies = std::find(tables.begin(), tables.end(), table) != tables.end();
      try {
        Parsed(args);
        EXPECT_TRUE(applies) << table << " accepted";
      } catch (const PlotError& error) {
        EXPECT_FALSE(applies) << table << ": " << error.what();
        // With --shave added for the shave table, the refusal may be of
        // either option; it is of this one otherwise.
        if (table != "shave" || option[0] == "--shave") {
          EXPECT_EQ(error.what(), refused) << table;
        }
      }
    }
  }
}

// N, NG and NP may be a share of each study's annual maximum: the request
// keeps its capacity for the study to size it, as the plans do.
TEST(PlacementOptions, CapacitiesAsSharesOfTheAnnualMaximum) {
  const CommandLine line =
      Parsed({"--plant", "ГЭС:13%:30", "--pumped", "ГАЭС:5%:2500:0.75", "--plant", "h:100:1"});
  ASSERT_EQ(line.placement.capacities.size(), 3u);
  const auto& c = line.placement.capacities;
  EXPECT_EQ(c[0].first.share, true);
  EXPECT_DOUBLE_EQ(c[0].first.value, 0.13);
  EXPECT_EQ(c[1].first.share, true);
  EXPECT_DOUBLE_EQ(c[1].first.value, 0.05);
  EXPECT_EQ(c[1].second.share, false);
  EXPECT_EQ(c[1].second.value, 2500);
  EXPECT_EQ(c[2].first.share, false);
  const std::vector<plan::PlacementRequest> sized =
      plan::SizedRequests(line.placement.winter, line.placement.capacities, 60000);
  EXPECT_EQ(Described(sized),
            (std::vector<std::string>{"plant ГЭС 7800.000000 30.000000",
                                      "pumped ГАЭС 3000.000000 2500.000000 0.750000 -",
                                      "plant h 100.000000 1.000000"}));
}

// Two placements of one name could not be told apart in the tables, the
// schedule's columns or the key of a page.
TEST(PlacementOptions, ANameGivenTwiceIsRefused) {
  const std::pair<Args, std::string> cases[] = {
      {{"--plant", "ГЭС:300:1.5", "--plant", "ГЭС:100:1"},
       "--plant: the name \"ГЭС\" is given to an earlier placement: each plant and "
       "pumped-storage plant needs a name of its own"},
      {{"--plant", "a:300:1.5", "--plant", "b:1:1", "--pumped", "a:200:200:0.75"},
       "--pumped: the name \"a\" is given to an earlier placement: each plant and "
       "pumped-storage plant needs a name of its own"},
  };
  for (const auto& [args, message] : cases) {
    try {
      Parsed(args);
      ADD_FAILURE() << "accepted";
    } catch (const PlotError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  // Names that differ in a letter's case or a blank are names of their own.
  EXPECT_NO_THROW(Parsed({"--plant", "ГЭС:300:1.5", "--plant", "гэс:1:1", "--plant", "ГЭС :1:1"}));
}

}  // namespace
}  // namespace loadgraph::plot

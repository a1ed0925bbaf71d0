// The options of the placement as the command line gives them: the
// placements in the order given, each day's energy of a plant, the values
// left out, and the options that go with the placement's tables.
#include <gtest/gtest.h>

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
  const CommandLine day = Parsed({"--table", "day", "--plant", "h:1:1"});
  EXPECT_FALSE(day.placementTable.has_value());
  EXPECT_EQ(day.table, CsvTable::day);
  EXPECT_EQ(ParseCommandLine(Args{"r.txt", "--plant", "h:-1:1", "--help"}).action, Action::help);
  EXPECT_THROW(Parsed({"-o", "r.pdf", "--table", "plants"}), PlotError);
  // "--planted" is no --plant.
  EXPECT_THROW(Parsed({"--planted", "h:1:1"}), PlotError);
}

}  // namespace
}  // namespace loadgraph::plot

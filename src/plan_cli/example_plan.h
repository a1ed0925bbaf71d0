#pragma once

#include <string_view>

namespace loadgraph::plan_cli {

// The plan that --example prints, the manual page and the README show: every
// key in use, commented, and a plan that runs as it stands. Plain ASCII, so
// that the manual page shows it on every device.
inline constexpr std::string_view kExamplePlan =
    R"(# A plan of loadgraph-plan: the year 2027 of two studies of the centre, with a
# hydro plant, a pumped-storage plant and the thermal plants.
year = 2027                      # the calendar of the plan
# non-working days besides Saturdays and Sundays
holidays = ["2027-01-01", "2027-01-07", "2027-03-08", "2027-05-01", "2027-05-09"]
reserve = 0.12                   # the reserve, a share of each month's maximum

[[study]]
label = "Centre 2027"            # without a label, named by its inputs
region = "centre"                # north, centre, south or far south (or 1 to 4)
maximum = 60000                  # the annual maximum, MW
hours = 6000                     # the hours of use of the maximum

[[study]]                        # named by its inputs, as loadgraph-plot names it
region = "centre"
maximum = 66000
hours = 6200
# or, instead of region, maximum and hours, a report of loadgraph found
# from the plan's folder:  report = "centre.txt"

[[plant]]                        # placed first, in every day of the year
name = "hydro"
capacity = 8000                  # MW, or  share = 0.13  of the study's annual maximum
energy = { winter = 30, summer = 25 }   # thousand MWh a day; or one number, or 12
# studies = ["Centre 2027"]      # only in these studies, by name

[[plant]]
name = "pumped storage"
kind = "pumped"
generating = 3000                # MW
pumping = 3000                   # MW
efficiency = 0.75                # the cycle efficiency
limit = 15                       # at most 15 thousand MWh a day

[thermal]
installed = 64000                # MW
maintenance = [0, 0, 0, 1000, 3000, 5000, 6000, 5000, 3000, 1000, 0, 0]   # MW out, by month
)";

}  // namespace loadgraph::plan_cli

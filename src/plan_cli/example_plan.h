#pragma once

#include <string_view>

namespace loadgraph::plan_cli {

// The plan that --example prints, the manual page and the README show: every
// key in use, commented, and a plan that runs as it stands. Plain ASCII, so
// that the manual page shows it on every device.
inline constexpr std::string_view kExamplePlan =
    R"(# A plan of loadgraph-plan: the year 2027 of two studies of the centre, with a
# hydro plant, a pumped-storage plant and the thermal plants: their least-cost
# mix of technologies and the adequacy of their units.
year = 2027                      # the calendar of the plan
# non-working days besides Saturdays and Sundays
holidays = ["2027-01-01", "2027-01-07", "2027-03-08", "2027-05-01", "2027-05-09"]
reserve = 0.12                   # the reserve, a share of each month's maximum
currency = "thousand roubles"    # the label of every cost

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

[[technology]]                   # the screening: two or more thermal technologies
name = "nuclear"
investment = 1800000             # per MW, paid back over life years at rate
life = 40
rate = 0.06
fixed = 40000                    # with an investment: the fixed O&M per MW-year
variable = 8                     # per MWh

[[technology]]
name = "coal"
fixed = 110000                   # per MW of capacity a year
variable = 22

[[technology]]
name = "gas turbine"
fixed = 50000
variable = 55

[screening]
unserved = 3000                  # the cost of a MWh not served

[[unit]]                         # the adequacy: the thermal units, by kind
name = "unit 300"
capacity = 300                   # whole MW
count = 120
outage = 0.05                    # the forced outage rate, 0 <= q < 1

[[unit]]
name = "unit 800"
capacity = 800
count = 35
outage = 0.07

[adequacy]
target = 1                       # the loss-of-load expectation to reach, h a year
candidate = "unit 300"           # the unit added until it is reached
)";

}  // namespace loadgraph::plan_cli

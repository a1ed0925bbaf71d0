/*
 * Computes a load study and passes its monthly and hourly loads through the report's number fields
 * and back, so that the figures carry the rounding of the printed report.
 */
#include "plan/printed_study.h"

#include <cstdlib>
#include <string>

#include "calc/load_excess.h"
#include "calc/load_study.h"
#include "console/format/render_number.h"
#include "console/format/report_texts.h"

namespace loadgraph::plan::test {
namespace {

using report_texts::FieldShape;

// The report's field for the value, read back as a number.
double Printed(float value, FieldShape shape) {
  const FieldText field = RenderFixed(value, shape.width, shape.decimals);
  // The field comes as characters with a length, while strtod needs a terminated string; it skips
  // any leading blanks.
  const std::string text(field.text, static_cast<std::size_t>(field.length));
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

StudyFigures PrintedStudy(int regionCode, int maximum, int hours) {
  const LoadStudy study =
      ComputedLoadStudy(regionCode, static_cast<float>(maximum), static_cast<float>(hours));
  StudyFigures figures;
  for (int m = 1; m <= kMonths; ++m) {
    // The study counts months and hours from 1, the arrays of the figures from 0.
    figures.monthlyPeak[m - 1] = Printed(study.monthlyPeak(m), report_texts::kMonthLoadField);
    figures.monthlyMean[m - 1] = Printed(study.monthlyMean(m), report_texts::kMonthLoadField);
  }
  for (int h = 1; h <= kHoursADay; ++h) {
    figures.winterDay[h - 1] = Printed(study.winterHourly(h), report_texts::kHourLoadField);
    figures.summerDay[h - 1] = Printed(study.summerHourly(h), report_texts::kHourLoadField);
  }
  // These two are the arguments themselves and do not pass through a report field.
  figures.annualMaximum = maximum;
  figures.hours = hours;
  figures.coefficientsExtended = CoefficientsExtended(study);
  return figures;
}

}  // namespace loadgraph::plan::test

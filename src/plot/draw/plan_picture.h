#pragma once

// The pages of a plan's studies drawn: for each study the year's page and
// the balance's page, and the screening's and the adequacy's where the
// plan has technologies and units.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/draw/picture.h"
#include "plot/layout/plan_pages.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot {

// What the program asks of the pictures of a plan: the plan's file name as
// the pages name it, and the one page a PNG or an SVG shows.
struct PlanPictureOptions {
  std::string planName;
  PlanPage shown = PlanPage::year;  // PNG and SVG only
};

// The pages of a study, in their order in a PDF: the year, the balance,
// the screening (with technologies), the adequacy (with units).
std::vector<PlanPage> PagesOf(const PlannedStudy& study);

// The document of the plan's pages: in a PDF the pages of each study in
// turn (PagesOf); a PNG or an SVG the page `shown` of its
// one study. Titled by the studies' names, created by loadgraph-plan.
PictureDocument PlanDocument(std::span<const PlannedStudy> studies, const PlanPictureOptions& plan,
                             const PictureOptions& options);

// The bytes of the PDF, PNG or SVG file of the plan's pages. Throws
// PictureError on a failure of the drawing library, for no study, and for
// several studies in a PNG or an SVG.
std::string RenderPlanPictures(std::span<const PlannedStudy> studies,
                               const PlanPictureOptions& plan, const PictureOptions& options);

}  // namespace loadgraph::plot

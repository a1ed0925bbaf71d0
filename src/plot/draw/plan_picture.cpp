#include "plot/draw/plan_picture.h"

#include <vector>

#include "plot/layout/balance_page.h"
#include "plot/layout/layout.h"
#include "plot/layout/year_page.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {

PictureDocument PlanDocument(std::span<const PlannedStudy> studies, const PlanPictureOptions& plan,
                             const PictureOptions& options) {
  const bool pdf = options.format == PictureFormat::pdf;
  PictureDocument document;
  document.pages = pdf ? 2 * studies.size() : studies.size();
  document.creator = "loadgraph-plan";
  std::vector<Study> named;
  for (const PlannedStudy& study : studies) named.push_back(study.study);
  document.title = ShownText(DocumentTitle(named));
  document.layOut = [studies, pdf, plan](std::size_t page, double width, double height,
                                         const MeasureText& measure) {
    const PlannedStudy& study = studies[pdf ? page / 2 : page];
    const PlanPage shown = pdf ? (page % 2 == 0 ? PlanPage::year : PlanPage::balance) : plan.shown;
    return shown == PlanPage::year
               ? LayOutYearPage(study, plan.planName, width, height, measure)
               : LayOutBalancePage(study, plan.planName, width, height, measure);
  };
  return document;
}

std::string RenderPlanPictures(std::span<const PlannedStudy> studies,
                               const PlanPictureOptions& plan, const PictureOptions& options) {
  if (studies.empty()) throw PictureError("a plan's pictures need a study");
  if (studies.size() > 1 && options.format != PictureFormat::pdf) {
    throw PictureError("a PNG or an SVG shows one study's page; write a PDF for several studies");
  }
  return RenderDocument(PlanDocument(studies, plan, options), options);
}

}  // namespace loadgraph::plot

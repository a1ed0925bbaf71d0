/*
 * Builds the document of a plan's pages and hands it to RenderDocument, which returns the file's
 * bytes. The list of pages is settled first, as pairs of a study's index and a kind of page; the
 * layOut callback later looks up its page number in that list to choose the layout function.
 * RenderPlanPictures turns away unusable input before any of this starts.
 */
#include "plot/draw/plan_picture.h"

#include <utility>
#include <vector>

#include "plot/layout/adequacy_page.h"
#include "plot/layout/balance_page.h"
#include "plot/layout/layout.h"
#include "plot/layout/screening_page.h"
#include "plot/layout/year_page.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {

std::vector<PlanPage> PagesOf(const PlannedStudy& study) {
  std::vector<PlanPage> pages = {PlanPage::year, PlanPage::balance};
  if (study.mix.screening) pages.push_back(PlanPage::screening);
  if (study.mix.adequacy) pages.push_back(PlanPage::adequacy);
  return pages;
}

PictureDocument PlanDocument(std::span<const PlannedStudy> studies, const PlanPictureOptions& plan,
                             const PictureOptions& options) {
  const bool pdf = options.format == PictureFormat::pdf;
  // Each page: its study and what it shows.
  std::vector<std::pair<std::size_t, PlanPage>> pages;
  // For a PDF, a first study with screening and adequacy and a second with neither give 4 + 2 = 6
  // entries, so index 4 is the second study's year.
  for (std::size_t i = 0; i < studies.size(); ++i) {
    if (!pdf) {
      pages.emplace_back(i, plan.shown);
      continue;
    }
    for (const PlanPage page : PagesOf(studies[i])) pages.emplace_back(i, page);
  }
  PictureDocument document;
  document.pages = pages.size();
  document.creator = "loadgraph-plan";
  std::vector<Study> named;
  for (const PlannedStudy& study : studies) named.push_back(study.study);
  document.title = ShownText(DocumentTitle(named));
  // The list and the plan's options are copied into the callback, but `studies` is a span: the
  // caller's studies must outlive the document.
  document.layOut = [studies, pages, plan](std::size_t page, double width, double height,
                                           const MeasureText& measure) {
    const PlannedStudy& study = studies[pages[page].first];
    switch (pages[page].second) {
      case PlanPage::year:
        return LayOutYearPage(study, plan.planName, width, height, measure);
      case PlanPage::balance:
        return LayOutBalancePage(study, plan.planName, width, height, measure);
      case PlanPage::screening:
        return LayOutScreeningPage(study, plan.planName, width, height, measure);
      case PlanPage::adequacy:
        // Leaves the switch for the return below it, so that every path of the callback returns a
        // page.
        break;
    }
    return LayOutAdequacyPage(study, plan.planName, width, height, measure);
  };
  return document;
}

std::string RenderPlanPictures(std::span<const PlannedStudy> studies,
                               const PlanPictureOptions& plan, const PictureOptions& options) {
  // Without a study the PDF's list of pages would be empty.
  if (studies.empty()) throw PictureError("a plan's pictures need a study");
  if (studies.size() > 1 && options.format != PictureFormat::pdf) {
    throw PictureError("a PNG or an SVG shows one study's page; write a PDF for several studies");
  }
  return RenderDocument(PlanDocument(studies, plan, options), options);
}

}  // namespace loadgraph::plot

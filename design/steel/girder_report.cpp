#include "design/steel/girder_report.h"

#include <algorithm>
#include <span>

#include "design/steel/rows.h"

namespace morva::design::steel {
namespace {

void advise(Listing& out, std::string_view plate, std::optional<double> thickness) {
  if (thickness) out.line("Warning : ", plate, " SHALL BE GE ", F<5, 2>(*thickness));
}

void warn_if_over(Listing& out, std::string_view name, const Proportion& proportion) {
  if (proportion.value <= proportion.limit) return;
  out.line("Warning : ", name, " =", F<5, 1>(proportion.value), "  OVER ",
           F<5, 1>(proportion.limit));
}

void print_shear_and_plates(Listing& out, const GirderCheck& check) {
  const auto& plastic = check.plastic;
  out.line("SHEAR  STRESS   FV =", F<7, 0>(check.shear_stress),
           "   FVA =", F<7, 0>(check.allowable_shear));
  if (plastic) {
    out.line("PLASTIC SHEAR   FVp=", F<7, 0>(plastic->factored_stress),
             "   FVph=", F<7, 0>(plastic->hinge_stress), "   FVPA=", F<7, 0>(plastic->limit));
  }
  advise(out, "Tw", check.thicker_web);
  advise(out, "Tf", check.thicker_flange);
  if (plastic) {
    if (plastic->flange) warn_if_over(out, "Bf/2Tf", *plastic->flange);
    warn_if_over(out, "D/Tw", plastic->web);
  }
}

}  // namespace

void print_girder_frame_heading(Listing& out, int frame) {
  constexpr Repeat stars{'*', 25};
  out.line(form_feed, stars, "  FRAME", I<4>(frame), X<2>, stars);
  out.blank_lines(2);
}

void print_beam_table(Listing& out, const FrameRecord& frame, const BeamTable& table) {
  out.line("BAY  LVL  ENDBp  MIDBp   Lsup");
  for (int bay = 1; bay <= frame.bay_count; ++bay) {
    for (int level = frame.level_count; level >= 1; --level) {
      const auto& entry = *table.find(level, bay);
      out.line(I<3>(bay), I<5>(level), I<7>(entry.end_section), I<7>(entry.middle_section),
               I<7>(entry.lateral_support));
    }
  }
}

void print_girder(Listing& out, const BeamRecord& beam, int section, const GirderLoad& largest,
                  const GirderCheck& check) {
  out.blank_lines(2);
  out.line("FM ID=", I<3>(beam.frame), "   LVL=", I<3>(beam.level), "   BAY=", I<3>(beam.bay),
           "   BEAM TYPE=", I<3>(section));
  print_case_row(out, count_of(check.bending));
  print_stress_row(out, "fb", check.bending, &GirderStress::acting);
  print_stress_row(out, "FB", check.bending, &GirderStress::allowable);
  print_ratio_row(out, check.bending);
  out.line("Max.MOM.", F<10, 3>(largest.moment_i), F<10, 3>(largest.span_moment),
           F<10, 3>(largest.moment_j), X<5>, "Max. SHR.", F<10, 3>(largest.shear_i),
           F<10, 3>(largest.shear_j));
  if (check.bracing_limit) {
    out.line("Warning : Max. Unsupported Length =", F<6, 1>(cm_per_metre * *check.bracing_limit),
             "CM");
  }
  print_shear_and_plates(out, check);
}

void print_level_summary(Listing& out, const LevelSummary& summary) {
  print_summary(out, "BAY", numbers_up_to(count_of(summary.ratios)), summary.ratios);
}

void write_level_summary(Listing& file, const LevelSummary& summary) {
  file.line();
  file.line("Level = ", I<3>(summary.level));
  print_number_row(file, "BAY", numbers_up_to(count_of(summary.ratios)));
  print_number_row(file, "BMp", summary.sections);
  std::span ratios(summary.ratios);
  do {
    const int count = std::min(count_of(ratios), summary_wrap.per_line);
    file.put("Rto");
    file.row(ratios.first(count), F<7, 2>);
    ratios = ratios.subspan(count);
  } while (!ratios.empty());
}

}  // namespace morva::design::steel

#include "design/steel/post_report.h"

#include "design/column/family/report.h"
#include "design/steel/rows.h"

namespace morva::design::steel {
namespace {

struct DirectionNames {
  std::string_view direction;
  std::string_view web;
};

constexpr PerAxis<DirectionNames> names{{"Xdir", "Vert."}, {"Ydir", "Horz."}};

void print_stresses(Listing& out, const std::vector<PostStress>& stresses) {
  print_case_row(out, count_of(stresses));
  print_stress_row(out, "fa", stresses, &PostStress::axial);
  print_stress_row(out, "fbx", stresses, &PostStress::bending_x);
  print_stress_row(out, "fby", stresses, &PostStress::bending_y);
  print_stress_row(out, "FAA", stresses, &PostStress::allowable_axial);
  print_stress_row(out, "FBX", stresses, &PostStress::allowable_bending_x);
  print_stress_row(out, "FBY", stresses, &PostStress::allowable_bending_y);
  print_ratio_row(out, stresses);
}

void advise_web(Listing& out, Axis axis, const DirectionCheck& check) {
  if (check.advised_thickness == check.thickness) return;
  out.line("Warning : ", names[axis].web, " Web (", F<5, 2>(check.thickness), ")   Shall Be GE ",
           F<5, 2>(check.advised_thickness));
}

void print_plastic(Listing& out, Axis axis, const PlasticPostCheck& check) {
  out.line(names[axis].direction, "  Max. Plastic Stress Ratio =", F<6, 2>(check.ratio), " --- ",
           verdict(check.ratio));
  out.line("      Plastic Shear    FVp =", F<7, 0>(check.shear_stress),
           "   FVPA =", F<7, 0>(check.shear_limit));
}

}  // namespace

void print_post_forces(Listing& out, const std::vector<Forces>& loads) {
  std::vector<PerAxis<double>> shears;
  shears.reserve(loads.size());
  for (const auto& load : loads) shears.push_back({load.along.x.shear, load.along.y.shear});
  column::print_combination_forces(out, loads, shears);
}

void print_post(Listing& out, const column::ColumnLevel& level, int section, const Post& post,
                const PostCheck& check) {
  out.blank_lines(2);
  out.line("***", A<5>(level.level->label), "C", I<3>(level.column),
           "   KX =", F<5, 3>(post.support.x.length_factor),
           "   KY =", F<5, 3>(post.support.y.length_factor), "   COLUMN TYPE =", I<3>(section));
  print_stresses(out, check.stresses);

  const auto& [x, y] = check.along;
  out.line("SHEAR STRESS  FVx=", F<7, 0>(x.shear_stress), "   FVAx=", F<7, 0>(x.allowable_shear),
           "   FVy=", F<7, 0>(y.shear_stress), "   FVAy=", F<7, 0>(y.allowable_shear));
  for (const auto axis : column::both_axes) {
    if (!check.along[axis].plastic) advise_web(out, axis, check.along[axis]);
  }
  if (check.largest_ratio > 1) {
    out.line("Warning : Maximum Bending Stress Ratio = ", F<5, 2>(check.largest_ratio));
  }
  for (const auto axis : column::both_axes) {
    if (const auto& plastic = check.along[axis].plastic) {
      print_plastic(out, axis, *plastic);
      advise_web(out, axis, check.along[axis]);
    }
  }
}

}  // namespace morva::design::steel

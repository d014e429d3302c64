/*
 * Prints the design of one column level in three forms: biaxial, uniaxial and ties for given
 * steel. Each form loops over the planes or axes and leaves the special cases of a circle to a
 * branch. Tie areas and spacings pass through `marked`, which puts the state of the design into
 * the number itself, and the confining ties share one helper in the first two forms.
 */
#include "design/column/design_report.h"

namespace morva::design::column {
namespace {

constexpr PerAxis<std::string_view> axis_name{"X", "Y"};

void print_splits(Listing& out, const std::optional<SplitRatios>& splits, double area) {
  const auto print_row = [&](std::string_view label, double scale) {
    out.put(label);
    // Without splits an empty set of ratios still gives the row its full length, with 999 in each
    // place. Otherwise a ratio of 0.02 in a section of 3600 cm² shows as 2.00 % and 72.00 cm².
    out.row(splits.value_or(SplitRatios{}),
            [&](double ratio) { return F<9, 2>(splits ? scale * ratio : section_too_small_mark); });
  };
  out.line("FINAL STEEL REQUIRED BY ALL LOADINGS");
  print_row("PX+PY (%) ", 100);
  out.put("PX/PT     ");
  out.row(steel_splits, F<9, 2>);
  print_row("AST (CM2) ", area);
}

void print_ring(Listing& out, const UniaxialSteel& ring) {
  // `governing` counts from 0, the listing from 1.
  out.line("STEEL REQUIRED ( CM2 & CM2/M )");
  out.line(" LC =", I<3>(ring.governing + 1), "   RATIO =", F<7, 3>(100 * ring.ratio),
           "%   AS =", F<8, 2>(ring.area), "  (CIRCULAR COLUMN)");
}

void print_confinement(Listing& out, const ConcreteColumn& column, const PerAxis<Ties>& ties,
                       std::string_view suffix) {
  for (const auto plane : column.planes()) {
    if (plane == Axis::y) out.put(X<5>);
    out.put("AH", axis_name[plane], suffix, F<7, 2>(ties[plane].confinement_area));
  }
  out.line();
}

void print_steel_and_ties(Listing& out, const UniaxialDesign& design, Axis axis, int tie_bar) {
  const auto& ties = design.required.ties[axis];
  out.put(F<7, 2>(100 * design.along[axis].ratio), F<7, 2>(design.required.faces[axis]));
  // The axial steel belongs to the whole column, so it is shown on the X line; blanks of the same
  // width keep the Y line in step.
  if (axis == Axis::x) {
    out.put(F<7, 2>(design.required.axial));
  } else {
    out.put(X<7>);
  }
  out.put(F<7, 2>(ties.shear_area));
  // Both forms take four places, so the spacing stays in its column for bar numbers of one or two
  // digits.
  if (tie_bar < 10) {
    out.put("  #", I<1>(tie_bar));
  } else {
    out.put(" #", I<2>(tie_bar));
  }
  out.line("@", I<3>(integer_part(marked(design.along[axis].tie_spacing, ties.code))));
}

}  // namespace

void print_design(Listing& out, const ConcreteColumn& column, const BiaxialDesign& design) {
  if (column.section.is_circle()) {
    print_ring(out, design.ring);
  } else {
    print_splits(out, design.splits, column.section.area());
  }
  out.put("AS(axial)=", F<7, 2>(design.axial_steel));
  for (const auto plane : column.planes()) {
    const auto& ties = design.ties[plane];
    out.put("     AV", axis_name[plane], "(max)=", F<7, 2>(marked(ties.shear_area, ties.code)));
  }
  out.line();
  if (column.is_confined()) {
    // Puts AHX under AVX: the axial steel takes 17 places in the line above, and 5 blanks follow
    // it.
    out.put(X<22>);
    print_confinement(out, column, design.ties, "(con)=");
  }
}

void print_design(Listing& out, const ConcreteColumn& column, const UniaxialDesign& design,
                  std::span<const Forces> factored) {
  out.line("DIR   LOAD       MU       PU       VU    Pg%     As  ASaxl     AV     Tie");
  for (const auto axis : both_axes) {
    const auto& direction = design.along[axis];
    // Steel and ties may be governed by different combinations; the shear is that of the ties.
    // With no factored forces there is nothing to index, and 0 is shown.
    const double shear =
        factored.empty() ? 0 : factored[direction.tie_combination].along[axis].shear;
    // The factor 0.01 turns t-cm into t-m.
    out.put("  ", axis_name[axis], "  ", I<2>(direction.steel_combination + 1), "/",
            I<2>(direction.tie_combination + 1), F<9, 2>(0.01_sp * direction.moment),
            F<9, 2>(direction.axial), F<9, 2>(shear));
    // The forces of a circle are printed for both axes, but its steel and ties stand on the X line
    // alone.
    if (axis == Axis::y && column.section.is_circle()) {
      out.line("  ( CIRCULAR COLUMN )");
    } else {
      print_steel_and_ties(out, design, axis, column.material.tie_bar);
    }
  }
  if (column.is_confined()) {
    out.line(Repeat{'-', 73});
    print_confinement(out, column, design.required.ties, "(conf)=");
  }
}

void print_design(Listing& out, const ConcreteColumn& column, const PerAxis<CapacityTies>& ties) {
  out.line(X<12>, "AV   AVjot   AHcon  (CM**2/M)");
  for (const auto plane : column.planes()) {
    const auto& [shear, joint_area] = ties[plane];
    out.line(A<6>(column.section.is_circle() ? "" : join(axis_name[plane], " Dir")),
             F<8, 2>(marked(shear.shear_area, shear.code)), F<8, 2>(joint_area),
             F<8, 2>(shear.confinement_area));
  }
}

}  // namespace morva::design::column

/*
 * Prints the steel shape's part of a level's report: slenderness warnings, capacities, web
 * thicknesses and the reason why no concrete was designed. The functions only format values worked
 * out beforehand, and CompositeRun::share calls them in the order of the listing.
 */
#include "design/composite/report.h"

namespace morva::design::composite {
namespace {

constexpr PerAxis<std::string_view> suffix{"x", "y"};

}  // namespace

void print_slenderness_warnings(Listing& out, const PerAxis<double>& slenderness) {
  for (const auto axis : column::both_axes) {
    // Exactly 100 gives no warning, though the moments are already doubled there.
    if (slenderness[axis] > 100) out.line("Warning : KL/R", suffix[axis], " OVER 100");
  }
}

void print_capacity(Listing& out, int number, const ShapeCapacity& capacity) {
  out.line(X<9>, "STEEL COL", I<3>(number), "   MX=", F<10, 3>(capacity.moment.x),
           " T-M   MY=", F<10, 3>(capacity.moment.y), " T-M   P=", F<10, 3>(capacity.axial), " T");
  out.line(X<24>, "VX=", F<10, 3>(capacity.shear.x), " T     VY=", F<10, 3>(capacity.shear.y),
           " T");
}

void print_webs(Listing& out, const PerAxis<WebCheck>& webs) {
  for (const auto axis : column::both_axes) {
    const auto& web = webs[axis];
    // The warning compares unrounded values: 0.996 against 1.004 prints as 1.00 twice and still
    // warns.
    out.line(X<23>, "Tw", suffix[axis], "=", F<5, 2>(web.thickness), "   (Rqd ",
             F<5, 2>(web.required), " )", A<12>(web.is_too_thin() ? " --- Warning" : ""));
  }
}

void print_misfit(Listing& out, Misfit misfit) {
  // Any other Misfit gets the flange text, so a new enumerator needs its own branch.
  out.line(X<9>,
           misfit == Misfit::shape_too_wide ? "STEEL COL DOES NOT FIT IN THE CONCRETE"
                                            : "STEEL FLANGE LEAVES NO CONCRETE STRENGTH",
           ", RC NOT DESIGNED ---- NG");
}

}  // namespace morva::design::composite

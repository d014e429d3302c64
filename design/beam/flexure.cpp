/*
 * Finds the main steel that a section needs for its moments, by strength or working-stress design.
 * Both methods use tension steel alone up to a limiting moment and add compression steel beyond
 * it. design_flexure goes through the stations, and design_station joins the sagging and hogging
 * needs of one into top and bottom areas. with_mid_span_floors adjusts the moment envelope rather
 * than the steel, and probable_moment goes the opposite way, from given steel to a moment.
 */
#include "design/beam/flexure.h"

#include <algorithm>
#include <cmath>

namespace morva::design::beam {
namespace {

constexpr double crushing_strain = 0.003;
constexpr double kgf_cm_per_t_m = 1e5;

/// Three quarters of the balanced steel ratio, for steel that yields at `fy`.
double greatest_ratio(const Material& material, double fy) {
  const double fc = material.concrete_strength;
  const double yield_strain = fy / material.steel_modulus;
  // 0.6375 is 0.75 · 0.85. With fy = 4200, fc = 280, beta1 = 0.85 and a yield strain of 0.002 the
  // ratio is 0.0217.
  return 0.6375 * material.beta1() * crushing_strain / ((crushing_strain + yield_strain) * fy / fc);
}

// The smaller root is the steel ratio that grows from 0 with the moment. The caller stays at or
// below M_max, which keeps the square root real.
double smaller_root(double a, double b, double c) {
  return (-b - std::sqrt(b * b - 4 * a * c)) * 0.5 / a;
}

/// Strength design with a reduction factor of 0.9; `M` in kgf-cm.
SectionSteel steel_by_strength(const Material& material, const Rectangle& section, double M) {
  const double fc = material.concrete_strength;
  const double fy = material.steel_yield;
  const double b = section.width;
  const double d = section.effective_depth();
  const double rho_max = greatest_ratio(material, fy);
  const double M_max = 0.9 * fy * rho_max * (1 - rho_max * (fy / fc) / 1.7) * b * d * d;
  if (M <= M_max) {
    return {smaller_root(0.9 * fy * fy / (1.7 * fc), -0.9 * fy, M / (b * d * d)) * b * d};
  }

  // A couple of tension and compression steel carries the rest.
  const double As1 = rho_max * b * d;
  const double lever = d - section.bar_cover;
  // The two layers of steel meet or cross, so they can form no couple.
  if (lever <= 0) return {.tension = As1, .too_small = true};
  const double As2 = (M - M_max) / (0.9 * fy * lever);
  const double Es = material.steel_modulus;
  // Strain at the compression steel when the tension steel just yields. For fy / Es = 0.002, a
  // cover of 6 and d = 25 it is 0.003 - 0.005 · 0.24 = 0.0018; at Es = 2100000 that is 3780, below
  // a yield of 4200, so the compression steel grows by 4200 / 3780.
  const double strain = crushing_strain - (crushing_strain + fy / Es) * section.bar_cover / d;
  if (strain <= 0) return {.tension = As1 + As2, .too_small = true};
  return {As1 + As2, As2 * fy / std::min(Es * strain, fy)};
}

/// Working-stress design with the lever arm of the balanced section; `M` in kgf-cm.
SectionSteel steel_by_working_stress(const Material& material, const Rectangle& section, double M) {
  const double fc = 0.45 * material.concrete_strength;
  const double fs = material.steel_yield >= 4200 ? 1690 : 1410;
  const double Ec = 15100 * std::sqrt(material.concrete_strength);
  // Rounds down to a half: 9.32 becomes 9 and 9.7 becomes 9.5.
  const double n = std::floor(2 * (material.steel_modulus / Ec)) / 2;
  const double k = n * fc / (n * fc + fs);
  const double j = 1 - k / 3;
  const double d = section.effective_depth();
  // Sized for the whole moment even above Mr; only the compression steel is sized for the excess.
  const double As = M / (fs * j * d);
  const double Mr = 0.5 * fc * k * j * section.width * d * d;
  if (M <= Mr) return {As};

  // The stress that the compression steel adds, scaled to a lever arm of d.
  const double cover = section.bar_cover;
  const double fs1 = fs * (1 - cover / d);
  // The first test catches a cover as deep as d, the second a division by n in the lower branch.
  if (fs1 <= 0 || n == 0) return {.tension = As, .too_small = true};
  // Twice the elastic stress reaches fs at this k, for example at 0.4 when cover / d is 0.1.
  // Beyond it the stress is held at fs; both branches take off the stress of the concrete that the
  // bars displace.
  const double stress = k > (2 * cover / d + 1) / 3
                            ? (1 - fc * (k * d - cover) / (fs * k * d)) * fs1
                            : (k - cover / d) * (2 * n - 1) * fs1 / (n * (1 - k));
  if (stress <= 0) return {.tension = As, .too_small = true};
  return {As, (M - Mr) / (stress * d)};
}

/// A face without tension gets no minimum. Outside ductile RC design, a third more than the moment
/// needs may stand in for it.
double with_minimum(const Basis& basis, const Rectangle& section, double tension) {
  const bool reinforced = basis.construction == Construction::reinforced;
  const double b = section.width;
  const double d = section.effective_depth();
  const double least = reinforced ? d * b * 14.06_sp / basis.material.steel_yield : 0.0025 * b * d;
  if (tension == 0 || tension >= least) return tension;
  // With b = 30, d = 50 and fy = 4200 the RC minimum is 5.02 cm². A need of 3 then gives 4 cm², or
  // 5.02 in a ductile beam; a need of 4.5 gives 5.02 in both.
  return reinforced && basis.ductile ? least : std::min(1.3333_sp * tension, least);
}

}  // namespace

SectionSteel steel_for_moment(const Basis& basis, const Rectangle& section, double moment) {
  if (moment == 0) return {};
  const double M = kgf_cm_per_t_m * moment;
  const auto steel = basis.method == Method::strength
                         ? steel_by_strength(basis.material, section, M)
                         : steel_by_working_stress(basis.material, section, M);
  // Called for its check alone; the sum covers both areas at once.
  finite_result(steel.tension + steel.compression, "the main steel");
  return steel;
}

StationSteel design_station(const Basis& basis, const Rectangle& section, Station station,
                            double sagging, double hogging) {
  auto bottom = steel_for_moment(basis, section, sagging);
  auto top = steel_for_moment(basis, section, hogging);
  bottom.tension = with_minimum(basis, section, bottom.tension);
  // The top of an RC beam at mid-span gets no minimum.
  if (station != middle || basis.construction == Construction::steel_reinforced) {
    top.tension = with_minimum(basis, section, top.tension);
  }
  // Comes after the minimum, so that the half is taken of the raised tension steel.
  if (basis.ductile && station != middle) {
    for (auto* steel : {&top, &bottom}) {
      steel->compression = std::max(steel->compression, 0.5 * steel->tension);
    }
  }
  // Sagging and hogging belong to different cases, so a face takes the larger need and not the
  // sum. At a ductile end, 20 cm² of top tension steel asks for at least 10 at the bottom, even if
  // sagging needs only 6.
  return {.areas = {.top = std::max(top.tension, bottom.compression),
                    .bottom = std::max(bottom.tension, top.compression)},
          .too_small = top.too_small || bottom.too_small};
}

FlexuralSteel design_flexure(const Basis& basis, const Geometry& beam,
                             const MomentEnvelope& moments, double carried) {
  FlexuralSteel steel;
  for (const auto station : stations) {
    // `carried` comes off both directions: extremes of 12 and -30 with 10 carried leave 2 sagging
    // and 20 hogging.
    const double sagging = std::max(moments.greatest[station] - carried, 0.0);
    const double hogging = std::max(-moments.least[station] - carried, 0.0);
    const auto [areas, too_small] =
        design_station(basis, beam.at(station), station, sagging, hogging);
    steel.areas.top[station] = areas.top;
    steel.areas.bottom[station] = areas.bottom;
    steel.too_small = steel.too_small || too_small;
  }
  return steel;
}

MomentEnvelope with_mid_span_floors(MomentEnvelope moments, const BeamForces& dead_load,
                                    Method method) {
  const double factor = method == Method::strength ? 0.9_sp : 1;
  auto& [least, greatest] = moments;
  for (const auto end : ends) {
    const double hogging = end == left ? -dead_load.moment_i : dead_load.moment_j;
    const double offset = factor * std::max(hogging, 0.0);
    greatest[middle] = std::max(greatest[middle], (greatest[end] - offset) / 2);
    // By strength, a dead-load hogging of 10 gives an offset of 9, so an end moment of -30 asks
    // for (-30 + 9) / 2 = -10.5 at mid-span.
    least[middle] = std::min(least[middle], (least[end] + offset) / 2);
  }
  return moments;
}

double probable_moment(const Material& material, const Rectangle& section, double tension,
                       double compression) {
  constexpr double overstrength_in_t_m = 0.0000125_sp;  // 1.25, and kgf-cm to t-m.
  const double fy = material.steel_yield;
  const double b = section.width;
  const double d = section.effective_depth();
  // The concrete balances this much of the tension steel, and the compression steel the rest.
  const double As1 = std::min(tension, greatest_ratio(material, 1.25 * fy) * b * d);
  // Tension steel that neither concrete nor compression steel can balance adds nothing: of 40 cm²,
  // with 25 balanced by concrete and 10 of compression steel, 5 are left out.
  const double As2 = std::min(tension - As1, compression);
  const double a = 1.25 * fy * As1 / (0.85 * material.concrete_strength * b);
  const double M1 = (d - a / 2) * fy * As1 * overstrength_in_t_m;
  const double M2 = (d - section.bar_cover) * fy * As2 * overstrength_in_t_m;
  return finite_result(M1 + M2, "a probable moment");
}

}  // namespace morva::design::beam

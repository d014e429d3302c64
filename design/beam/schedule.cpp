/*
 * Writes the bars of each beam as a block of text whose entries are mostly eight columns wide.
 * start_level must come before the beams of a level, and add_beam must then be called in rising
 * order of bays, because the span to the left is remembered from the call before. Each block gives
 * the name, the dimensions, four layers of main bars and one line of stirrups and side bars.
 */
#include "design/beam/schedule.h"

#include <algorithm>

#include "design/beam/detailing.h"

namespace morva::design::beam {
namespace {

void print_name(Listing& out, const BeamRecord& record, const BeamName& name) {
  out.put(A<5>(name.level));
  if (name.beam) {
    out.put(A<5>(*name.beam));
  } else {
    // Two characters, two digits and a blank fill the same five columns as a beam label.
    out.put("G ", I<2>(record.bay), X<1>);
  }
  out.line(" --- LVL", I<2>(record.level), "  BAY", I<2>(record.bay),
           name.beam ? "  FRAME " : "  FRAME", I<2>(record.frame));
}

// Takes 2 + 2 + 2 + 2 = 8 columns, the width of a stirrup entry and of an area.
void put_bars(Listing& out, int count, int bar) { out.put(X<2>, I<2>(count), "-#", I<2>(bar)); }

void end_with_areas(Listing& out, const AlongSpan<double>& areas) {
  out.put(X<16>);
  out.row(areas, F<8, 2>);
}

/// The four layers from the top down.
void print_main_bars(Listing& out, const Basis& basis, const Geometry& beam,
                     const BeamDesign& design) {
  const int per_layer = bars_per_layer(basis, beam.width);
  const auto put_layer = [&](const AlongSpan<int>& counts, int Layers::*layer) {
    for (const int count : counts) {
      put_bars(out, split_into_layers(count, per_layer).*layer, basis.material.main_bar);
    }
    // An empty fourth entry, in the column where print_web_bars puts the side bars.
    put_bars(out, 0, 0);
  };
  // The outer layer lies nearest its face, so the top bars go outer then inner and the bottom bars
  // inner then outer.
  put_layer(design.bars.top, &Layers::outer);
  out.line(I<8>(0), "-DL");
  put_layer(design.bars.top, &Layers::inner);
  end_with_areas(out, design.steel.faces.top);
  put_layer(design.bars.bottom, &Layers::inner);
  end_with_areas(out, design.steel.faces.bottom);
  put_layer(design.bars.bottom, &Layers::outer);
  out.line(I<8>(0), "-DR", I<5>(0), "-HR");
}

void print_web_bars(Listing& out, const Material& material, const Geometry& beam,
                    const BeamDesign& design) {
  // A copy, so that the hoop spacing shows at the ends of the schedule while the design keeps its
  // own stirrup spacing. Mid-span is left alone.
  auto spacings = design.web.spacing;
  if (design.hoops) {
    spacings[left] = std::min(spacings[left], design.hoops->left_end.spacing);
    spacings[right] = std::min(spacings[right], design.hoops->right_end.spacing);
  }
  for (const int spacing : spacings) out.put("  #", I<2>(material.tie_bar), "@", I<2>(spacing));
  const auto sides = choose_side_bars(material, beam.end_depth, design.steel.sides);
  put_bars(out, sides.count, sides.bar);
  end_with_areas(out, design.web.stirrups);
}

}  // namespace

void BarSchedule::start_level(int frame, int level) {
  out_.line("GIRDER---F", I<3>(frame), "  L", I<3>(level));
  // Without this, the last beam of the level before could pass for the left neighbour of the first
  // beam here.
  last_span_.reset();
}

void BarSchedule::add_beam(const BeamRecord& record, const BeamName& name, const Basis& basis,
                           const Geometry& beam, const BeamDesign& design) {
  print_name(out_, record, name);
  print_dimensions(record, beam);
  print_main_bars(out_, basis, beam, design);
  print_web_bars(out_, basis.material, beam, design);
  // Stored only after print_dimensions has read the old value; any earlier, and the beam would
  // lose its left neighbour.
  last_span_ = Span{record.bay, record.length};
}

void BarSchedule::print_dimensions(const BeamRecord& record, const Geometry& beam) {
  // Only the bay directly before counts. Bay 5 after bay 4 of 6.5 m gets 650 cm in the list below,
  // but after bay 3 it gets 0.
  const double left_span = last_span_ && last_span_->bay == record.bay - 1 ? last_span_->length : 0;
  for (const double cm : {beam.width, beam.end_depth, cm_per_metre * record.end_i.depth,
                          cm_per_metre * record.end_j.depth, cm_per_metre * left_span,
                          cm_per_metre * record.length, cm_per_metre * record.next_span}) {
    out_.put(I<8>(whole_number(cm)));
  }
  // The fixed values are defaults for the detailer to change.
  out_.line("   12.00    1.00");
  out_.line(I<8>(record.bay_count),
            "      30    4.50    6.00    0.30       0       N       G    0.25");
}

}  // namespace morva::design::beam

/*
 * Writes the bar schedule of the columns as text: a head when the file is created, then one record
 * for each column and level. The constructor decides whether there is a file at all, and `write`
 * does nothing without one, so callers need not ask. Bars are laid out from the required steel
 * just before their record is printed.
 */
#include "design/column/bar_file.h"

#include <algorithm>

namespace morva::design::column {
namespace {

void print_head(Listing& out, const Title& title) {
  out.line(title.text);
  out.line("       6      10     1.5     1.5     5.5     6.5      30");
  for (int column = 1; column <= 16; ++column) out.put(A<5>(join("C", column)));
  out.line();
  out.put(A<5>("B2FL"), A<5>("B1FL"));
  // With the two basements this makes 16 floor labels, as many as the column labels above.
  for (int floor = 1; floor <= 14; ++floor) out.put(A<5>(join(floor, "FL")));
  out.line();
}

void put_groups(Listing& out, const BarRow& row, int main_bar, int smaller_bar) {
  out.put(X<2>, I<2>(row.first_layer), "-#", I<2>(main_bar), X<2>, I<2>(0), "-#", I<2>(smaller_bar),
          X<2>, I<2>(row.second_layer), "-#", I<2>(main_bar), I<4>(row.extra_tie_legs),
          "-TIE ----------- ");
}

void print_record(Listing& out, const ColumnLevel& column, const BarLayout& layout) {
  const auto section = column.section();
  const auto& material = column.level->material;
  const auto print_row = [&](const BarRow& row, std::string_view name) {
    // The smaller bar is one number below the main bar, but not below the lowest real number.
    put_groups(out, row, material.main_bar, std::max(material.main_bar - 1, real_bar_numbers.low));
    out.line(name, " (", F<7, 1>(row.area), ")");
  };
  const auto side = [](double size) { return I<8>(whole_number(size)); };

  out.line(A<2>(column.level->label), "C", I<2>(column.column));
  // A circle has 0 for its first side and its diameter for the second. Its Asy row is filled with
  // an empty group, so that its record has as many lines as a rectangle's.
  if (section.is_circle()) {
    out.line(side(0), side(section.depth), F<8, 2>(1));
    print_row(layout.rows.x, "Asx");
    put_groups(out, {}, 0, 0);
    out.line("Asy");
  } else {
    out.line(side(section.depth), side(section.width), F<8, 2>(1));
    print_row(layout.rows.x, "Asx");
    print_row(layout.rows.y, "Asy");
  }
  for (const int spacing : {layout.end_spacing, layout.middle_spacing}) {
    out.put("  #", I<2>(material.tie_bar), "@", I<2>(spacing));
  }
  out.line();
}

}  // namespace

// `file_` points to a listing that this class does not own, and stays null when no file is wanted.
BarFile::BarFile(Run& run, std::string_view name)
    : spacing_{run.control.tie_spacing, run.control.ductility} {
  if (!run.control.writes_file) return;
  file_ = &run.job.create_text(name);
  print_head(*file_, run.title);
}

void BarFile::write(const ColumnLevel& column, const RequiredSteel& steel) {
  if (file_ == nullptr) return;
  print_record(*file_, column,
               lay_out_bars(column.section(), column.level->material, steel, spacing_));
}

}  // namespace morva::design::column

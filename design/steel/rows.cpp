#include "design/steel/rows.h"

namespace morva::design::steel {

void print_control(Listing& out, const BeamFamilyCounts& counts) {
  print_counts(out, counts);
  out.line();
  out.line("OUTPUT UNIT :  STRESS ------- KG/CM2");
  out.line("               DIMENSION ---- CM");
}

void print_case_row(Listing& out, int combination_count) {
  out.put("CASE");
  out.row(numbers_up_to(combination_count), I<7>, case_wrap);
}

Listing& start_summary_file(Job& job, std::string_view name, std::string_view member) {
  auto& file = job.create_text(name);
  file.line("SUMMARY OF ", member, " STRESS RATIO");
  file.blank_lines(2);
  return file;
}

void print_number_row(Listing& out, std::string_view label, const std::vector<int>& numbers) {
  out.put(label);
  out.row(numbers, I<7>, summary_wrap);
}

void print_summary(Listing& out, std::string_view label, const std::vector<int>& numbers,
                   const std::vector<double>& ratios) {
  out.blank_lines(2);
  out.line("SUMMARY STRESS RATIO");
  print_number_row(out, label, numbers);
  out.put(X<3>);
  out.row(ratios, F<7, 2>, summary_wrap);
}

}  // namespace morva::design::steel

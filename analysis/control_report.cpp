/*
 * Writes the opening of the listing: a banner with the release's version, then the project title
 * and the control values, one to a line. The legend of the analysis types follows the type itself,
 * so that the number can be read there. What differs between releases, which is the version, the
 * text for type 8 and the work limit, comes from the Release argument.
 */
#include "analysis/control_report.h"

namespace morva::analysis {
namespace {

void print_legend(Listing& out, const Release& release) {
  out.line("  EQ.0-STATIC LOADS ONLY");
  out.line("  EQ.1-MODE SHAPES AND FREQUENCIES ONLY");
  out.line("  EQ.2-STATIC AND MODE SHAPE ANALYSES");
  out.line("  EQ.3-TYPE 2 AND RESPONSE SPECTRUM ANALYSES");
  out.line("  EQ.4-TYPE 2 AND TIME HISTORY ANAL (INDIVIDUAL MEMBER");
  out.line("                                     RESPONSE ENVELOPES ONLY)");
  out.line("  EQ.6-RESPONSE SPECTRUM ANAL (GROSS BUILDING RESPONSE)");
  out.line("  EQ.7-TYPE 3 AND 6 ANALYSES");
  // The text for type 8 depends on the release, and must stay between types 7 and 9.
  out.lines(release.type_8_legend);
  out.line("  EQ.9-TYPE 4 AND 8 ANALYSES");
  out.line();
}

}  // namespace

void print_banner(Listing& out, const Release& release) {
  out.blank_lines(2);
  out.line(" GR-MORVA: STATIC AND DYNAMIC ANALYSIS OF MULTI-STORY BUILDINGS");
  out.line(" BUILDING FRAME ANALYSIS PROGRAM, Ver ", release.version, ", 1989");
  out.blank_lines(3);
}

void print_control(Listing& out, const Title& title, const Control& control,
                   const Release& release) {
  // Gives the control integers one common format, 4 columns wide, so 12 is printed after two
  // blanks.
  const auto item = [&](std::string_view text, int value) { out.line(text, I<4>(value)); };
  // The nine signs match the nine characters of "PROJECT: ", and underline() supplies the part for
  // the title.
  out.line("=========", title.underline());
  out.line("PROJECT: ", title.text);
  out.line("=========", title.underline());
  out.blank_lines(3);
  item("TOTAL NUMBER OF STORIES------- ", control.story_count);
  item("NUMBER OF DIFF. FRAMES-------- ", control.frame_type_count);
  item("TOTAL NUMBER OF FRAMES-------- ", control.frame_count);
  item("NUMBER OF LOAD CONDITIONS----- ", control.load_condition_count);
  item("TYPE OF ANALYSIS-------------- ", control.analysis_type);
  print_legend(out, release);
  item("NUMBER OF FREQUENCIES-------- ", control.frequency_count);
  item("STORY TRANSLATION CODE------- ", control.translation_code);
  item("LAT FORCE GENERATION CODE---- ", control.lateral_force_code);
  item("DATA CHECK KEY--------------- ", control.data_check_key);
  out.line("ACC OF GRAVITY FOR CALCULATION OF P-DELTA EFFECTS =", F<10, 3>(control.gravity));
  item("NUMBER OF DIFF. COL. PROP---- ", control.column_property_count);
  item("NUMBER OF DIFF. BEAM PROP---- ", control.beam_property_count);
  item("NUMBER OF DIFF. FEF---------- ", control.beam_loading_count);
  item("NUMBER OF GEN. COL. TYPE ---- ", control.column_type_count);
  item("NUMBER OF GEN. BEAM TYPE ---- ", control.beam_type_count);
  item("NUMBER OF GEN. LOAD TYPE ---- ", control.loading_type_count);
  item("LOADING CODE=0 FACE, =1 CENTER", control.loading_code);
  const auto& limit = release.work_limit;
  // The same size_for(control) that require compares with, so the listing shows the limit in
  // force.
  out.line("MTOT VALUE ----------------", I(limit.size_width, limit.size_for(control)));
  out.line();
}

}  // namespace morva::analysis

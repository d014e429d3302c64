#pragma once

#include <optional>
#include <string_view>

#include "design/beam/design.h"
#include "platform/listing.h"

namespace morva::design::beam {

/// What a beam is called in the bar schedule.
struct BeamName {
  std::string_view level;
  std::optional<std::string_view> beam = {};  ///< Without it, the bay number serves.
};

/// "BBAR.INP" or "SRBBAR.INP": the bars of every beam, for whoever draws them.
class BarSchedule {
 public:
  explicit BarSchedule(Listing& out) : out_(out) {}

  void start_level(int frame, int level);

  void add_beam(const BeamRecord& record, const BeamName& name, const Basis& basis,
                const Geometry& beam, const BeamDesign& design);

 private:
  void print_dimensions(const BeamRecord& record, const Geometry& beam);

  struct Span {
    int bay;
    double length;  ///< m
  };

  Listing& out_;
  std::optional<Span> last_span_;
};

}  // namespace morva::design::beam

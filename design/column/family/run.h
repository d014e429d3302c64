#pragma once

#include <functional>

#include "design/column/family/control.h"
#include "exchange/design_data.h"
#include "exchange/title.h"
#include "platform/job.h"

namespace morva::design::column {

/// A program of the column family at work, with its files.
struct Run {
  /// Opens the input file and the design data, reads the title and the design control record,
  /// prints the head of the listing, and applies the stop checks. `before_stops` is for a file that
  /// must not keep the results of an earlier run when this one stops.
  Run(Job& running_job, const Description& description,
      const std::function<void(const Control&)>& before_stops = {});

  Job& job;
  const Description& program;
  CardReader cards;
  DesignDataReader design_data;
  const Title title;
  const Control control;
  Listing& out;
};

}  // namespace morva::design::column

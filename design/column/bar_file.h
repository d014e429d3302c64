#pragma once

#include <string_view>

#include "design/column/family/column_level.h"
#include "design/column/section/bar_layout.h"

namespace morva::design::column {

/// The bar schedule, which is written only when NF is negative.
class BarFile {
 public:
  /// Creates the file and writes its head.
  BarFile(Run& run, std::string_view name);

  /// Lays out the bars of a column at one level and writes their record.
  void write(const ColumnLevel& column, const RequiredSteel& steel);

 private:
  Listing* file_ = nullptr;
  TieSpacing spacing_;
};

}  // namespace morva::design::column

/*
 * Writes the beam joint file and reads it back. A record holds the frame, the level and the joint
 * count, then all shears, then all moment strengths; decode and write_beam_joints must keep to the
 * same order.
 */
#include "exchange/beam_joints.h"

#include "exchange/files.h"

namespace morva {
namespace {

BeamJointRecord decode(RecordReader record) {
  BeamJointRecord level;
  level.frame = record.integer();
  level.level = record.integer();
  const int count = record.integer();
  // Checked before the resize, so a damaged count cannot set the size of the list. Three joints
  // must leave 2 * 8 * 3 = 48 bytes.
  if (count < 0 || record.bytes_left() != 2 * sizeof(double) * count) {
    throw record.damaged(join("its length does not match NCL = ", count));
  }
  level.joints.resize(count);
  for (auto& joint : level.joints) joint.shear = record.real();
  for (auto& joint : level.joints) joint.moment_strength = record.real();
  return level;
}

}  // namespace

BeamJoint BeamJointRecord::on_line(int line) const {
  return Range{1, count_of(joints)}.contains(line) ? joints[line - 1] : BeamJoint{};
}

void write_beam_joints(RecordFile& file, const BeamJointRecord& level) {
  Record record;
  record.put(level.frame, level.level, count_of(level.joints));
  for (const auto& joint : level.joints) record.put(joint.shear);
  for (const auto& joint : level.joints) record.put(joint.moment_strength);
  file.write(record);
}

std::vector<BeamJointRecord> read_beam_joints() {
  RecordFile file(files::beam_joints, RecordFile::Mode::read);
  std::vector<BeamJointRecord> levels;
  while (!file.at_end()) levels.push_back(decode(file.read("beam joint record")));
  return levels;
}

}  // namespace morva

/*
 * Reads the stories of a building from cards, from the top story down, and checks their values on
 * the way. With a seismic card each story brings a floor weight, from which forces can be
 * distributed later; without one it brings its own lateral loads. All cards come from one reader
 * in sequence, so the order of the read calls is the order of the input.
 */
#include "analysis/model/story_cards.h"

namespace morva::analysis {
namespace {

Story read_story(const Control& control, CardReader& cards, RecordFile& records) {
  Story story{};
  story.label = read_story_label(cards);
  const auto take = [&](const StoryDataCard& data, const Place& place) {
    place.positive("HEIGHT", data.height);
    // Assigns only the base part of the story, so the label that was read before it stays.
    static_cast<StoryDataCard&>(story) = data;
  };
  if (control.has_seismic_card()) {
    const auto data = read_card_record<StoryDataCard>(cards, records);
    take(data.values, data.place);
    story.floor = read_card_record<FloorWeightCard>(cards, records).values;
  } else {
    const auto data = read_card_record<StoryLoadCard>(cards, records);
    take(data.values.story, data.place);
    story.loads = data.values.loads;
  }
  return story;
}

Building read_building(const Control& control, CardReader& cards, RecordFile& records) {
  Building building{.stories = {}, .freedoms = control.freedoms, .gravity = {}};
  if (control.has_p_delta()) building.gravity = control.gravity;
  double elevation = 0;
  for (int level = control.story_count; level >= 1; --level) {
    auto& story = building.stories.emplace_back(read_story(control, cards, records));
    story.level = level;
    elevation += story.height;
  }
  // The elevation of the top story is the sum of all heights, which is known only after the last
  // story. Heights of 3, 3 and 4 from the top down add up to 10 and give the elevations 10, 7 and
  // 4.
  for (auto& story : building.stories) {
    story.elevation = elevation;
    elevation -= story.height;
  }
  return building;
}

}  // namespace

StoryInput read_stories(const Control& control, CardReader& cards, RecordFile& records) {
  if (!control.has_seismic_card()) return {read_building(control, cards, records), std::nullopt};

  const auto [card, place] = read_card_record<SeismicCard>(cards, records);
  // The upper limit leaves at least one story above ground.
  place.within("NBASE", card.basement_count, {0, control.story_count - 1});
  SeismicInput seismic{card, std::nullopt};
  if (control.has_top_force_card()) {
    seismic.top_forces = read_card_record<TopForceCard>(cards, records).values;
  }
  auto building = read_building(control, cards, records);
  constexpr std::string_view item = "the sum of WEIGHT times height above ground";
  const auto weights = weights_above_ground(building.stories, card.basement_count);
  // This check needs all stories and so has to follow them, but it uses the place of the seismic
  // card.
  place.positive(item, finite_result(weights.weight_moment_sum, item));
  return {std::move(building), seismic};
}

}  // namespace morva::analysis

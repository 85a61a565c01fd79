#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progress/DayRun.h"

namespace engine {
class Text;
}

// Home's run of days beside the coins: the run as it stands today ("3-day run", "New run" when
// none stands) and the daily reward the next day brings once today is played ("+18 tomorrow").
class RunBadge : public engine::Component {
  public:
    // The run's line and the reward's line.
    engine::Ref<engine::Text> runText;
    engine::Ref<engine::Text> tomorrowText;
    // The daily reward by day of the run (as the daily reward offer's table).
    std::vector<int32_t> rewards;

    // The two lines for the stored counters on a day.
    static std::pair<std::string, std::string> Lines(const DayRun::State& state, int32_t today,
                                                     const std::vector<int32_t>& rewards);
    // Reads the stored run and shows it.
    void Refresh();

  protected:
    void Start() override;
};

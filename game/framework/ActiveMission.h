#pragma once

#include <string>

namespace Velkor {

/// One active daily mission. Only its key and counts are kept in the saved record; the rest is
/// rebuilt from the mission definitions at load.
class ActiveMission {
public:
    ActiveMission() = default;
    ActiveMission(std::string description, std::string key, int current, int desired)
        : missionKey(std::move(key)),
          currentCnt(current),
          DesiredCnt(desired),
          _description(std::move(description)) {}

    const std::string& Description() const { return _description; }

    std::string missionKey;
    int currentCnt = 0;
    int DesiredCnt = 0;

private:
    std::string _description;  // not stored
};

}  // namespace Velkor

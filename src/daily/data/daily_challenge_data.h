#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include <date/date.h>

#include "engine/io/record_fields.h"

namespace hm::daily {

// The daily save record: the explainer flags, the completed stages of every day played, and
// the bonus-game score of every month played. Stored whole in "DailyChallenge/Save.dat" and
// carried inside the cloud save.
struct DailyChallengeData {
    struct BonusLevelModel {
        int MaxFoundDifferences = 0;

        bool operator==(const BonusLevelModel&) const = default;
        static constexpr auto Fields = engine::Fields(
            engine::Field("MaxFoundDifferences", &BonusLevelModel::MaxFoundDifferences));
    };

    struct Model {
        bool NeedShowWelcomePopup = true;
        bool NeedShowAdPopup = true;
        bool NeedAutoStartLevel = true;
        date::local_seconds LastOpenTime = date::local_days{date::year{1} / 1 / 1};
        std::map<std::tuple<int, int, int>, int> Days;
        // Optional in stored records: one written without it reads with an empty map.
        std::map<std::pair<int, int>, BonusLevelModel> BonusLevels;

        static constexpr std::string_view TypeName = "DailyChallengeData.Model";
        static constexpr auto Fields = engine::Fields(
            engine::Field("NeedShowWelcomePopup", &Model::NeedShowWelcomePopup),
            engine::Field("NeedShowAdPopup", &Model::NeedShowAdPopup),
            engine::Field("NeedAutoStartLevel", &Model::NeedAutoStartLevel),
            engine::Field("LastOpenTime", &Model::LastOpenTime),
            engine::Field("Days", &Model::Days), engine::Field("BonusLevels", &Model::BonusLevels));
    };
};

}  // namespace hm::daily

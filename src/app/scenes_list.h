#pragma once

// The names of the game's scenes; "GDPR" comes first in every run.

#include <string_view>

namespace hm::ScenesList {

inline constexpr std::string_view GDPR = "GDPR";
inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Lobby = "Lobby";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view Bonus = "Bonus";
inline constexpr std::string_view BonusGame = "BonusGame";
inline constexpr std::string_view Daily = "Daily";

}  // namespace hm::ScenesList

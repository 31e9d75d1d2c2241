#pragma once

// The game's settings file for a running backend: every address the game reaches, and the
// token its analytics batches must carry.

#include <string>

#include <nlohmann/json.hpp>

namespace backend {

// `baseUrl` ends with "/".
nlohmann::ordered_json GameSettings(const std::string& baseUrl, const std::string& token);

}  // namespace backend

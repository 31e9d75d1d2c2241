#pragma once

// Building the query part of an address from outside values, so that no value can add a
// parameter of its own or end the address early.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Percent-encodes every byte but the unreserved letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

// "name=value&name=value" with both sides escaped, in the order given; no leading "?".
std::string QueryString(const std::vector<std::pair<std::string, std::string>>& parameters);

}  // namespace engine

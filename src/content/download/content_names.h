#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hm {

// Names that the content server and the remote configuration hand us (level paths, file names)
// end up in local paths and in addresses. A name that could leave its folder or its host is
// refused outright: absolute, a "." or ".." step, a scheme or drive (":"), "//", a backslash,
// a NUL or another control character.
bool IsSafeObjectKey(std::string_view key);
// The same for one name inside one folder: no "/" at all.
bool IsSafeFileName(std::string_view name);
// The address of the object `key` under `host`: the key percent-encoded but for its "/"
// steps. None for an empty host or an unsafe key.
std::optional<std::string> ObjectAddress(const std::string& host, std::string_view key);

}  // namespace hm

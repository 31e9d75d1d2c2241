#pragma once

// What the level screen asks of the rest of the game, served by the facades of this run: the
// ads, the banner, analytics and the native dialog. The meta features reach those facades
// themselves.

namespace hm {}  // namespace hm

#pragma once

// The settings asset "SoundStorage": the shared clips and the music list, read from the sounds
// beside the program. The asset is there at once; its clips fill in as they are read off the
// main thread, and a clip still being read plays nothing.

namespace hm {

void RegisterSoundStorage();

}  // namespace hm

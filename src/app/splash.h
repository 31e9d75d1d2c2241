#pragma once

// The start-up scene "Splash": it starts what needs no screen of its own (the element pool, the
// notifications, the second application object), then on its first frame the analytics, the
// remote configuration when online, the cloud-save check and the ads, clears the content caches,
// reports "AppStart" and opens "Loading". A failing step ends the sequence there, logged.

#include <string>

#include "engine/async/task.h"
#include "engine/scene/scene.h"

namespace hm {

class Splash : public engine::ComponentBase<Splash> {
public:
    // Empties one cache folder below the data folder.
    static engine::Task<> DeleteAllInPath(std::string path);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<> Run();
};

void RegisterSplashScene(engine::SceneManager& scenes);

}  // namespace hm

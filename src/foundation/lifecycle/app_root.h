#pragma once

// AppRoot is the root object "Root", kept across scene loads: the game's own application events
// (start, back key, focus, pause, quit, per frame, the elapsed-time loop) and the token that is
// cancelled when it goes. The back key's press is turned into BackPressed by the popup layer,
// which first closes the top popup; a listener asks BackClosedPopup() whether this press already
// did its work, so one press never both closes a popup and leaves the screen beneath.

#include "engine/async/event.h"
#include "engine/runtime/runtime.h"

namespace hm {

class GameDataRepository;

class AppRoot : public engine::ComponentBase<AppRoot> {
public:
    // Right after the first scene has loaded.
    static void Init();
    static AppRoot* Instance();

    static engine::Event<>& OnDispose();
    static engine::Event<>& AppStart();
    static engine::Event<>& BackPressed();
    static engine::Event<>& MonoUpdate();
    static engine::Event<>& ApplicationQuit();
    static engine::Event<float>& ThreadedUpdate();
    static engine::Event<bool>& FocusChanged();
    static engine::Event<bool>& PauseChanged();
    static engine::CancellationToken DisposableToken();
    static float TimeUntilStart();

    // Raises BackPressed; `closedPopup` tells listeners that this press closed a popup.
    static void RaiseBackPressed(bool closedPopup);
    static bool BackClosedPopup();

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> Begin();
    engine::Task<> ElapsedLoop();
};

}  // namespace hm

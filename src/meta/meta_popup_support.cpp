/*
 * Swaps the match factor of the canvas scaler above a popup and later puts the old one back, at
 * once or as a tween; Restore works from the scaler and factor that Apply stored.
 */
#include "meta/meta_popup_support.h"

#include "engine/log/log.h"
#include "engine/tween/tweens.h"

namespace hm {

void ScreenMatch::Apply(engine::Node& popup, float target) {
    _canvasScaler = popup.GetComponentInParent<engine::CanvasScaler>();
    if (!_canvasScaler) return;
    // A restore still animating on this scaler would keep writing its own values over the new
    // target.
    engine::Tweens::Kill(*_canvasScaler);
    _previousMatchInPopupManager = _canvasScaler->MatchWidthOrHeight();
    _canvasScaler->SetMatchWidthOrHeight(target);
    engine::Log::Info("[Popup] screen match {}", target);
}

void ScreenMatch::Restore(engine::Seconds duration) {
    if (!_canvasScaler) return;
    engine::CanvasScaler& scaler = *_canvasScaler;
    if (duration.count() <= 0) {
        scaler.SetMatchWidthOrHeight(_previousMatchInPopupManager);
        engine::Log::Info("[Popup] screen match {}", _previousMatchInPopupManager);
        return;
    }
    // The callback captures the factor by value, so its log line does not need this object when
    // the tween ends.
    engine::Tweens::To(scaler, &engine::CanvasScaler::MatchWidthOrHeight,
                       &engine::CanvasScaler::SetMatchWidthOrHeight, _previousMatchInPopupManager,
                       duration)
        .OnComplete([value = _previousMatchInPopupManager] {
            engine::Log::Info("[Popup] screen match {}", value);
        });
}

}  // namespace hm

#include "engine/tween/tween_system.h"

#include <algorithm>

namespace engine {

TweenSystem& TweenSystem::Install(Runtime& runtime) {
    if (TweenSystem* found = runtime.FindSystem<TweenSystem>()) return *found;
    return runtime.AddSystem<TweenSystem>(runtime.GetScheduler());
}

TweenSystem& TweenSystem::Get() {
    return Runtime::Get().System<TweenSystem>();
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
    (_ticking ? _added : _tweens).push_back(std::move(tween));
}

void TweenSystem::Tick(double scaledDelta, double unscaledDelta) {
    _ticking = true;
    // Indexes, since nothing is added to _tweens while the tick runs but a callback may run
    // anything; each core is held while it moves, as its callbacks may drop the last handle.
    for (std::size_t index = 0; index < _tweens.size(); ++index) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[index];
        tween->Advance(tween->timeKind == TimeKind::Scaled ? scaledDelta : unscaledDelta);
    }
    while (!_added.empty()) {
        std::vector<std::shared_ptr<detail::TweenCore>> batch = std::move(_added);
        _added.clear();
        for (const auto& tween : batch) {
            _tweens.push_back(tween);
            tween->Advance(0);
        }
    }
    _ticking = false;
    std::erase_if(_tweens, [](const auto& tween) { return tween->killed || tween->nested; });
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenSystem::Bound(const Object& target) const {
    std::vector<std::shared_ptr<detail::TweenCore>> found;
    const auto& life = target.Life();
    for (const auto* list : {&_tweens, &_added})
        for (const auto& tween : *list)
            if (tween->bound && !tween->killed && !tween->nested && tween->target.lock() == life)
                found.push_back(tween);
    return found;
}

int TweenSystem::Kill(const Object& target, bool complete) {
    // From a copy: OnKill may start or kill other tweens.
    auto found = Bound(target);
    for (const auto& tween : found) tween->Kill(complete);
    return static_cast<int>(found.size());
}

bool TweenSystem::IsTweening(const Object& target) const {
    return !Bound(target).empty();
}

std::size_t TweenSystem::ActiveCount() const {
    std::size_t count = 0;
    for (const auto* list : {&_tweens, &_added})
        for (const auto& tween : *list)
            if (!tween->killed && !tween->nested) ++count;
    return count;
}

}  // namespace engine

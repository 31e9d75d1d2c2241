/*
 * Lays the board's trip out as a straight line in time, then reads positions and visibility off
 * that line. Across fixes both ends and the duration; XAt answers by progress, while OnScreen
 * answers in seconds through Speed.
 */
#include "daily/bonus_game/bonus_travel.h"

#include <algorithm>

namespace hm::daily {

using namespace std::chrono_literals;

BonusTravel::Seconds BonusTravel::TravelTime(Seconds levelTime) {
    // The floor of one second keeps the duration above zero: 60 s gives 58 s, and 2.5 s gives 1 s
    // rather than half a second.
    return std::max(levelTime - 2s, Seconds(1s));
}

BonusTravel BonusTravel::Across(float viewWidth, float pictureWidth, Seconds levelTime) {
    // A view of 1000 and a picture of 2000 give a start at 500 and an end at -2500, so the board
    // covers 3000 units, both widths together.
    return {.startX = viewWidth / 2,
            .endX = -(viewWidth / 2 + pictureWidth),
            .duration = TravelTime(levelTime)};
}

float BonusTravel::XAt(float progress) const {
    float clamped = std::clamp(progress, 0.f, 1.f);
    return startX + (endX - startX) * clamped;
}

double BonusTravel::Speed() const {
    // Positive for leftward travel. A default-built travel has no duration and gets 0 instead of a
    // division by zero, which OnScreen then answers with an empty span.
    return duration.count() > 0 ? (startX - endX) / duration.count() : 0;
}

BonusTravel::Span BonusTravel::OnScreen(float pictureX, float viewWidth) const {
    double speed = Speed();
    if (speed <= 0) return {};
    // The point stands at startX + pictureX - speed * t; it is inside while within half the
    // view's width of the centre.
    double enters = (startX + pictureX - viewWidth / 2) / speed;
    double leaves = (startX + pictureX + viewWidth / 2) / speed;
    // Times are held within the trip, so a column already inside the view at the start enters at
    // 0.
    auto within = [this](double t) { return Seconds(std::clamp(t, 0.0, duration.count())); };
    return {within(enters), within(leaves)};
}

}  // namespace hm::daily

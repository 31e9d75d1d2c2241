#pragma once

// BonusTravel is the bonus board's journey across the screen, as a rule apart from the screen:
// the board comes in from beyond the right edge and goes out past the left one at a constant
// speed, so that every column of the pictures crosses the whole screen once and the player
// meets each difference for the same span of time. Positions are the board's left edge,
// measured from the centre of the view it travels in, in the view's units.

#include <chrono>

namespace hm::daily {

struct BonusTravel {
    using Seconds = std::chrono::duration<double>;

    float startX = 0;
    float endX = 0;
    Seconds duration{};

    // The countdown and its fade come out of the level's time: the board moves for the rest,
    // less the two seconds the timer runs ahead of it.
    static Seconds TravelTime(Seconds levelTime);
    // From just beyond the right edge of a view `viewWidth` wide to where a picture
    // `pictureWidth` wide has just left past its left edge.
    static BonusTravel Across(float viewWidth, float pictureWidth, Seconds levelTime);

    // Where the board stands at `progress` (0 at the start, 1 at the end) of the travel.
    float XAt(float progress) const;
    // View units a second.
    double Speed() const;

    // When a point `pictureX` from the picture's left edge is inside the view: from the
    // moment it enters at the right edge to the moment it leaves at the left, in travel time.
    struct Span {
        Seconds enters{};
        Seconds leaves{};
    };
    Span OnScreen(float pictureX, float viewWidth) const;
};

}  // namespace hm::daily

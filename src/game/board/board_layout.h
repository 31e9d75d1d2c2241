#pragma once

// The board as the level screen shows it, built in one call: the level name and the countdown
// above, the two pictures in their zoom views as wide as the height allows, the progress strip
// below, and the templates of markers, misses, slots, trails and penalty texts.

#include "engine/scene/node.h"
#include "game/board/board_art.h"
#include "game/board/game_play_view.h"
#include "game/board/point.h"

namespace hm {

// Sizes the header, the two pictures and the strip inside the board's rectangle: the pictures
// keep the reference aspect and take the full width unless the height is short, and nothing
// is laid over them.
class BoardFitter : public engine::ComponentBase<BoardFitter> {
public:
    engine::Ref<engine::Node> header, up, down, strip;
    // The strip's row of slots: they shrink to fit when a level has many differences.
    engine::Ref<engine::Node> slots;
    float slotSide = 84;
    float slotSpacing = 10;
    float headerHeight = 130;
    float stripHeight = 120;
    float gap = 14;
    float aspect = kPictureUnitsWide / kPictureUnitsHigh;

    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override;

private:
    void FitSlots();

    engine::Vec2 _fittedFor{-1, -1};
    std::size_t _slotsFitted = 0;
    float _slotsWidth = -1;
};

// The pieces of one picture of a board.
struct BoardPicture {
    ZoomRect* zoom;
    HintPanel* hint;  // null on a board without the spotlight
    engine::Node* content;
    engine::Node* frame;  // what a layout sizes and places
};
// Adds one picture under the board: its frame, the zoom view and viewport, the picture, the
// marker layer, and with `withHint` the spotlight of the hint.
BoardPicture AddBoardPicture(engine::Node& board, const std::string& name, bool withHint);

// The inactive templates that a board copies for each level: the marker, the miss cross and
// the find's spark in both looks.
struct BoardTemplates {
    engine::Node& templates;
    Point& point;
    MissClick& miss;
    engine::Node& trail;
    engine::Node& trailFrozen;
};
BoardTemplates AddBoardTemplates(engine::Node& board);
// Puts the drawn art on those templates.
void ApplyMarkerArt(const BoardArt& art, engine::Node& templates);

// Builds the board under the parent, stretched over it, inside a build batch; the board's art
// is loaded at the screen's density and levels wait for it. Answers the view.
GamePlayView& BuildBoard(engine::Node& parent);

}  // namespace hm

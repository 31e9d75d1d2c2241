#pragma once

// The publisher's other games: one entry view per configured game, popping in one after another
// when the popup opens and shrinking away one after another when it closes. A get button opens
// the game's store page.

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm {

struct CrossPromoItem {
    std::string SpriteIcon;  // the name of its built-in art
    std::string NameKey;
    std::string DescriptionKey;
    std::string LinkIos;
    std::string LinkAndroid;  // the one opened here
};

// The built-in list of other games; the application may replace it.
struct CrossPromoSettings {
    std::vector<CrossPromoItem> ItemsList;
    static CrossPromoSettings& Instance();
    static const std::vector<CrossPromoItem>& Items() { return Instance().ItemsList; }
};

class CrossPromoItemView : public engine::ComponentBase<CrossPromoItemView> {
public:
    engine::Ref<engine::Image> _spriteIcon;
    engine::Ref<engine::Text> _labelName, _labelDescription;
    engine::Ref<UIButton> _buttonGet;

    void Init(const CrossPromoItem& item);
    void PrepareAppear();
    engine::Sequence AppearSequence(float duration, float delay);
    engine::Sequence HideSequence(float duration, float delay);
    const std::string& Url() const { return _url; }

protected:
    void Awake() override;

private:
    void SetScale(float value);
    engine::Sequence Grow(float from, float to, float duration, float delay, engine::Ease ease);

    std::string _url;
};

class CrossPromoPopup : public engine::ComponentBase<CrossPromoPopup, Popup<>> {
public:
    std::vector<engine::Ref<CrossPromoItemView>> _crossPromoItems;

    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override;
    void BackPressed() override;

private:
    engine::Sequence _appear;
};

enum class ConnectionProblemResult { Default = 0, Home = 1, TryAgain = 2 };

// Tells the player a level did not start for lack of a connection or of its content. Back or
// close answers Home, the try button TryAgain.
class ConnectionProblemPopup
    : public engine::ComponentBase<ConnectionProblemPopup,
                                   PopupWithResult<ConnectionProblemResult>> {
public:
    using ResultType = ConnectionProblemResult;

    // Shows the popup and answers the player's choice, Default where it cannot open. Whatever
    // popup is on top closes first: this one must be seen and tapped.
    static engine::Task<ConnectionProblemResult> Ask();

    engine::Ref<UIButton> _tryButton;

    void OnCreate() override;
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;
};

}  // namespace hm

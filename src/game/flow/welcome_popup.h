#pragma once

// WelcomePopup is a paged introduction: its continue button turns one page per press and, on
// the last page, closes it with true. Every opening starts again at the first page. Nothing in
// the game opens it at present.

#include <string>

#include "engine/ui/text.h"
#include "ui/controls/page_horizontal_scroll.h"
#include "ui/controls/page_indicator.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace hm {

class WelcomePopup : public engine::ComponentBase<WelcomePopup, PopupWithResult<bool>> {
public:
    engine::Ref<UIButton> _buttonContinue;
    engine::Ref<engine::Text> _textButtonContinue;
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> textPage2;
    engine::Ref<engine::Text> textPage3;
    engine::Ref<PageIndicator> _pageIndicator;
    std::string _playText;
    std::string _continueText;
    engine::Ref<PageHorizontalScroll> _pagesScrollView;

    void OnCreate() override;
    void OnOpenStart() override;
    engine::Task<> PlayOpenAnimation() override;
    engine::Task<> PlayCloseAnimation() override { co_return; }
    void BackPressed() override;

private:
    void PagesScrollViewOnScrolling(PageScrollingEventArgs args);
    void ButtonContinueOnClick();
};

}  // namespace hm

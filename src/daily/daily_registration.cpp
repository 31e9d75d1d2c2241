/*
 * Ties the daily challenge to the application: one call puts the settings asset and then the
 * scenes in place, the other hands out builder functions that make a popup only when called.
 */
#include "daily/daily_registration.h"

#include "daily/bonus/bonus_storage.h"
#include "daily/bonus_game/bonus_game_view.h"
#include "daily/calendar/daily_bonus_promo_popup.h"
#include "daily/calendar/daily_controller.h"
#include "daily/daily_popups.h"
#include "daily/data/daily_config.h"

namespace hm::daily {

void RegisterDailyScenes(engine::SceneManager& scenes) {
    Config::Register();
    RegisterDailyScene(scenes);
    RegisterBonusStorageScene(scenes);
    RegisterBonusGameScene(scenes);
}

std::vector<TemplateBuilder> DailyPopupTemplates() {
    return {BuildDailyBonusPromoPopup, BuildMonthCompletePopup, BuildBonusCompletePopup,
            BuildDailyPromoPopup};
}

}  // namespace hm::daily

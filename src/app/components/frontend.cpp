/*
 * Registers the components of the menus, title, tutorial, ending, settings and on-screen displays,
 * as the last group that AddGameComponents calls. The 40 frontend headers supply 44 classes,
 * because some of them bring in more than one. A new class in a header that is already included
 * still needs its own Add, and nothing in this function reports one that was left out.
 */
#include "app/components/game_components.h"
#include "engine/scene/component_type.h"
#include "frontend/banner/checkpoint_text.h"
#include "frontend/demo/timer_ui.h"
#include "frontend/ending/credits_text.h"
#include "frontend/ending/ending.h"
#include "frontend/hud/action_prompt.h"
#include "frontend/hud/elixir_icon.h"
#include "frontend/hud/fps_count.h"
#include "frontend/hud/hide_on_tap.h"
#include "frontend/hud/item_counter_ui.h"
#include "frontend/hud/key_card_ui.h"
#include "frontend/hud/loading_message.h"
#include "frontend/hud/save_icon.h"
#include "frontend/hud/ui_slide.h"
#include "frontend/level_select/image_num.h"
#include "frontend/level_select/level_select.h"
#include "frontend/localisation/localised_text.h"
#include "frontend/localisation/localization_manager.h"
#include "frontend/menus/button_menu_option.h"
#include "frontend/menus/data_reset.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/menu_buttons.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/pause_menu.h"
#include "frontend/menus/slider_menu_option.h"
#include "frontend/menus/text_menu_option.h"
#include "frontend/services/achievement_list.h"
#include "frontend/services/qzsdk_proxy.h"
#include "frontend/services/service_buttons.h"
#include "frontend/services/share_screen.h"
#include "frontend/services/steam_hooks.h"
#include "frontend/settings/options_manager.h"
#include "frontend/settings/standalone_screen.h"
#include "frontend/title/fade_in_ui.h"
#include "frontend/title/quorvex_intro.h"
#include "frontend/title/splash_screen.h"
#include "frontend/title/title_screen.h"
#include "frontend/title/title_screen_anims.h"
#include "frontend/tutorial/intro_room.h"
#include "frontend/tutorial/tutorial_bubble.h"
#include "frontend/tutorial/tutorial_trigger.h"

namespace skarvel {

void AddFrontendComponents() {
    // The manager is spelled with a z and LocalisedText with an s. Both are the real type names,
    // so a search for one spelling misses the other.
    ComponentTypes::Add<LocalizationManager>();
    ComponentTypes::Add<LocalisedText>();
    ComponentTypes::Add<CheckpointText>();
    ComponentTypes::Add<SplashScreen>();
    ComponentTypes::Add<QuorvexIntro>();
    ComponentTypes::Add<TitleScreen>();
    ComponentTypes::Add<TitleScreenAnims>();
    ComponentTypes::Add<FadeInUI>();
    ComponentTypes::Add<Ending>();
    ComponentTypes::Add<CreditsText>();
    ComponentTypes::Add<ActionPrompt>();
    ComponentTypes::Add<ElixirIcon>();
    ComponentTypes::Add<FPSCount>();
    ComponentTypes::Add<HideOnTap>();
    ComponentTypes::Add<ItemCounterUI>();
    ComponentTypes::Add<KeyCardUI>();
    ComponentTypes::Add<LoadingMessage>();
    ComponentTypes::Add<SaveIcon>();
    ComponentTypes::Add<UISlide>();
    ComponentTypes::Add<OptionsManager>();
    ComponentTypes::Add<StandaloneScreen>();
    // FittingResolutions has no include of its own name, so one of the headers above has to keep
    // supplying it.
    ComponentTypes::Add<FittingResolutions>();
    ComponentTypes::Add<TimerUI>();
    // The classes for stores and services are added whichever edition runs. Boot selects the
    // edition only after AddGameComponents has returned, so this list cannot depend on that
    // choice.
    ComponentTypes::Add<GooglePlayButton>();
    ComponentTypes::Add<GoToQuorvex>();
    ComponentTypes::Add<QZSDKProxy>();
    ComponentTypes::Add<ShareScreen>();
    // SteamGameHook and SteamManager are therefore registered under the mobile edition too. Being
    // registered says nothing about whether a scene uses them.
    ComponentTypes::Add<SteamGameHook>();
    ComponentTypes::Add<SteamManager>();
    ComponentTypes::Add<Menu>();
    ComponentTypes::Add<ButtonMenuOption>();
    ComponentTypes::Add<SliderMenuOption>();
    ComponentTypes::Add<TextMenuOption>();
    // BackButton and ToggleUIButton are registered apart from ButtonMenuOption, and neither has an
    // include of its own name.
    ComponentTypes::Add<BackButton>();
    ComponentTypes::Add<ToggleUIButton>();
    ComponentTypes::Add<DataReset>();
    ComponentTypes::Add<PauseMenu>();
    ComponentTypes::Add<MenuInput>();
    ComponentTypes::Add<LevelSelect>();
    ComponentTypes::Add<ImageNum>();
    ComponentTypes::Add<AchievementList>();
    ComponentTypes::Add<IntroRoom>();
    ComponentTypes::Add<TutorialTrigger>();
    ComponentTypes::Add<TutorialBubble>();
}

}  // namespace skarvel

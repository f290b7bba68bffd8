// The game's table of names: layers, resource paths, sounds, the keywords of the parameter and word
// tables, and the names and formats of analytics design events. Each keyword is spelled here only.
#pragma once

#include <string>
#include <string_view>

namespace framework
{

// The constants are views of string literals, so they need no instance, allocate nothing and stay
// valid for the whole run. The value is the text that has to match outside data, letter for
// letter; the identifier can be renamed freely, and in several places below the two are worded
// differently. The functions at the end build new strings from those values that hold a slot.
struct Const
{
    // Layers, resource paths and sounds.
    static constexpr std::string_view DefaultLayer = "Default";
    static constexpr std::string_view UILayer = "UI";
    static constexpr std::string_view PostProcessingLayer = "PostProcessing";
    static constexpr std::string_view TutorialFocusLayer = "TutorialFocus";
    static constexpr std::string_view InvisibleLayer = "Invisible";
    // The slot takes two digits when FormatPath gets a number: 3 ends the path in "/03" and 12 in
    // "/12". Text is inserted as it is, so "3" would end it in "/3".
    static constexpr std::string_view StagePositionPath = "BuildIn/Prefabs/StagePosition/{0:00}";
    // Already a whole path; with no slot in it, FormatPath would hand it back unchanged.
    static constexpr std::string_view PieceOriginalPath = "BuildIn/Prefabs/PieceRoot";
    // This slot does not pad: the number 3 ends the path in "/3", not "/03". A piece name given as
    // text goes in unchanged.
    static constexpr std::string_view PiecesPath = "BuildIn/Prefabs/Pieces/{0}";
    // A bare name without a folder, unlike the prefab paths above.
    static constexpr std::string_view CommonButtonSe = "common_button";
    static constexpr std::string_view TitleLogoSe = "logo";

    // Keywords of the master parameter table.
    static constexpr std::string_view RevertItemCountOnAd = "revert_item_count_on_ad";
    static constexpr std::string_view RevertItemCountDefault = "revert_item_count_default";
    // The key begins with "container_add" where the identifier says AddContainer, so searching the
    // table for the identifier's word order finds nothing.
    static constexpr std::string_view AddContainerItemCountDefault = "container_add_item_count_default";
    // The key ends in "on_ad", like that of RevertItemCountOnAd, although the identifier says
    // AtOnce.
    static constexpr std::string_view AddContainerItemCountAtOnce = "container_add_item_count_on_ad";
    // This key and the next begin with "container_add_item_guide", while the two after them drop
    // "item". A key made by copying the prefix of a neighbour would not match.
    static constexpr std::string_view AddContainerGuideStageOrder = "container_add_item_guide_stage_order";
    // The identifier speaks of a delay, the key of "display_second"; the key is the one to look
    // for in the data.
    static constexpr std::string_view AddContainerGuideDelay = "container_add_item_guide_display_second";
    static constexpr std::string_view AddContainerGuideStageLimit = "container_add_guide_stage_limit";
    static constexpr std::string_view AddContainerGuideNoMoveSecond = "container_add_guide_no_move_second";
    static constexpr std::string_view ResetAdSpanCount = "reset_ad_span_count";
    // Plural "seconds" here, but singular "second" in the guide keys above; the two endings are
    // not interchangeable.
    static constexpr std::string_view ResetAdSpanSecond = "reset_ad_span_seconds";
    static constexpr std::string_view PickPieceWaveAnimationPower = "pick_piece_wave_animation_power";
    static constexpr std::string_view PutPieceWaveAnimationPower = "put_piece_wave_animation_power";
    // The whole key of PutPieceWaveAnimationPower is the tail of this one, so keys have to be
    // compared in full: a search for the shorter text also hits this one.
    static constexpr std::string_view FailPutPieceWaveAnimationPower = "fail_put_piece_wave_animation_power";
    static constexpr std::string_view EnableHideGimmickOnRandomSpan = "enable_hide_gimmick_on_random_span";
    static constexpr std::string_view InterstitialTimingOnClear = "interstitial_timing_on_clear";
    static constexpr std::string_view VibrateEnableOSType = "vibrate_enable_os_type";
    // The six keys from here to VibrateTypeOnUseAddContainer share the prefix "vibrate_type_on_"
    // and differ in the event that follows it, so each event can be set by itself.
    static constexpr std::string_view VibrateTypeOnPieceContainerClear = "vibrate_type_on_piece_container_clear";
    static constexpr std::string_view VibrateTypeOnPickPiece = "vibrate_type_on_pick_piece";
    static constexpr std::string_view VibrateTypeOnPutPiece = "vibrate_type_on_put_piece";
    static constexpr std::string_view VibrateTypeOnStageClear = "vibrate_type_on_stage_clear";
    static constexpr std::string_view VibrateTypeOnUseRevert = "vibrate_type_on_use_revert";
    static constexpr std::string_view VibrateTypeOnUseAddContainer = "vibrate_type_on_use_add_container";
    static constexpr std::string_view EnablePickSe = "enable_pick_se";
    static constexpr std::string_view EnablePutSe = "enable_put_se";
    static constexpr std::string_view WarningSameColorStageCount = "warning_same_color_stage_count";
    static constexpr std::string_view WarningMaximumStageCount = "warning_maximum_stage_count";
    static constexpr std::string_view TutorialDisplayStageOrderLimit = "tutorial_display_stage_order_limit";
    // The last two words change places between identifier and key: LimitOrder here, "order_limit"
    // in the data.
    static constexpr std::string_view TutorialEnableIconsLimitOrder = "tutorial_enable_icons_order_limit";
    static constexpr std::string_view TutorialFullIconNoticeStageCount = "tutorial_full_icon_notice_stage_count";
    static constexpr std::string_view TutorialFullIconFadeTime = "tutorial_full_icon_fade_time";
    static constexpr std::string_view PiecePickAndPutSpeed = "piece_pick_and_put_speed";
    static constexpr std::string_view PieceMoveSpeed = "piece_move_speed";
    static constexpr std::string_view EnableSameColorRule = "enable_same_color_rule";
    static constexpr std::string_view EnableContinuousPieceMove = "enable_continuous_piece_move";
    static constexpr std::string_view EnableCorrectionGuideForWrongMove = "enable_correction_guide_for_wrong_move";
    // This key and the next differ in their last part alone, "normal_stage" against
    // "special_stage", so the two kinds of stage have separate values.
    static constexpr std::string_view InterstitialTimeFromBackgroundNormalStage =
        "interstitial_time_from_background_normal_stage";
    static constexpr std::string_view InterstitialTimeFromBackgroundSpecialStage =
        "interstitial_time_from_background_special_stage";
    static constexpr std::string_view EnablePieceCollisionSe = "enable_piece_collision_se";
    static constexpr std::string_view EnablePieceContainerClearSe = "enable_piece_container_clear_se";
    static constexpr std::string_view ShowHeaderButtonsStage = "show_header_buttons_stage";
    static constexpr std::string_view ShowHeaderLevelTextStage = "show_header_level_text_stage";
    // Four shine settings sit together here, but the shine's colour does not:
    // TutorialPieceShineColor is a word keyword, because its value is a colour code held as text.
    static constexpr std::string_view TutorialPieceShineMaxStage = "tutorial_piece_shine_max_stage";
    static constexpr std::string_view TutorialPieceShineInterval = "tutorial_piece_shine_interval";
    static constexpr std::string_view TutorialPieceShinePower = "tutorial_piece_shine_power";
    static constexpr std::string_view TutorialPieceShineDelay = "tutorial_piece_shine_delay";
    // As with the shine, the outline's switch and animation values are parameters, while
    // SelectingPieceOutlineColor belongs to the word table.
    static constexpr std::string_view SelectingPieceOutlineEnabled = "selecting_piece_outline_enabled";
    static constexpr std::string_view SelectingPieceOutlineAnimationInterval =
        "selecting_piece_outline_animation_interval";
    // The lower end of the width range; the upper end has its own key below, so a change to one
    // does not move the other.
    static constexpr std::string_view SelectingPieceOutlineAnimationWidthMin =
        "selecting_piece_outline_animation_width_min";
    static constexpr std::string_view SelectingPieceOutlineAnimationWidthMax =
        "selecting_piece_outline_animation_width_max";
    // A vector split over three keys, one for each axis, as each parameter here has a single
    // keyword.
    static constexpr std::string_view SelectingPiecePositionOffsetX = "selecting_piece_position_offset_x";
    static constexpr std::string_view SelectingPiecePositionOffsetY = "selecting_piece_position_offset_y";
    static constexpr std::string_view SelectingPiecePositionOffsetZ = "selecting_piece_position_offset_z";
    static constexpr std::string_view DefaultSkinId = "default_skin_id";
    static constexpr std::string_view ShowSkinButtonsStage = "show_skin_buttons_stage";
    // The alpha is a parameter of its own, apart from the colour in SkinThumbBackgroundColor,
    // which is a word keyword. Looking up either one in the other table would miss it.
    static constexpr std::string_view SkinThumbBackgroundAlpha = "skin_thumb_background_alpha";
    static constexpr std::string_view AddGiftProgressOnClearStage = "add_gift_progress_on_clear_stage";
    // Permanent and temporary are two separate keys, not two values of one key.
    static constexpr std::string_view TutorialTextShowTypePermanent = "tutorial_text_show_type_permanent";
    static constexpr std::string_view TutorialTextShowTypeTemporary = "tutorial_text_show_type_temporary";
    static constexpr std::string_view FingerTutorialGrayoutEnabled = "finger_tutorial_grayout_enabled";
    static constexpr std::string_view FingerTutorialGrayoutIntensity = "finger_tutorial_grayout_intensity";
    static constexpr std::string_view ShowRaceStage = "show_race_stage";
    static constexpr std::string_view StartRaceNoThanksDelay = "start_race_no_thanks_delay";
    static constexpr std::string_view CameraPositionAdjustMode = "camera_position_adjust_mode";
    // The four viewport keys from here on form a rectangle, with a minimum and a maximum for x and
    // then for y.
    static constexpr std::string_view CameraPositionAdjustViewportXMin = "camera_position_adjust_viewport_x_min";
    static constexpr std::string_view CameraPositionAdjustViewportXMax = "camera_position_adjust_viewport_x_max";
    static constexpr std::string_view CameraPositionAdjustViewportYMin = "camera_position_adjust_viewport_y_min";
    static constexpr std::string_view CameraPositionAdjustViewportYMax = "camera_position_adjust_viewport_y_max";

    // Keywords of the master word table.
    static constexpr std::string_view Tutorial01Explain = "tutorial_first";
    // The identifiers count with digits, 01 and 02, but the keys spell the order out as "first"
    // and "second", so a key cannot be built from the number.
    static constexpr std::string_view Tutorial02Explain = "tutorial_second";
    static constexpr std::string_view StageClearNextButtonText = "stage_clear_next_button_text";
    static constexpr std::string_view StageLevelText = "stage_level_text";
    // The special stage has its own text key; the normal one is StageLevelText, without "special".
    static constexpr std::string_view StageLevelSpecialText = "stage_level_special_text";
    static constexpr std::string_view StageSpecialChallengeText = "stage_special_challenge_text";
    static constexpr std::string_view StageSpecialChallengeConfirmText = "stage_special_challenge_confirm_text";
    static constexpr std::string_view StageSpecialChallengeCancelText = "stage_special_challenge_cancel_text";
    static constexpr std::string_view HomeLevelText = "home_level_text";
    static constexpr std::string_view AskExitSpecialLevelDescription = "ask_exit_special_level_description";
    static constexpr std::string_view AskExitSpecialLevelConfirm = "ask_exit_special_level_confirm";
    static constexpr std::string_view StageClearClaimButtonText = "stage_clear_claim_button_text";
    // The button that turns the offer down; its partner is StageClearClaimButtonText, and the two
    // keys are independent texts.
    static constexpr std::string_view StageClearNoThanksButtonText = "stage_clear_no_thanks_button_text";
    static constexpr std::string_view StageClearGiftCaption = "stage_clear_gift_caption";
    // A second caption for the gift, told apart from StageClearGiftCaption by "ready" in the
    // middle of the key.
    static constexpr std::string_view StageClearGiftReadyCaption = "stage_clear_gift_ready_caption";
    static constexpr std::string_view AddContainerGuideText = "add_container_guide_text";
    static constexpr std::string_view TutorialWarnSameColor = "tutorial_warn_same_color";
    static constexpr std::string_view TutorialWarnMaxCapacity = "tutorial_warn_max_capacity";
    static constexpr std::string_view TutorialHiddenPieces = "tutorial_hidden_pieces";
    static constexpr std::string_view RaceStartPopupTitle = "race_start_popup_title";
    // This is the key of a format, not the format itself: it holds no slot, so passing it to
    // Format would return the key unchanged. The text has to be looked up first.
    static constexpr std::string_view RaceStartPopupDescriptionFormat = "race_start_popup_description_format";
    static constexpr std::string_view RaceRankingPopupTitle = "race_ranking_popup_title";
    static constexpr std::string_view RaceRankingPopupDescriptionFormat = "race_ranking_popup_description_format";
    static constexpr std::string_view RaceResultPopupTitle = "race_result_popup_title";
    // Each of the five ranks has a key written out in full, without a slot. Code that holds a rank
    // number has to pick the constant, and a sixth rank would need a new one.
    static constexpr std::string_view RaceResultPopupRank1Text = "race_result_popup_rank1_text";
    static constexpr std::string_view RaceResultPopupRank2Text = "race_result_popup_rank2_text";
    static constexpr std::string_view RaceResultPopupRank3Text = "race_result_popup_rank3_text";
    static constexpr std::string_view RaceResultPopupRank4Text = "race_result_popup_rank4_text";
    static constexpr std::string_view RaceResultPopupRank5Text = "race_result_popup_rank5_text";
    // One key for each unit, from days down to seconds, so the unit has to be chosen before the
    // text is looked up.
    static constexpr std::string_view RaceTimeLeftFormatDays = "race_time_left_format_days";
    static constexpr std::string_view RaceTimeLeftFormatHours = "race_time_left_format_hours";
    static constexpr std::string_view RaceTimeLeftFormatMinutes = "race_time_left_format_minutes";
    static constexpr std::string_view RaceTimeLeftFormatSeconds = "race_time_left_format_seconds";

    // Word keywords whose texts hold colour codes.
    static constexpr std::string_view TutorialPieceShineColor = "tutorial_piece_shine_color";
    // The value found under this key is meant for ColorExtension: ParseHtml returns empty for a
    // text that is not a colour, while ConvertColorCodeToColor falls back to opaque white.
    static constexpr std::string_view SelectingPieceOutlineColor = "selecting_piece_outline_color";
    static constexpr std::string_view SkinBackgroundColor = "skin_background_color";
    static constexpr std::string_view SkinThumbOutlineColorSelected = "skin_thumb_outline_color_selected";
    // Gives the colour alone; the matching transparency is the parameter SkinThumbBackgroundAlpha.
    static constexpr std::string_view SkinThumbBackgroundColor = "skin_thumb_background_color";

    // Analytics design-event names; "{0:0000}" takes a number with leading zeros up to four digits.
    static constexpr std::string_view AnalyticsRevertReward = "Reward:Return";
    // A finished name with no slot, usable as it stands.
    static constexpr std::string_view AnalyticsAddContainerReward = "Reward:Container";
    // Format turns level 12 into "Start:0012". The zeros keep names in number order when sorted as
    // text, up to 9999; level 12345 simply becomes longer.
    static constexpr std::string_view AnalyticsStartNormalLevel = "Start:{0:0000}";
    static constexpr std::string_view AnalyticsClearNormalLevel = "Clear:{0:0000}";
    static constexpr std::string_view AnalyticsResetNormalLevel = "Reset:{0:0000}";
    static constexpr std::string_view AnalyticsInterstitialNormalLevel = "LevelInter:{0:0000}";
    // The event says "Return" where the identifier says Revert, so reports have to be searched for
    // the event's wording.
    static constexpr std::string_view AnalyticsRevertNormalLevel = "LevelReturn:{0:0000}";
    // "LevelReturn" is also the start of this name; the colon before the number keeps the two
    // events apart, as in "LevelReturn:0007" and "LevelReturnAdd:0007".
    static constexpr std::string_view AnalyticsRevertAddNormalLevel = "LevelReturnAdd:{0:0000}";
    static constexpr std::string_view AnalyticsAddContainerNormalLevel = "LevelContainer:{0:0000}";
    static constexpr std::string_view AnalyticsAddContainerAddNormalLevel = "LevelContainerAdd:{0:0000}";
    // The eight special-level events repeat the eight normal ones with "Sp" in front, so level 12
    // gives "SpStart:0012" beside "Start:0012". A new per-level event needs both forms to keep the
    // sets parallel.
    static constexpr std::string_view AnalyticsStartSpecialLevel = "SpStart:{0:0000}";
    static constexpr std::string_view AnalyticsClearSpecialLevel = "SpClear:{0:0000}";
    static constexpr std::string_view AnalyticsResetSpecialLevel = "SpReset:{0:0000}";
    static constexpr std::string_view AnalyticsInterstitialSpecialLevel = "SpLevelInter:{0:0000}";
    static constexpr std::string_view AnalyticsRevertSpecialLevel = "SpLevelReturn:{0:0000}";
    static constexpr std::string_view AnalyticsRevertAddSpecialLevel = "SpLevelReturnAdd:{0:0000}";
    static constexpr std::string_view AnalyticsAddContainerSpecialLevel = "SpLevelContainer:{0:0000}";
    static constexpr std::string_view AnalyticsAddContainerAddSpecialLevel = "SpLevelContainerAdd:{0:0000}";
    // The middle part tells where the claim was made, and the number comes last: 3 gives
    // "ClaimSkin:StageClear:0003".
    static constexpr std::string_view AnalyticsClaimSkinStageClear = "ClaimSkin:StageClear:{0:0000}";
    static constexpr std::string_view AnalyticsClaimSkinSkinList = "ClaimSkin:SkinList:{0:0000}";
    // Takes no number, and since it does not begin with "ClaimSkin:", a filter on that prefix
    // leaves it out.
    static constexpr std::string_view AnalyticsClaimAnySkin = "ClaimAnySkin";
    static constexpr std::string_view AnalyticsSkipClaimSkinStageClear = "SkipClaimSkin:StageClear:{0:0000}";
    static constexpr std::string_view AnalyticsSelectSkin = "SelectSkin:{0:0000}";
    static constexpr std::string_view AnalyticsRaceStart = "Race:Start";
    // Grouped by its text under "Reward:" with the revert and container rewards, not under "Race:"
    // like its neighbours.
    static constexpr std::string_view AnalyticsRewardStartRace = "Reward:StartRace";
    static constexpr std::string_view AnalyticsRaceViewRanking = "Race:ViewRanking";
    static constexpr std::string_view AnalyticsRaceEnd = "Race:End";
    // The rank is padded like a level, so first place gives "Race:EndRank:0001".
    static constexpr std::string_view AnalyticsRaceEndRank = "Race:EndRank:{0:0000}";
    static constexpr std::string_view AnalyticsAssertFingerTutorialAbort = "Assert:FingerTutorialAbort";

    // An event name with its "{0:0000}" filled: 7 gives "0007", 12345 gives "12345".
    static std::string Format(std::string_view format, long long number);
    // A resource path with its "{0:00}" (two digits at least) or "{0}" filled.
    static std::string FormatPath(std::string_view format, std::string_view value);
    // The argument's type picks the overload: the number 7 fills "{0:00}" with "07", but the text
    // "7" fills it with "7". Both overloads accept either slot.
    static std::string FormatPath(std::string_view format, long long number);
};

} // namespace framework

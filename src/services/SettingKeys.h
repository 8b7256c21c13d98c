#pragma once

/// The keys of the settings store that more than one feature uses. A feature names its private keys itself.
namespace pennant::SettingKeys {

// Strings.
inline constexpr const char* kGuestUid = "guest_uid";
inline constexpr const char* kKeshUid = "kesh_uid";
inline constexpr const char* kPhotoUrl = "PHOTO_URL";
inline constexpr const char* kMaxResVersion = "max_res_ver";

// Integers.
inline constexpr const char* kLastMode = "LastModeKey";
inline constexpr const char* kSeasonRewardComment = "seasonRewardCommentValue";

// Flags: whether a one-time animation is due or has played.
inline constexpr const char* kNewLadderSeason = "newLadderSeason";
inline constexpr const char* kAnimSelectLeague = "animSelectLeague";
inline constexpr const char* kAnimDhOpen = "animDhOpen";
inline constexpr const char* kAnimDraftAppearPlayer = "animDraftAppearPlayer";
inline constexpr const char* kAnimOffSeasonMain = "animOffSeasonMain";

}  // namespace pennant::SettingKeys

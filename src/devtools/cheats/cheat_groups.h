#pragma once

// The tabs of the cheat panel.
namespace vantor::CheatGroups {

inline constexpr char kEconomy[] = "Economy";
inline constexpr char kProgress[] = "Progress";
inline constexpr char kGameplay[] = "Gameplay";
inline constexpr char kAds[] = "Ads";
inline constexpr char kDebugTools[] = "Debug Tools";

}  // namespace vantor::CheatGroups

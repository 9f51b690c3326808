/*
 * Hashes the names of animator parameters once, as constants, so that screens can set a parameter
 * by its id. A string here must match the parameter's name in the animator exactly, including
 * case, as in "index". The constant's own name may differ, as PointsUp does from "PointUp".
 */
#pragma once

#include <cstdint>

#include "engine/animation/animator.h"

// The ids of the animator parameters that the screens set.
namespace vantor::AnimatorHash {

inline constexpr int32_t Start = Animator::StringToHash("Start");
inline constexpr int32_t Finish = Animator::StringToHash("Finish");
inline constexpr int32_t Vote = Animator::StringToHash("Vote");
inline constexpr int32_t BreakVote = Animator::StringToHash("BreakVote");
inline constexpr int32_t PointsUp = Animator::StringToHash("PointUp");
inline constexpr int32_t ProgressClose = Animator::StringToHash("ProgressCloseKey");
inline constexpr int32_t Close = Animator::StringToHash("Close");
inline constexpr int32_t Open = Animator::StringToHash("Open");
inline constexpr int32_t Index = Animator::StringToHash("index");
inline constexpr int32_t Sound = Animator::StringToHash("Sound");
inline constexpr int32_t Haptic = Animator::StringToHash("Haptic");
inline constexpr int32_t ReviveButton = Animator::StringToHash("ReviveButton");

}  // namespace vantor::AnimatorHash

#pragma once
// The indices of `flag` the game uses, by what each entry means.
namespace core::flags {

constexpr int kNoSkip = 6;          // 1: texts cannot be skipped
constexpr int kSimpleVisuals = 8;   // 1: still corner jewels, no arena backdrop
constexpr int kBattleMusic = 9;     // 1: the battle brings its own music
constexpr int kAutoAdvance = 10;    // 1: texts advance on the menu button
constexpr int kAutoRun = 11;        // 1: the leader runs unless cancel is held
constexpr int kNoShake = 12;        // 1: screen shakes hold the view still
constexpr int kThreeButtons = 13;   // 1: the attack bar's three-button form
constexpr int kKeepCursors = 14;    // 1: battle-menu cursors kept between turns
constexpr int kEffectsVolume = 15;  // 0 to 1
constexpr int kMusicVolume = 16;    // 0 to 1
constexpr int kMasterVolume = 17;   // 0 to 1
constexpr int kTextCue = 20;        // the writer's cue digit, for the questionnaire
constexpr int kFace1Variant = 29;
constexpr int kFace2Variant = 30;  // also picks its text style
constexpr int kNoItemComments = 32;
// Monsters killed, spared, pacified and killed by the automatic hero, counted.
constexpr int kKilledCount = 40, kSparedCount = 41, kPacifiedCount = 42, kAutoKilledCount = 43;
constexpr int kBattleOutcome = 50;  // the last battle's outcome
constexpr int kSlotOutcome = 51;    // 51 + monster slot: how that monster's battle ended
constexpr int kTossStage = 207;     // the manual's toss stage
constexpr int kPowersAlt = 214, kPowersAltHero = 252;
constexpr int kBossEnd = 241;       // how the boss's fight ended: 6 killed, 7 otherwise
constexpr int kPhoneAnswer = 7243;  // the phone call's answer: 0, 1 or 2

}  // namespace core::flags

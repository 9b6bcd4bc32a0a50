#pragma once
// The boss fight's sounds by number: the jester's voices, the dog's clips and the cut-scene
// and act effects. Every other look reaches the same numbers (the skeleton's replacer swaps
// the samples behind them).
namespace boss {

// The jester's voices.
constexpr double kSndLaugh0 = 3100;    // snd_joker_laugh0
constexpr double kSndLaugh1 = 3101;    // snd_joker_laugh1
constexpr double kSndOh = 3102;        // snd_joker_oh
constexpr double kSndChaos = 3103;     // snd_joker_chaos
constexpr double kSndAnything = 3104;  // snd_joker_anything
constexpr double kSndByebye = 3105;    // snd_joker_byebye
constexpr double kSndHa0 = 3106;       // snd_joker_ha0
constexpr double kSndHa1 = 3107;       // snd_joker_ha1
constexpr double kSndNeochaos = 3108;  // snd_joker_neochaos

// The dog: one clip per turn-script line, three short cries, barks and yelps.
constexpr double kSndDogLine0 = 3120;  // 19 clips follow, one per script position 0-18 (4, 9, 14 unused)
constexpr double kSndDogCry0 = 3140, kSndDogCry1 = 3141;  // the third cry is the line-3 clip
constexpr double kSndBark = 3142, kSndBark2 = 3143;
constexpr double kSndYelp0 = 3144, kSndYelp1 = 3145, kSndYelp2 = 3146;

// The encounter and the acts.
constexpr double kSndScytheWhoosh = 3160;
constexpr double kSndStance = 3161;  // the party draws its weapons
constexpr double kSndScytheImpact = 3162;
constexpr double kSndFall = 3163;
constexpr double kSndPowerUp = 3164;
constexpr double kSndThud = 3165;
constexpr double kSndPirouette = 3166;
constexpr double kSndJoke0 = 3167, kSndJoke1 = 3168, kSndJoke2 = 3169;
constexpr double kSndStatChange = 3170;
constexpr double kSndBadNews = 3171;
constexpr double kSndHush = 3172;
constexpr double kSndBird = 3173;
constexpr double kSndFanfare = 3174;
constexpr double kSndHypnosis = 3175;
constexpr double kSndBombBurst = 3176;  // the suit bombs' burst the boss replays
constexpr double kSndChime = 150;       // snd_chime of the core list

// Adds every row above to the sound list (rows already there are left alone).
void voices_add();

}  // namespace boss

#pragma once
// The fun-mode powers' sounds by number.
namespace boss {

constexpr double kSndThud = 50;  // the thrown hero lands
constexpr double kSndGunReady = 51;
constexpr double kSndGunShot = 52;
constexpr double kSndHammer = 54;
constexpr double kSndPowerUp = 55;  // also the chaos flash
constexpr double kSndYellowShot = 56;
constexpr double kSndYellowPop = 57;
constexpr double kSndDogGo = 76;
constexpr double kSndCrash = 77;
constexpr double kSndDogIn = 78;
constexpr double kSndDogHit = 79;
constexpr double kSndThrow = 80;
constexpr double kSndBoom = 83;
constexpr double kSndToss = 84;
constexpr double kSndFuse = 85;

// The common hit of a blow (the battle's own impact).
double snd_blow();

void fun_sounds_add();

}  // namespace boss

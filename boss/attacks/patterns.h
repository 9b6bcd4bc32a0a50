#pragma once
// What the generator makes for each attack (the rows of boss/attacks/attack_table.h): one
// spawn per call of an interval-paced pattern, or a step of a pattern with its own pace.

namespace boss {

class DBulletController;

// Suit bombs falling in beside the box.
void mixed_bombs(DBulletController& gen);
void diamond_bombs(DBulletController& gen);
void spade_bombs(DBulletController& gen);
void heart_bombs(DBulletController& gen);
void club_bombs(DBulletController& gen);
// The carousel's horses round the box, made once (`made`).
void carousel(DBulletController& gen);
bool carousel_made(const DBulletController& gen);
// A ring of spades round the box, still or turning.
void spade_rings(DBulletController& gen);
void turning_spade_rings(DBulletController& gen);
// A clone of the boss beside the box, throwing fans of spades or diamonds.
void fan_clones(DBulletController& gen);
void diamond_clones(DBulletController& gen);
// A dark club sliding in on a diagonal of the soul.
void dark_clubs(DBulletController& gen);
// Diamonds rising from below the box, or aimed at the soul's height.
void rising_diamonds(DBulletController& gen);
void aimed_diamonds(DBulletController& gen);
// The cross of scythes in the box's centre, made once (`special`).
void centre_scythes(DBulletController& gen);
bool scythes_made(const DBulletController& gen);
// Spades from the sides, one every 4 frames; runs whether or not the boss has finished
// setting the generator up.
void side_spades(DBulletController& gen);

// Every Heart's walking speed.
void set_soul_speed(double wspeed);

}  // namespace boss

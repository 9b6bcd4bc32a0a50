#pragma once
// The battle's layout: monster slots, hero places and the opening line.
namespace battle {

// Mode 0: one boss; mode 1: three. Positions are taken from the current view origin.
void encountersetup(double mode);
// The number of monsters still in battle; 0 means the battle is won.
double monsterpop();

}  // namespace battle

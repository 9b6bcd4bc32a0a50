#pragma once
// Making the attack generator of a phase and handing it the bullets' values.
namespace boss {

struct GeneratorValues {
  double type = 1;
  double target = 0;
  double damage = 100;
  double grazepoints = -1;  // -1: the generator keeps its own value
  double inv = -1;
};

// A DBulletController at (x, y) with these values.
void make_generator(double x, double y, const GeneratorValues& v);
// Every generator is set up: `joker` = 1 on each.
void generators_ready();

}  // namespace boss

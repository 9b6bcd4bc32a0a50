#pragma once
// A popup number or label over a hero or a monster: it waits its delay, pops in, bounces twice,
// rests, and fades away upward. A new popup, or one still waiting, keeps the older ones up.
#include <cstdint>

#include "engine/instance.h"

namespace battle {

class DmgWriter : public eng::Instance {
  ENG_CLASS(DmgWriter, eng::Instance)
 public:
  // `type`: the colour and kind.
  static constexpr double kHurt = -1, kHero1 = 0, kHero2 = 1, kHero3 = 2, kHeal = 3, kDown = 4, kAttackUp = 99;
  // `specialmessage`: what is shown.
  static constexpr double kNumber = 0, kMiss = 1, kDownLabel = 2, kFullHp = 3, kRevived = 4, kAttackUpLabel = 99;

  void on_create() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  // Set by the creator right after creation.
  double damage = 0, type = 0, delay = 2, specialmessage = kNumber;
  // Its own.
  double delaytimer = 0, bounces = 0, stretch = 0.2, stretchgo = 0;
  double kill = 0, killtimer = 0, killactive = 0, vstart = 0;

  // The colour of a type, and what a popup with these values shows.
  static uint32_t colour_of(double type);
  static double shown(double damage, double type, double specialmessage);

 private:
  void move();
  void draw_popup() const;
};

}  // namespace battle

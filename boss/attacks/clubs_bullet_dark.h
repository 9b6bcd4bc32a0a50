#pragma once
// The dark club: it slides in from a diagonal and brakes short of the soul, then turns on it
// and fires three-way volleys of balls before it fades away. Only the volleys hurt.
#include "battle/base/families.h"

namespace boss {

class ClubsBulletDark : public battle::BulletParent {
  ENG_CLASS(ClubsBulletDark, battle::BulletParent)
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;

  double dtimer = 0;
  double type = 0;       // 2 from the generator; 0 an older, slower volley
  double initangle = 0;  // extra turn of the next volley

 private:
  void volley(const double (&turns)[3], const char* const (&balls)[3], double spd, bool inherit);
  void fade_out();
};

}  // namespace boss

#pragma once
// The test room "fx_reset" (core/fixtures.h). Its one object, ResetFixture, waits, leaves the
// state as a lost fight in every mode would, and calls resetgame. "fx_reset.ini" in the working
// folder tunes it:
//
//   [reset]
//   frame=3   the object's step that resets (its first step is 1)
//   solo=0    1: solo mode is on at the reset
//   stats=0   the stats file at the reset: 0 as it is, 1 replaced by
//             "config/zorbo_config.next.ini" (an edit between fights), 2 deleted
//
// The fight's leftovers it writes (every one differs from what start-up gives):
//   reset by resetgame:  char 3, 2, 1; inv 40; tension 200; yellowed 1; interact 0; darkzone 0;
//                        charauto[2] 1; plot 0; tempflag[4] 0; facing 3; the six clocks 1 to 6;
//                        bestreached 1; you_killed_him 1
//   from the stats file: hp 0, maxhp 1, at 1, df 0 and charname "X" for heroes 1-3;
//                        zorbo_name "GUSK", zorbo_hp/maxhp/attack/defence 1; item all 0
//   kept:                every mode switch but solo and idiot_baby_mode 1; firstreached,
//                        equipped_done, mode_done, first_time 1; init_tarn_at 77;
//                        flag[8] 1, flag[241] 6, flag[7243] 2; mag 5, 6, 7; spell[1][1] 95;
//                        charweapon 0, 5, 6, 9, chararmor1 0, 1, 1, 1 and chararmor2 0, 5, 4, 2
//                        worn; weapon 2, 3 and armor 6, 7 carried
namespace core {
void add_reset_fixture();
}

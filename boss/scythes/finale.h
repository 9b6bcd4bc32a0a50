#pragma once
// The finale attack (generator type 77), run by the generator on each of its steps.
class DBulletController;

void finale_step(DBulletController& gen);

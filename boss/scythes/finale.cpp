#include "boss/scythes/finale.h"

#include "boss/attacks/d_bullet_controller.h"

void finale_step(DBulletController& /*gen*/) {}

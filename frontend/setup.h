#pragma once
// Registers the front end's classes and fills its rooms. Called after core_setup().
void frontend_setup();

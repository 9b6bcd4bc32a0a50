#pragma once
// Registers the hidden rooms' classes and sounds.
void hidden_setup();

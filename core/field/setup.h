#pragma once
// Registers the field actors' classes, and their test rooms when a test asks for one.
void core_field_setup();

#pragma once
// Registers the field actors' classes.
namespace core {
void field_setup();
}  // namespace core

#pragma once
// Registers the field actors' classes, and their test rooms when a test asks for one.
namespace core {
void field_setup();
}  // namespace core

#pragma once
namespace core {
// Reads "config_options.ini" into the volume and option flags, when the file exists, and then
// applies the master volume. The two volumes are kept within 0 to 1; the two switches are 1 when
// the file says 1 and 0 otherwise.
void read_config_options();
}  // namespace core

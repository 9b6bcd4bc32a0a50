#pragma once
// The conversation table and the routines that build dialogue messages.
#include <string>

namespace dialogue {

// Fills the message buffer (and the choice labels) for conversation `id`; an id without a
// conversation leaves the buffer as it is.
void text(double id);

// Face headers in slot n of the buffer: they switch the speaker without showing anything,
// and their "%" moves straight on to slot n + 1.
void obeface(double n, double e);
void wenface(double n, double e);
void noface(double n);

}  // namespace dialogue

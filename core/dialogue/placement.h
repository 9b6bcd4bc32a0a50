#pragma once
// Where the leader stands in the view decides where dialogue and choice boxes go.
namespace dialogue {

// Whether a leader exists.
bool leader_exists();
// Whether a leader exists and stands strictly lower than the view's top + `px`.
bool leader_below(double px);

}  // namespace dialogue

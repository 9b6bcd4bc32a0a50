#pragma once
// The walk cycle shared by the leader and the followers: four frames driven by a timer that
// runs while the actor keeps moving and snaps to the end of its quarter once it stops.
namespace core {

struct WalkAnim {
  double walkbuffer = 0;
  double walktimer = 0;
};

// One step of the cycle. `walking`: the actor moved in this step. Returns the frame to show,
// or `frame` unchanged while the cycle coasts between moving and stopping.
double walk_step(WalkAnim& w, bool walking, bool running, double frame);

}  // namespace core

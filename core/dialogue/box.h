#pragma once
// The frames of text boxes: the dialogue box of either world and the dark-world frame that
// every dark box and the party menu's pages use.
namespace dialogue {

class Dialoguer;

// Run as the box in its draw handler: the frame of its side, relative to the view.
void dbox(Dialoguer& d);

// The last column inside the dialogue box of the current world, relative to the view: the
// text may cover it, not the next one.
double dbox_inner_right();

// The dark-world frame from corner (x1, y1) to corner (x2, y2), both included, in room
// coordinates. Adds 1 to the caller's `cur_jewel`, which picks the corner jewels' frame.
void darkbox(double& cur_jewel, double x1, double y1, double x2, double y2);

}  // namespace dialogue

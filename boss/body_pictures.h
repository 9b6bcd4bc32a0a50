#pragma once
// The boss's picture sets, one per look (normal, skeleton, dog), by the role each picture plays.
namespace boss {

struct BodyPictures {
  int main = -1;      // the main pose; the rest of its strip is the laugh
  int dance = -1;     // the dance strip
  int tired = -1;     // the tired pose
  int teleport = -1;  // frame 0 appearing, frame 1 standing
  int chain = -1;     // a link of the neck chain, 4 frames by swing
  int body = -1;      // the body without its head
  int head = -1;      // 4 frames by swing
  int scythe = -1;    // the weapon it turns into
};

// The set of the current mode: dog mode wins over skeleton mode, as in the boss's lines.
BodyPictures body_pictures_for_mode();
// The sad dog, the same in every mode.
int sad_dog_picture();

}  // namespace boss

#pragma once
// Drive mode: the run takes its commands from a pipe, one a line, and answers each with one
// line, so an outside program can react to what the game shows.
//
//   step [N]                 run N frames; "frame F ROOM", or "end F" once the game ended itself
//   down|up|tap KEY, pad ..., touch ...
//                            a key-script event without its frame, seen by the next frame; "ok"
//   state                    the state dump of the last frame run, on one line
//   global NAME...           {"NAME": value, ...}; NAME[i] picks one entry of a table
//   instances CLASS...       the live instances of those classes and their descendants
//   shot FILE                the last frame's picture as PNG; "ok"
//   quit                     end the run (end of input does the same)
// Anything else answers "error MESSAGE" and the run goes on.
//
// The answers describe the last frame as its dump does: taken after its GUI draw, before its
// pending room change.
#include <string>
#include <vector>

#include "app/keyscript.h"

namespace eng {
struct ClassInfo;
}

namespace app {

class Driver {
 public:
  // Reads commands from in_fd and answers on out_fd. Files named by commands are found from
  // start_dir. With a window, waiting for a command keeps the window alive.
  Driver(int in_fd, int out_fd, std::string start_dir, bool windowed);

  // Answers commands until one asks for frames (true), or until the run is to end (false):
  // quit, end of input, the window closed, the answer pipe gone. New input events go to `feed`.
  bool serve(KeyFeed& feed);
  // A step is under way: run frames without asking.
  bool busy() const { return target_ >= 0; }

  // From the frame hook: keeps the state of the frame a step ends in, and of an ending frame.
  void frame_hook(bool ending);
  // After a frame ran: answers the step when it is done; `ending` when the game ended itself
  // in this frame (after which every command answers "end F"). A step whose input ended with
  // no command after it stops here: nobody is left to ask for its answer.
  void frame_done(bool ending);

  // The state of the last frame run, as --state writes it (without the final newline).
  const std::string& state() const { return snap_.json; }

 private:
  struct Snapshot {
    long frame = -1;
    std::string room;
    std::string json;
    std::vector<const eng::ClassInfo*> classes;  // of each dumped instance, in order
  };
  void take_snapshot();
  std::string answer(const std::string& line, KeyFeed& feed, bool& quit);
  std::string answer_global(const std::vector<std::string>& names) const;
  std::string answer_instances(const std::vector<std::string>& names) const;
  bool read_line(std::string& line);
  // Reads what input is there without waiting; true once it has ended with nothing left.
  bool input_used_up();
  bool send(const std::string& line);

  int in_fd_, out_fd_;
  std::string start_dir_;
  bool windowed_;
  std::string inbuf_;
  bool eof_ = false;
  bool pipe_gone_ = false;
  long target_ = -1;        // the frame the running step ends in
  bool cut_short_ = false;  // the running step ends early: its input ended
  long ended_at_ = -1;      // the frame the game ended in, once it did
  Snapshot snap_;
};

}  // namespace app

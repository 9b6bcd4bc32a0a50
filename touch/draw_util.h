#pragma once
// Drawing helpers of the touch overlay.
namespace touch {

// A filled rectangle with rounded corners, both corners included, in the current colour and
// alpha; drawn row by row so no pixel is blended twice.
void fill_round_rect(double x1, double y1, double x2, double y2, double radius);

// Restores the draw colour, alpha and font when it goes out of scope.
class DrawStateGuard {
 public:
  DrawStateGuard();
  ~DrawStateGuard();
  DrawStateGuard(const DrawStateGuard&) = delete;
  DrawStateGuard& operator=(const DrawStateGuard&) = delete;

 private:
  unsigned colour_;
  double alpha_;
  int font_, halign_, valign_;
};

}  // namespace touch

// The pixels of a straight segment as an integer walk, end point excluded,
// clipped to a box before the walk starts so a far-away segment costs nothing.
#pragma once

#include <cstdint>

namespace z9k {

// Inclusive edges.
struct PixelBox {
  int left, top, right, bottom;
};

// Where the clipped walk starts: steps first..last of the whole walk, with the
// walk's state at step `first`.
struct WalkStart {
  std::int64_t first = 0, last = -1;
  int major = 0, minor = 0;  // coordinates along the longer and the shorter axis
  int majorStep = 0, minorStep = 0;
  std::int64_t rem = 0, inc = 0, mod = 1;  // the minor axis advances when rem reaches mod
  bool xMajor = true;
};

WalkStart clipWalk(int x0, int y0, int x1, int y1, const PixelBox& box);

// Calls plot(x, y) for each pixel of the walk from (x0, y0) toward (x1, y1) that
// lies in box, in walk order; exactly the pixels the unclipped walk would give.
template <class Plot>
void walkLine(int x0, int y0, int x1, int y1, const PixelBox& box, Plot&& plot) {
  WalkStart w = clipWalk(x0, y0, x1, y1, box);
  for (std::int64_t i = w.first; i <= w.last; ++i) {
    if (w.xMajor)
      plot(w.major, w.minor);
    else
      plot(w.minor, w.major);
    w.major += w.majorStep;
    w.rem += w.inc;
    if (w.rem >= w.mod) {
      w.rem -= w.mod;
      w.minor += w.minorStep;
    }
  }
}

}  // namespace z9k

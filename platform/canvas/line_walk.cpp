#include "platform/canvas/line_walk.h"

#include <algorithm>

#include "platform/canvas/wide_int.h"

namespace z9k {
namespace {

// Steps i whose coordinate a0 + s * i lies in [lo, hi].
void clipAxis(std::int64_t a0, int s, std::int64_t lo, std::int64_t hi, std::int64_t& first,
              std::int64_t& last) {
  if (s > 0) {
    first = std::max(first, lo - a0);
    last = std::min(last, hi - a0);
  } else {
    first = std::max(first, a0 - hi);
    last = std::min(last, a0 - lo);
  }
}

}  // namespace

// Step i of n lies at major0 + majorStep * i and minor0 + minorStep * k(i), with
// k(i) = floor((inc * i + n) / mod), inc = 2 * |minor extent|, mod = 2 * n: the
// classic midpoint walk in closed form, so the walk can start at any step.
WalkStart clipWalk(int x0, int y0, int x1, int y1, const PixelBox& box) {
  WalkStart w;
  const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  w.xMajor = adx >= ady;
  const std::int64_t n = w.xMajor ? adx : ady, aminor = w.xMajor ? ady : adx;
  if (n == 0) return w;
  w.majorStep = (w.xMajor ? dx : dy) < 0 ? -1 : 1;
  w.minorStep = (w.xMajor ? dy : dx) < 0 ? -1 : 1;
  const int major0 = w.xMajor ? x0 : y0, minor0 = w.xMajor ? y0 : x0;
  const std::int64_t majorLo = w.xMajor ? box.left : box.top,
                     majorHi = w.xMajor ? box.right : box.bottom;
  const std::int64_t minorLo = w.xMajor ? box.top : box.left,
                     minorHi = w.xMajor ? box.bottom : box.right;
  w.inc = 2 * aminor;
  w.mod = 2 * n;

  std::int64_t first = 0, last = n - 1;
  clipAxis(major0, w.majorStep, majorLo, majorHi, first, last);
  // The minor offset k runs from 0 to aminor; find the steps where it is in the box.
  std::int64_t kFirst = 0, kLast = aminor;
  clipAxis(minor0, w.minorStep, minorLo, minorHi, kFirst, kLast);
  if (kFirst > kLast || first > last) return w;
  if (aminor > 0) {  // else k stays 0, which the test above has checked
    first = std::max(first, std::int64_t(ceilDiv(WideInt(w.mod) * kFirst - n, w.inc)));
    last = std::min(last, std::int64_t(ceilDiv(WideInt(w.mod) * (kLast + 1) - n, w.inc)) - 1);
  }
  if (first > last) return w;

  const WideInt t = WideInt(w.inc) * first + n;
  w.first = first;
  w.last = last;
  w.major = int(major0 + w.majorStep * first);
  w.minor = int(minor0 + w.minorStep * std::int64_t(t / w.mod));
  w.rem = std::int64_t(t % w.mod);
  return w;
}

}  // namespace z9k

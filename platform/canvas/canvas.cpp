/*
 * Rasterises lines, boxes, ellipses and bitmap copies straight into the target's pixel array. The
 * shapes break down into half-open boxes in 64-bit coordinates and hand them to fill, which clips
 * them; draw clips its own copy the same way. Writing through data() does not change the bitmap's
 * revision and fill leaves it alone, so each public operation calls touch once after its last
 * write.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/canvas/ellipse_span.h"
#include "platform/canvas/line_walk.h"

namespace z9k {
namespace {

// Half a very wide pen added to the bitmap's size can pass the int range, and the walk's box holds
// ints.
int clampToInt(std::int64_t v) {
  return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
}

// Shapes accept their corners in either order.
void normalise(int& x1, int& y1, int& x2, int& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
}

}  // namespace

// A box that is empty or inverted, before or after clipping, paints nothing; the shapes below rely
// on this when the pen is thicker than the shape. The caller must call touch.
void Canvas::fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color c) {
  x1 = std::max<std::int64_t>(x1, 0);
  y1 = std::max<std::int64_t>(y1, 0);
  x2 = std::min<std::int64_t>(x2, target_.width());
  y2 = std::min<std::int64_t>(y2, target_.height());
  if (x1 >= x2 || y1 >= y2) return;
  std::uint32_t* rows = target_.data();
  const std::uint32_t argb = c.argb();
  for (std::int64_t y = y1; y < y2; ++y) {
    std::uint32_t* row = rows + y * target_.width();
    std::fill(row + x1, row + x2, argb);
  }
}

void Canvas::lineTo(int x, int y) {
  const int w = std::max(pen.width, 1);
  // A pixel of the walk paints a w x w square around it; walk only where that
  // square can reach the bitmap.
  const std::int64_t before = w / 2, after = w - 1 - w / 2;
  // For w = 4, before is 2 and after is 1, so a walk pixel at px paints px - 2 to px + 1. It
  // reaches column 0 from px = -1 and the last column from px = width + 1, which are the limits of
  // this box.
  const PixelBox box{clampToInt(-after), clampToInt(-after),
                     clampToInt(target_.width() - 1 + before),
                     clampToInt(target_.height() - 1 + before)};
  const Color c = pen.color;
  walkLine(pos_.x, pos_.y, x, y, box, [&](int px, int py) {
    fill(std::int64_t(px) - before, std::int64_t(py) - before, std::int64_t(px) + after + 1,
         std::int64_t(py) + after + 1, c);
  });
  // The current point moves even when nothing was visible, so a chain of lines can leave the
  // bitmap and come back in the right place.
  pos_ = {x, y};
  target_.touch();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  normalise(x1, y1, x2, y2);
  if (x1 == x2 || y1 == y2) return;
  const std::int64_t w = std::max(pen.width, 1);
  const std::int64_t l = x1, t = y1, r = x2, b = y2;
  // Both limits stay inside the box, so a thick pen never spills out. With t = 0, b = 4 and w = 3,
  // the top bar takes rows 0 to 2, the bottom bar row 3, and the sides get no rows.
  const std::int64_t innerT = std::min(t + w, b), innerB = std::max(b - w, innerT);
  fill(l, t, r, innerT, pen.color);
  fill(l, innerB, r, b, pen.color);
  fill(l, innerT, std::min(l + w, r), innerB, pen.color);
  // Starts no further left than the left bar's end; if the pen is wider than the box, the range is
  // inverted and fill skips it.
  fill(std::max(r - w, l + w), innerT, r, innerB, pen.color);
  if (brush.style == BrushStyle::Solid) fill(l + w, innerT, r - w, innerB, brush.color);
  target_.touch();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  normalise(x1, y1, x2, y2);
  // Keeps the exact span arithmetic in range; beyond a billion pixels the visible
  // arc cannot be told apart.
  constexpr std::int64_t kFar = std::int64_t(1) << 30;
  const std::int64_t l = std::clamp<std::int64_t>(x1, -kFar, kFar);
  const std::int64_t t = std::clamp<std::int64_t>(y1, -kFar, kFar);
  const std::int64_t r = std::clamp<std::int64_t>(x2, -kFar, kFar);
  const std::int64_t b = std::clamp<std::int64_t>(y2, -kFar, kFar);
  const std::int64_t w = std::max(pen.width, 1);
  // Visiting only rows on the bitmap bounds the work by its height, however large the ellipse.
  const std::int64_t rowFirst = std::max<std::int64_t>(t, 0);
  const std::int64_t rowEnd = std::min<std::int64_t>(b, target_.height());
  for (std::int64_t y = rowFirst; y < rowEnd; ++y) {
    const Span outer = ellipseRowSpan(l, t, r, b, y);
    if (outer.empty()) continue;
    // The pen is the ring between this ellipse and one w pixels smaller all round.
    const Span inner = ellipseRowSpan(l + w, t + w, r - w, b - w, y);
    // No inside on this row, as near the top and bottom or when the pen fills the whole ellipse,
    // so the full span is pen.
    if (inner.empty()) {
      fill(outer.lo, y, outer.hi + 1, y + 1, pen.color);
      continue;
    }
    // Spans include hi, while fill excludes its end, hence the + 1. With outer 2..9 and inner
    // 4..7, the pen paints 2..3 and 8..9 and the brush 4..7.
    fill(outer.lo, y, inner.lo, y + 1, pen.color);
    fill(inner.hi + 1, y, outer.hi + 1, y + 1, pen.color);
    if (brush.style == BrushStyle::Solid) fill(inner.lo, y, inner.hi + 1, y + 1, brush.color);
  }
  target_.touch();
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
  // Returns before touch, so a clear brush causes no repaint.
  if (brush.style != BrushStyle::Solid) return;
  normalise(x1, y1, x2, y2);
  fill(x1, y1, x2, y2, brush.color);
  target_.touch();
}

void Canvas::draw(int x, int y, const Bitmap& src) {
  if (&src == &target_) {  // overlapping rows: copy from a snapshot
    const Bitmap copy = src;
    // The copy has its own address, so this call takes the normal path and recurses no further.
    draw(x, y, copy);
    return;
  }
  const std::int64_t x1 = std::max<std::int64_t>(x, 0);
  const std::int64_t y1 = std::max<std::int64_t>(y, 0);
  const std::int64_t x2 = std::min<std::int64_t>(std::int64_t(x) + src.width(), target_.width());
  const std::int64_t y2 = std::min<std::int64_t>(std::int64_t(y) + src.height(), target_.height());
  if (x1 >= x2 || y1 >= y2) return;
  for (std::int64_t ty = y1; ty < y2; ++ty) {
    // Skips the source rows and columns cut off at the top and left: with x = -3, each row starts
    // at source column 3.
    const std::uint32_t* from = src.data() + (ty - y) * src.width() + (x1 - x);
    std::memcpy(target_.data() + ty * target_.width() + x1, from,
                std::size_t(x2 - x1) * sizeof(std::uint32_t));
  }
  target_.touch();
}

}  // namespace z9k

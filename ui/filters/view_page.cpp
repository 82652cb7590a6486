/*
 * Makes the channel boxes of the view page from one table and draws the line of each checked
 * channel over the grid. The drawing selects channels by the boxes' checked state alone. Rows are
 * read as stored, one value per column, so the view has to share the EQ graphs' width.
 */
#include "ui/filters/view_page.h"

#include <string>

#include "ui/filters/sum_line.h"

namespace z9k {
namespace {

struct BoxRow {
  const char* caption;
  bool shown;  // shown boxes start checked
  int left, width;
  Color box;
};

constexpr BoxRow kBoxes[kChannels] = {
    {"In A", true, 35, 40, rgb(210, 97, 65)},    {"In B", true, 115, 39, rgb(205, 145, 17)},
    {"In C", true, 195, 40, rgb(205, 205, 65)},  {"In D", false, 275, 39, rgb(244, 244, 244)},
    {"Out 1", true, 355, 47, rgb(76, 241, 20)},  {"Out 2", true, 435, 47, rgb(255, 0, 255)},
    {"Out 3", true, 515, 47, rgb(20, 255, 180)}, {"Out 4", true, 595, 47, rgb(0, 0, 255)},
    {"Out 5", true, 675, 47, rgb(20, 153, 216)}, {"Out 6", true, 755, 47, rgb(100, 100, 255)},
    {"Out 7", false, 835, 47, rgb(255, 0, 0)},   {"Out 8", false, 915, 47, rgb(167, 202, 240)},
};
constexpr int kOut4 = 7;
constexpr Color kInACurve = rgb(201, 97, 65);
// Six set bits, 32 + 16 + 8 + 4 + 2 + 1, handed to ChannelSum where the EQ graphs pass the
// channel's enable mask.
constexpr int kAllBands = 63;

}  // namespace

Color viewCurveColor(int ch) {
  return ch == 0 ? kInACurve : kBoxes[ch].box;
}

ViewBoxes createViewBoxes(Form& form, TabSheet& page) {
  ViewBoxes boxes{};
  for (int ch = 0; ch < kChannels; ++ch) {
    const BoxRow& row = kBoxes[ch];
    CheckBox& box = form.add<CheckBox>("viewBoxes[" + std::to_string(ch) + "]", page,
                                       {row.left, 492, row.width, 16});
    box.setCaption(row.caption);
    box.setColor(row.box);
    Font f = box.font();
    f.family = "Arial";
    f.pixelHeight = 0;
    f.pointSize = 8;
    f.bold = true;
    // Out 4's caption is white on its dark blue.
    f.color = ch == kOut4 ? colors::kWindow : colors::kWindowText;
    box.setFont(f);
    // Set before the caller binds onClick, so the start states cannot set off a redraw.
    box.setChecked(row.shown);
    box.setVisible(row.shown);
    boxes[std::size_t(ch)] = &box;
  }
  return boxes;
}

void redrawViewGraph(Canvas& canvas, const Bitmap& grid, const ViewBoxes& boxes,
                     const ResponseRows& rows, int graphWidth) {
  // Covering the old picture first is what removes the line of a box just unchecked.
  canvas.draw(0, 0, grid);
  canvas.pen.width = 2;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (!boxes[std::size_t(ch)]->checked()) continue;
    canvas.pen.color = viewCurveColor(ch);
    const ChannelSum sum(rows, ch, kAllBands);
    drawSumLine(canvas, graphWidth, kViewSpan, [&](int x) { return sum.at(x); });
  }
}

}  // namespace z9k

#include "ui/main/route_page.h"

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

namespace z9k {

namespace {

constexpr Color kPage = rgb(250, 250, 250);
constexpr Color kLine = rgb(192, 192, 192);
constexpr Color kSquareFill = rgb(100, 100, 100);

constexpr int kBusX[3] = {296, 332, 368};
constexpr int kInputRow[3] = {72, 185, 299};
constexpr int kStubRow[6] = {40, 96, 154, 210, 267, 324};
// Out 3 connects one row above its stub.
constexpr int kConnectionRow[6] = {40, 96, 153, 210, 267, 324};
constexpr int kConnectionEnd = 440;
constexpr int kStubEnd = 856;
constexpr int kBusTop = 10;
constexpr int kBusBottom = 456;

// Bus A, B, C as bits, by source position 0..7: A, B, C, A+B, B+C, A+C, ALL, OFF.
constexpr unsigned kBuses[8] = {1, 2, 4, 3, 6, 5, 7, 0};

unsigned busesOf(int source) {
  return source >= 0 && source < 8 ? kBuses[source] : 0;
}

const std::vector<std::string> kShownItems = {"A", "B", "C", "A+B", "B+C", "A+C", "ALL", "OFF"};
const std::vector<std::string> kHiddenItems = {"A", "B", "C", "D", "A+B", "C+D", "ALL", "OFF"};

constexpr int kListTop[kOutputs] = {30, 86, 143, 200, 257, 314, 371, 430};
constexpr int kInputTop[4] = {62, 175, 289, 403};
constexpr int kOutputLabelTop[kOutputs] = {31, 88, 145, 202, 259, 316, 373, 430};

struct ButtonColumn {
  int first;  // RzButton number of In A or Out 1
  int left;
  const char* caption;
  bool input;
};

constexpr ButtonColumn kColumns[] = {
    {38, 73, "Gain", true},      {42, 153, "PEQ", true},    {46, 233, "Delay", true},
    {50, 427, "XOver", false},   {58, 512, "Delay", false}, {66, 592, "Mute", false},
    {74, 672, "Limiter", false},
};

int buttonTop(const ButtonColumn& col, int i) {
  if (col.input) return kInputTop[i];
  if (col.first == 50 && i == 2) return 144;
  if (col.first == 74 && i == 0) return 29;
  if (col.first == 74 && i == 7) return 428;
  return kListTop[i];
}

std::string labelName(int n) {
  return "RzLabel" + std::to_string(400 + n);
}

}  // namespace

Bitmap BuildRouteBitmap() {
  Bitmap b(kRouteWidth, kRouteHeight, kPage);
  Canvas c(b);
  c.pen.color = kLine;
  c.brush.color = kLine;
  for (int i = 0; i < 3; ++i) {
    c.moveTo(0, kInputRow[i]);
    c.lineTo(kBusX[i], kInputRow[i]);
  }
  for (int y : kStubRow) {
    c.moveTo(kConnectionEnd, y);
    c.lineTo(kStubEnd, y);
  }
  for (int x : kBusX) {
    c.moveTo(x, kBusTop);
    c.lineTo(x, kBusBottom);
  }
  for (int i = 0; i < 3; ++i) {
    c.ellipse(kBusX[i] - 6, kInputRow[i] - 6, kBusX[i] + 6, kInputRow[i] + 6);
  }
  return b;
}

void DrawRouteConnections(Bitmap& target, const Bitmap& background,
                          const std::array<int, kOutputs>& sources) {
  Canvas c(target);
  c.draw(0, 0, background);
  c.brush.color = kSquareFill;
  c.pen.color = kLine;
  // All lines first, so the squares lie over them.
  for (int k = 0; k < 6; ++k) {
    const unsigned buses = busesOf(sources[std::size_t(k)]);
    if (buses == 0) continue;
    const int from = (buses & 1) ? kBusX[0] : (buses & 2) ? kBusX[1] : kBusX[2];
    c.moveTo(from, kConnectionRow[k]);
    c.lineTo(kConnectionEnd, kConnectionRow[k]);
  }
  for (int k = 0; k < 6; ++k) {
    const unsigned buses = busesOf(sources[std::size_t(k)]);
    const int y = kConnectionRow[k];
    for (int bus = 0; bus < 3; ++bus) {
      if (buses & (1u << bus)) c.rectangle(kBusX[bus] - 6, y - 6, kBusX[bus] + 6, y + 6);
    }
  }
}

RoutePage::RoutePage(PageContext& ctx) : ctx_(ctx) {
  Form& form = ctx.form;
  TabSheet& page = *ctx.shell.TabSheets[16];
  int labels = 0;

  GroupBox& listBox = form.add<GroupBox>("RzGroupBox48", page, {3, 21, 134, 484});
  form.add<Label>(labelName(++labels), listBox, {56, 8, 50, 14}).setCaption("Routing");
  for (int n = 1; n <= kOutputs; ++n) {
    const bool shown = n <= 6;
    Label& l = form.add<Label>(labelName(++labels), listBox, {3, kListTop[n - 1] + 3, 42, 14});
    l.setCaption(" Out " + std::to_string(n) + "  ");
    l.setVisible(shown);
    ComboBox& list = form.add<ComboBox>("RzComboBox" + std::to_string(122 + n), listBox,
                                        {47, kListTop[n - 1], 77, 22});
    list.setItems(shown ? kShownItems : kHiddenItems);
    // The hidden lists stand at "D" as laid out.
    list.setItemIndex(shown ? 0 : 3);
    list.setVisible(shown);
    list.onChange = [this](Control*) { RzComboBox123Change(); };
    lists_[std::size_t(n - 1)] = &list;
  }

  GroupBox& diagramBox = form.add<GroupBox>("RzGroupBox49", page, {143, 21, 890, 484});
  diagram_ = &form.add<Picture>("myImage1", diagramBox, {0, 0, kRouteWidth, kRouteHeight});
  for (int i = 0; i < 4; ++i) {
    Label& l = form.add<Label>(labelName(++labels), diagramBox, {8, kInputTop[i] + 2, 50, 14});
    l.setCaption(std::string("Input ") + kInputLetters[i]);
    l.setVisible(i < 3);
  }
  for (int n = 1; n <= kOutputs; ++n) {
    Label& l =
        form.add<Label>(labelName(++labels), diagramBox, {784, kOutputLabelTop[n - 1], 60, 14});
    l.setCaption("Output " + std::to_string(n));
    l.setVisible(n <= 6);
  }
  for (const ButtonColumn& col : kColumns) {
    const int count = col.input ? 4 : kOutputs;
    for (int i = 0; i < count; ++i) {
      Button& b = form.add<Button>("RzButton" + std::to_string(col.first + i), diagramBox,
                                   {col.left, buttonTop(col, i), 60, 21});
      b.setCaption(col.caption);
      b.setVisible(col.input ? i < 3 : i < 6);
    }
  }
}

void RoutePage::BuildAndDraw() {
  routeBitmap_ = BuildRouteBitmap();
  Canvas(diagram_->bitmap()).draw(0, 0, routeBitmap_);
  diagram_->invalidate();
  RzComboBox123Change();
}

void RoutePage::RzComboBox123Change() {
  std::array<int, kOutputs>& sources = ctx_.model.settings.RouteSource;
  for (int k = 0; k < kOutputs; ++k) sources[std::size_t(k)] = lists_[std::size_t(k)]->itemIndex();
  DrawRouteConnections(diagram_->bitmap(), routeBitmap_, sources);
  diagram_->invalidate();
  ctx_.queue.QueueRouteMessage();
}

}  // namespace z9k

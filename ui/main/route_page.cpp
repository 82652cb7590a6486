/*
 * Builds the Route page and keeps its lists, the model and the diagram in step. A list's position
 * is itself the source number: routeChanged copies all eight into the model, redraws the
 * connections of the first six and queues one route frame, while showSources goes the other way,
 * from model to lists. The fixed background is drawn once by buildAndDraw and copied under the
 * connections at each change, so buildAndDraw has to run first. Navigation buttons are only paired
 * with their pages here, for bindRouteNavigation to use.
 */
#include "ui/main/route_page.h"

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

namespace z9k {

namespace {

constexpr Color kPage = rgb(250, 250, 250);
constexpr Color kLine = rgb(192, 192, 192);
constexpr Color kSquareFill = rgb(100, 100, 100);

// The three buses share their index with kInputRow: input i's line ends on bus i, where the
// junction disc is drawn.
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

// Any position outside 0..7, such as the -1 of a list with no selection, gives no bus, the same as
// OFF. Position 4, B+C, gives 6, the bits of buses B and C.
unsigned busesOf(int source) {
  return source >= 0 && source < 8 ? kBuses[source] : 0;
}

const std::vector<std::string> kShownItems = {"A", "B", "C", "A+B", "B+C", "A+C", "ALL", "OFF"};
// Positions 3 to 5 differ from the shown lists, so kBuses does not fit these items; the drawing
// loops stop at six outputs and never look them up.
const std::vector<std::string> kHiddenItems = {"A", "B", "C", "D", "A+B", "C+D", "ALL", "OFF"};

// The first six tops lie 10 above kConnectionRow, so a button 21 high is centred on its
// connection: 143 + 10 = 153.
constexpr int kListTop[kOutputs] = {30, 86, 143, 200, 257, 314, 371, 430};
// Ten above kInputRow for the three shown inputs, which centres the buttons on their lines.
constexpr int kInputTop[4] = {62, 175, 289, 403};
constexpr int kOutputLabelTop[kOutputs] = {31, 88, 145, 202, 259, 316, 373, 430};

// Raised a row or two against the lists, as laid out.
constexpr int kCrossoverTop[kOutputs] = {30, 86, 144, 200, 257, 314, 371, 430};
constexpr int kLimiterTop[kOutputs] = {29, 86, 143, 200, 257, 314, 371, 428};

// What a navigation button shows: one of the three shared pages, or the page
// of the channel it stands for.
enum class ShownPage { Gain, Delays, Limiters, OwnChannel };

// A column of the diagram's navigation buttons, one per input or output.
struct ButtonColumn {
  const char* name;
  int left;
  const char* caption;
  bool input;
  // Must match the input flag: the constructor reads 4 entries for an input column and kOutputs
  // for an output column.
  const int* tops;
  ShownPage shows;
};

// "Gain" and "Mute" show the gain page, "Delay" the delays page, "Limiter" the
// limiters page; "PEQ" and "XOver" each show their own channel's page.
constexpr ButtonColumn kColumns[] = {
    {"diagramGainButtons", 73, "Gain", true, kInputTop, ShownPage::Gain},
    {"diagramEqButtons", 153, "PEQ", true, kInputTop, ShownPage::OwnChannel},
    {"diagramInputDelayButtons", 233, "Delay", true, kInputTop, ShownPage::Delays},
    {"diagramCrossoverButtons", 427, "XOver", false, kCrossoverTop, ShownPage::OwnChannel},
    {"diagramOutputDelayButtons", 512, "Delay", false, kListTop, ShownPage::Delays},
    {"diagramMuteButtons", 592, "Mute", false, kListTop, ShownPage::Gain},
    {"diagramLimiterButtons", 672, "Limiter", false, kLimiterTop, ShownPage::Limiters},
};

TabSheet& shownPage(const ShellControls& shell, const ButtonColumn& col, int button) {
  switch (col.shows) {
    case ShownPage::Gain:
      return shell.gainPage;
    case ShownPage::Delays:
      return shell.delaysPage;
    case ShownPage::Limiters:
      return shell.limitersPage;
    case ShownPage::OwnChannel:
      break;
  }
  // Channel pages are numbered inputs first, so output buttons start at 12 - 8 = 4: the XOver
  // button of Out 1 shows channel page 4.
  return shell.channelPage(col.input ? button : kChannels - kOutputs + button);
}

}  // namespace

Bitmap buildRouteBitmap() {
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
    // Drawn after the lines so the discs cover the crossings; pen and brush share one grey, which
    // makes them solid.
    c.ellipse(kBusX[i] - 6, kInputRow[i] - 6, kBusX[i] + 6, kInputRow[i] + 6);
  }
  return b;
}

void drawRouteConnections(Bitmap& target, const Bitmap& background,
                          const std::array<int, kOutputs>& sources) {
  Canvas c(target);
  // Copying the whole background first wipes the connections of the previous call.
  c.draw(0, 0, background);
  c.brush.color = kSquareFill;
  c.pen.color = kLine;
  // All lines first, so the squares lie over them.
  for (int k = 0; k < 6; ++k) {
    const unsigned buses = busesOf(sources[std::size_t(k)]);
    if (buses == 0) continue;
    // The line starts at the leftmost connected bus and crosses those to its right. For A+C the
    // bits are 5, so it runs from 296 through bus B, and only the squares at 296 and 368 tell
    // which buses are connected.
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
  TabSheet& page = ctx.shell.routePage;

  GroupBox& listBox = form.add<GroupBox>("routeListGroup", page, {3, 21, 134, 484});
  form.add<Label>("routeListTitle", listBox, {56, 8, 50, 14}).setCaption("Routing");
  // All eight lists are made although six are shown, because routeChanged and showSources go
  // through every output and need a list for each.
  for (int o = 0; o < kOutputs; ++o) {
    const bool shown = o < 6;
    Label& l =
        form.add<Label>(indexedName("routeListLabels", o), listBox, {3, kListTop[o] + 3, 42, 14});
    l.setCaption(" Out " + std::to_string(o + 1) + "  ");
    l.setVisible(shown);
    ComboBox& list =
        form.add<ComboBox>(indexedName("routeLists", o), listBox, {47, kListTop[o], 77, 22});
    list.setItems(shown ? kShownItems : kHiddenItems);
    // The hidden lists stand at "D" as laid out.
    list.setItemIndex(shown ? 0 : 3);
    list.setVisible(shown);
    list.onChange = [this](Control*) { routeChanged(); };
    routeLists_[std::size_t(o)] = &list;
  }

  GroupBox& diagramBox = form.add<GroupBox>("routeDiagramGroup", page, {143, 21, 890, 484});
  diagram_ = &form.add<Picture>("routeDiagram", diagramBox, {0, 0, kRouteWidth, kRouteHeight});
  for (int i = 0; i < 4; ++i) {
    Label& l = form.add<Label>(indexedName("diagramInputLabels", i), diagramBox,
                               {8, kInputTop[i] + 2, 50, 14});
    l.setCaption(std::string("Input ") + kInputLetters[i]);
    l.setVisible(i < 3);
  }
  for (int o = 0; o < kOutputs; ++o) {
    Label& l = form.add<Label>(indexedName("diagramOutputLabels", o), diagramBox,
                               {784, kOutputLabelTop[o], 60, 14});
    l.setCaption("Output " + std::to_string(o + 1));
    l.setVisible(o < 6);
  }
  for (const ButtonColumn& col : kColumns) {
    const int count = col.input ? 4 : kOutputs;
    // This makes 3 x 4 + 4 x 8 = 44 buttons, of which 9 + 24 = 33 are visible. The hidden ones are
    // recorded too, so i stays the input or output number within a column.
    for (int i = 0; i < count; ++i) {
      Button& b =
          form.add<Button>(indexedName(col.name, i), diagramBox, {col.left, col.tops[i], 60, 21});
      b.setCaption(col.caption);
      b.setVisible(col.input ? i < 3 : i < 6);
      navigationButtons_.push_back({b, shownPage(ctx.shell, col, i)});
    }
  }
}

void RoutePage::buildAndDraw() {
  routeBitmap_ = buildRouteBitmap();
  Canvas(diagram_->bitmap()).draw(0, 0, routeBitmap_);
  diagram_->invalidate();
  // Overwrites the model's route sources with the lists' positions: unless a list was changed
  // before this, 0 (A) for Out 1 to 6 and 3 for the two hidden outputs.
  routeChanged();
}

void RoutePage::routeChanged() {
  std::array<int, kOutputs>& sources = ctx_.model.settings.routeSource;
  // The model is updated before the frame is queued, as queueRouteMessage is handed no sources.
  // Every list is read again, whichever one changed.
  for (int o = 0; o < kOutputs; ++o) sources[std::size_t(o)] = routeList(o).itemIndex();
  drawRouteConnections(diagram_->bitmap(), routeBitmap_, sources);
  diagram_->invalidate();
  ctx_.queue.queueRouteMessage();
}

// Changes the lists alone: the diagram keeps its old connections and no frame is queued until
// routeChanged runs.
void RoutePage::showSources() {
  const std::array<int, kOutputs>& sources = ctx_.model.settings.routeSource;
  for (int o = 0; o < kOutputs; ++o) routeList(o).setItemIndex(sources[std::size_t(o)]);
}

}  // namespace z9k

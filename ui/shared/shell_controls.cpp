#include "ui/shared/shell_controls.h"

#include <string>
#include <vector>

namespace z9k {

namespace {

struct SheetRow {
  int number;
  const char* caption;
  bool tabVisible;
};

// In tab order: the "view" page (18) stands before "System" (17).
constexpr SheetRow kSheets[] = {
    {1, " Gain ", true}, {2, " Delays ", true}, {3, "Limiters", true}, {4, "In A", true},
    {5, "In B", true},   {6, "In C", true},     {7, "In D", false},    {8, "Out 1", true},
    {9, "Out 2", true},  {10, "Out 3", true},   {11, "Out 4", true},   {12, "Out 5", true},
    {13, "Out 6", true}, {14, "Out 7", false},  {15, "Out 8", false},  {16, "Route", true},
    {18, "view", true},  {17, "System", true},
};

constexpr Color kPageColor = rgb(250, 250, 250);
constexpr Color kPanelGrey = rgb(242, 242, 240);

Label& label(Form& form, const char* name, Container& parent, Rect r, const char* caption) {
  Label& l = form.add<Label>(name, parent, r);
  l.setCaption(caption);
  return l;
}

std::vector<std::string> deviceIds() {
  std::vector<std::string> ids;
  for (int i = 1; i <= 255; ++i) ids.push_back(std::to_string(i));
  return ids;
}

template <class T>
T& hidden(T& c) {
  c.setVisible(false);
  return c;
}

}  // namespace

ShellControls createShellControls(Form& form) {
  Container& w = form.window();
  GroupBox& topBar = form.add<GroupBox>("topBar", {0, 0, 1097, 61});
  Button& connect = form.add<Button>("connectButton", topBar, {838, 5, 65, 22});
  connect.setCaption("Disconnect");
  ComboBox& ports = form.add<ComboBox>("portList", topBar, {912, 5, 92, 22});
  Label& idLabel = label(form, "Label4", topBar, {851, 35, 52, 14}, "Device ID");
  ComboBox& ids = form.add<ComboBox>("deviceIdList", topBar, {912, 32, 92, 22});
  ids.setItems(deviceIds());
  ids.setItemIndex(0);
  // A lamp that the link colours by the port state; it is never shown.
  Label& portLamp = hidden(label(form, "portLamp", topBar, {1010, 8, 40, 14}, "Label2"));

  PageControl& pages = form.add<PageControl>("pageControl", {0, 61, 1097, 585});
  std::array<TabSheet*, kTabSheets + 1> sheets{};
  for (const SheetRow& row : kSheets) {
    TabSheet& sheet = form.add<TabSheet>("TabSheet" + std::to_string(row.number), pages);
    sheet.setCaption(row.caption);
    sheet.setTabVisible(row.tabVisible);
    sheet.setColor(kPageColor);
    sheets[std::size_t(row.number)] = &sheet;
  }

  Panel& version = form.add<Panel>("Panel13", {808, 64, 201, 20});
  Label& versionLabel =
      label(form, "versionLabel", version, {2, 2, 199, 14}, "Version 2.8.1 Fenwy");

  Panel& wait = hidden(form.add<Panel>("waitPanel", {0, 0, 384, 138}));
  Picture& waitPicture = form.add<Picture>("Image71", wait, {0, 0, 384, 138});
  Label& waitTitle = label(form, "Label7", wait, {4, 2, 120, 16}, "Please Wait");
  waitTitle.setColor(rgb(0, 100, 236));
  Font white = waitTitle.font();
  white.color = colors::white;
  white.bold = true;
  waitTitle.setFont(white);
  ProgressBar& progress = form.add<ProgressBar>("waitProgress", wait, {32, 64, 281, 17});
  Label& waitText = label(form, "Label6", wait, {38, 98, 300, 14},
                          "Please wait,sending data and receiving data.");
  waitText.setColor(kPanelGrey);

  GroupBox& lock = hidden(form.add<GroupBox>("RzGroupBox67", {0, 0, 385, 113}));
  lock.setCaption("Lock");
  lock.setColor(kPanelGrey);

  // Helpers that no user sees.
  Memo& memo = hidden(form.add<Memo>("programFileMemo", w, {-2000, -2000, 185, 89}));
  ComboBox& portsShadow = hidden(form.add<ComboBox>("comparePortList", w, {-2000, -2000, 145, 21}));

  return ShellControls{topBar,    connect,  ports,    idLabel,      ids,  portLamp,
                       pages,     sheets,   version,  versionLabel, wait, waitPicture,
                       waitTitle, progress, waitText, lock,         memo, portsShadow};
}

}  // namespace z9k

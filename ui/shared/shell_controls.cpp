/*
 * Builds the main window's fixed controls in one pass and returns references to them in a
 * ShellControls. Small helpers give labels, pages and hidden controls their common settings;
 * createShellControls then adds the top bar, the page control with its sheets, the panels over it
 * and the hidden helpers. A container is added before the controls placed in it, because each add
 * needs its parent. No event handlers are bound here.
 */
#include "ui/shared/shell_controls.h"

#include <string>
#include <vector>

namespace z9k {

namespace {

struct ChannelPageRow {
  const char* caption;
  bool tabVisible;
};

// Rows stand in channel order, so Out 1 is row 4, and moving a row would give its caption to
// another channel. In D, Out 7 and Out 8 still get a sheet, only without a tab, so that every
// channel index has a page.
constexpr ChannelPageRow kChannelPages[kChannels] = {
    {"In A", true},  {"In B", true},  {"In C", true},   {"In D", false},
    {"Out 1", true}, {"Out 2", true}, {"Out 3", true},  {"Out 4", true},
    {"Out 5", true}, {"Out 6", true}, {"Out 7", false}, {"Out 8", false},
};

constexpr Color kPageColor = rgb(250, 250, 250);
constexpr Color kPanelGrey = rgb(242, 242, 240);

Label& label(Form& form, const char* name, Container& parent, Rect r, const char* caption) {
  Label& l = form.add<Label>(name, parent, r);
  l.setCaption(caption);
  return l;
}

// List index i holds ID i + 1: index 0 is "1" and index 254 is "255".
std::vector<std::string> deviceIds() {
  std::vector<std::string> ids;
  for (int i = 1; i <= 255; ++i) ids.push_back(std::to_string(i));
  return ids;
}

TabSheet& page(Form& form, PageControl& pages, const std::string& name, const char* caption,
               bool tabVisible = true) {
  TabSheet& sheet = form.add<TabSheet>(name, pages);
  sheet.setCaption(caption);
  sheet.setTabVisible(tabVisible);
  sheet.setColor(kPageColor);
  return sheet;
}

// Returns the control it was given, so that it can wrap form.add and the result still binds to a
// reference of the exact type.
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
  Label& idTitle = label(form, "deviceIdTitle", topBar, {851, 35, 52, 14}, "Device ID");
  ComboBox& ids = form.add<ComboBox>("deviceIdList", topBar, {912, 32, 92, 22});
  ids.setItems(deviceIds());
  ids.setItemIndex(0);
  // A lamp that the link colours by the port state; it is never shown, so it
  // needs no caption.
  Label& portLamp = hidden(form.add<Label>("portLamp", topBar, {1010, 8, 40, 14}));

  PageControl& pages = form.add<PageControl>("pageControl", {0, 61, 1097, 585});
  TabSheet& gain = page(form, pages, "gainPage", " Gain ");
  TabSheet& delays = page(form, pages, "delaysPage", " Delays ");
  TabSheet& limiters = page(form, pages, "limitersPage", "Limiters");
  // Pointers, because an array cannot hold references. The loop below fills every slot, which
  // ShellControls::channelPage relies on when it dereferences one.
  std::array<TabSheet*, kChannels> channels{};
  for (std::size_t ch = 0; ch < channels.size(); ++ch) {
    const ChannelPageRow& row = kChannelPages[ch];
    channels[ch] =
        &page(form, pages, "channelPages[" + std::to_string(ch) + "]", row.caption, row.tabVisible);
  }
  TabSheet& route = page(form, pages, "routePage", "Route");
  // In tab order the view page stands before System.
  TabSheet& view = page(form, pages, "viewPage", "view");
  TabSheet& system = page(form, pages, "systemPage", "System");

  Panel& version = form.add<Panel>("versionPanel", {808, 64, 201, 20});
  Label& versionLabel =
      label(form, "versionLabel", version, {2, 2, 199, 14}, "Version 2.8.1 Fenwy");

  Panel& wait = hidden(form.add<Panel>("waitPanel", {0, 0, 384, 138}));
  // The picture covers the whole panel, so it is added before the title, bar and text that belong
  // on top of it.
  Picture& waitPicture = form.add<Picture>("waitPicture", wait, {0, 0, 384, 138});
  Label& waitTitle = label(form, "waitTitle", wait, {4, 2, 120, 16}, "Please Wait");
  waitTitle.setColor(rgb(0, 100, 236));
  Font white = waitTitle.font();
  white.color = colors::kWhite;
  white.bold = true;
  waitTitle.setFont(white);
  ProgressBar& progress = form.add<ProgressBar>("waitProgress", wait, {32, 64, 281, 17});
  Label& waitText = label(form, "waitText", wait, {38, 98, 300, 14},
                          "Please wait,sending data and receiving data.");
  waitText.setColor(kPanelGrey);

  GroupBox& lock = hidden(form.add<GroupBox>("lockPanel", {0, 0, 385, 113}));
  lock.setCaption("Lock");
  lock.setColor(kPanelGrey);

  // Helpers that no user sees.
  Memo& memo = hidden(form.add<Memo>("programFileMemo", w, {-2000, -2000, 185, 89}));
  ComboBox& portsShadow = hidden(form.add<ComboBox>("comparePortList", w, {-2000, -2000, 145, 21}));

  // The members are filled by position, in the struct's declaration order. Neighbours of one type,
  // such as gain, delays and limiters, could be swapped here without a compile error.
  return ShellControls{topBar,    connect,  ports,    idTitle,      ids,      portLamp,
                       pages,     gain,     delays,   limiters,     channels, route,
                       view,      system,   version,  versionLabel, wait,     waitPicture,
                       waitTitle, progress, waitText, lock,         memo,     portsShadow};
}

}  // namespace z9k

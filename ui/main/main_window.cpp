/*
 * Builds the window's parts in dependency order, lays them out and takes them down again. The
 * constructor makes the controls, then the channel pages, then the link that reports through
 * linkDisplay_, and last the System page, which uses them all. prepareFirstShow then fills the
 * model, display state and pictures before the first drawing. close begins the shutdown that the
 * destructor finishes.
 */
#include "ui/main/main_window.h"

#include "device/files/program_file_apply.h"
#include "platform/canvas/canvas.h"
#include "platform/serial/termios_port.h"
#include "ui/main/channel_pages.h"
#include "ui/main/control_refresh.h"
#include "ui/main/floating_point_control.h"

namespace z9k {

namespace {
constexpr Color kSpinColor = rgb(200, 225, 251);

SerialLink::PortFactory terminalPorts() {
  return [](SerialPort::NotifySink sink) { return std::make_unique<TermiosPort>(std::move(sink)); };
}
}  // namespace

// Members initialise in the header's declaration order, so ChannelPages receives a window whose
// system_ and link_ do not exist yet. The listPorts parameter has been moved from by the time the
// link is made, so the link takes listPorts_. An empty makePort selects terminalPorts.
MainWindow::MainWindow(EventPump& pump, Dialogs& dialogs, PortLister listPorts,
                       SerialLink::PortFactory makePort)
    : pump_(pump),
      dialogs_(dialogs),
      listPorts_(std::move(listPorts)),
      form_(pump.timers()),
      shell_(createShellControls(form_)),
      filters_(form_, shell_, model_, display_),
      // Before the link, which finds the meters the pages make.
      pages_(std::make_unique<ChannelPages>(*this)),
      system_(createSystemControls(form_, shell_.systemPage, shell_.lockPanel)),
      systemTimers_(pump.timers(), dialogs),
      lockScreen_(shell_),
      linkDisplay_(*this),
      link_(std::make_unique<DeviceLink>(model_, pump, dialogs, linkDisplay_,
                                         systemTimers_.transferTimers(), listPorts_,
                                         makePort ? makePort : terminalPorts())) {
  Container& w = form_.window();
  w.setCaption("Z9K");
  w.setColor(colors::kGradientInactiveCaption);
  Font f = w.font();
  f.family = "Arial";
  f.pixelHeight = 11;
  w.setFont(f);
  shell_.connectButton.onClick = [this](Control*) { link_->connection().connectClicked(); };
  shell_.deviceIdList.onChange = [this](Control*) {
    link_->connection().deviceIdChosen(shell_.deviceIdList.itemIndex());
  };
  system_.storeList.onChange = [this](Control*) { storeSlotChanged(); };
  systemPage_ = std::make_unique<SystemPage>(SystemServices{
      model_, display_, form_, system_, shell_.programFileMemo, shell_.waitProgress, systemTimers_,
      link_->timers(), link_->serial(), linkDisplay_, dialogs_, pages_->fields, filters_,
      pages_->filters, *pages_, link_->queue(), fileDialogs_, link_->connection()});
  // A modal dialog can take the mouse release, so a running drag is ended before one opens.
  dialogs_.beforeModal = [this] { pages_->drag.end(); };
}

void MainWindow::prepareFirstShow() {
  for (Control* c : form_.controls()) {
    Font f = c->font();
    // f is a copy, so the new family reaches a control only through setFont; kinds in the default
    // case keep their own font.
    f.family = "Arial";
    switch (c->kind()) {
      case ControlKind::Edit:
        c->setFont(f);
        static_cast<Edit*>(c)->setAlignment(Alignment::Center);
        break;
      case ControlKind::Button:
      case ControlKind::GlyphButton:
      case ControlKind::Label:
        c->setFont(f);
        break;
      case ControlKind::ComboBox:
        f.pixelHeight = 0;
        f.pointSize = 8;
        c->setFont(f);
        break;
      case ControlKind::SpinButtons:
        c->setColor(kSpinColor);
        break;
      default:
        break;
    }
  }
  ensureFloatingPointControl();
  form_.window().setRect({0, 0, kClientWidth, kClientHeight});
  PageControl& pc = shell_.pageControl;
  shell_.waitPanel.setRect({pc.left() + 319, pc.top() + 212, 384, 138});
  pc.setActivePage(shell_.gainPage);
  pc.setRect({pc.left(), pc.top(), 1097, 555});
  model_.setStartValues();
  display_.setStartValues();
  filters_.buildGrids();
  // The pages hold a reference to pictures_, so it is filled in place, ahead of the fader and
  // slider drawing below.
  pictures_ = makeSourcePictures();
  Canvas(shell_.waitPicture.bitmap()).draw(0, 0, pictures_.waitBackground);
  shell_.waitPicture.invalidate();
  pages_->drawMeterScales();
  pages_->drawFadersAndSliders();
  filters_.drawFirstCurves();
  pages_->drawRoute();
  link_->connection().refillPortList();
}

void MainWindow::resized(int outerWidth) {
  PageControl& pc = shell_.pageControl;
  // Truncation toward zero, also when the window is narrower than the pages.
  const int left = (outerWidth - pc.width()) / 2;
  // With an outer width of 1130 and pages 1097 wide, left is 33 / 2 = 16, which puts the version
  // panel at 824, the wait panel at 335 and the lock panel at 344.
  pc.setLeft(left);
  shell_.topBar.setLeft(left);
  shell_.versionPanel.setLeft(left + 808);
  shell_.waitPanel.setRect({left + 319, pc.top() + 212, 384, 138});
  shell_.lockPanel.setRect({left + 328, pc.top() + 170, 385, 113});
}

void MainWindow::showWaitPanel(bool withTopBar) {
  shell_.waitProgress.setPercent(0);
  shell_.waitPanel.setVisible(true);
  shell_.pageControl.setEnabled(false);
  if (withTopBar) shell_.topBar.setEnabled(false);
}

// Takes the same flag as the matching showWaitPanel: true there and false here would leave the top
// bar disabled.
void MainWindow::hideWaitPanel(bool withTopBar) {
  shell_.waitPanel.setVisible(false);
  shell_.pageControl.setEnabled(true);
  if (withTopBar) shell_.topBar.setEnabled(true);
}

void MainWindow::showPage(TabSheet& page) {
  shell_.pageControl.setActivePage(page);
}

void MainWindow::close() {
  if (closing_) return;
  // Set before the calls below, so a close that arrives while they run returns at once and onClose
  // runs only once.
  closing_ = true;
  pump_.setClosing();
  dialogs_.setClosing();
  link_->shutDown();
  if (onClose) onClose();
}

MainWindow::~MainWindow() {
  // The dialogs are only borrowed, and this hook captures the window, so it must not outlive it.
  dialogs_.beforeModal = nullptr;
  link_.reset();
}

void MainWindow::refreshChannelControls() {
  // The qualifier is needed: inside the class the plain name finds this member, not the free
  // function.
  z9k::refreshChannelControls(*this);
}

void MainWindow::refreshFilterControls() {
  z9k::refreshFilterControls(*this);
}

void MainWindow::applyProgramImageText() {
  z9k::applyProgramImageText(model_, linkDisplay_);
}

void MainWindow::saveProgramFile(const std::string& replyHex) {
  systemPage_->files.programReplyTaken(replyHex);
}

void MainWindow::saveAllProgramsFile() {
  systemPage_->files.allProgramsTaken();
}

}  // namespace z9k

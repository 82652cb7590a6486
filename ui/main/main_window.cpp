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

MainWindow::MainWindow(EventPump& pump, Dialogs& dialogs, PortLister listPorts,
                       SerialLink::PortFactory makePort)
    : pump_(pump),
      dialogs_(dialogs),
      listPorts_(std::move(listPorts)),
      form_(pump.timers()),
      shell_(createShellControls(form_)),
      filters_(form_, shell_, model_),
      // Before the link, which finds the meters the pages make.
      pages_(std::make_unique<ChannelPages>(*this)),
      system_(createSystemControls(form_, *shell_.TabSheets[17], shell_.RzGroupBox67)),
      systemTimers_(pump.timers(), dialogs),
      lockScreen_(shell_),
      link_(std::make_unique<DeviceLink>(model_, form_, pump, dialogs, *this,
                                         systemTimers_.transferTimers(), listPorts_,
                                         makePort ? makePort : terminalPorts())) {
  Container& w = form_.window();
  w.setCaption("Z9K");
  w.setColor(colors::gradientInactiveCaption);
  Font f = w.font();
  f.family = "Arial";
  f.pixelHeight = 11;
  w.setFont(f);
  system_.storeList.onChange = [this](Control*) { storeSlotChanged(); };
  // The System page.
  systemPage_ = std::make_unique<SystemPage>(
      SystemServices{model_, form_, system_, shell_.RzMemo1, shell_.RzProgressBar2, systemTimers_,
                     link_->timers(), link_->serial(), *this, dialogs_, pages_->fields, filters_,
                     pages_->filters, *pages_, link_->queue(), fileDialogs_, link_->connection()});
  dialogs_.beforeModal = [this] { pages_->drag.end(); };
}

void MainWindow::FormCreate() {
  for (Control* c : form_.controls()) {
    Font f = c->font();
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
  PageControl& pc = shell_.RzPageControl1;
  shell_.RzPanel1.setRect({pc.left() + 319, pc.top() + 212, 384, 138});
  pc.setActivePage(*shell_.TabSheets[1]);
  pc.setRect({pc.left(), pc.top(), 1097, 555});
  model_.setStartValues();
  filters_.buildGrids();
  pictures_ = makeSourcePictures();
  Canvas(shell_.Image71.bitmap()).draw(0, 0, pictures_.waitBackground);
  shell_.Image71.invalidate();
  pages_->drawMeterScales();
  pages_->drawFadersAndSliders();
  filters_.drawFirstCurves();
  pages_->drawRoute();
  RefillPortList(shell_.RzComboBox1, model_.link, listPorts_);
}

void MainWindow::FormResize(int outerWidth) {
  PageControl& pc = shell_.RzPageControl1;
  // Truncation toward zero, also when the window is narrower than the pages.
  const int left = (outerWidth - pc.width()) / 2;
  pc.setLeft(left);
  shell_.RzGroupBox56.setLeft(left);
  shell_.Panel13.setLeft(left + 808);
  shell_.RzPanel1.setRect({left + 319, pc.top() + 212, 384, 138});
  shell_.RzGroupBox67.setRect({left + 328, pc.top() + 170, 385, 113});
}

void MainWindow::ShowWaitPanel(bool withTopBar) {
  shell_.RzProgressBar2.setPercent(0);
  shell_.RzPanel1.setVisible(true);
  shell_.RzPageControl1.setEnabled(false);
  if (withTopBar) shell_.RzGroupBox56.setEnabled(false);
}

void MainWindow::HideWaitPanel(bool withTopBar) {
  shell_.RzPanel1.setVisible(false);
  shell_.RzPageControl1.setEnabled(true);
  if (withTopBar) shell_.RzGroupBox56.setEnabled(true);
}

void MainWindow::ShowSheet(int n) {
  shell_.RzPageControl1.setActivePage(*shell_.TabSheets.at(std::size_t(n)));
}

void MainWindow::Close() {
  if (closing_) return;
  closing_ = true;
  pump_.setClosing();
  dialogs_.setClosing();
  link_->shutDown();
  if (onClose) onClose();
}

MainWindow::~MainWindow() {
  dialogs_.beforeModal = nullptr;
  link_.reset();
}

void MainWindow::RefreshControlsFirstHalf() {
  z9k::refreshControlsFirstHalf(*this);
}

void MainWindow::RefreshControlsSecondHalf() {
  z9k::refreshControlsSecondHalf(*this);
}

void MainWindow::ApplyProgramImageText() {
  z9k::ApplyProgramImageText(model_, *this);
}

void MainWindow::SaveProgramFile(const std::string& replyHex) {
  systemPage_->files.programReplyTaken(replyHex);
}

void MainWindow::SaveAllProgramsFile() {
  systemPage_->files.allProgramsTaken();
}

}  // namespace z9k

#include "platform/controls/form.h"

#include <stdexcept>
#include <utility>

#include "platform/controls/page_control.h"

namespace z9k {

namespace {

class WindowRoot final : public Container {
 public:
  static constexpr ControlKind kKind = ControlKind::Window;
  explicit WindowRoot(const ControlInit& init) : Container(init, kKind) {}
};

void collectTabOrder(const Container& c, std::vector<Control*>& out) {
  for (Control* child : c.children()) {
    out.push_back(child);
    if (auto* inner = dynamic_cast<const Container*>(child)) collectTabOrder(*inner, out);
  }
}

}  // namespace

Form::Form(TimerService& timers, std::string name) : timers_(timers) {
  // The root has no parent, so adopt adds it to no child list.
  auto root = std::make_unique<WindowRoot>(ControlInit(*this, std::move(name), nullptr, {}));
  window_ = root.get();
  adopt(std::move(root));
}

Form::~Form() = default;

void Form::checkNew(const std::string& name, ControlKind kind, Container& parent) const {
  if (byName_.count(name)) throw std::invalid_argument("control name taken: " + name);
  if (&parent.form() != this) throw std::invalid_argument(name + ": parent of another form");
  const bool onPages = parent.kind() == ControlKind::PageControl;
  if (onPages != (kind == ControlKind::TabSheet)) {
    throw std::invalid_argument(name + ": tab sheets, and only they, go on a page control");
  }
}

void Form::adopt(std::unique_ptr<Control> c) {
  Control* raw = c.get();
  byName_.emplace(raw->name(), raw);
  order_.push_back(raw);
  owned_.push_back(std::move(c));
  if (raw->parent()) raw->parent()->adopt(*raw);
}

Control* Form::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void Form::notifyFocus() {
  if (auto hook = focusChanged) hook();
}

bool Form::setFocus(Control& target) {
  if (&target == focused_) return true;
  if (!target.canFocus()) return false;
  const std::uint64_t move = ++moves_;
  // The focus is empty while onExit runs, so a move made by that handler does not run the same
  // exit again.
  if (Control* old = std::exchange(focused_, nullptr)) {
    runHandler(old->onExit, old);
    // A nested move has already settled the focus, and going on would override it.
    if (moves_ != move) return focused_ == &target;
    if (!target.canFocus()) {  // the exit hid or disabled it: the focus stays on the window
      notifyFocus();
      return false;
    }
  }
  focused_ = &target;
  notifyFocus();
  runHandler(target.onEnter, &target);
  // onEnter may have sent the focus elsewhere, so the result is read afresh.
  return focused_ == &target;
}

void Form::checkFocus() {
  if (!focused_ || focused_->canFocus()) return;
  // Cleared before any callback, so a handler that hides more controls cannot make this one exit
  // twice.
  Control* old = std::exchange(focused_, nullptr);
  ++moves_;
  notifyFocus();
  runHandler(old->onExit, old);
}

bool Form::userTab(bool forward) {
  std::vector<Control*> seq;
  collectTabOrder(*window_, seq);
  const int n = int(seq.size());
  // Without a focused control the walk starts just outside the sequence: forward tries index 0
  // first, backward n - 1.
  int at = forward ? -1 : n;
  for (int i = 0; i < n; ++i) {
    if (seq[i] == focused_) at = i;
  }
  for (int step = 1; step <= n; ++step) {
    int i = forward ? at + step : at - step;
    // The remainder of a negative number is negative in C++: from 0 backward with n = 5, -1
    // becomes 4.
    i = ((i % n) + n) % n;
    Control* c = seq[i];
    if (c != focused_ && c->tabStop() && c->canFocus()) return setFocus(*c);
  }
  return false;
}

bool Form::userStepPage(bool forward) {
  Control* around = focused_;
  while (around && around->kind() != ControlKind::PageControl) around = around->parent();
  // With no page control around the focus, the first one created takes the step.
  if (!around) {
    for (Control* c : order_) {
      if (c->kind() == ControlKind::PageControl) {
        around = c;
        break;
      }
    }
  }
  return around && static_cast<PageControl&>(*around).userStepPage(forward);
}

}  // namespace z9k

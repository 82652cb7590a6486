// Walks the registry and checks that every control's widget shows the model's
// state, so a forgotten mirror cannot leave a wrong screen behind.
#pragma once

#include "platform/controls/form.h"
#include "platform/qt/form_view.h"

namespace z9k::test {

void expectWidgetsShowTheModel(Form& form, const qt::FormView& view);

}  // namespace z9k::test

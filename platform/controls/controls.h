// Every kind of the control model in one include, for the pages that build
// their controls from tables.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/glyph_button.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/led_bar.h"
#include "platform/controls/memo.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/radio_button.h"
#include "platform/controls/spin_buttons.h"

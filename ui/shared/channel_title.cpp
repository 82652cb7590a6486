/*
 * Adds one label to the given parent, styles it and returns it.
 */
#include "ui/shared/channel_title.h"

namespace z9k {

Label& addChannelTitle(Form& form, std::string name, Container& parent, Rect rect,
                       std::string_view caption) {
  Label& l = form.add<Label>(std::move(name), parent, rect);
  l.setCaption(caption);
  l.setAlignment(Alignment::Center);
  l.setColor(colors::kBlack);
  // The font is changed in a copy, so setFont has to write it back.
  Font f = l.font();
  f.bold = true;
  f.color = colors::kRed;
  l.setFont(f);
  return l;
}

}  // namespace z9k

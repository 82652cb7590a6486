#include "ui/main/channel_pages.h"

#include "ui/main/main_window.h"
#include "ui/main/route_navigation.h"

namespace z9k {

ChannelPages::ChannelPages(MainWindow& window)
    : fields(window.model().display),
      drag(window.model().display),
      ctx_{window.form(), window.model(), window.shell(), window.pictures(), fields, drag, queue},
      gain(ctx_),
      mutePolarity(ctx_, gain),
      delays(ctx_),
      limiters(ctx_),
      route(ctx_) {
  BindRouteNavigation(window);
}

void ChannelPages::DrawMeterScales() {
  limiters.DrawMeterScales();
}

void ChannelPages::DrawFadersAndSliders() {
  gain.DrawFaders();
  mutePolarity.DrawGlyphs();
  delays.DrawSliders();
}

void ChannelPages::DrawRoute() {
  route.BuildAndDraw();
}

}  // namespace z9k

#include "ui/main/channel_pages.h"

#include "ui/main/main_window.h"
#include "ui/main/route_navigation.h"

namespace z9k {

ChannelPages::ChannelPages(MainWindow& window)
    : fields(window.model().display),
      drag(window.model().display),
      queue_(window),
      ctx_{window.form(), window.model(), window.shell(), window.pictures(), fields, drag, queue_},
      filterCtx_{window.form(), window.model(), window.shell(), window.filters(),
                 fields,        drag,           queue_},
      gain(ctx_),
      mutePolarity(ctx_, gain),
      delays(ctx_),
      limiters(ctx_),
      route(ctx_),
      filters(filterCtx_) {
  BindRouteNavigation(window);
}

// The link is made after the pages, so it is looked up at each call.
void ChannelPages::LinkQueue::QueueGainMessage(int channel) {
  window_.link().queue().QueueGainMessage(channel);
}
void ChannelPages::LinkQueue::QueueDelayMessage(int channel) {
  window_.link().queue().QueueDelayMessage(channel);
}
void ChannelPages::LinkQueue::QueueLimiterMessage(int output) {
  window_.link().queue().QueueLimiterMessage(output);
}
void ChannelPages::LinkQueue::QueueRouteMessage() {
  window_.link().queue().QueueRouteMessage();
}

void ChannelPages::LinkQueue::queueEqBandMessage() {
  window_.link().queue().QueueEqBandMessage();
}
void ChannelPages::LinkQueue::queueBandEnableMessage() {
  window_.link().queue().QueueBandEnableMessage();
}
void ChannelPages::LinkQueue::queueCrossoverMessage() {
  window_.link().queue().QueueCrossoverMessage();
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

/*
 * Builds the channel pages around one shared field protocol, drag state and queue, and passes
 * their send requests on to the window's link. The members are made in the order the class
 * declares them: the shared objects, then the two contexts that refer to them, then the pages that
 * take a context. Drawing is left to separate start-up calls.
 */
#include "ui/main/channel_pages.h"

#include "ui/main/main_window.h"
#include "ui/main/route_navigation.h"

namespace z9k {

ChannelPages::ChannelPages(MainWindow& window)
    : fields(window.display()),
      drag(window.display()),
      queue_(window),
      ctx_{
          window.form(), window.model(), window.display(), window.shell(), window.pictures(),
          fields,        drag,           queue_,
      },
      filterCtx_{
          window.form(), window.model(), window.display(), window.shell(), window.filters(),
          fields,        drag,           queue_,
      },
      gain(ctx_),
      mutePolarity(ctx_, gain),
      delays(ctx_),
      limiters(ctx_),
      route(ctx_),
      filters(filterCtx_) {
  // Runs in the body, when route is complete.
  bindRouteNavigation(window, route);
}

// The link is made after the pages, so it is looked up at each call.
void ChannelPages::LinkQueue::queueGainMessage(int channel) {
  window_.link().queue().queueGainMessage(channel);
}
void ChannelPages::LinkQueue::queueDelayMessage(int channel) {
  window_.link().queue().queueDelayMessage(channel);
}
void ChannelPages::LinkQueue::queueLimiterMessage(int output) {
  window_.link().queue().queueLimiterMessage(output);
}
// Queue first, then refresh: the lists are to show the sources as they stand after the frame is
// built.
void ChannelPages::LinkQueue::queueRouteMessage() {
  window_.link().queue().queueRouteMessage();
  // An output whose source the frame could not carry now stands at "OFF".
  window_.pages().route.showSources();
}

// This and the two below serve the filter pages through FilterQueue; the ones above come from
// ParameterQueue.
void ChannelPages::LinkQueue::queueEqBandMessage(int band) {
  window_.link().queue().queueEqBandMessage(band);
}
void ChannelPages::LinkQueue::queueBandEnableMessage() {
  window_.link().queue().queueBandEnableMessage();
}
void ChannelPages::LinkQueue::queueCrossoverMessage(int crossover) {
  window_.link().queue().queueCrossoverMessage(crossover);
}

void ChannelPages::drawMeterScales() {
  limiters.drawMeterScales();
}

void ChannelPages::drawFadersAndSliders() {
  gain.drawFaders();
  mutePolarity.drawGlyphs();
  delays.drawSliders();
}

void ChannelPages::drawRoute() {
  route.buildAndDraw();
}

}  // namespace z9k

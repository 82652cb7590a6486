// The main window's channel pages (gain with mute and polarity, delays,
// limiters with the meters, route) and the field protocol and drag they share.
#pragma once

#include "ui/filters/filter_pages.h"
#include "ui/main/delays_page.h"
#include "ui/main/gain_page.h"
#include "ui/main/limiters_page.h"
#include "ui/main/mute_polarity.h"
#include "ui/main/route_page.h"
#include "ui/shared/channel_controls.h"

namespace z9k {

class MainWindow;

class ChannelPages final : public ChannelControls {
 public:
  // Makes every control of the four pages; nothing is drawn yet.
  explicit ChannelPages(MainWindow& window);
  ChannelPages(const ChannelPages&) = delete;
  ChannelPages& operator=(const ChannelPages&) = delete;

  // The start-up's drawing steps, in its order.
  void drawMeterScales();
  void drawFadersAndSliders();
  void drawRoute();

  Edit& gainField(int channel) override { return gain.gainField(channel); }
  GlyphButton& muteButton(int channel) override { return mutePolarity.muteButton(channel); }
  GlyphButton& polarityButton(int output) override { return mutePolarity.polarityButton(output); }
  Edit& delayField(int channel) override { return delays.delayField(channel); }
  const LimiterControls& limiter(int output) override { return limiters.limiter(output); }
  ComboBox& routeList(int output) override { return route.routeList(output); }

  EditFields fields;
  DragState drag;

 private:
  // The builders of the window's send queue.
  class LinkQueue final : public ParameterQueue, public FilterQueue {
   public:
    explicit LinkQueue(MainWindow& w) : window_(w) {}
    void queueGainMessage(int channel) override;
    void queueDelayMessage(int channel) override;
    void queueLimiterMessage(int output) override;
    void queueRouteMessage() override;
    void queueEqBandMessage(int band) override;
    void queueBandEnableMessage() override;
    void queueCrossoverMessage(int crossover) override;

   private:
    MainWindow& window_;
  };
  LinkQueue queue_;
  PageContext ctx_;
  FilterContext filterCtx_;

 public:
  GainPage gain;
  MutePolarity mutePolarity;
  DelaysPage delays;
  LimitersPage limiters;
  RoutePage route;
  // EQ bands, their spin pairs and handle drag, and the crossovers.
  FilterPages filters;
};

}  // namespace z9k

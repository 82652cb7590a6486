// The main window's channel pages (gain with mute and polarity, delays,
// limiters with the meters, route) and the field protocol and drag they share.
#pragma once

#include "ui/filters/filter_pages.h"
#include "ui/main/delays_page.h"
#include "ui/main/gain_page.h"
#include "ui/main/limiters_page.h"
#include "ui/main/mute_polarity.h"
#include "ui/main/route_page.h"

namespace z9k {

class MainWindow;

class ChannelPages {
 public:
  // Makes every control of the four pages; nothing is drawn yet.
  explicit ChannelPages(MainWindow& window);
  ChannelPages(const ChannelPages&) = delete;
  ChannelPages& operator=(const ChannelPages&) = delete;

  // The start-up's drawing steps, in its order.
  void DrawMeterScales();
  void DrawFadersAndSliders();
  void DrawRoute();

  EditFields fields;
  DragState drag;

 private:
  // The builders of the window's send queue.
  class LinkQueue final : public ParameterQueue, public FilterQueue {
   public:
    explicit LinkQueue(MainWindow& w) : window_(w) {}
    void QueueGainMessage(int channel) override;
    void QueueDelayMessage(int channel) override;
    void QueueLimiterMessage(int output) override;
    void QueueRouteMessage() override;
    void queueEqBandMessage() override;
    void queueBandEnableMessage() override;
    void queueCrossoverMessage() override;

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

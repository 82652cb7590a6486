// What the filter controls need of the send queue: the builders of the EQ band,
// band-enable and crossover frames, each queueing only while the port is open.
#pragma once

namespace z9k {

class FilterQueue {
 public:
  virtual ~FilterQueue() = default;
  virtual void queueEqBandMessage(int band) = 0;
  virtual void queueBandEnableMessage() = 0;
  virtual void queueCrossoverMessage(int crossover) = 0;
};

}  // namespace z9k

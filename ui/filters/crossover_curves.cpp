/*
 * Turns a filter type and a frequency into four second-order sections for drawing. The type picks
 * a row of constants, the row's divisor shifts the frequency, and build() works out the
 * coefficients of each section from the resulting angle. The high-pass and low-pass entry points
 * share this path and differ only in their table and a flag.
 */
#include "ui/filters/crossover_curves.h"

#include <cmath>

namespace z9k {
namespace {

// A row's section by its constants: a second-order one by z = 1/(2Q), or
// a first-order section with p, or a second-order analog pair (h, i).
enum class Kind { Unity, Second, First, Pair };
// The default kind is Unity, so a table row lists only the sections it needs and the rest stay
// flat.
struct SectionShape {
  Kind kind = Kind::Unity;
  double a = 0;  // z, p or h
  double i = 0;
};
// sections() divides the frequency by divisor, so each row needs a non-zero one; 1 leaves the
// frequency as given.
struct TypeRow {
  double divisor;
  std::array<SectionShape, 4> sections;
};

// The argument is 1/(2Q): 0.70422535 stands for a Q of 0.71, and 0.5 for a Q of 1.
constexpr SectionShape z(double v) {
  return {Kind::Second, v, 0};
}
constexpr SectionShape p(double v) {
  return {Kind::First, v, 0};
}
constexpr SectionShape pair(double h, double i) {
  return {Kind::Pair, h, i};
}

// The digits are the curves' own: 0.70422535 for one 12 dB section, 0.70422535211
// for the doubled 24 dB ones.
constexpr TypeRow kHighpass[kHighpassTypes] = {
    {1, {z(0.70422535)}},
    {1, {z(1.0)}},
    {1.2683112435, {z(0.70422535)}},
    {1, {p(1.0), z(0.5)}},
    {1.2854981442, {p(0.756), z(0.72463768)}},
    {1, {z(0.92592593), z(0.38167939)}},
    {1, {z(0.70422535211), z(0.70422535211)}},
    {1.5006420029, {z(0.96153846), z(0.61728395)}},
    {1, {z(0.98039216), z(0.83333333), z(0.55555556), z(0.1953125)}},
    {1, {z(0.92592592593), z(0.373134315), z(0.92592592593), z(0.373134315)}},
    {1.679120141, {z(0.98039216), z(0.89285714), z(0.70422535), z(0.40650406)}},
};

// Row order must match the low-pass list. Position 4 here holds the same constants as position 5
// of the high-pass table.
constexpr TypeRow kLowpass[kLowpassTypes] = {
    {1, {z(0.70422535)}},
    {1, {z(1.0)}},
    {1.3616541287, {pair(1.0, 0.3333333333)}},
    {1, {p(1.0), z(0.5)}},
    {1, {z(0.92592593), z(0.38167939)}},
    {1, {z(0.70422535211), z(0.70422535211)}},
    {2.1139176749, {pair(0.369, 0.087858766), pair(0.6278294896, 0.109408)}},
    {1, {z(0.98039216), z(0.83333333), z(0.55555556), z(0.1953125)}},
    {1, {z(0.92592592593), z(0.373134315), z(0.92592592593), z(0.373134315)}},
    {3.17961723751,
     {pair(0.117235677, 0.02064747), pair(0.226516664, 0.0259273886), pair(0.3067559, 0.0294683265),
      pair(0.3494916166, 0.031272257)}},
};

// sectionDb divides by a0, so an exact zero is replaced by a tiny value.
double guardA0(double a0) {
  return a0 == 0.0 ? 1e-10 : a0;
}

Section build(const SectionShape& shape, bool highpass, double w0) {
  const double c0 = std::cos(w0), s0 = std::sin(w0), tanHalf = std::tan(w0 / 2);
  Section s;
  switch (shape.kind) {
    case Kind::Unity:
      break;
    case Kind::Second: {
      if (shape.a == 0.0) break;
      const double alpha = s0 * shape.a;
      // The numerator is b0 times (1, -2, 1) for a high-pass, which is zero at 0 Hz, or b0 times
      // (1, 2, 1) for a low-pass, which is zero at half the sample rate.
      const double b0 = highpass ? (1 + c0) / 2 : (1 - c0) / 2;
      s = {b0, highpass ? -2 * b0 : 2 * b0, b0, guardA0(1 + alpha), -2 * c0, 1 - alpha};
      break;
    }
    case Kind::First:
      if (highpass) {
        s = {1, -1, 0, guardA0(shape.a * tanHalf + 1), shape.a * tanHalf - 1, 0};
      } else {
        s = {tanHalf, tanHalf, 0, guardA0(tanHalf + shape.a), tanHalf - shape.a, 0};
      }
      break;
    // This formula is a low-pass whatever the flag says, with unity gain at 0 Hz; only the
    // low-pass table uses it.
    case Kind::Pair: {
      if (shape.a == 0.0) break;
      const double tanHalfSquared = tanHalf * tanHalf;
      s = {tanHalfSquared,
           2 * tanHalfSquared,
           tanHalfSquared,
           shape.i + shape.a * tanHalf + tanHalfSquared,
           2 * tanHalfSquared - 2 * shape.i,
           shape.i - shape.a * tanHalf + tanHalfSquared};
      break;
    }
  }
  return s;
}

CrossoverSections sections(const TypeRow* table, int count, bool highpass, int type, double f) {
  CrossoverSections out{};
  if (type < 0 || type >= count) return out;
  const TypeRow& row = table[type];
  // For example, 1000 Hz with high-pass type 2 becomes 1000 / 1.2683 = 788.45 Hz, so w0 is about
  // 0.0516.
  const double w0 = f / row.divisor * kW0PerHz;
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = build(row.sections[k], highpass, w0);
  return out;
}

}  // namespace

CrossoverSections highpassSections(int type, double f) {
  return sections(kHighpass, kHighpassTypes, true, type, f);
}

CrossoverSections lowpassSections(int type, double f) {
  return sections(kLowpass, kLowpassTypes, false, type, f);
}

}  // namespace z9k

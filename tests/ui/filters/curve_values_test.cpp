/*
 * Checks the numbers behind the filter graphs, from the mapping of columns and rows to Hz and dB,
 * through single filter sections, to the stored response rows of bands and crossovers. The plain
 * tests call the maths directly with a fixed geometry; the fixture tests set codes, let the graphs
 * recompute and read a row at a column. A band's curve takes its frequency and gain from the pixel
 * its handle lands on, so expected values differ slightly from the nominal settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "device/codec/tables.h"
#include "tests/ui/filters/filters_fixture.h"
#include "ui/filters/band_curves.h"
#include "ui/filters/curve_math.h"

namespace z9k {
namespace {

constexpr GraphGeometry kGraph{948, 315, 81, 45};
constexpr int kFreq1k = 147;

// The section takes an angle per sample, 2 * pi * hz / rate. The peaking checks pass kPeakingPi in
// place of the default, so that pi has to match the kind of section being probed.
double atHz(const Section& s, double hz, double pi = kPi) {
  return sectionDb(s, 2.0 * pi * hz / kDisplayRate);
}

TEST(CurveMapping, ColumnsAreFrequenciesOnTheGridsAxis) {
  struct Case {
    int x;
    double hz, tolerance;
  };
  // Three decades, 20 Hz to 20 kHz, span columns 122 to 898, about 258.7 columns each. Column 561
  // is therefore 20 * 10^(439 / 258.7), or 995.85 Hz, the nearest the axis comes to 1 kHz.
  const Case cases[] = {
      {122, 20.0, 1e-9}, {898, 20000.0, 1e-6}, {561, 995.85, 0.005},
      {42, 9.81, 0.005}, {941, 29330.0, 5.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(columnFrequency(c.x, kGraph), c.hz, c.tolerance) << c.x;
  // A band's handle column maps back to the frequency the curve is centred on.
  EXPECT_EQ(freqToGraphX(1000.0, kGraph), 561);
}

TEST(CurveMapping, TheCurveGainIsThatOfTheHandlesRow) {
  struct Case {
    double dB;
    int row;
    double drawn;
  };
  // The 45 dB range covers 277 rows, about 0.16 dB per row, so a gain can change on its way
  // through the row: 3.0 lands on row 89 and reads back as 3.1.
  const Case cases[] = {
      {3.0, 89, 3.1},   {-0.1, 108, 0.0},  {15.0, 16, 15.0}, {-30.0, 293, -30.0},
      {12.0, 34, 12.0}, {-0.2, 109, -0.1},  // truncated toward zero, not floored
  };
  for (const Case& c : cases) {
    const int row = gainDbToGraphY(c.dB, kGraph);
    EXPECT_EQ(row, c.row) << c.dB;
    EXPECT_DOUBLE_EQ(handleGainDb(row, kGraph.height), c.drawn) << c.dB;
  }
}

TEST(BandSections, PeakingHalfGainAQuarterOctaveEachSide) {
  const double fc = columnFrequency(561, kGraph);
  const Section s = peakingSection(fc, 12.0, codec::kBandwidthTable[42]);
  // The peak falls short of 12 because of the ln 101 scale: 12 * 2 * ln 10 / ln 101 = 11.974. Half
  // of that is the 5.99 expected at the sides.
  EXPECT_NEAR(atHz(s, fc, kPeakingPi), 11.974, 0.0005);
  EXPECT_NEAR(atHz(s, fc * std::pow(2.0, 0.25), kPeakingPi), 5.99, 0.005);
  EXPECT_NEAR(atHz(s, fc / std::pow(2.0, 0.25), kPeakingPi), 5.99, 0.005);
}

TEST(BandSections, ShelvesReachHalfGainAtTheirMovedCorner) {
  struct Case {
    int type;
    double halfHz;
  };
  const double fc = columnFrequency(561, kGraph);
  // Half gain lies away from fc, 995.85 Hz: above it for the low shelves and below it for the high
  // ones.
  const Case cases[] = {{Ls6, 1992.0}, {Ls12, 1267.0}, {Hs6, 452.66}, {Hs12, 766.04}};
  for (const Case& c : cases) {
    const Section s =
        c.type <= Ls12 ? lowShelfSection(c.type, fc, 12.0) : highShelfSection(c.type, fc, 12.0);
    EXPECT_NEAR(atHz(s, c.halfHz), 5.99, 0.005) << c.type;
  }
}

using BandCurveTest = test::FiltersFixture;

TEST_F(BandCurveTest, PeakingBandAt1kHzPeaksAtItsHandleColumn) {
  setBand(6, kFreq1k, 12.0);
  EXPECT_EQ(display().bandHandles[6], (Point{561, 34}));
  EXPECT_NEAR(bandAt(6, 561), 11.974, 0.0005);
  EXPECT_LT(bandAt(6, 540), bandAt(6, 561));
  EXPECT_LT(bandAt(6, 580), bandAt(6, 561));
}

TEST_F(BandCurveTest, TheCurveFollowsTheHandleNotTheCode) {
  setBand(6, kFreq1k, 3.0);
  const double perDb = 2.0 * std::log(10.0) / std::log(101.0);  // the ln 101 scale
  // The gain is read back from the handle's row as 3.1, giving about 3.093; the code's own 3.0
  // would give 2.994 and miss the tolerance.
  EXPECT_NEAR(bandAt(6, 561), 3.1 * perDb, 0.001);
}

TEST_F(BandCurveTest, ShelvesReachTheirFullGainAtTheOuterColumns) {
  struct Case {
    int type, column;
    double dB, tolerance;
  };
  const Case cases[] = {
      {Ls6, 42, 11.974, 0.0005},
      {Ls12, 42, 11.974, 0.0005},
      {Hs6, 941, 11.97, 0.005},
      {Hs12, 941, 11.97, 0.006},  // 11.975: the shelf is still rising there
  };
  for (const Case& c : cases) {
    setBand(12, kFreq1k, 12.0, c.type);
    EXPECT_NEAR(bandAt(12, c.column), c.dB, c.tolerance) << c.type;
  }
}

TEST_F(BandCurveTest, ZeroGainIsExactlyFlatForEveryType) {
  for (int type = Peq; type <= Hs12; ++type) {
    for (double dB : {0.0, -0.1}) {  // -0.1 dB reads back as 0.0 from its row
      // Fills the row with a real curve first, so the zeros checked below must come from the
      // second update.
      setBand(13, kFreq1k, 6.0, type);
      setBand(13, kFreq1k, dB, type);
      for (int x = 42; x <= 941; ++x)
        ASSERT_EQ(bandAt(13, x), 0.0) << type << " " << dB << " " << x;
    }
  }
}

TEST_F(BandCurveTest, OutOfTableCodesAreLookedUpAtTheTablesEnds) {
  // A refresh can pass codes before its decode has clamped them.
  struct Case {
    int freq, gain, q;  // out of range
    int freqIn, gainIn, qIn;
  };
  // The second half of each case is the table end that the first half must act as. These ends lie
  // beyond what the spin buttons reach: frequency 10 and 255 against 11 and 254, gain 7792 and
  // 8392 against 7892 and 8342.
  const Case cases[] = {
      {300, 9000, 200, 255, 8392, 78},
      {-4, 7000, -5, 10, 7792, 0},
  };
  for (const Case& c : cases) {
    settings().eqFreqCode[20] = c.freqIn;
    settings().eqGainCode[20] = c.gainIn;
    settings().eqQIndex[20] = c.qIn;
    update(20);
    const Point handle = display().bandHandles[20];
    // Has to be a copy, since the second update writes the same row again.
    const ResponseRow row = graphs().rows().bandCurves[20];
    settings().eqFreqCode[20] = c.freq;
    settings().eqGainCode[20] = c.gain;
    settings().eqQIndex[20] = c.q;
    update(20);
    EXPECT_EQ(display().bandHandles[20], handle) << c.freq;
    EXPECT_EQ(graphs().rows().bandCurves[20], row) << c.freq;
  }
}

using CrossoverCurveTest = test::FiltersFixture;

// Each output has two filters, the high-pass at the even index and the low-pass at the odd one
// after it.
struct CrossoverCase {
  int index;  // 0 Out 1 high-pass, 1 its low-pass
  int type, column;
  double dB, tolerance;
};

TEST_F(CrossoverCurveTest, FiltersAt1kHzReadTheirValuesAtTheGivenColumns) {
  // Column 820 is about 9990 Hz, a decade above the corner, so type 0's -40.52 dB is a slope of
  // some 40 dB per decade. Column 302 is the matching point a decade below, for the high-pass.
  const CrossoverCase cases[] = {
      {1, 0, 561, -2.933, 0.0005},  {1, 1, 561, -5.972, 0.0005}, {1, 2, 561, -2.980, 0.0005},
      {1, 3, 561, -2.950, 0.0005},  {1, 4, 561, -2.929, 0.0005}, {1, 5, 561, -5.865, 0.0005},
      {1, 7, 561, -2.888, 0.0005},  {1, 8, 561, -5.465, 0.0005}, {1, 9, 561, -2.980, 0.0005},
      {1, 0, 820, -40.52, 0.005},   {1, 7, 820, -162.08, 0.005}, {0, 0, 561, -3.005, 0.0005},
      {0, 2, 561, -1.404, 0.0005},  {0, 4, 561, -2.856, 0.0005}, {0, 8, 561, -3.176, 0.0005},
      {0, 10, 561, -3.049, 0.0005}, {0, 0, 302, -40.04, 0.005},
  };
  for (const CrossoverCase& c : cases) {
    setCrossover(c.index, kFreq1k, c.type);
    EXPECT_NEAR(crossoverAt(c.index, c.column), c.dB, c.tolerance)
        << (c.index ? "low" : "high") << "-pass type " << c.type << " at " << c.column;
  }
}

TEST_F(CrossoverCurveTest, TheStartFiltersStayOutOfTheAudioBand) {
  setCrossover(2, 10, 0);   // Out 2 high-pass at 1.0 Hz
  setCrossover(3, 255, 0);  // its low-pass at 60000 Hz
  for (int x = 42; x <= 941; ++x) ASSERT_NEAR(crossoverAt(2, x), 0.0, 0.0003) << x;
  // The low-pass check stops at column 799 because the curve starts to sag further right, as the
  // next two values show.
  for (int x = 42; x <= 799; ++x) ASSERT_NEAR(crossoverAt(3, x), 0.0, 0.0003) << x;
  EXPECT_NEAR(crossoverAt(3, 898), -0.037, 0.0005);
  EXPECT_NEAR(crossoverAt(3, 941), -0.478, 0.0005);
}

TEST_F(CrossoverCurveTest, ATypeOutsideItsListGivesAFlatRow) {
  // The high-pass list ends at type 10 and the low-pass list at 9, so 10 is valid for one and not
  // for the other. Column, dB and tolerance are not used here.
  const CrossoverCase cases[] = {{0, 11, 0, 0, 0}, {0, -1, 0, 0, 0}, {1, 10, 0, 0, 0}};
  for (const CrossoverCase& c : cases) {
    // A valid type first leaves a curve in the row, so the zeros prove that an unknown type clears
    // it. An unknown band type, by contrast, keeps its old row.
    setCrossover(c.index, kFreq1k, 0);
    setCrossover(c.index, kFreq1k, c.type);
    for (int x = 42; x <= 941; ++x) ASSERT_EQ(crossoverAt(c.index, x), 0.0) << c.type << " " << x;
  }
}

TEST_F(CrossoverCurveTest, AFilterLeavesTheOtherRowsAlone) {
  setBand(24, kFreq1k, 6.0);  // Out 1, band 1
  setCrossover(1, kFreq1k, 0);
  // A full copy of the rows, because the next call changes them in place.
  const auto before = std::make_unique<ResponseRows>(graphs().rows());
  setCrossover(0, 200, 5);
  EXPECT_EQ(graphs().rows().bandCurves, before->bandCurves);
  EXPECT_EQ(graphs().rows().crossoverCurves[1], before->crossoverCurves[1]);
  EXPECT_NE(graphs().rows().crossoverCurves[0], before->crossoverCurves[0]);
}

}  // namespace
}  // namespace z9k

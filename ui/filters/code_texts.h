// The texts the EQ and crossover fields show for a stored code, by the table
// value of the code in the field's number pattern.
#pragma once

#include <string>

namespace z9k {

std::string eqFreqText(int code);     // "0.0" Hz
std::string eqGainText(int code);     // "0.0" dB
std::string qText(int index);         // "0.000"
std::string crossoverText(int code);  // "<19.7" for 10, ">21900" for 255, else "0.0" Hz

}  // namespace z9k

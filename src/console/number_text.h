#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The screen form of a number: a sign (blank or "-"), the digits, one
// trailing blank: 5 is " 5 ", -1 is "-1 ".
std::string numberText(float number);

// The file form of a number: the screen form without its leading blank and its
// trailing blank: 50 is "50", -1 is "-1".
std::string writtenNumber(float number);

// A number used as a row, column, index, count or colour: the nearest whole
// number, halves to the even neighbour (50.5 gives 50, 51.5 gives 52).
long roundedWhole(float number);

// True when the number holds a whole value.
bool isWhole(float number);

// Reads a number in the typed form: an optional sign, digits with an optional
// decimal point, an optional exponent. nullopt when the text is not exactly
// one such number or does not fit in a single-precision value.
std::optional<float> parseNumber(std::string_view text);

}

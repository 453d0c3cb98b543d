/*
 * Turns floats into text and text into floats. numberText puts a minus or a blank before the
 * magnitude and a blank after it, and writtenNumber cuts the blanks off again. parseNumber takes
 * only a text that is a decimal number from end to end, so it refuses numberText's padded form.
 */
#include "console/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

namespace {

// Digits of a whole number up to seven digits, otherwise seven significant
// digits with an exponent, as single-precision values print.
std::string magnitudeText(float magnitude)
{
    // 1234567 prints in full here; 10000000 goes on to %.7G and gives 1E+07.
    if (isWhole(magnitude) && magnitude < 1e7f)
        return std::to_string(static_cast<long>(magnitude));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(magnitude));
    std::string text = buffer;
    if (text.size() > 1 && text[0] == '0' && text[1] == '.')
        text.erase(0, 1);
    return text;
}

}

std::string numberText(float number)
{
    bool const negative = number < 0;
    return (negative ? "-" : " ") + magnitudeText(std::fabs(number)) + " ";
}

std::string writtenNumber(float number)
{
    std::string const text = numberText(number);
    // " 5 " loses both blanks, "-5 " only the last.
    return text.substr(text[0] == ' ' ? 1 : 0, text.size() - (text[0] == ' ' ? 2 : 1));
}

long roundedWhole(float number)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return std::lrint(static_cast<double>(number));
}

bool isWhole(float number)
{
    // Infinity equals its own rounding, so it must be ruled out separately.
    return std::isfinite(number) && std::nearbyint(number) == number;
}

std::optional<float> parseNumber(std::string_view text)
{
    std::size_t at = 0;
    auto digitsFrom = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        return end;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    std::size_t const integerEnd = digitsFrom(at);
    std::size_t fractionEnd = integerEnd;
    if (fractionEnd < text.size() && text[fractionEnd] == '.')
        fractionEnd = digitsFrom(fractionEnd + 1);
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
    bool const hasDigits = integerEnd > at || fractionEnd > integerEnd + 1;
    if (!hasDigits)
        return std::nullopt;
    at = fractionEnd;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        std::size_t const exponentEnd = digitsFrom(exponent);
        if (exponentEnd == exponent)
            return std::nullopt;
        at = exponentEnd;
    }
    if (at != text.size())
        return std::nullopt;
    std::string const copy {text};
    float const value = std::strtof(copy.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    // "-0" comes back as plain zero, without its sign.
    return value == 0 ? 0.0f : value;
}

}

#include "core/numbers.h"

#include <charconv>
#include <cmath>

namespace zn {

namespace {

// Drops one leading "+", which from_chars does not take; "+-1" stays invalid.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
    text = WithoutPlus(text);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDecimal(std::string_view text, DecimalForm form) {
    text = WithoutPlus(text);
    // from_chars also takes "inf" and "nan", which are no decimal numbers.
    const bool startsRight = !text.empty() && (text.front() == '-' || text.front() == '.' ||
                                               (text.front() >= '0' && text.front() <= '9'));
    const std::chars_format format =
        form == DecimalForm::Fixed ? std::chars_format::fixed : std::chars_format::general;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (!startsRight || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace zn

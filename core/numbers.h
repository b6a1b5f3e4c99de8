// Numbers in text, read with "." as the decimal point whatever the locale: the
// one reading the settings and the city table share. A leading plus sign is
// allowed, as the toolkit's conversions allow it; nothing else around the
// number is.
#pragma once

#include <optional>
#include <string_view>

namespace zn {

// The whole text as a decimal integer within 32 bits.
std::optional<int> ParseInteger(std::string_view text);

// Whether a decimal number may carry an exponent ("3.79875E4").
enum class DecimalForm { Fixed, WithExponent };

// The whole text as a finite decimal number, with or without a fraction.
std::optional<double> ParseDecimal(std::string_view text,
                                   DecimalForm form = DecimalForm::WithExponent);

}  // namespace zn

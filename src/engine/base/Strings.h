// Building and reading text. Nothing here depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// The shortest text that reads back as the same number.
std::string formatFloat(float value);

/// The number that the text starts with, after any white space; 0 when there is none. An integer
/// that does not fit gives the nearest one that does.
int leadingInt(std::string_view text);
float leadingFloat(std::string_view text);

/// The number that the whole text spells, or none.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// Joins texts and numbers: concat("weaponicon", id, ".png").
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_floating_point_v<Piece>) {
            text += formatFloat(static_cast<float>(piece));
        } else if constexpr (std::is_enum_v<Piece>) {
            text += std::to_string(static_cast<int>(piece));
        } else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

}  // namespace engine

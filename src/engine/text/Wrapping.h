// Where a line of text may break, and how a paragraph breaks into lines no wider than a width,
// for any font that can measure a piece of text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// At spaces, after a slash unless a digit follows (a folder's path breaks between its folders, a
/// count such as 3/10 stays whole), and between Chinese characters unless the second one never
/// starts a line, as a closing mark or the plural ending 们 does.
bool mayBreakBetween(char32_t before, char32_t after);

/// Hanzi without spaces between words, which may break between nearly any two characters. Words
/// that spaces set apart break at the spaces only.
bool isChineseProse(std::u32string_view text);

/// Breaks at spaces, slashes and between Chinese characters; inside a word only when it must. The
/// spaces at a break are dropped. A Chinese row may end a little short of the width, after a mark
/// that closes a clause rather than inside it, and clear of a phrase tied by 的; and the rows of
/// Chinese prose come out as even in width as their breaks allow.
std::vector<std::u32string> wrapText(std::u32string_view text, float width,
                                     const std::function<float(std::u32string_view)>& widthOf);

}  // namespace engine
